# The program as Windows users expect it, included from app/ on Windows: brelvane.exe, a
# window program that opens no console from the Start menu, and brelvane.com, its console
# companion, which cmd and PowerShell run first for a typed "brelvane" (PATHEXT lists .COM
# before .EXE) so that --draw and --odds print there and set the exit status. Both carry the
# ball icon and the version resource.

# The icon, rendered from the program's scalable art at the sizes Explorer uses.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(BRELVANE_ICO ${CMAKE_CURRENT_BINARY_DIR}/brelvane.ico)
set(ico_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/data/brelvane.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/data/brelvane.svg VERBATIM)
    list(APPEND ico_pngs ${png})
endforeach()
# The largest size is stored as PNG, as Windows does for 256 pixels.
list(POP_BACK ico_pngs largest)
add_custom_command(OUTPUT ${BRELVANE_ICO}
    COMMAND ${ICOTOOL} -c -o ${BRELVANE_ICO} ${ico_pngs} -r ${largest}
    DEPENDS ${ico_pngs} ${largest} COMMENT "Making the program's icon" VERBATIM)
add_custom_target(brelvane_ico DEPENDS ${BRELVANE_ICO})
# The installer shows it too.
set(BRELVANE_ICO ${BRELVANE_ICO} PARENT_SCOPE)

set(BRELVANE_VENDOR "${BRELVANE_MAKER}")
string(SUBSTRING ${BRELVANE_RELEASE_DATE} 0 4 BRELVANE_COPYRIGHT_YEAR)
foreach(suffix exe com)
    set(BRELVANE_FILE_NAME ${BRELVANE_EXECUTABLE}.${suffix})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/brelvane.rc.in brelvane_${suffix}.rc @ONLY)
endforeach()

target_sources(brelvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/brelvane_exe.rc)
set_target_properties(brelvane PROPERTIES WIN32_EXECUTABLE ON)
add_dependencies(brelvane brelvane_ico)

qt_add_executable(brelvane_console main.cpp ${CMAKE_CURRENT_BINARY_DIR}/brelvane_com.rc)
target_link_libraries(brelvane_console PRIVATE brelvane_startup brelvane_warnings brelvane_qt_strict)
set_target_properties(brelvane_console PROPERTIES OUTPUT_NAME ${BRELVANE_EXECUTABLE} SUFFIX .com)
add_dependencies(brelvane_console brelvane_ico)

install(TARGETS brelvane_console RUNTIME DESTINATION .)
