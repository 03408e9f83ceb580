# cmake -DZIP=package.zip -DTO=folder -P unpack.cmake: the zip unpacked into an empty folder.
file(REMOVE_RECURSE "${TO}")
file(MAKE_DIRECTORY "${TO}")
if(NOT EXISTS "${ZIP}")
  message(FATAL_ERROR "${ZIP} is missing: make dist makes it")
endif()
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${TO}")
