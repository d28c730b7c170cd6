/*
 * Sends one message to the desktop's notification service over the session bus. The service is
 * looked up first, so a desktop without one gives false at once.
 */
#include "ui/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace scalindo::ui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

bool SendDesktopNotification(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // interface() is tested before it is used, so the order of these conditions matters.
    if (!bus.isConnected() || bus.interface() == nullptr ||
        !bus.interface()->isServiceRegistered(kService).value()) {
        return false;
    }
    QDBusMessage notify =
        QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                       kService, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the
    // server's default).
    notify << QStringLiteral("Scalindo") << 0u << QStringLiteral("scalindo") << summary << body
           << QStringList() << QVariantMap() << -1;
    // True means the message was queued, not that it was shown.
    return bus.send(notify);
}

}  // namespace scalindo::ui
