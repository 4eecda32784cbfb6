// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/display_platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace drivers {
namespace {

// Qt says why a platform failed in a warning before its fatal message; the
// handler is a plain function, so the reason waits here for that message.
std::string& lastReason() {
    static std::string reason;
    return reason;
}

// Other messages wait too: a display that cannot be opened is said in one
// line, and only a program that goes on says the rest.
std::vector<std::string>& heldBack() {
    static std::vector<std::string> messages;
    return messages;
}

[[noreturn]] void cannotOpen(const std::string& reason) {
    std::fprintf(stderr, "kestrune: cannot open a display: %s\n", reason.c_str());
    std::_Exit(1);
}

void displayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    const bool fromPlatform = context.category && std::string(context.category).rfind("qt.qpa", 0) == 0;
    if (type == QtFatalMsg) {
        const bool noneNamed = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        cannotOpen(noneNamed ? "neither DISPLAY nor WAYLAND_DISPLAY names one"
                   : lastReason().empty() ? text
                                          : lastReason());
    }
    // "Could not load the Qt platform plugin" follows every failure; the
    // warning before it says why. A platform that fails is only news when
    // none is left: then its reason is the one line said.
    if (type == QtWarningMsg) lastReason() = text;
    if (!fromPlatform) heldBack().push_back(qFormatLogMessage(type, context, message).toStdString());
}

}  // namespace

void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession) qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

DisplayGuard::DisplayGuard() { qInstallMessageHandler(displayMessages); }

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(nullptr);
    for (const std::string& message : heldBack()) std::fprintf(stderr, "%s\n", message.c_str());
    heldBack().clear();
}

void DisplayGuard::checkWindowsCanShow() const {
    const std::string platform = QGuiApplication::platformName().toStdString();
    if (QGuiApplication::screens().isEmpty())
        cannotOpen(platform + " has no screen");
    // Its windows must be Vulkan surfaces; a widget's window would never show.
    if (platform == "vkkhrdisplay") cannotOpen(platform + " shows Vulkan surfaces only");
}

}  // namespace drivers
