// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual's pages as rich text. Pictures are named "scene:<name>" and
// "detail:<name>"; the window supplies them.
#include <QString>
#include <QStringList>

namespace manual {

QString manualHtml();
// The look of the text, wherever it is shown.
QString manualStyleSheet();
// Every picture name the text refers to, so none is left blank.
QStringList pictureNames();

}  // namespace manual
