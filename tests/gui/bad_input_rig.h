#pragma once
// The bad-entry tests' common ground: the player rig with every data file in its folder, a
// paste into a box as a player does it, and a byte-for-byte picture of the data folder.

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QMap>

#include "player_rig.h"
#include "settings/game_config.h"

namespace zorbix::test {

// Long enough to overrun every box; the Buy boxes keep its first 20 characters.
inline QString tenThousand(const QString& start, QChar fill) {
    return start + QString(10000 - start.size(), fill);
}

// Relative path -> bytes of every file under `root`.
using FolderBytes = QMap<QString, QByteArray>;
inline FolderBytes folderBytes(const QString& root) {
    FolderBytes out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(root).relativeFilePath(path), readBytes(path));
    }
    return out;
}

// The player rig whose data folder also holds Slots.ini and zorbix.conf, so a stray write to
// either shows in the folder's bytes.
struct BadInputRig : PlayerRig {
    BadInputRig() {
        QFile::copy(fixturePath("Slots.ini"), QDir(dir.path()).filePath("Slots.ini"));
        if (!saveGameConfig(QDir(dir.path()), config).ok()) qFatal("fixture: zorbix.conf");
        before = folderBytes(dir.path());
        if (before.size() != 3) qFatal("fixture: expected three data files");
    }

    FolderBytes folder() const { return folderBytes(dir.path()); }
    // The folder as it was or is, zorbix.conf's count of wrong entries left out: a wrong
    // password or access code is counted there, and nothing else may change.
    static FolderBytes apartFromAttempts(FolderBytes bytes) {
        QByteArray& conf = bytes["zorbix.conf"];
        if (const qsizetype at = conf.indexOf("[FailedAttempts]"); at >= 0) conf.truncate(at);
        return bytes;
    }
    FolderBytes folderApartFromAttempts() const { return apartFromAttempts(folder()); }
    FolderBytes beforeApartFromAttempts() const { return apartFromAttempts(before); }

    // settings.ini as the game would read it at the next start.
    PlayerFile reread() const {
        PlayerFile back;
        const Status read =
            ReadPlayerFile(QDir(dir.path()), QStringLiteral("brix"), back, PasswordCost::minimum());
        if (!read.ok()) qWarning("settings.ini unreadable: %s", qPrintable(read.error));
        return back;
    }

    // The message boxes after the first `from` calls, without the beeps.
    QStringList messagesSince(qsizetype from) const {
        QStringList out;
        const auto& calls = dialogs.calls();
        for (qsizetype i = from; i < calls.size(); ++i)
            if (calls[i].kind != "beep") out << calls[i].text;
        return out;
    }

    FolderBytes before;
};

// Replaces the box's text by `text` through the clipboard and Ctrl+V, the way a player brings
// in text no keyboard types: line breaks, a long paste, characters outside the keyboard.
inline void paste(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = child<QLineEdit>(window, box);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace zorbix::test
