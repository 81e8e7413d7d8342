# Links with LLVM's lld where the machine has it: the debug builds' programs carry
# hundreds of megabytes of debug information, which lld writes several times faster
# than the default linker (scripts/deps.sh installs it). VELTANE_LINKER=default keeps
# the compiler's own choice.
set(VELTANE_LINKER "lld" CACHE STRING "Linker for every program and library: lld or default")
if(VELTANE_LINKER STREQUAL "lld")
  find_program(VELTANE_LLD_PROGRAM NAMES ld.lld)
  if(VELTANE_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "ld.lld not found: linking with the compiler's default linker")
  endif()
endif()
