# Runs lupdate over the sources into a scratch copy of each .ts file and fails
# when the copy differs from the one checked in (a string added or gone since)
# or holds a message with no translation.
#   LUPDATE       lupdate
#   SOURCE_DIR    the project's sources, the root of their includes
#   SOURCES_LIST  a file naming every source lupdate reads, one a line
#   SCRATCH       a folder this may empty
#   TS_FILES      the translations to check, by path
#   PLURAL_ONLY   the translations that hold plural forms alone
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(faults "")
foreach(ts IN LISTS TS_FILES PLURAL_ONLY)
    get_filename_component(name ${ts} NAME)
    set(copy ${SCRATCH}/${name})
    file(COPY_FILE ${ts} ${copy})
    set(options -silent -locations none -I ${SOURCE_DIR})
    if(ts IN_LIST PLURAL_ONLY)
        list(APPEND options -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} ${options} @${SOURCES_LIST} -ts ${copy}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${output}")
    endif()
    file(READ ${ts} before)
    file(READ ${copy} after)
    if(NOT before STREQUAL after)
        string(APPEND faults "${name} is out of date with the sources: run the "
            "update_translations target and translate what it adds\n")
    endif()
    # Each message that lupdate left unfinished, or keeps though the sources lost it.
    string(REGEX MATCHALL "<source>[^<]*</source>([^<]*<[a-z]*comment>[^<]*</[a-z]*comment>)*[^<]*<translation type=\"(unfinished|vanished|obsolete)\""
        open "${after}")
    foreach(message IN LISTS open)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1"
            message "${message}")
        string(APPEND faults "${name}: ${message}\n")
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "The translations are not complete:\n${faults}")
endif()
message(STATUS "Every message is translated")
