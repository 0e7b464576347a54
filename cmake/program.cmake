# The program, the default lists that it looks for beside itself, and their installation.

add_executable(make_default_lists tools/make_default_lists.cpp)
target_link_libraries(make_default_lists PRIVATE kadenzo_core)

set(KADENZO_DEFAULT_LISTS DRGS.DAT DMTS.DAT ACLS.DAT)
list(TRANSFORM KADENZO_DEFAULT_LISTS PREPEND ${PROJECT_BINARY_DIR}/)
file(GLOB KADENZO_DEFAULT_SOURCES res/defaults/*.txt)
add_custom_command(OUTPUT ${KADENZO_DEFAULT_LISTS}
                   COMMAND make_default_lists ${PROJECT_SOURCE_DIR}/res/defaults ${PROJECT_BINARY_DIR}
                   DEPENDS make_default_lists ${KADENZO_DEFAULT_SOURCES})
add_custom_target(default_lists DEPENDS ${KADENZO_DEFAULT_LISTS})

add_executable(kadenzo src/app/main.cpp)
target_link_libraries(kadenzo PRIVATE kadenzo_app)
add_dependencies(kadenzo default_lists)

# The kernel reads a program's code in blocks around each page that runs. With the functions that a start runs at the
# front of the code, those blocks hold little else, and the code costs a start less memory. tools/order-start-code
# writes the list; the functions that it names and the program no longer has are passed over.
if(KADENZO_ORDERS_START)
    set(start_order ${PROJECT_SOURCE_DIR}/tools/start-order.txt)
    set(order_options LINKER:--symbol-ordering-file=${start_order},--no-warn-symbol-ordering)
    target_link_options(kadenzo PRIVATE "$<$<CONFIG:Release,RelWithDebInfo>:${order_options}>")
    set_property(TARGET kadenzo APPEND PROPERTY LINK_DEPENDS ${start_order})
endif()

# The program and its lists share a folder of their own, and a link puts it on the path.
install(TARGETS kadenzo DESTINATION lib/kadenzo)
install(FILES ${KADENZO_DEFAULT_LISTS} DESTINATION lib/kadenzo)
file(CREATE_LINK ../lib/kadenzo/kadenzo ${PROJECT_BINARY_DIR}/kadenzo-link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/kadenzo-link DESTINATION bin RENAME kadenzo)
install(FILES res/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kadenzo.svg)
install(FILES res/desktop/kadenzo.desktop DESTINATION share/applications)

# A diary is a file type of its own, with an icon, that the desktop opens in Kadenzo.
install(FILES res/desktop/kadenzo-diary.xml DESTINATION share/mime/packages)
install(FILES res/desktop/kadenzo-diary.svg DESTINATION share/icons/hicolor/scalable/mimetypes
        RENAME application-x-kadenzo-diary.svg)
# The desktop reads types and programs from caches. Under a DESTDIR a package's own scripts see to them.
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "")
        find_program(KADENZO_UPDATE_MIME update-mime-database)
        find_program(KADENZO_UPDATE_DESKTOP update-desktop-database)
        if(KADENZO_UPDATE_MIME)
            execute_process(COMMAND ${KADENZO_UPDATE_MIME} ${CMAKE_INSTALL_PREFIX}/share/mime)
        endif()
        if(KADENZO_UPDATE_DESKTOP)
            execute_process(COMMAND ${KADENZO_UPDATE_DESKTOP} ${CMAKE_INSTALL_PREFIX}/share/applications)
        endif()
    endif()
]])
