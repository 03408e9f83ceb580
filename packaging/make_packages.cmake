# cmake -DINPUTS=dist_inputs.cmake -DMAKENSIS=makensis -P make_packages.cmake
# Lays the portable folder out, zips it, and builds the installer from the
# same folder, so the two packages always hold the same files.
include("${INPUTS}")
set(base "Quorlen-${VERSION}-win64")
set(folder "${WORK}/${base}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")

configure_file("${EXE}" "${folder}/quorlen.exe" COPYONLY)
configure_file("${STORE}" "${folder}/tirsel.edt" COPYONLY)
configure_file("${USAGE}" "${folder}/使用说明.txt" COPYONLY)
foreach(notice IN LISTS NOTICES)
  get_filename_component(name "${notice}" NAME)
  if(NOT name MATCHES "\\.txt$")
    string(APPEND name ".txt")
  endif()
  configure_file("${notice}" "${folder}/${name}" COPYONLY)
endforeach()

# The zip holds one folder, so that unpacking it never scatters files.
get_filename_component(dist "${ZIP}" DIRECTORY)
file(MAKE_DIRECTORY "${dist}")
file(REMOVE "${ZIP}" "${SETUP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "${base}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not write ${ZIP}")
endif()

# What the installer installs and its uninstaller removes: exactly the files
# of the folder, each by name, so that files a user put there stay.
file(GLOB files RELATIVE "${folder}" "${folder}/*")
list(SORT files)
set(install "")
set(remove "")
foreach(f IN LISTS files)
  string(APPEND install "File \"${folder}/${f}\"\n")
  string(APPEND remove "Delete \"$INSTDIR\\${f}\"\n")
endforeach()
file(WRITE "${WORK}/install_files.nsh" "${install}")
file(WRITE "${WORK}/remove_files.nsh" "${remove}")

if(NOT MAKENSIS OR NOT EXISTS "${MAKENSIS}")
  message(FATAL_ERROR "makensis not found: install the Debian package nsis (scripts/install-deps.sh does)")
endif()
execute_process(COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8
    "-DVERSION=${VERSION}" "-DPUBLISHER=${PUBLISHER}" "-DCOPYRIGHT=${COPYRIGHT}"
    "-DFILES=${WORK}/install_files.nsh" "-DREMOVE=${WORK}/remove_files.nsh"
    "-DOUTFILE=${SETUP}" "${NSIS_SCRIPT}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "makensis failed on ${NSIS_SCRIPT}")
endif()
