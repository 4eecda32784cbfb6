// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/manual_page.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QUrl>

#include <cmath>

#include "manual/manual_text.h"
#include "manual/manual_window.h"
#include "view/window_font.h"

namespace manual {

// Sets up a text document for the manual and renders it to an image. preparePage() must run before
// setHtml(), because the default style sheet applies only to HTML set afterwards; drawPage() keeps
// that order.
void preparePage(QTextDocument& document, const view::PictureSet& pictures, double ratio) {
    document.setDefaultFont(view::windowFont(15, false));
    document.setDocumentMargin(24);
    document.setDefaultStyleSheet(manualStyleSheet());
    for (const QString& name : pictureNames())
        document.addResource(QTextDocument::ImageResource, QUrl(name), manualPicture(name, pictures, ratio));
}

QImage drawPage(const QString& html, const view::PictureSet& pictures, int width, double ratio) {
    QTextDocument document;
    preparePage(document, pictures, ratio);
    document.setHtml(html);
    document.setTextWidth(width);
    // Known only once the width is set and the text wrapped; rounded up so the last line is not
    // cut.
    const int height = static_cast<int>(std::ceil(document.size().height()));
    QImage page(static_cast<int>(std::lround(width * ratio)), static_cast<int>(std::lround(height * ratio)),
                QImage::Format_RGB32);
    // Set before the painter starts, so drawing uses layout units: width 600 at ratio 1.5 fills
    // 900 pixels.
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Drawn as a text browser draws its page: the text in its palette's colour.
    QAbstractTextDocumentLayout::PaintContext context;
    document.documentLayout()->draw(&painter, context);
    return page;
}

}  // namespace manual
