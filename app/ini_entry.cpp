// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ini_entry.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace app {
namespace {

// A settings file is a few hundred bytes; anything larger is not ours to rewrite.
constexpr qint64 kLargestFile = 1 << 20;

bool isGroupHeader(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']');
}

bool isEntryOf(const QString& line, const QString& key) {
    const int equals = line.indexOf('=');
    return equals > 0 && !line.trimmed().startsWith(';') && line.left(equals).trimmed() == key;
}

}  // namespace

bool writeIniEntry(const QString& path, const QString& group, const QString& key, const QString& value,
                   std::string& error) {
    QStringList lines;
    QFile in(path);
    if (in.exists()) {
        // Its owner made it read-only: so it stays, though the folder would let us replace it.
        if (!(in.permissions() & QFileDevice::WriteOwner)) {
            error = path.toStdString() + " is read-only";
            return false;
        }
        if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestFile) {
            error = "cannot read " + path.toStdString();
            return false;
        }
        const QString text = QString::fromUtf8(in.readAll());
        lines = text.split('\n');
        // The last newline ends the last line; it makes no line of its own.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    }
    const QString entry = key + '=' + value;
    const QString header = '[' + group + ']';
    int groupAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == header) {
            groupAt = i;
            break;
        }
    }
    if (groupAt < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << header << entry;
    } else {
        int end = groupAt + 1;  // just past the group's last entry
        int i = groupAt + 1;
        bool replaced = false;
        for (; i < lines.size() && !isGroupHeader(lines[i]); ++i) {
            if (isEntryOf(lines[i], key)) {
                lines[i] = entry;
                replaced = true;
                break;
            }
            if (!lines[i].trimmed().isEmpty()) end = i + 1;
        }
        if (!replaced) lines.insert(end, entry);
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write((lines.join('\n') + '\n').toUtf8()) < 0 || !out.commit()) {
        error = "cannot write " + path.toStdString() + ": " + out.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace app
