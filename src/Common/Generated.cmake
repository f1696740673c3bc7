# The translated cells of the UI text table, which Texts.cpp includes.
qyx_glob(catalogues ${PROJECT_SOURCE_DIR}/data/translations/*.po)
set(compiler ${PROJECT_SOURCE_DIR}/tools/translations.py)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)

add_custom_command(OUTPUT ${generated}/Translations.inc
    COMMAND Python3::Interpreter ${compiler} compile ${generated}/Translations.inc
    DEPENDS ${compiler} ${catalogues} ${CMAKE_CURRENT_LIST_DIR}/Texts.def
    COMMENT "Compiling the translations"
    VERBATIM)
target_sources(qyx_common PRIVATE ${generated}/Translations.inc)
target_include_directories(qyx_common PRIVATE ${generated})
# Lets the lint build make the sources it reads without compiling anything.
add_custom_target(qyx_generated DEPENDS ${generated}/Translations.inc)
