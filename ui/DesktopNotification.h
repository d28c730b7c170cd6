// A message in the desktop's notification area (freedesktop Notifications over the session
// D-Bus), for news the user may miss because the window is behind others.
#pragma once

#include <QString>

namespace scalindo::ui {

// Sends the notification without waiting for the service's reply. False, and nothing sent,
// when there is no session bus or no notification service on it.
bool SendDesktopNotification(const QString& summary, const QString& body);

}  // namespace scalindo::ui
