/*
 * Moves whole files between disk and byte arrays for tests. A failed read comes back as an empty
 * array, just as an empty file does, while a failed write goes to reportFault.
 */
#include "file_bytes.h"

#include <QFile>

#include "test_fault.h"

namespace zorbix::test {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure too, hence the size check.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size())
        return true;
    reportFault("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
    return false;
}

QStringList folderEntries(const QDir& dir) {
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString fixturePath(const char* name) {
    return QStringLiteral(ZORBIX_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

QByteArray fixture(const char* name) { return readBytes(fixturePath(name)); }

}  // namespace zorbix::test
