# How a program is linked to be run by the browser page (web/page.js), the program and the
# benchmark's bare window alike.
function(brelvane_run_by_page target)
    # The page reads the user's languages into the environment (ENV), and puts the chosen
    # language's files into its file system (FS), before the program starts.
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS "ENV,FS")
    target_link_options(${target} PRIVATE
        # The page's Content-Security-Policy allows no code made from strings.
        "SHELL:-s DYNAMIC_EXECUTION=0"
        # Only ever run by a page: none of the glue for node or workers.
        "SHELL:-s ENVIRONMENT=web")
endfunction()
