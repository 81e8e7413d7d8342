include(GoogleTest)

# Off, every test program runs only whole ("<name>.WholeProgram"), its cases one after
# another in one process. The sanitizer builds default to off: a process of theirs
# costs about half a second to start and end, and the build without sanitizers already
# runs each case alone.
if(VELTANE_SANITIZE)
  set(each_case_alone_default OFF)
else()
  set(each_case_alone_default ON)
endif()
option(VELTANE_TEST_CASES_ALONE "Run each test case in a process of its own as well" ${each_case_alone_default})

# veltane_add_tests(<name> SOURCES ... LIBS ... [LABELS ...] [INCLUDES ...] [OUTPUT_DIR dir] [OWN_X_DISPLAY]
#                   [WHOLE_PROGRAM_ONLY])
# One GoogleTest program; every test case becomes its own CTest test (its own process),
# and "<name>.WholeProgram" runs all cases once more in one process, in an order
# shuffled afresh each run (the seed is printed first: rerun an order with
# --gtest_shuffle --gtest_random_seed=<seed>), so that a case that passes only alone or
# only after its neighbours (process-wide state they leave) fails.
# WHOLE_PROGRAM_ONLY: the program runs only whole, for programs whose fixtures start
# the graphics root or Qt WebKit, which would cost seconds in every case's own process,
# and for the program tests, whose every case starts a whole program (a player, the
# editor) in a process of its own already;
# a failing case is named in the whole run's output (run one alone with
# --gtest_filter=<Suite.Case>).
# Label "engine" marks tests that the sanitizer build runs again; "concurrency" the
# ones the ThreadSanitizer build runs (ctest -L takes a regular expression).
# OWN_X_DISPLAY: each test of the program (and the listing of its cases) runs on an X
# server of its own (scripts/own-x-display.sh), for programs that read their windows'
# pixels back or type into them, which other tests' windows on a shared display would
# cover.
function(veltane_add_tests name)
  cmake_parse_arguments(ARG "OWN_X_DISPLAY;WHOLE_PROGRAM_ONLY" "OUTPUT_DIR" "SOURCES;LIBS;LABELS;INCLUDES;PROPERTIES" ${ARGN})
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
  # CTest starts the tests of highest COST first; without the times of an earlier run
  # (a fresh build) these set the order, so that the longest runs do not start last.
  if(ARG_OWN_X_DISPLAY)
    set(case_cost 20) # each case starts a program and waits for its windows
  else()
    set(case_cost 0)
  endif()
  # Mesa's software GL draws in the calling thread instead of starting a thread per
  # core in every process: the tests' small frames gain nothing from them, and under
  # ctest -j those threads outnumber the cores (the rendering tests took an eighth less
  # CPU time and a fifth less wall time without them).
  set(single_thread_gl ENVIRONMENT_MODIFICATION LP_NUM_THREADS=set:0)
  if(VELTANE_TEST_CASES_ALONE AND NOT ARG_WHOLE_PROGRAM_ONLY)
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${ARG_OUTPUT_DIR}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${joined_labels}" TIMEOUT 300 COST ${case_cost} ${single_thread_gl} ${ARG_PROPERTIES})
  endif()
  add_test(NAME ${name}.WholeProgram COMMAND ${name} --gtest_shuffle --gtest_random_seed=0
           WORKING_DIRECTORY ${ARG_OUTPUT_DIR})
  set_tests_properties(${name}.WholeProgram PROPERTIES LABELS "${joined_labels}" TIMEOUT 600 COST 100
                       ${single_thread_gl} ${ARG_PROPERTIES})
endfunction()

# veltane_plugins_beside_test(<test program> <plug-in targets...>): copies the plug-ins
# beside a test program that stands in for a program folder (the graphics library
# loads its plug-ins from beside the program); renewed whenever a plug-in is rebuilt.
function(veltane_plugins_beside_test name)
  get_target_property(folder ${name} RUNTIME_OUTPUT_DIRECTORY)
  set(copies)
  foreach(plugin ${ARGN})
    set(copy ${folder}/${CMAKE_SHARED_MODULE_PREFIX}${plugin}${CMAKE_SHARED_MODULE_SUFFIX})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${plugin}> ${copy}
      DEPENDS ${plugin}
      COMMENT "Copying ${plugin} beside ${name}")
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${name}_plugins DEPENDS ${copies})
  add_dependencies(${name} ${name}_plugins)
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
