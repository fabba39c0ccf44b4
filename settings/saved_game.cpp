#include "settings/saved_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <algorithm>
#include <functional>

#include "settings/file_guards.h"

namespace zorbix {

namespace {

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

// The writer's steps with one more look at the name right after the temporary file is open.
class LinkRefusingOps : public FileWriteOps {
public:
    LinkRefusingOps(FileWriteOps& inner, std::function<bool()> isLink)
        : m_inner(inner), m_isLink(std::move(isLink)) {}
    QString open(QSaveFile& file) override {
        if (QString e = m_inner.open(file); !e.isEmpty()) return e;
        if (!m_isLink()) return {};
        m_refused = true;
        file.cancelWriting();
        return QStringLiteral("it is a symbolic link");
    }
    QString write(QFileDevice& file, const QByteArray& data) override {
        return m_inner.write(file, data);
    }
    QString syncFile(QFileDevice& file) override { return m_inner.syncFile(file); }
    QString commit(QSaveFile& file) override { return m_inner.commit(file); }
    QString syncDirectory(const QString& dirPath) override {
        return m_inner.syncDirectory(dirPath);
    }
    bool refused() const { return m_refused; }

private:
    FileWriteOps& m_inner;
    std::function<bool()> m_isLink;
    bool m_refused = false;
};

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
        return {std::nullopt, found.isEmpty() ? QStringLiteral("it holds no amounts")
                                              : QStringLiteral("it holds only one amount")};
    Money values[2];
    for (int i = 0; i < 2; ++i) {
        const QByteArrayView field = found[i];
        const MoneyParse parsed = parseMoney(std::string_view(field.data(), field.size()));
        if (!parsed) {
            return {std::nullopt,
                    QStringLiteral("its %1 value \"%2\" is %3")
                        .arg(i == 0 ? QStringLiteral("bank") : QStringLiteral("jackpot"),
                             QString::fromUtf8(field.first(std::min<qsizetype>(field.size(), 40))),
                             QString::fromLatin1(describe(parsed.error)))};
        }
        values[i] = *parsed.value;
    }
    return {SavedGame{values[0], values[1]}, {}};
}

Status writeSavedGame(const QString& path, const SavedGame& game, FileWriteOps& ops) {
    // In a shared folder another user may have put a link where the player saves; following
    // it would replace whatever file it points at. Looked at again once the temporary file is
    // open, since the writer resolves a link there.
    auto isLink = [&path] { return QFileInfo(path).isSymLink(); };
    const QString refused =
        QStringLiteral("Could not save %1: it is a symbolic link. Choose another name.")
            .arg(shownPath(path));
    if (isLink()) return Status::failure(refused);
    LinkRefusingOps guarded(ops, isLink);
    const Status written =
        writeFileAtomically(path, encodeSavedGame(game), guarded, NewFileAccess::FollowUmask);
    return guarded.refused() ? Status::failure(refused) : written;
}

Status readSavedGame(const QString& path, SavedGame& out) {
    const QString shown = shownPath(path);
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return Status::failure(QStringLiteral("Could not read %1: %2.").arg(shown, why));
    if (file.size() > kSavedGameMaxBytes)
        return Status::failure(
            QStringLiteral("%1 is not a saved game: it is far too large.").arg(shown));
    const QByteArray bytes = file.read(kSavedGameMaxBytes + 1);
    if (bytes.size() > kSavedGameMaxBytes || file.error() != QFileDevice::NoError)
        return Status::failure(
            QStringLiteral("Could not read %1: %2.").arg(shown, file.errorString()));
    const SavedGameDecode decoded = decodeSavedGame(bytes);
    if (!decoded.game)
        return Status::failure(
            QStringLiteral("%1 is not a saved game: %2.").arg(shown, decoded.problem));
    out = *decoded.game;
    return Status::success();
}

}  // namespace zorbix
