#include "profiles.h"
#include "trainer_application.h"

int main(int argc, char** argv)
{
    // RADIX_QUIZ_DESKTOP_ID: the id of the program's desktop entry, named in programs/CMakeLists.txt.
    return run_trainer(argc, argv, radix_quiz_2_profile(), RADIX_QUIZ_DESKTOP_ID);
}
