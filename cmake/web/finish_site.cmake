# The last step of installing the site, run by cmake --install in the folder installed into:
# site.js with the program's size, for the page's progress bar; service-worker.js with the list
# of the files the page opens with and a version that changes whenever any of them does; then a
# Brotli and a gzip copy beside each file a server would compress, for a server to send in its
# place (FILE.br, FILE.gz).
set(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Each language's files, which the page fetches, and the service worker keeps, only for the
# language chosen.
file(GLOB languages RELATIVE "${site}/languages" "${site}/languages/*")
list(SORT languages)
set(language_files "")
foreach(language IN LISTS languages)
    file(GLOB_RECURSE files RELATIVE "${site}" "${site}/languages/${language}/*")
    list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
    list(SORT files)
    list(JOIN files "', '" files)
    string(APPEND language_files "\n  ${language}: ['${files}'],")
endforeach()
set(BRELVANE_LANGUAGE_FILES "{${language_files}\n}")

file(SIZE "${site}/brelvane.wasm" program_bytes)
file(WRITE "${site}/site.js"
    "// Written by the build: the program's size in bytes, for the page's progress bar, and the\n"
    "// files of each language but English, which the page fetches for the language chosen.\n"
    "const brelvaneProgramBytes = ${program_bytes};\n"
    "const brelvaneLanguageFiles = ${BRELVANE_LANGUAGE_FILES};\n")

# The service worker keeps what the page needs to open offline: not the licences and the
# copyright, which the page never opens, nor the compressed copies, which are the same files;
# of the languages' files only the chosen language's (site.js lists them), though the version
# counts them all.
file(GLOB_RECURSE files RELATIVE "${site}" "${site}/*")
list(FILTER files EXCLUDE REGEX "^(licenses/|copyright\\.txt$)|\\.(br|gz)$")
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(contents "")
set(listed "'./'")
foreach(file IN LISTS files)
    file(SHA256 "${site}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
    if(NOT file MATCHES "^languages/")
        string(APPEND listed ", '${file}'")
    endif()
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 BRELVANE_SITE_VERSION)
set(BRELVANE_SITE_FILES "${listed}")
configure_file("${BRELVANE_SITE_TEMPLATE}" "${site}/service-worker.js" @ONLY)

# Every file of a kilobyte or more, but the pictures, which are compressed already.
file(GLOB_RECURSE files "${site}/*")
list(FILTER files EXCLUDE REGEX "\\.(br|gz|png)$")
foreach(file IN LISTS files)
    file(SIZE "${file}" bytes)
    if(bytes LESS 1024)
        continue()
    endif()
    execute_process(COMMAND "${BRELVANE_BROTLI}" --force --keep --best "${file}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${BRELVANE_GZIP}" --force --keep --best --no-name "${file}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "Site version ${BRELVANE_SITE_VERSION}: ${site}")
