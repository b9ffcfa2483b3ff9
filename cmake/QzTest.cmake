# qz_add_test(NAME source... LIBS lib...): one GoogleTest executable per test file,
# registered with CTest case by case.
function(qz_add_test name)
  if(NOT QZVIEW_TESTS)
    return()
  endif()
  cmake_parse_arguments(QT "" "" "LIBS" ${ARGN})
  add_executable(${name} ${QT_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${QT_LIBS} GTest::gtest GTest::gtest_main qzview::warnings)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES ${QZ_TEST_PROPERTIES})
endfunction()
