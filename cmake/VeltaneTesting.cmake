include(GoogleTest)

# veltane_add_tests(<name> SOURCES ... LIBS ... [LABELS ...] [INCLUDES ...] [OUTPUT_DIR dir] [OWN_X_DISPLAY])
# One GoogleTest program; every test case becomes its own CTest test (its own process),
# and "<name>.WholeProgram" runs all cases once more in one process, in an order
# shuffled afresh each run (the seed is printed first: rerun an order with
# --gtest_shuffle --gtest_random_seed=<seed>), so that a case that passes only alone or
# only after its neighbours (process-wide state they leave) fails.
# Label "engine" marks tests that the sanitizer build runs again; "concurrency" the
# ones the ThreadSanitizer build runs (ctest -L takes a regular expression).
# OWN_X_DISPLAY: each test of the program (and the listing of its cases) runs on an X
# server of its own (scripts/own-x-display.sh), for programs that read their windows'
# pixels back or type into them, which other tests' windows on a shared display would
# cover.
function(veltane_add_tests name)
  cmake_parse_arguments(ARG "OWN_X_DISPLAY" "OUTPUT_DIR" "SOURCES;LIBS;LABELS;INCLUDES;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_X_DISPLAY)
    # Read by add_test and, when it is called, by gtest_discover_tests.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "bash;${CMAKE_SOURCE_DIR}/scripts/own-x-display.sh")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  veltane_target_warnings(${name})
  if(VELTANE_UNITY_TESTS)
    # Several test files in one translation unit: the outside headers they share
    # (GoogleTest, Qt, OGRE) are parsed once per batch instead of once per file.
    veltane_unity_build(${name})
    # g++ takes the included test files for headers and warns of every test class
    # that derives from a fixture in an anonymous namespace.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${CMAKE_BINARY_DIR}/tests/${name})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIR})
  # Discovered tests take one label: several are joined into one ("engine,concurrency"),
  # which ctest -L matches by regular expression.
  string(REPLACE ";" "," joined_labels "${ARG_LABELS}")
  if("concurrency" IN_LIST ARG_LABELS)
    set_property(GLOBAL APPEND PROPERTY VELTANE_CONCURRENCY_TEST_PROGRAMS ${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${ARG_OUTPUT_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${joined_labels}" TIMEOUT 300 ${ARG_PROPERTIES})
  add_test(NAME ${name}.WholeProgram COMMAND ${name} --gtest_shuffle --gtest_random_seed=0
           WORKING_DIRECTORY ${ARG_OUTPUT_DIR})
  set_tests_properties(${name}.WholeProgram PROPERTIES LABELS "${joined_labels}" TIMEOUT 600 ${ARG_PROPERTIES})
endfunction()

# veltane_add_program_test(<name> COMMAND ... [LABELS ...]): a test that runs a program.
function(veltane_add_program_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND;LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300)
endfunction()

# The target "concurrency_tests" builds just the programs with concurrency tests, so
# the ThreadSanitizer build need not build everything. Called once, at the end.
function(veltane_add_concurrency_target)
  get_property(programs GLOBAL PROPERTY VELTANE_CONCURRENCY_TEST_PROGRAMS)
  add_custom_target(concurrency_tests DEPENDS ${programs})
endfunction()
