# Installs the build into a fresh prefix and checks that the installation works on its own:
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DGUI=ON|OFF -P check_install.cmake
# The installed tessaly-cli writes a new case and prints a sample case with $TESSALY_DATA
# unset, so it must find PREFIX/share/tessaly beside its own bin folder (the build tree's data
# folder exists too, and must not be the one it reads). The desktop entry and the MIME type
# are checked with desktop-file-validate and update-mime-database.
cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(JOIN " " line ${ARGN})
    fail("${line}\nfailed (${status}):\n${out}${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
file(MAKE_DIRECTORY ${home})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The layout.
set(share ${prefix}/share)
set(expected
  bin/tessaly-cli
  share/tessaly/PSF/page0.psf
  share/tessaly/PSF/blocks/secured_claim.yaml
  share/tessaly/RTF/PAGE0.RTF
  share/tessaly/DAT/PAGE0.DAT
  share/tessaly/MeansTest
  share/tessaly/Codes
  share/tessaly/Exemptions
  share/tessaly/Help
  share/tessaly/samples/sample-case.tsy
  share/tessaly/Forms/official-101.pdf
  share/tessaly/Forms/README.md
  share/applications/tessaly.desktop
  share/icons/hicolor/scalable/apps/tessaly.svg
  share/icons/hicolor/256x256/apps/tessaly.png
  share/icons/hicolor/scalable/mimetypes/application-x-tessaly-case.svg
  share/mime/packages/tessaly.xml)
if(GUI)
  list(APPEND expected bin/tessaly)
endif()
foreach(path ${expected})
  if(NOT EXISTS ${prefix}/${path})
    fail("the installation lacks ${path}")
  endif()
endforeach()
file(GLOB forms ${SOURCE_DIR}/data/Forms/*.pdf)
file(GLOB installed_forms ${share}/tessaly/Forms/*.pdf)
list(LENGTH forms count)
list(LENGTH installed_forms installed_count)
if(NOT count EQUAL installed_count)
  fail("${installed_count} official forms installed, ${count} in data/Forms")
endif()

# The installed command-line program, on its own data.
set(cli ${prefix}/bin/tessaly-cli)
run(${CMAKE_COMMAND} -E env --unset=TESSALY_DATA ${cli} --home ${home} new ${WORK_DIR}/new.tsy)
file(STRINGS ${WORK_DIR}/new.tsy first LIMIT_COUNT 1)
if(NOT first STREQUAL "Tessaly")
  fail("the new case does not start with Tessaly: ${first}")
endif()
run(${CMAKE_COMMAND} -E env --unset=TESSALY_DATA ${cli} --home ${home}
    print ${share}/tessaly/samples/sample-case.tsy ${WORK_DIR}/sample.rtf)
file(READ ${WORK_DIR}/sample.rtf start LIMIT 6 HEX)
if(NOT start STREQUAL "7b5c72746631")  # {\rtf1
  fail("the printed sample is not an RTF document: it starts with ${start} (hex)")
endif()
# Without the installed screens it must fail: it reads no other data folder.
file(RENAME ${share}/tessaly/PSF ${WORK_DIR}/PSF)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TESSALY_DATA ${cli} --home ${home}
                check-forms RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
file(RENAME ${WORK_DIR}/PSF ${share}/tessaly/PSF)
string(FIND "${err}" "${share}/tessaly/PSF: the screen folder does not exist" at)
if(status EQUAL 0 OR at LESS 0)
  fail("the installed tessaly-cli did not read ${share}/tessaly:\n${err}")
endif()

# The desktop entry and the client file's type.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  run(${DESKTOP_FILE_VALIDATE} ${share}/applications/tessaly.desktop)
  if(NOT run_output STREQUAL "")
    fail("desktop-file-validate: ${run_output}")
  endif()
else()
  message(WARNING "desktop-file-validate not found: the desktop entry is not checked")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  run(${UPDATE_MIME_DATABASE} ${share}/mime)
  if(NOT EXISTS ${share}/mime/application/x-tessaly-case.xml)
    fail("update-mime-database made no application/x-tessaly-case:\n${run_output}")
  endif()
  file(STRINGS ${share}/mime/globs2 globs REGEX "x-tessaly-case")
  if(NOT globs MATCHES "application/x-tessaly-case:\\*\\.tsy")
    fail("the MIME type has no *.tsy glob: ${globs}")
  endif()
  # A client file's first line, "Tessaly" and CR LF, as a magic match.
  file(READ ${share}/mime/magic magic HEX)
  string(FIND "${magic}" "54657373616c790d0a" at)
  if(at LESS 0)
    fail("the MIME type does not recognise a client file by its first line")
  endif()
else()
  message(WARNING "update-mime-database not found: the MIME type is not checked")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
