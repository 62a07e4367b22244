# The names the Windows files give of the trainers, kept in one place for the
# program files' version resources, the installer and the MSI. The version is
# the project's own (project() at the top of the build).
set(RADIX_QUIZ_VENDOR "Radix Quiz")
set(RADIX_QUIZ_PRODUCT_NAME "Системы счисления")
# The project's developers as a body hold the copyright: no one person is named.
set(RADIX_QUIZ_LEGAL_COPYRIGHT
    "© 2026 разработчики ${RADIX_QUIZ_VENDOR}; свободная программа под лицензией GNU GPL версии 3 или более поздней (GPL-3.0-or-later)")

# The program's name in the menus, as the Linux desktop entries give it in
# Russian: «Системы счисления 1» for radix-quiz-1.
function(radix_quiz_menu_name number result)
    set(entry ${PROJECT_SOURCE_DIR}/desktop/io.github.radix_quiz.RadixQuiz${number}.desktop)
    file(STRINGS ${entry} names REGEX "^Name\\[ru\\]=" ENCODING UTF-8)
    list(LENGTH names count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${entry} has ${count} Russian names, not one.")
    endif()
    string(REGEX REPLACE "^Name\\[ru\\]=" "" name "${names}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
    set(${result} "${name}" PARENT_SCOPE)
endfunction()
