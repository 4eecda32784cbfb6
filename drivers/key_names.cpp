// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/key_names.h"

#include <QKeySequence>
#include <QString>

namespace drivers {

std::optional<int> qtKey(std::string_view text) {
    const QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier ||
        sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    // A modifier alone is pressed on the way to combinations (the zoom's
    // Ctrl+Plus): bound to a device key, it would work that key each time.
    switch (sequence[0].key()) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_Alt: case Qt::Key_AltGr:
        case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
            return std::nullopt;
        default: return sequence[0].key();
    }
}

std::string keyName(int code) { return QKeySequence(code).toString(QKeySequence::NativeText).toStdString(); }

}  // namespace drivers
