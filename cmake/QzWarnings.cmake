# One interface target carries the warning flags every library and test uses;
# QZVIEW_WERROR (on in CI) turns them into errors. Conversions that may change a
# value or its sign, old-style casts, casts that drop const and format strings
# that are not literals are warned of too.
option(QZVIEW_WERROR "Treat compiler warnings as errors" OFF)
add_library(qzview_warnings INTERFACE)
add_library(qzview::warnings ALIAS qzview_warnings)
target_compile_options(qzview_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                                                 -Wcast-qual -Wformat=2 $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>)
if(QZVIEW_WERROR)
  target_compile_options(qzview_warnings INTERFACE -Werror)
endif()
