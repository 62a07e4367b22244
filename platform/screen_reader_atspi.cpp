// AT-SPI keeps the flag on its bus launcher's object on the session bus; Orca
// sets it while it runs. Qt's QAccessible::isActive() says only that some
// client of the accessibility bus (any tool at all) has asked, not that a
// reader speaks.
#include "screen_reader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

bool screen_reader_running()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // A bus without AT-SPI answers at once with an error; a launcher that hangs must not hang the window.
    constexpr int answer_timeout_ms = 500;
    const QDBusMessage answer = bus.call(ask, QDBus::Block, answer_timeout_ms);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    return answer.arguments().first().value<QDBusVariant>().variant().toBool();
}
