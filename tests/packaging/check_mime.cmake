# The design file type: its package file valid against the format's schema,
# then compiled by update-mime-database into a scratch database, where
# *.vantorel must map to the type.
#   cmake -DMIME=<file> -DSCHEMA=<rng> -DWORK=<scratch folder> -P check_mime.cmake
execute_process(COMMAND xmllint --noout --relaxng ${SCHEMA} ${MIME} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xmllint: ${MIME} does not validate (${result})")
endif()

file(REMOVE_RECURSE ${WORK})
file(COPY ${MIME} DESTINATION ${WORK}/packages)
execute_process(COMMAND update-mime-database -V ${WORK} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors MATCHES "[Ee]rror|[Uu]nknown")
  message(FATAL_ERROR "update-mime-database: ${result}\n${errors}")
endif()
file(STRINGS ${WORK}/globs2 globs REGEX "vantorel")
if(NOT globs MATCHES "application/x-vantorel-design:\\*\\.vantorel")
  message(FATAL_ERROR "*.vantorel is not mapped to application/x-vantorel-design: ${globs}")
endif()
message(STATUS "${globs}")
