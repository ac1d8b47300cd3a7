# The SQLite mask template database of the sample folder (and of the tests),
# built from mask_templates.sql with the sqlite3 program, so no database
# file is kept in the repository. Like the settings files, it is rebuilt
# only when the script changes, so templates saved into it survive builds.
find_program(KVAUX_SQLITE3 sqlite3 REQUIRED)
set(KVAUX_TEMPLATE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/mask_templates.sql CACHE INTERNAL
    "SQL script of the mask template database")

function(kvaux_template_database output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
    COMMAND ${KVAUX_SQLITE3} ${output} ".read '${KVAUX_TEMPLATE_SCRIPT}'"
    DEPENDS ${KVAUX_TEMPLATE_SCRIPT}
    COMMENT "Building the mask template database ${output}")
endfunction()
