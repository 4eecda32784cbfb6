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
    return sequence[0].key();
}

}  // namespace drivers
