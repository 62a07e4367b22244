#include <QApplication>

#include <gtest/gtest.h>

#include "trainer_application.h"

// One application set up as the programs set it up, on the offscreen platform
// unless told otherwise (CTest lists the tests without their environment).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepare_trainer_application(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
