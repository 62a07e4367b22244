# The numbers of the trainers, read from tools/programs.sh, the list the
# scripts source: radix-quiz-N is the program, radix_quiz_N its target.
set(trainer_programs_file ${PROJECT_SOURCE_DIR}/tools/programs.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${trainer_programs_file})
file(STRINGS ${trainer_programs_file} trainer_numbers_line REGEX "^trainer_numbers=\\(")
if(NOT trainer_numbers_line MATCHES "^trainer_numbers=\\(([0-9 ]+)\\)$")
    message(FATAL_ERROR "tools/programs.sh has no line trainer_numbers=(N ...)")
endif()
separate_arguments(RADIX_QUIZ_PROGRAM_NUMBERS UNIX_COMMAND "${CMAKE_MATCH_1}")
list(TRANSFORM RADIX_QUIZ_PROGRAM_NUMBERS PREPEND radix_quiz_ OUTPUT_VARIABLE RADIX_QUIZ_PROGRAM_TARGETS)
