# The last step of installing the site, run by cmake --install in the folder installed into:
# site.js with the program's size, for the page's progress bar, and service-worker.js with the
# list of the site's files and a version that changes whenever any of them does.
set(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

file(SIZE "${site}/brelvane.wasm" program_bytes)
file(WRITE "${site}/site.js"
    "// Written by the build: the program's size in bytes, for the page's progress bar.\n"
    "const brelvaneProgramBytes = ${program_bytes};\n")

file(GLOB_RECURSE files RELATIVE "${site}" "${site}/*")
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(contents "")
set(listed "'./'")
foreach(file IN LISTS files)
    file(SHA256 "${site}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 BRELVANE_SITE_VERSION)
set(BRELVANE_SITE_FILES "${listed}")
configure_file("${BRELVANE_SITE_TEMPLATE}" "${site}/service-worker.js" @ONLY)
message(STATUS "Site version ${BRELVANE_SITE_VERSION}: ${site}")
