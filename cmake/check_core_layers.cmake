# Fails when a file of a core layer includes a header of a layer it may not use: one above
# it, one beside it, or the window (entry, platform). Run by the build (core_targets.cmake):
#
#   cmake -DSOURCE_DIR=REPO -DLAYERS="services:|case:services|calc:case,services|..." -P ...
#
# LAYERS lists each layer with the layers it links directly, lowest first.
cmake_minimum_required(VERSION 3.25)

set(known)
string(REPLACE "|" ";" LAYERS "${LAYERS}")
foreach(entry ${LAYERS})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 layer)
  list(LENGTH parts count)
  set(direct)
  if(count GREATER 1)
    list(GET parts 1 direct)
    string(REPLACE "," ";" direct "${direct}")
  endif()
  # What a layer may use: itself and, through its direct lower layers, all they may use.
  set(allowed_${layer} ${layer})
  foreach(below ${direct})
    list(APPEND allowed_${layer} ${allowed_${below}})
  endforeach()
  list(REMOVE_DUPLICATES allowed_${layer})
  list(APPEND known ${layer})
endforeach()

set(problems)
foreach(layer ${known})
  file(GLOB files ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*" "\\1" folder "${line}")
      if(NOT folder IN_LIST allowed_${layer})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        list(JOIN allowed_${layer} ", " may)
        list(APPEND problems "${shown}: ${line} (${layer} may use ${may})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "A core layer includes a header it may not use:\n  ${text}")
endif()
