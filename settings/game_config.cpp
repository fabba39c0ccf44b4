#include "settings/game_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

#include "product/product.h"
#include "session/limit_entry.h"
#include "settings/file_guards.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct GameConfigText {
    Q_DECLARE_TR_FUNCTIONS(GameConfig)
};

constexpr char kSectionName[] = "Administration";
constexpr char kInitialName[] = "InitialAdminPassword";
constexpr char kMasterName[] = "MasterPasswordHash";
constexpr char kSoundSection[] = "Sound";
constexpr char kVolumeName[] = "MasterVolume";
constexpr char kFairPlaySection[] = "FairPlay";
constexpr char kDisplaySection[] = "Display";
constexpr char kReducedMotionName[] = "ReducedMotion";
constexpr char kLanguageSection[] = "Language";
constexpr char kLanguageName[] = "Language";
constexpr char kAttemptsSection[] = "FailedAttempts";
constexpr char kAdminAttemptsName[] = "AdminPassword";
constexpr char kCodeAttemptsName[] = "AccessCode";
// A count beyond this waits no longer than this does.
constexpr int kMaxCountedFailures = 1000000;

QString configPath(const QDir& dataDir) {
    return dataDir.filePath(QString::fromLatin1(kConfigFileName));
}

// Quoted so commas, semicolons and blanks in a hash or password survive QSettings' parser;
// a leading '@' is doubled because QSettings reads "@..." as a typed value.
QByteArray iniValue(const QString& text) {
    QString v = text;
    v.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'"', QLatin1String("\\\""))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\r', QLatin1String("\\r"));
    if (v.startsWith(u'@')) v.prepend(u'@');
    return '"' + v.toUtf8() + '"';
}

// The value of a "name=value" line as QSettings would give it for the forms this file uses: a
// quoted value with its backslash escapes undone, or the bare text between the blanks; a
// leading "@@" is an escaped "@".
QString valueOf(QByteArrayView raw) {
    raw = raw.trimmed();
    QString v;
    if (raw.size() >= 2 && raw.startsWith('"') && raw.endsWith('"')) {
        const QString inner = QString::fromUtf8(raw.sliced(1, raw.size() - 2));
        for (qsizetype i = 0; i < inner.size(); ++i) {
            QChar c = inner[i];
            if (c == u'\\' && i + 1 < inner.size()) {
                c = inner[++i];
                if (c == u'n') c = u'\n';
                if (c == u'r') c = u'\r';
                if (c == u't') c = u'\t';
            }
            v += c;
        }
    } else {
        v = QString::fromUtf8(raw);
    }
    if (v.startsWith(QLatin1String("@@"))) v.remove(0, 1);
    return v;
}

QList<QByteArrayView> linesOf(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n') continue;
        lines.append(bytes.sliced(start, i - start));
        start = i + 1;
    }
    return lines;
}

// The section a "[name]" line opens, or nothing for any other line.
std::optional<QByteArrayView> sectionOf(QByteArrayView line) {
    line = line.trimmed();
    if (!line.startsWith('[') || !line.endsWith(']')) return std::nullopt;
    return line.sliced(1, line.size() - 2).trimmed();
}

// The value of `name` in [Administration], or in `section`; the last line wins, as a later
// edit would.
std::optional<QString> valueIn(QByteArrayView bytes, QByteArrayView name,
                               QByteArrayView section = kSectionName) {
    std::optional<QString> found;
    bool inSection = false;
    for (QByteArrayView line : linesOf(bytes)) {
        if (const auto opened = sectionOf(line)) {
            inSection = *opened == section;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (inSection && eq > 0 && line.first(eq).trimmed() == name)
            found = valueOf(line.sliced(eq + 1));
    }
    return found;
}

// The 1-based line that opens `section` a second time; 0 when it opens once or not at all.
int secondSectionLine(QByteArrayView bytes, QByteArrayView section) {
    const QList<QByteArrayView> lines = linesOf(bytes);
    bool seen = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (sectionOf(lines[n]) != section) continue;
        if (seen) return int(n) + 1;
        seen = true;
    }
    return 0;
}

// An INI reader that skips what it cannot parse can drop a section header and with it the
// line that turns the master password off; this one refuses the whole file instead.
QString formFault(QByteArrayView bytes) {
    // The decoder decodes only when its result is taken, so the text is kept and checked;
    // stateless, so a sequence cut off at the end is an error rather than awaited input.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || text.contains(QChar(u'\0')))
        return GameConfigText::tr("it is not UTF-8 text");
    const QList<QByteArrayView> lines = linesOf(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArrayView line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') ? sectionOf(line).has_value() : line.contains('=')) continue;
        return line.startsWith('[')
                   ? GameConfigText::tr("line %1 opens a section without closing its name with ]")
                         .arg(n + 1)
                   : GameConfigText::tr("line %1 is neither a [section] nor a name=value line")
                         .arg(n + 1);
    }
    return {};
}

// The player's choices. A value the Options would not offer reads as its default; a limit is
// read with the rules of its field, so one the field would refuse is no limit.
std::optional<QString> fairPlayValue(QByteArrayView bytes, const char* name) {
    return valueIn(bytes, name, kFairPlaySection);
}

bool flag(QByteArrayView bytes, const char* name, bool fallback,
          QByteArrayView section = kFairPlaySection) {
    const QString v = valueIn(bytes, name, section).value_or(QString()).trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
    if (v == QLatin1String("false") || v == QLatin1String("0")) return false;
    return fallback;
}

template <typename T>
std::optional<T> limit(QByteArrayView bytes, const char* name,
                       LimitEntry<T> (*parse)(std::string_view)) {
    return parse(fairPlayValue(bytes, name).value_or(QString()).toStdString()).limit;
}

FairPlayOptions readFairPlay(QByteArrayView bytes) {
    FairPlayOptions o;
    o.showSessionPanel = flag(bytes, "SessionPanel", o.showSessionPanel);
    bool isNumber = false;
    const int every =
        fairPlayValue(bytes, "RealityCheckMinutes").value_or(QString()).trimmed().toInt(&isNumber);
    if (isNumber) o.realityCheck = realityCheckFromMinutes(every).value_or(o.realityCheck);
    AutoSpinLimits& l = o.autoSpinLimits;
    l.spins = limit(bytes, "AutoSpinStopAfterSpins", parseSpinLimit);
    l.sessionLoss = limit(bytes, "AutoSpinSessionLossLimit", parseLossLimit);
    l.singleWinAbove = limit(bytes, "AutoSpinSingleWinLimit", parseWinLimit);
    l.stopOnJackpot = flag(bytes, "AutoSpinStopOnJackpot", l.stopOnJackpot);
    o.celebrateOnlyRealWins = flag(bytes, "CelebrateOnlyRealWins", o.celebrateOnlyRealWins);
    return o;
}

QByteArray boolText(bool on) { return on ? "true" : "false"; }

template <typename T, typename Format>
QByteArray limitText(const std::optional<T>& limit, Format format) {
    return limit ? QByteArray::fromStdString(format(*limit)) : QByteArray();
}

// The [FairPlay] section, its comments inside it so that rewriting the section replaces them.
QByteArray fairPlaySection(const FairPlayOptions& o) {
    const AutoSpinLimits& l = o.autoSpinLimits;
    QByteArray text;
    text += QByteArray("[") + kFairPlaySection + "]\n";
    text += "; The player's choices in the Options menu. An empty limit is no limit; amounts are\n";
    text += "; in dollars (12.50), reality checks every 0 (off), 15, 30 or 60 minutes.\n";
    text += "SessionPanel=" + boolText(o.showSessionPanel) + '\n';
    text += "RealityCheckMinutes=" + QByteArray::number(minutes(o.realityCheck)) + '\n';
    text += "AutoSpinStopAfterSpins=" +
            limitText(l.spins, [](std::uint32_t n) { return std::to_string(n); }) + '\n';
    text += "AutoSpinSessionLossLimit=" + limitText(l.sessionLoss, formatPlain) + '\n';
    text += "AutoSpinSingleWinLimit=" + limitText(l.singleWinAbove, formatPlain) + '\n';
    text += "AutoSpinStopOnJackpot=" + boolText(l.stopOnJackpot) + '\n';
    text += "CelebrateOnlyRealWins=" + boolText(o.celebrateOnlyRealWins) + '\n';
    return text;
}

QByteArray displaySection(const GameConfig& config) {
    QByteArray text;
    text += QByteArray("[") + kDisplaySection + "]\n";
    text += "; ReducedMotion=true draws the reels and wins without blur, bounce or blinking.\n";
    text += QByteArray(kReducedMotionName) + '=' + boolText(config.reducedMotion) + '\n';
    return text;
}

QByteArray languageSection(const GameConfig& config) {
    QByteArray text;
    text += QByteArray("[") + kLanguageSection + "]\n";
    text += "; Language is the Options > Language... choice (de, en, es, fr), taken at the next\n";
    text += "; start; empty follows the desktop's language.\n";
    text += QByteArray(kLanguageName) + '=' + iniValue(config.language) + '\n';
    return text;
}

// The [Sound] section, its comment inside it so that rewriting the section replaces it.
QByteArray soundSection(int masterVolume) {
    QByteArray text;
    text += QByteArray("[") + kSoundSection + "]\n";
    text += "; MasterVolume is the Options > Volume choice: 0 to 100 percent.\n";
    text += QByteArray(kVolumeName) + '=' + QByteArray::number(masterVolume) + '\n';
    return text;
}

// "<name>=3" and "<name>Last=2027-01-04T01:12:29Z". A count that is no number reads as none;
// a time that is none leaves the count to lengthen the next wait without one of its own.
FailedAttempts readAttempts(QByteArrayView bytes, const QByteArray& name) {
    FailedAttempts a;
    bool isNumber = false;
    const int count =
        valueIn(bytes, name, kAttemptsSection).value_or(QString()).trimmed().toInt(&isNumber);
    if (!isNumber || count <= 0) return a;
    a.count = std::min(count, kMaxCountedFailures);
    a.last = QDateTime::fromString(
        valueIn(bytes, name + "Last", kAttemptsSection).value_or(QString()).trimmed(), Qt::ISODate);
    return a;
}

QByteArray attemptsLines(const QByteArray& name, const FailedAttempts& a) {
    const QByteArray last =
        a.count > 0 && a.last.isValid() ? a.last.toUTC().toString(Qt::ISODate).toLatin1() : "";
    return name + '=' + QByteArray::number(a.count) + '\n' + name + "Last=" + last + '\n';
}

QByteArray attemptsSection(const GameConfig& config) {
    QByteArray text;
    text += QByteArray("[") + kAttemptsSection + "]\n";
    text += "; Wrong administration passwords and Buy access codes in a row, and when the last\n";
    text += "; one was typed; each makes the next try wait longer. 0 lifts the wait.\n";
    text += attemptsLines(kAdminAttemptsName, config.adminPasswordFailures);
    text += attemptsLines(kCodeAttemptsName, config.accessCodeFailures);
    return text;
}

int readMasterVolume(QByteArrayView bytes) {
    bool whole = false;
    const int volume =
        valueIn(bytes, kVolumeName, kSoundSection).value_or(QString()).trimmed().toInt(&whole);
    return whole && isVolume(volume) ? volume : kFullVolume;
}

// A code of letters, digits, '_' and '-' only ("de", "pt_BR"); anything else reads as none,
// so a hand-edited value never names a file outside the translations folder.
QString readLanguage(QByteArrayView bytes) {
    const QString v = valueIn(bytes, kLanguageName, kLanguageSection).value_or(QString()).trimmed();
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    return code.match(v).hasMatch() ? v : QString();
}

// Why the text of a zorbix.conf cannot be taken as it stands; empty when it can.
QString damageOf(QByteArrayView bytes) {
    if (QString why = formFault(bytes); !why.isEmpty()) return why;
    // Which of two sections would decide who can open administration is a guess; neither is
    // taken.
    if (const int line = secondSectionLine(bytes, kSectionName); line > 0)
        return GameConfigText::tr("line %1 opens a second [%2] section")
            .arg(line)
            .arg(QLatin1String(kSectionName));
    const std::optional<QString> master = valueIn(bytes, kMasterName);
    if (!master)
        return GameConfigText::tr("its [%1] section has no %2 line")
            .arg(QLatin1String(kSectionName), QLatin1String(kMasterName));
    if (const QString fault = StoredPassword::fromStoredText(master->trimmed()).fault();
        !fault.isEmpty())
        return GameConfigText::tr("the master password hash ") + fault;
    return {};
}

// The whole of an existing zorbix.conf, read before one of its parts is rewritten; a file that
// cannot be read whole is never rewritten.
Status readForRewrite(const QString& path, QByteArray& bytes) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return Status::failure(GameConfigText::tr("Could not read %1: %2").arg(shown, why));
    bytes = file.read(kConfigMaxBytes + 1);
    if (bytes.size() > kConfigMaxBytes || file.error() != QFileDevice::NoError)
        return Status::failure(GameConfigText::tr("Could not read %1").arg(shown));
    return Status::success();
}

// Writes `section` (the whole text of the section called `name`) in place of the one there, at
// the end of the file, and leaves every other line as it is; a missing file is created whole
// from config. A file that exists but cannot be read is never replaced.
Status replaceSection(const QDir& dataDir, const GameConfig& config, QByteArrayView name,
                      const QByteArray& section, FileWriteOps& ops) {
    const QString path = configPath(dataDir);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return saveGameConfig(dataDir, config, ops);
    QByteArray bytes;
    if (Status read = readForRewrite(path, bytes); !read.ok()) return read;

    // Every line outside the section as it was; the section itself, wherever it stood, at the
    // end.
    QByteArray text;
    bool inSection = false;
    const QList<QByteArrayView> lines = linesOf(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArrayView line = lines[n];
        if (const auto opened = sectionOf(line)) inSection = *opened == name;
        if (inSection || (n + 1 == lines.size() && line.isEmpty())) continue;
        text += line;
        text += '\n';
    }
    text += section;
    return writeFileAtomically(path, text, ops);
}

}  // namespace

Status loadGameConfig(const QDir& dataDir, GameConfig& out) {
    const QString path = configPath(dataDir);
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        GameConfig defaults;
        Status created = saveGameConfig(dataDir, defaults);
        out = defaults;
        return created;
    }
    // From here on the file exists: whatever is wrong with it must not turn on a master
    // password that the administrator may have turned off in it.
    auto damaged = [&out, &shown](const QString& why) {
        out.masterPassword = StoredPassword();
        return Status::failure(
            GameConfigText::tr(
                "Could not read %1: %2. The master password is off until the file is "
                "repaired.")
                .arg(shown, why));
    };

    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty()) return damaged(why);
    if (file.size() > kConfigMaxBytes)
        return damaged(GameConfigText::tr("it is larger than %1 bytes").arg(kConfigMaxBytes));
    const QByteArray bytes = file.read(kConfigMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) return damaged(file.errorString());
    if (const QString why = damageOf(bytes); !why.isEmpty()) return damaged(why);
    const std::optional<QString> master = valueIn(bytes, kMasterName);
    GameConfig config;
    if (auto v = valueIn(bytes, kInitialName); v && !v->isEmpty()) config.initialAdminPassword = *v;
    config.masterPassword = StoredPassword::fromStoredText(master->trimmed());
    config.masterVolume = readMasterVolume(bytes);
    config.fairPlay = readFairPlay(bytes);
    config.reducedMotion = flag(bytes, kReducedMotionName, false, kDisplaySection);
    config.language = readLanguage(bytes);
    config.adminPasswordFailures = readAttempts(bytes, kAdminAttemptsName);
    config.accessCodeFailures = readAttempts(bytes, kCodeAttemptsName);
    out = config;
    return Status::success();
}

Status saveGameConfig(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    QByteArray text;
    text += QByteArray("; ") + product::kTitle + ": administration access.\n";
    text += "; InitialAdminPassword is the password a newly created settings.ini starts with.\n";
    text += "; MasterPasswordHash opens administration whatever the administration password is;\n";
    text += "; leave it empty (MasterPasswordHash=) to turn the master password off.\n";
    text += "[Administration]\n";
    text += "InitialAdminPassword=" + iniValue(config.initialAdminPassword) + '\n';
    text += "MasterPasswordHash=" + iniValue(config.masterPassword.storedText()) + '\n';
    text += soundSection(config.masterVolume);
    text += fairPlaySection(config.fairPlay);
    text += displaySection(config);
    text += languageSection(config);
    text += attemptsSection(config);
    return writeFileAtomically(configPath(dataDir), text, ops);
}

Status saveMasterPasswordHash(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    const QString path = configPath(dataDir);
    QByteArray bytes;
    if (Status read = readForRewrite(path, bytes); !read.ok()) return read;

    QByteArray text;
    bool inSection = false, replaced = false;
    const QList<QByteArrayView> lines = linesOf(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArrayView line = lines[n];
        if (const auto section = sectionOf(line))
            inSection = *section == QByteArrayView(kSectionName);
        const qsizetype eq = line.indexOf('=');
        if (inSection && eq > 0 && line.first(eq).trimmed() == kMasterName) {
            text += kMasterName;
            text += '=' + iniValue(config.masterPassword.storedText());
            if (line.endsWith('\r')) text += '\r';
            replaced = true;
        } else {
            text += line;
        }
        if (n + 1 < lines.size()) text += '\n';
    }
    if (!replaced)
        return Status::failure(
            GameConfigText::tr("Could not save %1: its [%2] section has no %3 line")
                .arg(QDir::toNativeSeparators(path), QLatin1String(kSectionName),
                     QLatin1String(kMasterName)));
    return writeFileAtomically(path, text, ops);
}

Status saveFairPlay(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    return replaceSection(dataDir, config, kFairPlaySection, fairPlaySection(config.fairPlay), ops);
}

Status saveMasterVolume(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    return replaceSection(dataDir, config, kSoundSection, soundSection(config.masterVolume), ops);
}

Status saveDisplay(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    return replaceSection(dataDir, config, kDisplaySection, displaySection(config), ops);
}

Status saveLanguage(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    return replaceSection(dataDir, config, kLanguageSection, languageSection(config), ops);
}

QString storedLanguage(const QDir& dataDir) {
    QFile file;
    if (!openRegularFile(configPath(dataDir), file).isEmpty()) return {};
    const QByteArray bytes = file.read(kConfigMaxBytes + 1);
    if (bytes.size() > kConfigMaxBytes || !damageOf(bytes).isEmpty()) return {};
    return readLanguage(bytes);
}

Status saveFailedAttempts(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    // A file that could not be taken is left for the administrator to mend as it is.
    const QString path = configPath(dataDir);
    if (QFileInfo(path).exists()) {
        QByteArray bytes;
        if (Status read = readForRewrite(path, bytes); !read.ok()) return read;
        if (const QString why = damageOf(bytes); !why.isEmpty())
            return Status::failure(GameConfigText::tr("Could not save %1: %2")
                                       .arg(QDir::toNativeSeparators(path), why));
    }
    return replaceSection(dataDir, config, kAttemptsSection, attemptsSection(config), ops);
}

}  // namespace zorbix
