// The window tests need one QApplication set up as the trainers set it up
// (font configuration, style, translation, icon), on the offscreen platform
// unless told otherwise.
#include <QApplication>

#include <gtest/gtest.h>

#include "font_configuration_loading.h"
#include "trainer_application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FontConfigurationLoading font_configuration;
    QApplication application(argc, argv);
    font_configuration.wait();
    prepare_trainer_application(application);
    return RUN_ALL_TESTS();
}
