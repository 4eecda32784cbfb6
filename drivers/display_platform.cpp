// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/display_platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace drivers {
namespace {

// Qt says why a platform failed in a warning before its fatal message; the
// handler is a plain function, so the reason waits here for that message.
std::string& lastReason() {
    static std::string reason;
    return reason;
}

void displayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    const bool fromPlatform = context.category && std::string(context.category).rfind("qt.qpa", 0) == 0;
    if (type == QtFatalMsg) {
        const bool noneNamed = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        const std::string reason = noneNamed ? "neither DISPLAY nor WAYLAND_DISPLAY names one"
                                   : lastReason().empty() ? text
                                                          : lastReason();
        std::fprintf(stderr, "kestrune: cannot open a display: %s\n", reason.c_str());
        std::_Exit(1);
    }
    // A platform that fails is only news when none is left: then its reason
    // is the one line said.
    if (fromPlatform) {
        // "Could not load the Qt platform plugin" follows every failure; the
        // warning before it says why.
        if (type == QtWarningMsg) lastReason() = text;
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession) qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

DisplayGuard::DisplayGuard() { qInstallMessageHandler(displayMessages); }

DisplayGuard::~DisplayGuard() { qInstallMessageHandler(nullptr); }

}  // namespace drivers
