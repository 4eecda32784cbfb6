// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringDecoder>

namespace app {
namespace {

// The text, as UTF-8 where it is that, else as the game's Windows code page:
// the side files may be either.
QString textOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Qt has no Windows-1252 of its own; Latin-1 differs from it only in the
    // rarely used 0x80-0x9F.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    text.remove(QChar('\r'));
    return text;
}

QString fileText(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) return textOf(file.readAll());
    return QObject::tr("%1 cannot be read: %2").arg(QFileInfo(path).fileName(), file.errorString());
}

}  // namespace

TextWindow::TextWindow(const QString& path, QWidget* parent)
    : TextWindow(QFileInfo(path).fileName(), fileText(path), parent) {}

TextWindow::TextWindow(const QString& title, const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("TextWindow");
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setReadOnly(true);
    // The side files are laid out for a fixed-width font, with line ends of their own.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setPlainText(text);
    resize(640, 480);
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

}  // namespace app
