# Warnings for the project's own targets; outside headers are included as system headers.
function(veltane_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
