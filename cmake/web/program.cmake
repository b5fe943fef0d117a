# The program as a page runs it, included from app/ for the browser: brelvane.js and
# brelvane.wasm, with the faces and Qt's own translations a browser does not give it built in.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Debian's own Python, which has the fonttools the faces are cut with.
find_program(BRELVANE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Qt's own words in the program's languages: Debian's files for this Qt, of which the program
# shows only a text box's context menu and its keys' names. Each goes with its language's files,
# where qt.conf makes Qt look for them.
set(qt_translations)
set(qt_translation_texts)
foreach(language IN LISTS BRELVANE_LANGUAGES)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/qt_translations/qtbase_${language}.qm)
    set(texts ${CMAKE_CURRENT_BINARY_DIR}/qt_translations/qtbase_${language}.ts)
    add_custom_command(OUTPUT ${file} BYPRODUCTS ${texts}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/qt_translations
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/qt_translations_subset.py
            $<TARGET_FILE:Qt6::lconvert> /usr/share/qt6/translations/qtbase_${language}.qm
            ${file} QLineEdit QShortcut
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/qt_translations_subset.py
            /usr/share/qt6/translations/qtbase_${language}.qm
        VERBATIM)
    list(APPEND qt_translations ${file})
    list(APPEND qt_translation_texts ${texts})
endforeach()
set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/web/qt.conf
    PROPERTIES QT_RESOURCE_ALIAS etc/qt.conf)

# A browser has no fonts for Qt: the program carries the stand-in faces the designs' faces fall
# back to, and the ball pictures' bold face beside the regular one Qt brings. It carries each
# cut down to the characters every language shows, the English texts and what a box keeps
# (scripts/shown_characters.py says which): a few hundred of the thousands the faces hold; each
# language fetches what its own texts need beyond them as supplements (below). Liberation's
# licence reserves its name for its faces as they are, so its cut faces carry names of their
# own, each in a folder named for the family it stands in for (design/faces.cpp makes it that
# family's substitute).
set(shown_characters ${CMAKE_CURRENT_BINARY_DIR}/faces/shown_characters.txt)
add_custom_command(OUTPUT ${shown_characters}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/faces
    COMMAND ${BRELVANE_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/shown_characters.py
        --sources-only ${shown_characters} ${BRELVANE_TS_FILES} ${qt_translation_texts}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/shown_characters.py ${BRELVANE_TS_FILES}
        ${qt_translations}
    VERBATIM)

set(BRELVANE_WEB_FACES)
set(BRELVANE_WEB_WHOLE_FACES)
set(BRELVANE_WEB_SUPPLEMENTED_FACES)
set(supplemented_faces)
set(supplemented_wholes)
# Carries FACE cut, under the name CUT_NAME (in a folder named FAMILY) when given; a language's
# supplement of it is named SUPPLEMENT, in a folder named for the family it follows.
function(brelvane_carry_face face)
    cmake_parse_arguments(PARSE_ARGV 1 carried "" "FAMILY;CUT_NAME;SUPPLEMENT" "")
    get_filename_component(whole_name ${face} NAME)
    set(name ${whole_name})
    set(alias ${name})
    if(carried_CUT_NAME)
        string(REPLACE " " "" file_name "${carried_CUT_NAME}")
        string(REGEX REPLACE "^[^-.]+" "${file_name}" name ${name})
        set(alias "${carried_FAMILY}/${name}")
    endif()
    set(cut ${CMAKE_CURRENT_BINARY_DIR}/faces/${name})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${BRELVANE_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/cut_face.py
            ${face} ${shown_characters} ${cut} ${carried_CUT_NAME}
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/cut_face.py ${face} ${shown_characters}
        COMMENT "Cutting ${name} to the characters the program shows" VERBATIM)
    set_source_files_properties(${cut} PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    # The whole face too, for the test that compares the page's drawing with each.
    set_source_files_properties(${face} PROPERTIES QT_RESOURCE_ALIAS ${whole_name})
    set(BRELVANE_WEB_FACES ${BRELVANE_WEB_FACES} ${cut} PARENT_SCOPE)
    # Its supplement's file among a language's: FOLDER/FamilyName-Style.ext.
    string(REPLACE "=" ";" supplement "${carried_SUPPLEMENT}")
    list(GET supplement 0 supplement_folder)
    list(GET supplement 1 supplement_family)
    string(REPLACE " " "" supplement_file "${supplement_family}")
    get_filename_component(extension ${face} LAST_EXT)
    string(REGEX REPLACE ".*-" "" style "${whole_name}")
    get_filename_component(style ${style} NAME_WLE)
    set(supplement_file "${supplement_folder}/${supplement_file}-${style}${extension}")
    set(supplemented_faces ${supplemented_faces}
        "${face}=${supplement_file}=${supplement_family}" PARENT_SCOPE)
    set(supplemented_wholes ${supplemented_wholes} ${face} PARENT_SCOPE)
    # For the test of the cut faces: the whole face, its cut, and its supplement's file.
    set(BRELVANE_WEB_SUPPLEMENTED_FACES ${BRELVANE_WEB_SUPPLEMENTED_FACES}
        "${face}=${cut}=${supplement_file}" PARENT_SCOPE)
    set(BRELVANE_WEB_WHOLE_FACES ${BRELVANE_WEB_WHOLE_FACES} ${face} PARENT_SCOPE)
endfunction()

set(comic_neue /usr/share/fonts/opentype/comic-neue)
set(liberation /usr/share/fonts/truetype/liberation2)
brelvane_carry_face(${comic_neue}/ComicNeue-Regular.otf
    SUPPLEMENT "Comic Neue=Brelvane Comic Extra")
brelvane_carry_face(${comic_neue}/ComicNeue-Bold.otf
    SUPPLEMENT "Comic Neue=Brelvane Comic Extra")
brelvane_carry_face(${liberation}/LiberationSans-Regular.ttf
    FAMILY "Liberation Sans" CUT_NAME "Brelvane Sans"
    SUPPLEMENT "Liberation Sans=Brelvane Sans Extra")
brelvane_carry_face(${liberation}/LiberationSans-Bold.ttf
    FAMILY "Liberation Sans" CUT_NAME "Brelvane Sans"
    SUPPLEMENT "Liberation Sans=Brelvane Sans Extra")
brelvane_carry_face(${liberation}/LiberationSerif-Regular.ttf
    FAMILY "Liberation Serif" CUT_NAME "Brelvane Serif"
    SUPPLEMENT "Liberation Serif=Brelvane Serif Extra")
brelvane_carry_face(${liberation}/LiberationSerif-Bold.ttf
    FAMILY "Liberation Serif" CUT_NAME "Brelvane Serif"
    SUPPLEMENT "Liberation Serif=Brelvane Serif Extra")
brelvane_carry_face(/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    SUPPLEMENT "DejaVu Sans=Brelvane Bold Extra")

# Each language's files, which the page fetches only for the language chosen: the program's
# translations and Qt's, and the faces the language adds (design/language_faces.cmake cuts them).
# And what the carried stand-ins lack of the language's texts (scripts/cut_supplements.py).
set(supplements_done)
foreach(language qm qt_qm ts_file qt_ts IN ZIP_LISTS BRELVANE_LANGUAGES BRELVANE_QM_FILES
        qt_translations BRELVANE_TS_FILES qt_translation_texts)
    install(FILES ${qm} ${qt_qm} DESTINATION languages/${language})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/languages/${language}/supplements)
    set(done ${CMAKE_CURRENT_BINARY_DIR}/languages/${language}/supplements.done)
    add_custom_command(OUTPUT ${done}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${BRELVANE_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/cut_supplements.py
            ${folder} ${done} ${shown_characters} ${ts_file} ${qt_ts} -- ${supplemented_faces}
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/cut_supplements.py
            ${PROJECT_SOURCE_DIR}/scripts/cut_face.py ${shown_characters} ${ts_file} ${qt_qm}
            ${supplemented_wholes}
        COMMENT "Cutting what the carried faces lack of ${language}'s texts" VERBATIM)
    list(APPEND supplements_done ${done})
    list(APPEND BRELVANE_WEB_LANGUAGE_SUPPLEMENTS "${ts_file}=${folder}")
    install(DIRECTORY ${folder}/ DESTINATION languages/${language}/faces)
endforeach()
foreach(carried IN LISTS BRELVANE_LANGUAGE_FACE_FILES)
    string(REPLACE "=" ";" carried "${carried}")
    list(GET carried 0 cut)
    list(GET carried 1 alias)
    get_filename_component(folder "${alias}" DIRECTORY)
    install(FILES ${cut} DESTINATION languages/${folder})
endforeach()
add_custom_target(brelvane_language_files ALL DEPENDS ${qt_translations} ${supplements_done})

# What a program run by the page carries besides its code: faces and qt.conf.
function(brelvane_carry_page_files target)
    # Named after the target: a resource's generated source is named after the resource alone.
    qt_add_resources(${target} "${target}_faces" PREFIX /faces FILES ${ARGN})
    qt_add_resources(${target} "${target}_qt_files" PREFIX /qt
        FILES ${PROJECT_SOURCE_DIR}/cmake/web/qt.conf)
    brelvane_run_by_page(${target})
endfunction()
brelvane_carry_page_files(brelvane ${BRELVANE_WEB_FACES})

# The same program with the whole faces, built for the test that compares the page's drawing
# with the two (make test builds it; make web does not).
qt_add_executable(brelvane_whole_faces EXCLUDE_FROM_ALL main.cpp)
target_link_libraries(brelvane_whole_faces PRIVATE brelvane_startup brelvane_warnings
    brelvane_qt_strict)
brelvane_carry_page_files(brelvane_whole_faces ${BRELVANE_WEB_WHOLE_FACES})

set(BRELVANE_WEB_FACES ${BRELVANE_WEB_FACES} PARENT_SCOPE)
set(BRELVANE_WEB_WHOLE_FACES ${BRELVANE_WEB_WHOLE_FACES} PARENT_SCOPE)
set(BRELVANE_SHOWN_CHARACTERS ${shown_characters} PARENT_SCOPE)
set(BRELVANE_WEB_SUPPLEMENTED_FACES ${BRELVANE_WEB_SUPPLEMENTED_FACES} PARENT_SCOPE)
set(BRELVANE_WEB_LANGUAGE_SUPPLEMENTS ${BRELVANE_WEB_LANGUAGE_SUPPLEMENTS} PARENT_SCOPE)
set(BRELVANE_QT_TRANSLATION_TEXTS ${qt_translation_texts} PARENT_SCOPE)
