# make windows: an NSIS installer that puts the program under Program Files with what it
# loads beside it, Qt as DLLs (Qt is LGPL) with its licence texts, the compiler's run-time
# DLLs, and the program's copyright; a Start-menu shortcut and an uninstaller listed in
# Add/Remove Programs that removes everything it installed.

# Qt's DLLs and the plugins the program loads: the Windows platform and the Windows styles.
set(qt_prefix ${BRELVANE_QT_WINDOWS_PREFIX})
install(FILES ${qt_prefix}/bin/Qt6Core.dll ${qt_prefix}/bin/Qt6Gui.dll
    ${qt_prefix}/bin/Qt6Widgets.dll DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(DIRECTORY ${qt_prefix}/plugins/styles DESTINATION . FILES_MATCHING PATTERN "*.dll")
install(DIRECTORY ${qt_prefix}/licenses/ DESTINATION licenses/Qt)
# Qt's own words (the text boxes' context menu, the help's headings) in the program's languages:
# the files are the same on every platform, so Debian's for this Qt version serve. qt.conf
# makes the installation folder Qt's prefix, where Qt looks for its translations and plugins.
foreach(language IN LISTS BRELVANE_LANGUAGES)
    install(FILES /usr/share/qt6/translations/qtbase_${language}.qm DESTINATION translations)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows/qt.conf DESTINATION .)

# The compiler's run-time DLLs, which Qt's DLLs and the program import, and their licences.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH ${path} path)
    install(FILES ${path} DESTINATION .)
endforeach()
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
    DESTINATION licenses/GCC RENAME copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright
    DESTINATION licenses/mingw-w64 RENAME copyright.txt)

install(FILES ${BRELVANE_COPYRIGHT} DESTINATION . RENAME copyright.txt)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Brelvane)
set(CPACK_PACKAGE_VENDOR "${BRELVANE_MAKER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${BRELVANE_SUMMARY}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Brelvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Brelvane)
set(CPACK_PACKAGE_FILE_NAME brelvane-${PROJECT_VERSION}-windows-x64-setup)
set(CPACK_RESOURCE_FILE_LICENSE ${BRELVANE_COPYRIGHT})
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Brelvane)
set(CPACK_NSIS_PACKAGE_NAME Brelvane)
set(CPACK_NSIS_INSTALLED_ICON_NAME ${BRELVANE_EXECUTABLE}.exe)
set(CPACK_NSIS_MUI_ICON ${BRELVANE_ICO})
set(CPACK_NSIS_MUI_UNIICON ${BRELVANE_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT "${BRELVANE_HOMEPAGE}")
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
# The program's own installer script (cpack/NSIS.template.in), in the program's languages, with
# the Start-menu entries' texts from its translations.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cpack)
set(CPACK_BRELVANE_INSTALLER_TEXTS ${CMAKE_BINARY_DIR}/installer_texts.nsh)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(script ${PROJECT_SOURCE_DIR}/scripts/metadata_texts.py)
add_custom_command(OUTPUT ${CPACK_BRELVANE_INSTALLER_TEXTS}
    COMMAND Python3::Interpreter ${script} nsis ${CPACK_BRELVANE_INSTALLER_TEXTS}
        ${BRELVANE_TS_FILES}
    DEPENDS ${script} ${PROJECT_SOURCE_DIR}/scripts/ts_texts.py ${BRELVANE_TS_FILES}
    COMMENT "Writing the installer's texts in every language" VERBATIM)
add_custom_target(brelvane_installer_texts ALL DEPENDS ${CPACK_BRELVANE_INSTALLER_TEXTS})
include(CPack)
