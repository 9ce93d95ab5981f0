# Installs into a scratch prefix, under scratch data and configuration folders,
# and asks the desktop's own tools which program opens each font type: first
# from the installed entry alone, then once the user has chosen it.
cmake_minimum_required(VERSION 3.22)
find_program(XDG_MIME xdg-mime)
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
if(NOT XDG_MIME OR NOT UPDATE_DESKTOP_DATABASE)
    # In the words CTest's skip rule looks for, so this counts as skipped, not passed.
    message("SKIP   : cannot run here: xdg-utils or desktop-file-utils is not installed\n"
            "Totals: 0 passed, 0 failed")
    return()
endif()
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-config)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
file(MAKE_DIRECTORY ${PREFIX}-config)
set(ENV{XDG_DATA_HOME} ${PREFIX}/share)
set(ENV{XDG_DATA_DIRS} ${PREFIX}/share)
set(ENV{XDG_CONFIG_HOME} ${PREFIX}-config)
set(ENV{XDG_CONFIG_DIRS} ${PREFIX}-config)
# xdg-mime hands the question to the running desktop's own tool when it knows one.
foreach(variable XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
        XDG_MENU_PREFIX)
    unset(ENV{${variable}})
endforeach()

set(entry ${APP_ID}.desktop)
# A file manager hands the files it opens to the program named here.
file(STRINGS ${PREFIX}/share/applications/${entry} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=glyphora %F")
    message(FATAL_ERROR "The desktop entry does not take files: ${exec}")
endif()
file(STRINGS ${PREFIX}/share/applications/${entry} line REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=" "" types "${line}")
list(REMOVE_ITEM types "")
# Every type is one the system's MIME database knows, under its name or an alias.
file(STRINGS ${MIME_DIR}/types known)
file(STRINGS ${MIME_DIR}/aliases aliases)
list(TRANSFORM aliases REPLACE " .*" "")
foreach(type font/ttf font/otf font/collection font/woff font/woff2 application/x-font-type1
        application/x-font-pcf application/x-font-bdf)
    if(NOT type IN_LIST types)
        message(FATAL_ERROR "The desktop entry does not list ${type}: ${types}")
    endif()
endforeach()
foreach(type ${types})
    if(NOT type IN_LIST known AND NOT type IN_LIST aliases)
        message(FATAL_ERROR "${type} is not a type the MIME database knows")
    endif()
endforeach()

execute_process(COMMAND ${UPDATE_DESKTOP_DATABASE} ${PREFIX}/share/applications
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "update-desktop-database failed: ${status}")
endif()
foreach(type ${types})
    execute_process(COMMAND ${XDG_MIME} query default ${type} OUTPUT_VARIABLE chosen
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT chosen STREQUAL entry)
        message(FATAL_ERROR "xdg-mime names '${chosen}' for ${type}, not ${entry}")
    endif()
endforeach()

execute_process(COMMAND ${XDG_MIME} default ${entry} font/ttf RESULT_VARIABLE status)
file(READ ${PREFIX}-config/mimeapps.list chosen)
if(NOT status EQUAL 0 OR NOT chosen MATCHES "font/ttf=${entry}")
    message(FATAL_ERROR "xdg-mime default did not choose ${entry}: ${status} ${chosen}")
endif()
execute_process(COMMAND ${XDG_MIME} query default font/ttf OUTPUT_VARIABLE chosen
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT chosen STREQUAL entry)
    message(FATAL_ERROR "Once chosen, xdg-mime names '${chosen}' for font/ttf")
endif()
