// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <QFileInfo>

#include <cstdlib>

#include "store/reg_file_store.h"

namespace app {

// Reads the program's settings from an INI file and falls back to the caller's defaults wherever
// the file gives no usable answer. The constructor decides once whether there is a file to work
// with; without one file_ stays null, and each reader then returns its fallback or an empty
// result. Entries are checked only when asked for, and a bad one is reported through the callback
// given at construction. Defaults are written only if the file did not exist at construction.
QString Settings::userPath() {
    const auto reg = store::userStorePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (reg.empty()) return {};
    return QString::fromStdString(reg.parent_path() / "Kestrune.conf");
}

Settings::Settings(const QString& path, Report report) : path_(path), report_(std::move(report)) {
    const std::string where = path.toStdString();
    if (path.isEmpty()) {
        report_("settings: no folder for the settings file (HOME unset): the defaults are used");
        return;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        report_("settings: " + where + " not found: the defaults are used, and written there");
        created_ = true;
    } else if (!info.isFile() || !info.isReadable()) {
        report_("settings: " + where + " cannot be read: the defaults are used");
        return;
    }
    file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // QFileInfo keeps its first answer, so this still tells whether the file was there before
    // QSettings was opened on it.
    if (info.exists()) {
        if (file_->status() != QSettings::NoError) {
            report_("settings: " + where + " is damaged: the defaults are used, and the file is left as it is");
            // Dropping the object sends later reads to the defaults and leaves writeDefault()
            // nothing to write to.
            file_.reset();
            return;
        }
        readWhole_ = true;
    }
}

void Settings::badEntry(const QString& key, const std::string& why) {
    report_("settings: " + path_.toStdString() + ": " + key.toStdString() + ": " + why + ": its default is used");
}

// With a range of 0 to 100, " 70 " gives 70, while "150" and "7x" are reported and give the
// fallback. The fallback itself is not checked against the range.
int Settings::integer(const QString& key, int fallback, int min, int max) {
    if (!file_ || !file_->contains(key)) return fallback;
    bool ok = false;
    const int value = file_->value(key).toString().trimmed().toInt(&ok);
    if (!ok || value < min || value > max) {
        badEntry(key, "not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return fallback;
    }
    return value;
}

// Case and outer spaces do not matter, so " TRUE " is true; "1" or "yes" is reported and gives the
// fallback.
bool Settings::flag(const QString& key, bool fallback) {
    if (!file_ || !file_->contains(key)) return fallback;
    const QString text = file_->value(key).toString().trimmed().toLower();
    if (text == "true") return true;
    if (text == "false") return false;
    badEntry(key, "neither true nor false");
    return fallback;
}

std::optional<QStringList> Settings::list(const QString& key) {
    if (!file_ || !file_->contains(key)) return std::nullopt;
    return file_->value(key).toStringList();
}

QStringList Settings::keysOf(const QString& group) {
    if (!file_) return {};
    // The group prefixes every later lookup until endGroup(), so leaving it open would make the
    // other readers miss their keys.
    file_->beginGroup(group);
    QStringList keys = file_->childKeys();
    file_->endGroup();
    return keys;
}

void Settings::writeDefault(const QString& key, const QVariant& value) {
    if (file_ && created_) file_->setValue(key, value);
}

}  // namespace app
