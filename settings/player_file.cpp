#include "settings/player_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include "players/storable_text.h"
#include "settings/file_guards.h"

namespace zorbix {

// The texts of this part, one translator context.
struct PlayerFileText {
    Q_DECLARE_TR_FUNCTIONS(PlayerFile)
};

static_assert(kPlayerFileMaxBytes > (kPlayerFileLines / 2 + 1) * (kStorableTextMaxLength * 3 + 4) +
                                        (kPlayerFileLines / 2) * 64,
              "the size limit must admit every file the writer can produce");

namespace {

// The reason for the message, after the value's name ("the name of position 3 ...").
QString faultText(TextFault fault) {
    return fault == TextFault::TooLong
               ? PlayerFileText::tr("is longer than %1 characters").arg(kStorableTextMaxLength)
               : PlayerFileText::tr("contains a double quote, a line break or a control character");
}

struct LineError {
    int line;
    QString reason;
};

// Files from this game are UTF-8; an older file in a Windows code page is not valid UTF-8
// and is taken as Latin-1 rather than refused or mangled. A UTF-8 byte-order mark is skipped.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

QList<QStringView> splitLines(const QString& text) {
    QList<QStringView> lines = QStringView(text).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line end
    for (QStringView& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

QStringView trimBlanks(QStringView s) {
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t')) s = s.mid(1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t')) s.chop(1);
    return s;
}

class LineReader {
public:
    explicit LineReader(const QList<QStringView>& lines) : m_lines(lines) {}

    // `what` names the value for the message, e.g. "the name of position 3".
    std::optional<QString> text(int line, const QString& what) {
        QStringView t = trimBlanks(m_lines[line - 1]);
        if (t.startsWith(u'"')) {
            if (t.size() < 2 || !t.endsWith(u'"'))
                return fail(line,
                            PlayerFileText::tr("%1 lacks its closing double quote").arg(what));
            t = t.mid(1, t.size() - 2);
        }
        if (const TextFault fault = storableTextFault(t); fault != TextFault::None)
            return fail(line, what + u' ' + faultText(fault));
        return t.toString();
    }

    std::optional<std::int16_t> number16(int line, const QString& what) {
        const QStringView t = trimBlanks(m_lines[line - 1]);
        bool ok = false;
        const short v = t.toShort(&ok);
        if (!ok)
            return fail(line, PlayerFileText::tr("%1 is not a whole number: \"%2\"").arg(what, t));
        return std::int16_t(v);
    }

    std::optional<Money> money(int line, const QString& what) {
        const QStringView raw = m_lines[line - 1];
        const MoneyParse p = parseMoney(raw.toUtf8().toStdString());
        if (!p)
            return fail(line,
                        PlayerFileText::tr("%1 is not a valid amount (%2): \"%3\"")
                            .arg(what, QString::fromLatin1(describe(p.error)), trimBlanks(raw)));
        return *p.value;
    }

    const std::optional<LineError>& error() const { return m_error; }

private:
    std::nullopt_t fail(int line, QString reason) {
        if (!m_error) m_error = LineError{line, std::move(reason)};
        return std::nullopt;
    }

    const QList<QStringView>& m_lines;
    std::optional<LineError> m_error;
};

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QByteArray quoted(const QString& s) { return '"' + s.toUtf8() + "\"\r\n"; }
QByteArray plain(Money m) { return QByteArray::fromStdString(formatPlain(m)) + "\r\n"; }

}  // namespace

PlayerFileDecode decodePlayerFile(const QByteArray& bytes) {
    const QString text = decodeText(bytes);
    const QList<QStringView> lines = splitLines(text);
    if (lines.size() < kPlayerFileLines)
        return {std::nullopt, int(lines.size()) + 1,
                PlayerFileText::tr("the file ends here, but it must have %1 lines")
                    .arg(kPlayerFileLines)};
    for (qsizetype i = kPlayerFileLines; i < lines.size(); ++i)
        if (!trimBlanks(lines[i]).isEmpty())
            return {std::nullopt, int(i) + 1,
                    PlayerFileText::tr("unexpected text after the last player position")};

    LineReader in(lines);
    PlayerFile file;
    if (auto pw = in.text(1, PlayerFileText::tr("the administration password"))) {
        file.adminPassword = StoredPassword::fromStoredText(*pw);
        // Refused here rather than at the prompt: a check must never take seconds or gigabytes.
        if (const QString fault = file.adminPassword.fault(); !fault.isEmpty())
            return {std::nullopt, 1,
                    PlayerFileText::tr("the administration password hash ") + fault};
    }
    if (auto mode = in.number16(2, PlayerFileText::tr("the restrictive mode")))
        file.restrictiveMode = *mode;
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition && !in.error(); ++p) {
        const int first = playerFileLineOf(p);
        const QString pos = QString::number(p);
        PlayerEntry& e = file.players.entry(p);
        if (auto v = in.text(first, PlayerFileText::tr("the name of position %1").arg(pos)))
            e.name = *v;
        if (auto v =
                in.text(first + 1, PlayerFileText::tr("the access code of position %1").arg(pos)))
            e.accessCode = *v;
        if (auto v =
                in.money(first + 2, PlayerFileText::tr("the credit limit of position %1").arg(pos)))
            e.limit = *v;
        if (auto v = in.money(first + 3, PlayerFileText::tr("the debt of position %1").arg(pos)))
            e.debt = *v;
    }
    if (const auto& err = in.error()) return {std::nullopt, err->line, err->reason};
    return {std::move(file), 0, {}};
}

std::optional<QByteArray> encodePlayerFile(const PlayerFile& file, QString* whyNot) {
    auto refuse = [whyNot](QString reason) {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    if (!file.adminPassword.isHashed())
        return refuse(PlayerFileText::tr("the administration password is not hashed"));
    QByteArray out;
    out += quoted(file.adminPassword.storedText());
    out += QByteArray::number(file.restrictiveMode) + "\r\n";
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p) {
        const PlayerEntry& e = file.players.entry(p);
        if (const TextFault fault = storableTextFault(e.name); fault != TextFault::None)
            return refuse(PlayerFileText::tr("the name of position %1 ").arg(p) + faultText(fault));
        if (const TextFault fault = storableTextFault(e.accessCode); fault != TextFault::None)
            return refuse(PlayerFileText::tr("the access code of position %1 ").arg(p) +
                          faultText(fault));
        out += quoted(e.name) + quoted(e.accessCode) + plain(e.limit) + plain(e.debt);
    }
    return out;
}

bool playerFileMissing(const QDir& dataDir) {
    const QFileInfo info(dataDir.filePath(QString::fromLatin1(kPlayerFileName)));
    return !info.exists() && !info.isSymLink();
}

Status createPlayerFile(const QDir& dataDir, const QString& initialPassword, PlayerFile& out,
                        PasswordCost cost) {
    const QString path = dataDir.filePath(QString::fromLatin1(kPlayerFileName));
    PlayerFile fresh;
    auto hashed = StoredPassword::hash(initialPassword, cost);
    if (!hashed)
        return Status::failure(
            PlayerFileText::tr("Could not create %1: the initial password could not be hashed")
                .arg(shownPath(path)));
    fresh.adminPassword = *hashed;
    const QByteArray bytes = *encodePlayerFile(fresh);
    Status written = writeFileAtomically(path, bytes);
    if (written.ok()) out = std::move(fresh);
    return written;
}

Status ReadPlayerFile(const QDir& dataDir, const QString& initialPassword, PlayerFile& out,
                      PasswordCost cost) {
    if (playerFileMissing(dataDir)) return createPlayerFile(dataDir, initialPassword, out, cost);
    const QString path = dataDir.filePath(QString::fromLatin1(kPlayerFileName));

    QFile f;
    if (const QString why = openRegularFile(path, f); !why.isEmpty())
        return Status::failure(
            PlayerFileText::tr("Could not open %1: %2").arg(shownPath(path), why));
    if (f.size() > kPlayerFileMaxBytes)
        return Status::failure(
            PlayerFileText::tr("Could not read %1: at %2 bytes it is larger than any player file "
                               "(at most %3 bytes)")
                .arg(shownPath(path))
                .arg(f.size())
                .arg(kPlayerFileMaxBytes));
    const QByteArray bytes = f.read(kPlayerFileMaxBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return Status::failure(
            PlayerFileText::tr("Could not read %1: %2").arg(shownPath(path), f.errorString()));
    PlayerFileDecode decoded = decodePlayerFile(bytes);
    if (!decoded.file)
        return Status::failure(PlayerFileText::tr("Could not read %1, line %2: %3.")
                                   .arg(shownPath(path))
                                   .arg(decoded.errorLine)
                                   .arg(decoded.error));
    out = std::move(*decoded.file);
    return Status::success();
}

Status WritePlayerFile(const QDir& dataDir, PlayerFile& file, PasswordCost cost,
                       FileWriteOps& ops) {
    const QString path = dataDir.filePath(QString::fromLatin1(kPlayerFileName));
    if (!file.adminPassword.isHashed()) {
        auto hashed = StoredPassword::hash(file.adminPassword.storedText(), cost);
        if (!hashed)
            return Status::failure(
                PlayerFileText::tr("Could not save %1: the password could not be hashed. The "
                                   "previous file was kept.")
                    .arg(shownPath(path)));
        file.adminPassword = *hashed;
    }
    QString whyNot;
    const std::optional<QByteArray> bytes = encodePlayerFile(file, &whyNot);
    if (!bytes)
        return Status::failure(
            PlayerFileText::tr("Could not save %1: %2. The previous file was kept.")
                .arg(shownPath(path), whyNot));
    return writeFileAtomically(path, *bytes, ops);
}

}  // namespace zorbix
