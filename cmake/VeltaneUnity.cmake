# Unity builds: a target's files compiled in batches, one translation unit each, so
# that a fresh build parses the outside headers a batch shares (GoogleTest, Qt, OGRE)
# once per batch instead of once per file. scripts/test.sh turns them on; they are off
# by default, so that a change to one file recompiles that file alone and the compiler
# cache serves every checkout. A target built so asks that no two of its files define
# the same name in their anonymous namespaces.
option(VELTANE_UNITY_TESTS "Compile each test and benchmark program's files in batches (unity build)" OFF)
option(VELTANE_UNITY_LIBRARIES "Compile the libraries that allow it in batches (unity build)" OFF)
set(VELTANE_UNITY_BATCH_SIZE 8 CACHE STRING "Files per translation unit of a unity build")

# veltane_unity_build(<target>): compiles the target's files in batches.
function(veltane_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELTANE_UNITY_BATCH_SIZE})
endfunction()

# veltane_unity_library(<target>): batches a library's files when VELTANE_UNITY_LIBRARIES is on.
function(veltane_unity_library target)
  if(VELTANE_UNITY_LIBRARIES)
    veltane_unity_build(${target})
  endif()
endfunction()
