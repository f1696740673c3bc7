# Every source list is a glob, so that a new file needs no edit here.
function(qyx_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Without the GUI half of wxWidgets declared, code that names a window does not compile.
function(qyx_without_gui target)
    target_compile_definitions(${target} PRIVATE wxUSE_GUI=0)
endfunction()

set(QYX_BASE_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <wx/filename.h> <wx/log.h> <wx/string.h> <wx/xml/xml.h>)
set(QYX_GUI_HEADERS ${QYX_BASE_HEADERS} <wx/wx.h> <wx/dcbuffer.h> <wx/graphics.h> <wx/propgrid/propgrid.h>)
set(QYX_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h> <random>)

set(QYX_LAYERS Platform Common Application Core UI)

# One library from src/<layer>, which fails to build when it includes from a layer above it.
function(qyx_add_layer layer target)
    qyx_glob(sources ${layer}/*.cpp ${layer}/*.h)
    list(FIND QYX_LAYERS ${layer} position)
    list(SUBLIST QYX_LAYERS ${position} -1 above)
    list(POP_FRONT above)
    if(above)
        list(JOIN above , above)
        set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${layer}.checked)
        add_custom_command(OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${layer} -DABOVE=${above}
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${sources}
            COMMENT "Checking the includes of ${layer}"
            VERBATIM)
    endif()
    add_library(${target} STATIC ${sources} ${stamp} ${PROJECT_SOURCE_DIR}/src/Platform/Status.h)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    include(${layer}/Generated.cmake OPTIONAL)
endfunction()

# Benchmarks and fuzz targets: built on request, so that they keep compiling.
add_custom_target(extras)
