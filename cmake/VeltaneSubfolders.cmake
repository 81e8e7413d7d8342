# veltane_add_subfolders(): adds every sub-folder of the current folder that has a
# CMakeLists.txt, so a new library, program, layer, benchmark or fuzz folder needs
# no change in its parent.
function(veltane_add_subfolders)
  file(GLOB subfolders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder ${subfolders})
    if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
