// The main window's tests need one QApplication set up as the trainers set it up.
#include <QApplication>

#include <gtest/gtest.h>

#include "trainer_application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    prepare_trainer_application(application);
    return RUN_ALL_TESTS();
}
