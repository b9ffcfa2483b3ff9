# Checks that every C and C++ source of the tree keeps the layout that
# .clang-format states, and names those that do not. Run as
#   cmake -DSOURCE_DIR=<top of the tree> -DCLANG_FORMAT=<clang-format> -P cmake/check_layout.cmake
# "clang-format -i FILE" lays out a file that the check names.
cmake_minimum_required(VERSION 3.20)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.c")
set(checked "")
foreach(source IN LISTS sources)
  # Build trees and the package's build scratch are not the tree's own sources.
  if(source MATCHES "^(build[^/]*|\\.git|debian)/")
    continue()
  endif()
  list(APPEND checked "${source}")
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${checked}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" lines "${complaints}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*$" "" file "${line}")
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(JOIN files "\n  " named)
  message(FATAL_ERROR "not in the layout of .clang-format (clang-format -i FILE lays a file out):\n  ${named}")
endif()
list(LENGTH checked count)
message(STATUS "${count} sources in the layout of .clang-format")
