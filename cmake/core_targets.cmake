# The core: standard C++ only, no Qt. One static library per folder of src/, tessaly_<folder>,
# each linking only the layers below it (lowest first):
#
#   services   errors and ShowError, help pages, folders, the busy hook, text helpers
#   case       answer store, client file, encodings, page types, form tree, navigation
#   calc       conversions, the calculation chain, the means test
#   screens    screen files and their display rules
#   output     printing and PDF, creditor matrix, case-upload file
#   session    settings file; the file commands, which recalculate the case they open
#   contract   the check that the screens and the program's field tables agree
#
# tessaly_core links every layer. The build refuses a dependency that points upwards: each
# layer is linked whole into a program of its own with nothing above it
# (tessaly_<layer>_link_check, where a call upwards is an undefined reference), and the
# includes of every layer are checked against the same table (check_core_layers.cmake).
#
# Included by the main project and by the fuzz project, so the layers and their sources are
# listed once. Set before including: TESSALY_SOURCE_DIR, the repository; optionally
# TESSALY_CORE_CHECKS OFF to build the libraries without the checks.

find_package(yaml-cpp REQUIRED)
include(GNUInstallDirs)

if(NOT DEFINED TESSALY_CORE_CHECKS)
  set(TESSALY_CORE_CHECKS ON)
endif()

set(TESSALY_CORE_LAYERS)
set(TESSALY_CORE_LAYER_TABLE)  # "layer:lower,lower" entries for the include check

# tessaly_core_layer(LAYER LOWER...): the library of src/LAYER, linking the LOWER layers it
# uses directly (theirs come with them).
macro(tessaly_core_layer layer)
  file(GLOB _sources CONFIGURE_DEPENDS ${TESSALY_SOURCE_DIR}/src/${layer}/*.cpp)
  if(NOT _sources)
    message(FATAL_ERROR "core layer ${layer}: src/${layer} holds no sources")
  endif()
  add_library(tessaly_${layer} STATIC ${_sources})
  target_include_directories(tessaly_${layer} PUBLIC ${TESSALY_SOURCE_DIR}/src)
  set(_lower)
  foreach(_below ${ARGN})
    if(NOT TARGET tessaly_${_below})
      message(FATAL_ERROR "core layer ${layer}: ${_below} must be declared before it")
    endif()
    target_link_libraries(tessaly_${layer} PUBLIC tessaly_${_below})
    list(APPEND _lower ${_below})
  endforeach()
  list(APPEND TESSALY_CORE_LAYERS ${layer})
  list(JOIN _lower "," _lower)
  list(APPEND TESSALY_CORE_LAYER_TABLE "${layer}:${_lower}")
endmacro()

tessaly_core_layer(services)
tessaly_core_layer(case services)
tessaly_core_layer(calc case services)
tessaly_core_layer(screens calc services)
tessaly_core_layer(output screens calc case services)
tessaly_core_layer(session calc case services)
tessaly_core_layer(contract output screens calc case services)

target_link_libraries(tessaly_screens PRIVATE yaml-cpp)
# Where the programs find the installation's data folder (services/app_folders.cpp).
target_compile_definitions(tessaly_services PRIVATE
  TESSALY_BUILD_DATA_DIR="${CMAKE_BINARY_DIR}/share/tessaly"
  TESSALY_INSTALL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/tessaly")

add_library(tessaly_core INTERFACE)
target_link_libraries(tessaly_core INTERFACE tessaly_contract tessaly_session)

if(TESSALY_CORE_CHECKS)
  set(_main ${CMAKE_BINARY_DIR}/tessaly_link_check.cpp)
  file(CONFIGURE OUTPUT ${_main} CONTENT "int main() { return 0; }\n")
  set(_sources)
  foreach(layer ${TESSALY_CORE_LAYERS})
    add_executable(tessaly_${layer}_link_check ${_main})
    target_link_libraries(tessaly_${layer}_link_check
      PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tessaly_${layer}>")
    add_dependencies(tessaly_core tessaly_${layer}_link_check)
    file(GLOB _files CONFIGURE_DEPENDS ${TESSALY_SOURCE_DIR}/src/${layer}/*.h
         ${TESSALY_SOURCE_DIR}/src/${layer}/*.cpp)
    list(APPEND _sources ${_files})
  endforeach()
  set(_stamp ${CMAKE_BINARY_DIR}/tessaly_core_layers.stamp)
  list(JOIN TESSALY_CORE_LAYER_TABLE "|" _table)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TESSALY_SOURCE_DIR} -DLAYERS=${_table}
            -P ${TESSALY_SOURCE_DIR}/cmake/check_core_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_sources} ${TESSALY_SOURCE_DIR}/cmake/check_core_layers.cmake
    COMMENT "Checking the includes of the core layers"
    VERBATIM)
  add_custom_target(tessaly_core_layers DEPENDS ${_stamp})
  add_dependencies(tessaly_core tessaly_core_layers)
endif()
