// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual's page as every program that shows it lays it out: its text,
// font, margins and look, and its pictures drawn at the screen's pixel ratio.
// The Linux window shows it live; the Windows manual shows it drawn at build
// time by the same code.
#include <QImage>
#include <QString>
#include <QTextDocument>

#include "view/picture_set.h"

namespace manual {

// Gives `document` the page's font, margins and look and the pictures its
// text names, drawn for a screen of pixel ratio `ratio`; the text (manualHtml())
// is set after.
void preparePage(QTextDocument& document, const view::PictureSet& pictures, double ratio);

// The whole page laid out `width` pixels wide and drawn at `ratio`: an image
// of width * ratio pixels across, as tall as the text.
QImage drawPage(const QString& html, const view::PictureSet& pictures, int width, double ratio);

}  // namespace manual
