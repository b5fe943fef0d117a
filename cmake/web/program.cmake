# The program as a page runs it, included from app/ for the browser: brelvane.js and
# brelvane.wasm, with the faces and Qt's own translations a browser does not give it built in.

# A browser has no fonts for Qt: the stand-in faces the designs' faces fall back to, and the
# ball pictures' bold face beside the regular one Qt brings (design/faces.cpp adds each).
set(BRELVANE_WEB_FACES
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(face IN LISTS BRELVANE_WEB_FACES)
    get_filename_component(name ${face} NAME)
    set_source_files_properties(${face} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_resources(brelvane "faces" PREFIX /faces FILES ${BRELVANE_WEB_FACES})

# Qt's own words in the program's languages, where qt.conf makes Qt look for them: Debian's files
# for this Qt, of which the program shows only a text box's context menu and its keys' names.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(qt_translations)
foreach(language IN LISTS BRELVANE_LANGUAGES)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/qt_translations/qtbase_${language}.qm)
    add_custom_command(OUTPUT ${file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/qt_translations
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/qt_translations_subset.py
            $<TARGET_FILE:Qt6::lconvert> /usr/share/qt6/translations/qtbase_${language}.qm
            ${file} QLineEdit QShortcut
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/qt_translations_subset.py
            /usr/share/qt6/translations/qtbase_${language}.qm
        VERBATIM)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS translations/qtbase_${language}.qm)
    list(APPEND qt_translations ${file})
endforeach()
set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/web/qt.conf
    PROPERTIES QT_RESOURCE_ALIAS etc/qt.conf)
qt_add_resources(brelvane "qt_files" PREFIX /qt
    FILES ${PROJECT_SOURCE_DIR}/cmake/web/qt.conf ${qt_translations})

brelvane_run_by_page(brelvane)
