# make web: the site a web server hosts as it is, installed by scripts/web-build.sh into
# build/web: the program, the page that runs it, its texts in every language, its icons, and the
# licences of what it carries. Last come the service worker, which lists and keeps the files the
# page opens with, and a compressed copy of each file for a server to send.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(BRELVANE_BROTLI brotli REQUIRED)
find_program(BRELVANE_GZIP gzip REQUIRED)

set(page ${PROJECT_SOURCE_DIR}/web)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/site)

# The page's texts in each language, and a manifest for each, from page_texts.js and the
# translations; the page with its English title and description.
set(manifests ${generated}/manifest.webmanifest)
foreach(language IN LISTS BRELVANE_LANGUAGES)
    list(APPEND manifests ${generated}/manifest-${language}.webmanifest)
endforeach()
add_custom_command(
    OUTPUT ${generated}/translations.js ${generated}/languages.js ${generated}/index.html
        ${manifests}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/page_texts.py ${generated}
        ${BRELVANE_LANGUAGE_TABLE} ${page}/page_texts.js ${page}/index.html
        ${page}/manifest.webmanifest ${BRELVANE_TS_FILES}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/page_texts.py ${PROJECT_SOURCE_DIR}/scripts/ts_texts.py
        ${BRELVANE_LANGUAGE_TABLE} ${page}/page_texts.js ${page}/index.html
        ${page}/manifest.webmanifest ${BRELVANE_TS_FILES}
    COMMENT "Writing the page's texts in every language" VERBATIM)

# The icons a home screen and a browser's tab show, rendered from the program's art.
set(icons)
foreach(size 192 512)
    set(icon ${generated}/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon}
            ${PROJECT_SOURCE_DIR}/data/brelvane.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/data/brelvane.svg VERBATIM)
    list(APPEND icons ${icon})
endforeach()
add_custom_target(brelvane_site ALL
    DEPENDS ${generated}/translations.js ${generated}/languages.js ${generated}/index.html
        ${manifests} ${icons})

install(FILES $<TARGET_FILE_DIR:brelvane>/brelvane.wasm DESTINATION .)
install(FILES ${generated}/index.html ${page}/page.css ${page}/page.js ${page}/page_texts.js
    ${page}/accessible_mirror.js
    ${page}/language.js ${PROJECT_SOURCE_DIR}/data/brelvane.svg
    ${generated}/translations.js ${generated}/languages.js ${manifests} ${icons}
    DESTINATION .)

# The licences: Qt's, the faces', and the program's own copyright.
install(DIRECTORY ${BRELVANE_QT_WEB_PREFIX}/licenses/ DESTINATION licenses/Qt)
install(FILES /usr/share/doc/fonts-comic-neue/copyright DESTINATION licenses/Comic-Neue)
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licenses/Liberation)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licenses/DejaVu)
# And those of the faces the languages add, by the Debian package each comes in.
foreach(package IN LISTS BRELVANE_FACE_PACKAGES BRELVANE_RECOMMENDED_FACE_PACKAGES)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses/${package})
endforeach()
install(FILES ${BRELVANE_COPYRIGHT} DESTINATION . RENAME copyright.txt)

# Written once every other file is in place: the program's size for the progress bar, the
# service worker with the list of files it keeps and the version their contents give, and the
# compressed copies of them all.
install(CODE "
    set(BRELVANE_SITE_TEMPLATE \"${page}/service-worker.js.in\")
    set(BRELVANE_BROTLI \"${BRELVANE_BROTLI}\")
    set(BRELVANE_GZIP \"${BRELVANE_GZIP}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/web/finish_site.cmake\")")
