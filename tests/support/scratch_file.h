// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file at a path of its own in a fresh folder, for the tests of files the
// program reads and writes: written whole, read back whole.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

struct ScratchFile {
    QTemporaryDir dir;
    QString path;

    // `name` may lie in subfolders, made at the first write.
    explicit ScratchFile(const QString& name) : path(dir.filePath(name)) {}

    void write(const QByteArray& text) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray contents() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace testing_support
