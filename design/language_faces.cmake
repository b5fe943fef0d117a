# The faces the languages add (the faces column of translations/languages.tsv), carried by the
# program on every platform: one copy of each family, cut to the texts of the languages drawn in
# it, its line made exactly as tall as the characters it draws (the system's faces of Han, Hangul
# and Hebrew leave room above and below for scripts they are not drawing here, and their lines
# would not fit the design's labels), and named after the program, so that the copy and an
# installed original never take each other's place. The system's originals (the packages
# column) still draw what a copy lacks. Each copy lies in a folder named for the family it
# stands in for: faces/FAMILY/FILE, built into the program under :/languages, or, in a browser,
# in the files of each language drawn in it (LANGUAGE/faces/FAMILY/FILE).
find_program(BRELVANE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(BRELVANE_FC_MATCH fc-match REQUIRED)
# A face whose licence reserves its name for the original carries a name without it.
set(copy_name_Andika "Brelvane Reading")
# Andika's letters are a little larger than Comic Neue's, whose missing ones it draws: drawn as
# large as Comic Neue's, its ğ sits among them unnoticed.
set(scale_Andika 0.93)
# Han, kana and Hangul fill their em from top to foot where Latin letters leave room above and
# below: drawn nine tenths as large and an eighth of an em lower, they stand no taller than the
# design's capitals and reach no lower than its descenders.
foreach(region JP KR SC TC)
    set(scale_Noto_Sans_CJK_${region} 0.9,0.13)
endforeach()

# Each family once, with the languages drawn in it and their texts.
set(families)
foreach(language ts_file IN ZIP_LISTS BRELVANE_LANGUAGES BRELVANE_TS_FILES)
    foreach(family IN LISTS BRELVANE_LANGUAGE_FAMILIES_${language})
        string(REPLACE " " "_" key "${family}")
        list(APPEND families "${family}")
        list(APPEND languages_of_${key} ${language})
        list(APPEND texts_of_${key} ${ts_file})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES families)

set(BRELVANE_LANGUAGE_FACE_FILES)
set(BRELVANE_LANGUAGE_FACES_CUT)
set(cuts)
foreach(family IN LISTS families)
    string(REPLACE " " "_" key "${family}")
    # The family's regular face as the system's fonts hold it (a collection's by its index).
    execute_process(COMMAND ${BRELVANE_FC_MATCH} -f "%{family}|%{file}|%{index}"
            "${family}:style=Regular"
        OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" found "${found}")
    list(GET found 0 found_families)
    list(GET found 1 face)
    list(GET found 2 index)
    string(REPLACE "," ";" found_families "${found_families}")
    if(NOT family IN_LIST found_families)
        message(FATAL_ERROR "${languages_of_${key}} are drawn in ${family}, which is not "
            "installed (scripts/install-deps.sh installs the faces of every language)")
    endif()
    set(copy "${copy_name_${key}}")
    if(NOT copy)
        string(REGEX REPLACE "^Noto " "" stem "${family}")
        set(copy "Brelvane ${stem}")
    endif()
    set(scale "${scale_${key}}")
    if(NOT scale)
        set(scale 1)
    endif()
    string(REPLACE " " "" file_name "${copy}")
    get_filename_component(extension ${face} LAST_EXT)
    if(extension STREQUAL ".ttc")
        set(extension .otf)
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/faces/${family})
    set(characters ${folder}/shown_characters.txt)
    set(cut ${folder}/${file_name}-Regular${extension})
    add_custom_command(OUTPUT ${characters}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${BRELVANE_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/shown_characters.py
            --translations-only ${characters} ${texts_of_${key}}
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/shown_characters.py ${texts_of_${key}}
        VERBATIM)
    add_custom_command(OUTPUT ${cut}
        COMMAND ${BRELVANE_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/cut_face.py
            --fit-line ${scale} "${face}#${index}" ${characters} ${cut} ${copy}
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/cut_face.py ${face} ${characters}
        COMMENT "Cutting ${family} to the characters of ${languages_of_${key}}" VERBATIM)
    list(APPEND cuts ${cut})
    set_source_files_properties(${cut} PROPERTIES
        QT_RESOURCE_ALIAS "faces/${family}/${file_name}-Regular${extension}")
    foreach(language IN LISTS languages_of_${key})
        list(APPEND BRELVANE_LANGUAGE_FACE_FILES
            "${cut}=${language}/faces/${family}/${file_name}-Regular${extension}")
    endforeach()
    # For the test of the cut faces: the whole face, its cut and the characters it keeps.
    list(APPEND BRELVANE_LANGUAGE_FACES_CUT "${face}#${index}=${cut}=${characters}")
endforeach()

if(EMSCRIPTEN)
    # The page fetches them (cmake/web/program.cmake installs them into the site).
    add_custom_target(brelvane_language_faces ALL DEPENDS ${cuts})
elseif(cuts)
    qt_add_resources(brelvane_design brelvane_language_faces PREFIX /languages FILES ${cuts})
endif()
set(BRELVANE_LANGUAGE_FACE_FILES ${BRELVANE_LANGUAGE_FACE_FILES} PARENT_SCOPE)
set(BRELVANE_LANGUAGE_FACES_CUT ${BRELVANE_LANGUAGE_FACES_CUT} PARENT_SCOPE)
