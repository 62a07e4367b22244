# Registers a test that runs one of the tests' bash scripts:
#   add_shell_test(NAME SCRIPT script.sh TIMEOUT SECONDS [ARGS argument...] [PROPERTIES property value...])
# The script is found beside the calling CMakeLists.txt. The scripts exit
# with 77 where a tool they drive is missing, which ctest counts as skipped;
# the timeout bounds a run whose program never ends.
function(add_shell_test name)
    cmake_parse_arguments(PARSE_ARGV 1 shell "" "SCRIPT;TIMEOUT" "ARGS;PROPERTIES")
    if(NOT shell_SCRIPT OR NOT shell_TIMEOUT OR shell_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_shell_test(${name}): SCRIPT and TIMEOUT are needed, then ARGS and PROPERTIES")
    endif()
    get_filename_component(script ${shell_SCRIPT} ABSOLUTE)
    add_test(NAME ${name} COMMAND bash ${script} ${shell_ARGS})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${shell_TIMEOUT} ${shell_PROPERTIES})
endfunction()
