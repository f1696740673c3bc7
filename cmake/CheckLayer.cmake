# Fails when a source in FOLDER includes from one of the layers in ABOVE (separated by commas).
string(REPLACE , | layers ${ABOVE})
file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^ *# *include +[\"<](\\.\\./)*(${layers})/")
    if(includes)
        message(SEND_ERROR "${source} includes from a layer above it: ${includes}")
    endif()
endforeach()
