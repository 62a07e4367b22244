#include "trainer_application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "font_configuration_loading.h"
#include "form1.h"
#include "platform_session.h"
#include "screen_check.h"
#include "trainer_icon.h"
#include "trainer_profile.h"

void prepare_trainer_application(QApplication& application)
{
    // The message box's button and the answer box's context menu speak the
    // pupil's language whatever the system's locale.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Fusion paints a button's face from its palette and keeps the raised edge,
    // which the green buttons need.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    QApplication::setWindowIcon(trainer_icon());
}

int run_trainer(int argc, char** argv, const TrainerProfile& profile, const char* desktop_id)
{
    if (!ensure_screen(argc > 0 ? argv[0] : nullptr))
        return 1;
    FontConfigurationLoading font_configuration;
    QApplication application(argc, argv);
    font_configuration.wait();
    // Links the windows to the program's menu entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_id));
    prepare_platform_session(application);
    prepare_trainer_application(application);
    Form1 window(profile);
    // Not show(): Qt's web platform would make the window fill the page; on
    // the desktop the two are the same.
    window.setVisible(true);
    activate_first_window(*window.windowHandle());
    return QApplication::exec();
}
