# The trainers, by number: radix-quiz-N is the program's file, radix_quiz_N
# its CMake target, banks/radix_quiz_N.cpp its bank and profile. Sourced by
# the scripts; the top CMakeLists.txt reads trainer_numbers from this file too,
# and banks/trainer_programs.cpp lists the same programs for C++, checked
# against this list by a test.
trainer_numbers=(1 2 3)
trainer_programs=("${trainer_numbers[@]/#/radix-quiz-}")
trainer_targets=("${trainer_numbers[@]/#/radix_quiz_}")
