# One interface target carries the warning flags every library and test uses.
add_library(qzview_warnings INTERFACE)
add_library(qzview::warnings ALIAS qzview_warnings)
target_compile_options(qzview_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
