# One interface target carries the warning flags every library and test uses;
# QZVIEW_WERROR (on in CI) turns them into errors.
option(QZVIEW_WERROR "Treat compiler warnings as errors" OFF)
add_library(qzview_warnings INTERFACE)
add_library(qzview::warnings ALIAS qzview_warnings)
target_compile_options(qzview_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(QZVIEW_WERROR)
  target_compile_options(qzview_warnings INTERFACE -Werror)
endif()
