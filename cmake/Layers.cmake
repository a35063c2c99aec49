# One library per layer of the program. A layer's headers are reached as
# "<folder>/<name>.h" through a folder of forwarding headers in the build
# tree that holds that layer's headers only; a target that does not link a
# layer therefore cannot include its headers, whatever the source tree holds.

# tavolario_layer(TARGET FOLDER SOURCES...): a static library of SOURCES
# whose public headers are those of FOLDER (relative to the project).
function(tavolario_layer target folder)
  add_library(${target} STATIC ${ARGN})
  set(root "${PROJECT_BINARY_DIR}/layers/${target}")
  file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  # Forwarding headers of headers that have since moved away must go.
  file(GLOB forwards "${root}/${folder}/*.h")
  foreach(forward IN LISTS forwards)
    get_filename_component(name "${forward}" NAME)
    if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${folder}/${name}")
      file(REMOVE "${forward}")
    endif()
  endforeach()
  foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    file(CONFIGURE OUTPUT "${root}/${folder}/${name}"
         CONTENT "#pragma once\n#include \"${header}\"\n" @ONLY)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
