# Fails when a source file is not as clang-format 14 would write it; skipped
# with a message when that version is not installed.
if(NOT CLANG_FORMAT)
    message("clang-format-14 is not installed: formatting not checked")
    return()
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER sources EXCLUDE REGEX "^build")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Some files are not formatted: run clang-format-14 -i on them")
endif()
