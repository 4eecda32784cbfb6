// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own settings file, apart from the high-score file:
// ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Kestrune.conf, in Qt's INI
// format. A missing or damaged file gives the defaults and one message; a bad
// entry gives its default and a message naming it. The program writes the
// file only when there was none, with the defaults for the user to change:
// a file it could not understand, or the user's own comments in one, are never lost.
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

class Settings {
public:
    using Report = std::function<void(const std::string& message)>;

    // The current user's file, found through the environment.
    static QString userPath();

    Settings(const QString& path, Report report);

    // The entry `key` ("Sound/Volume"), or `fallback` when it is absent or,
    // with a message, when it is not a whole number in min..max.
    int integer(const QString& key, int fallback, int min, int max);
    // "true" or "false".
    bool flag(const QString& key, bool fallback);
    // A list written "a, b"; absent: nullopt.
    std::optional<QStringList> list(const QString& key);
    // The keys of a group, for entries the caller checks itself.
    QStringList keysOf(const QString& group);
    // Says that an entry is bad and its default is used.
    void badEntry(const QString& key, const std::string& why);

    // A default written into the new file, where there was none.
    void writeDefault(const QString& key, const QVariant& value);
    bool readWhole() const { return readWhole_; }
    bool created() const { return created_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    Report report_;
    std::unique_ptr<QSettings> file_;
    bool readWhole_ = false;
    bool created_ = false;
};

}  // namespace app
