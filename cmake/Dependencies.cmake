find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(EXPAT REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)

function(qyx_import_wx name)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
    add_library(${name} INTERFACE IMPORTED)
    target_include_directories(${name} INTERFACE ${wxWidgets_INCLUDE_DIRS})
    list(REMOVE_ITEM wxWidgets_DEFINITIONS wxUSE_GUI=0) # chosen per target, so that it does not spread upward
    target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS})
    target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES} Threads::Threads)
endfunction()

qyx_import_wx(wx::base xml base)
qyx_import_wx(wx::gui gl propgrid richtext stc html core xml base)

pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk+-3.0 x11)
find_package(OpenGL REQUIRED)
