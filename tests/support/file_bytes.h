#pragma once
// Files as bytes for tests: reading and writing them whole, listing a folder, and the checked-in
// fixtures in tests/data.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

namespace zorbix::test {

// The whole file, or nothing when it cannot be read.
QByteArray readBytes(const QString& path);
// Replaces the file with `bytes`; a failure is reported to the running test and returns false.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Everything in the folder, hidden files included, so a left-behind temporary file shows.
QStringList folderEntries(const QDir& dir);

// A checked-in fixture from tests/data, by file name.
QString fixturePath(const char* name);
QByteArray fixture(const char* name);

}  // namespace zorbix::test
