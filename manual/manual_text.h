// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual's pages as rich text. Pictures are named "scene:<name>" and
// "detail:<name>"; the window supplies them.
#include <QString>
#include <QStringList>

#include "frontend/shell_text.h"

namespace manual {

// The Linux program's settings file, as the text names it.
inline constexpr const char* kSettingsFile = "~/.config/Quillmere/Kestrune.conf";

// The text as one shell tells it: each says only what it has. A desktop
// program keeping its settings elsewhere names its own file.
QString manualHtml(frontend::Shell shell = frontend::Shell::Desktop, const QString& settingsFile = kSettingsFile);
// The look of the text, wherever it is shown.
QString manualStyleSheet();
// Every picture name the text refers to, so none is left blank.
QStringList pictureNames();

}  // namespace manual
