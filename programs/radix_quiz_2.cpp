#include "profiles.h"
#include "trainer_application.h"

int main(int argc, char** argv)
{
    return run_trainer(argc, argv, radix_quiz_2_profile());
}
