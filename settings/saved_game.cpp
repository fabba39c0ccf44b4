#include "settings/saved_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>

#include "settings/file_guards.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct SavedGameText {
    Q_DECLARE_TR_FUNCTIONS(SavedGame)
};

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QList<QByteArrayView> fields(QByteArrayView bytes) {
    QList<QByteArrayView> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n' && bytes[i] != ',') continue;
        QByteArrayView field = bytes.sliced(start, i - start).trimmed();
        if (!field.isEmpty()) out.append(field);
        start = i + 1;
    }
    return out;
}

}  // namespace

QString withSavedGameSuffix(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || !info.suffix().isEmpty()) return path;
    return path + (name.endsWith(u'.') ? QStringLiteral("gam") : QStringLiteral(".gam"));
}

QByteArray encodeSavedGame(const SavedGame& game) {
    QByteArray out;
    for (Money m : {game.bank, game.jackpot}) {
        out += QByteArray::fromStdString(formatPlain(m));
        out += "\r\n";
    }
    return out;
}

SavedGameDecode decodeSavedGame(QByteArrayView bytes) {
    // An editor may mark the file as UTF-8; left in, the mark would make the bank "not a
    // number" although the message shows only the digits.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    const QList<QByteArrayView> found = fields(bytes);
    if (found.size() < 2)
        return {std::nullopt, found.isEmpty() ? SavedGameText::tr("it holds no amounts")
                                              : SavedGameText::tr("it holds only one amount")};
    Money values[2];
    for (int i = 0; i < 2; ++i) {
        const QByteArrayView field = found[i];
        const MoneyParse parsed = parseMoney(std::string_view(field.data(), field.size()));
        if (!parsed) {
            return {std::nullopt,
                    SavedGameText::tr("its %1 value \"%2\" is %3")
                        .arg(i == 0 ? QStringLiteral("bank") : QStringLiteral("jackpot"),
                             QString::fromUtf8(field.first(std::min<qsizetype>(field.size(), 40))),
                             QString::fromLatin1(describe(parsed.error)))};
        }
        values[i] = *parsed.value;
    }
    return {SavedGame{values[0], values[1]}, {}};
}

Status writeSavedGame(const QString& path, const SavedGame& game, FileWriteOps& ops,
                      const OwnFiles& own) {
    return writeChosenFile(path, encodeSavedGame(game), own, kSavedGameWords,
                           NewFileAccess::FollowUmask, ops);
}

Status readSavedGame(const QString& path, SavedGame& out) {
    const QString shown = shownPath(path);
    QFile file;
    // The player chose this file; a link of theirs leads to their own saved game.
    if (const QString why = openRegularFile(path, file, FinalLink::Follow); !why.isEmpty())
        return Status::failure(SavedGameText::tr("Could not read %1: %2.").arg(shown, why));
    if (file.size() > kSavedGameMaxBytes)
        return Status::failure(
            SavedGameText::tr("%1 is not a saved game: it is far too large.").arg(shown));
    const QByteArray bytes = file.read(kSavedGameMaxBytes + 1);
    if (bytes.size() > kSavedGameMaxBytes || file.error() != QFileDevice::NoError)
        return Status::failure(
            SavedGameText::tr("Could not read %1: %2.").arg(shown, file.errorString()));
    const SavedGameDecode decoded = decodeSavedGame(bytes);
    if (!decoded.game)
        return Status::failure(
            SavedGameText::tr("%1 is not a saved game: %2.").arg(shown, decoded.problem));
    out = *decoded.game;
    return Status::success();
}

}  // namespace zorbix
