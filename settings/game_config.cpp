#include "settings/game_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

#include "layout/zoom.h"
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
constexpr char kZoomName[] = "Zoom";
constexpr char kZoomFitText[] = "Fit";
constexpr char kLanguageSection[] = "Language";
constexpr char kLanguageName[] = "Language";
constexpr char kAttemptsSection[] = "FailedAttempts";
constexpr char kVenueAccountsSection[] = "VenueAccounts";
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

// --- The keys' types: how a value is read from its line and written back. A value a type
// cannot take leaves the field at its default, as a value the Options would not offer does.

// The lines of one section of the file, looked up by name.
struct SectionLines {
    QByteArrayView bytes;
    QByteArrayView section;
    // What a missing line reads as: the same as an empty one.
    QString operator()(QByteArrayView name) const {
        return valueIn(bytes, name, section).value_or(QString());
    }
};

// A type whose key is one "name=value" line.
template <typename Type>
struct OneLine {
    template <typename Field>
    static void read(const SectionLines& in, QByteArrayView name, Field& field) {
        Type::parse(in(name), field);
    }
    template <typename Field>
    static QByteArray write(QByteArrayView name, const Field& field) {
        return name.toByteArray() + '=' + Type::format(field) + '\n';
    }
};

// Quoted text; an empty one reads as the default, since an empty password could never be
// entered at the prompt.
struct Text : OneLine<Text> {
    static void parse(const QString& v, QString& field) {
        if (!v.isEmpty()) field = v;
    }
    static QByteArray format(const QString& v) { return iniValue(v); }
};

// A password hash (or a clear text typed in by hand); whether it may be taken is the file's
// check (damageOf).
struct Hash : OneLine<Hash> {
    static void parse(const QString& v, StoredPassword& field) {
        field = StoredPassword::fromStoredText(v.trimmed());
    }
    static QByteArray format(const StoredPassword& v) { return iniValue(v.storedText()); }
};

struct Volume : OneLine<Volume> {
    static void parse(const QString& v, int& field) {
        bool whole = false;
        const int volume = v.trimmed().toInt(&whole);
        if (whole && isVolume(volume)) field = volume;
    }
    static QByteArray format(int v) { return QByteArray::number(v); }
};

struct Flag : OneLine<Flag> {
    static void parse(const QString& text, bool& field) {
        const QString v = text.trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1")) field = true;
        if (v == QLatin1String("false") || v == QLatin1String("0")) field = false;
    }
    static QByteArray format(bool on) { return on ? "true" : "false"; }
};

struct Minutes : OneLine<Minutes> {
    static void parse(const QString& v, RealityCheckInterval& field) {
        bool isNumber = false;
        const int every = v.trimmed().toInt(&isNumber);
        if (isNumber) field = realityCheckFromMinutes(every).value_or(field);
    }
    static QByteArray format(RealityCheckInterval v) { return QByteArray::number(minutes(v)); }
};

// The cabinet's size: a percent of kZoomChoices, or "Fit". 0 is Fit's own value inside the
// program, not a zoom anyone writes as a number; anything else reads as 100.
struct Zoom : OneLine<Zoom> {
    static void parse(const QString& text, int& field) {
        const QString v = text.trimmed();
        field = 100;
        if (v.compare(QLatin1String(kZoomFitText), Qt::CaseInsensitive) == 0) {
            field = kZoomToFit;
            return;
        }
        bool isNumber = false;
        const int percent = v.toInt(&isNumber);
        if (isNumber && percent != kZoomToFit && isZoomChoice(percent)) field = percent;
    }
    static QByteArray format(int percent) {
        return percent == kZoomToFit ? QByteArray(kZoomFitText) : QByteArray::number(percent);
    }
};

// A code of letters, digits, '_' and '-' only ("de", "pt_BR"); anything else reads as none,
// so a hand-edited value never names a file outside the translations folder.
struct LanguageCode : OneLine<LanguageCode> {
    static void parse(const QString& text, QString& field) {
        static const QRegularExpression code(
            QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
        const QString v = text.trimmed();
        field = code.match(v).hasMatch() ? v : QString();
    }
    // A code is letters, digits, '_' and '-' only: written as it is, with nothing to quote.
    static QByteArray format(const QString& v) { return v.toLatin1(); }
};

// An Auto Spin limit, read with the rules of its field: one the field would refuse is no
// limit; empty is none.
template <typename T, LimitEntry<T> (*Parse)(std::string_view), std::string (*Format)(T)>
struct Limit : OneLine<Limit<T, Parse, Format>> {
    static void parse(const QString& v, std::optional<T>& field) {
        field = Parse(v.toStdString()).limit;
    }
    static QByteArray format(const std::optional<T>& v) {
        return v ? QByteArray::fromStdString(Format(*v)) : QByteArray();
    }
};
std::string spinsText(std::uint32_t n) { return std::to_string(n); }
std::string moneyText(Money m) { return formatPlain(m); }
using SpinLimit = Limit<std::uint32_t, parseSpinLimit, spinsText>;
using MoneyLimit = Limit<Money, parseLossLimit, moneyText>;
using WinLimit = Limit<Money, parseWinLimit, moneyText>;

// "<name>=3" and "<name>Last=2027-01-04T01:12:29Z". A count that is no number reads as none;
// a time that is none leaves the count to lengthen the next wait without one of its own.
struct Attempts {
    static void read(const SectionLines& in, QByteArrayView name, FailedAttempts& field) {
        field = {};
        bool isNumber = false;
        const int count = in(name).trimmed().toInt(&isNumber);
        if (!isNumber || count <= 0) return;
        field.count = std::min(count, kMaxCountedFailures);
        field.last = QDateTime::fromString(in(name.toByteArray() + "Last").trimmed(), Qt::ISODate);
    }
    static QByteArray write(QByteArrayView name, const FailedAttempts& a) {
        const QByteArray last =
            a.count > 0 && a.last.isValid() ? a.last.toUTC().toString(Qt::ISODate).toLatin1() : "";
        const QByteArray n = name.toByteArray();
        return n + '=' + QByteArray::number(a.count) + '\n' + n + "Last=" + last + '\n';
    }
};

// --- The file: its sections in order, then every key, each bound to its field. The default
// of a key is its field's in a new GameConfig.

struct SectionRow {
    ConfigSection id;
    const char* name;
    // The comment lines just below the section's name; rewriting the section replaces them.
    const char* comment;
};

constexpr SectionRow kSections[] = {
    {ConfigSection::Administration, kSectionName, ""},
    {ConfigSection::Sound, kSoundSection,
     "; MasterVolume is the Options > Volume choice: 0 to 100 percent.\n"},
    {ConfigSection::FairPlay, kFairPlaySection,
     "; The player's choices in the Options menu. An empty limit is no limit; amounts are\n"
     "; in dollars (12.50), reality checks every 0 (off), 15, 30 or 60 minutes.\n"},
    {ConfigSection::Display, kDisplaySection,
     "; ReducedMotion=true draws the reels and wins without blur, bounce or blinking.\n"
     "; Zoom is the cabinet's size: 100, 150 or 200 percent, or Fit to fill a maximised\n"
     "; window.\n"},
    {ConfigSection::Language, kLanguageSection,
     "; Language is the Options > Language... choice (de, en, es, fr), taken at the next\n"
     "; start; empty follows the desktop's language.\n"},
    {ConfigSection::VenueAccounts, kVenueAccountsSection,
     "; PlayersOffered=true: the administrator was asked once whether to move this machine's\n"
     "; players to the venue's server.\n"},
    {ConfigSection::FailedAttempts, kAttemptsSection,
     "; Wrong administration passwords and Buy access codes in a row, and when the last\n"
     "; one was typed; each makes the next try wait longer. 0 lifts the wait.\n"},
};

struct KeyRow {
    ConfigSection section;
    const char* name;
    void (*read)(const SectionLines&, const char* name, GameConfig&);
    QByteArray (*write)(const char* name, const GameConfig&);
};

// `field` picks the key's member out of a GameConfig, const or not.
template <typename Type, typename Field>
constexpr KeyRow key(ConfigSection section, const char* name, Field) {
    return {
        section, name,
        [](const SectionLines& in, const char* n, GameConfig& c) { Type::read(in, n, Field{}(c)); },
        [](const char* n, const GameConfig& c) { return Type::write(n, Field{}(c)); }};
}

using S = ConfigSection;
// A new key is one line here, in the order it is written within its section.
// clang-format off
constexpr KeyRow kKeys[] = {
    key<Text>(S::Administration, kInitialName, [](auto& c) -> auto& { return c.initialAdminPassword; }),
    key<Hash>(S::Administration, kMasterName, [](auto& c) -> auto& { return c.masterPassword; }),
    key<Volume>(S::Sound, kVolumeName, [](auto& c) -> auto& { return c.masterVolume; }),
    key<Flag>(S::FairPlay, "SessionPanel", [](auto& c) -> auto& { return c.fairPlay.showSessionPanel; }),
    key<Minutes>(S::FairPlay, "RealityCheckMinutes", [](auto& c) -> auto& { return c.fairPlay.realityCheck; }),
    key<SpinLimit>(S::FairPlay, "AutoSpinStopAfterSpins", [](auto& c) -> auto& { return c.fairPlay.autoSpinLimits.spins; }),
    key<MoneyLimit>(S::FairPlay, "AutoSpinSessionLossLimit", [](auto& c) -> auto& { return c.fairPlay.autoSpinLimits.sessionLoss; }),
    key<WinLimit>(S::FairPlay, "AutoSpinSingleWinLimit", [](auto& c) -> auto& { return c.fairPlay.autoSpinLimits.singleWinAbove; }),
    key<Flag>(S::FairPlay, "AutoSpinStopOnJackpot", [](auto& c) -> auto& { return c.fairPlay.autoSpinLimits.stopOnJackpot; }),
    key<Flag>(S::FairPlay, "CelebrateOnlyRealWins", [](auto& c) -> auto& { return c.fairPlay.celebrateOnlyRealWins; }),
    key<Flag>(S::Display, kReducedMotionName, [](auto& c) -> auto& { return c.reducedMotion; }),
    key<Zoom>(S::Display, kZoomName, [](auto& c) -> auto& { return c.zoomPercent; }),
    key<LanguageCode>(S::Language, kLanguageName, [](auto& c) -> auto& { return c.language; }),
    key<Flag>(S::VenueAccounts, "PlayersOffered", [](auto& c) -> auto& { return c.venuePlayersOffered; }),
    key<Attempts>(S::FailedAttempts, kAdminAttemptsName, [](auto& c) -> auto& { return c.adminPasswordFailures; }),
    key<Attempts>(S::FailedAttempts, kCodeAttemptsName, [](auto& c) -> auto& { return c.accessCodeFailures; }),
};
// clang-format on

const SectionRow& sectionRow(ConfigSection id) {
    return *std::find_if(std::begin(kSections), std::end(kSections),
                         [id](const SectionRow& s) { return s.id == id; });
}

// Every key of the table from the text of a file that damageOf has passed.
GameConfig readKeys(QByteArrayView bytes) {
    GameConfig config;
    for (const KeyRow& k : kKeys)
        k.read(SectionLines{bytes, sectionRow(k.section).name}, k.name, config);
    return config;
}

// The whole text of one section: its name, its comment and its keys in table order.
QByteArray sectionText(ConfigSection id, const GameConfig& config) {
    const SectionRow& row = sectionRow(id);
    QByteArray text = QByteArray("[") + row.name + "]\n" + row.comment;
    for (const KeyRow& k : kKeys)
        if (k.section == id) text += k.write(k.name, config);
    return text;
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

// Writes the section `id` in place of the one there, at the end of the file, and leaves every
// other line as it is; a missing file is created whole from config. A file that exists but
// cannot be read is never replaced.
Status replaceSection(const QDir& dataDir, const GameConfig& config, ConfigSection id,
                      FileWriteOps& ops) {
    const QString path = configPath(dataDir);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return saveGameConfig(dataDir, config, ops);
    QByteArray bytes;
    if (Status read = readForRewrite(path, bytes); !read.ok()) return read;

    // Every line outside the section as it was; the section itself, wherever it stood, at the
    // end.
    const QByteArrayView name = sectionRow(id).name;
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
    text += sectionText(id, config);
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
    out = readKeys(bytes);
    return Status::success();
}

Status saveGameConfig(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    QByteArray text;
    text += QByteArray("; ") + product::kTitle + ": administration access.\n";
    text += "; InitialAdminPassword is the password a newly created settings.ini starts with.\n";
    text += "; MasterPasswordHash opens administration whatever the administration password is;\n";
    text += "; leave it empty (MasterPasswordHash=) to turn the master password off.\n";
    for (const SectionRow& section : kSections) text += sectionText(section.id, config);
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
            text += Hash::write(kMasterName, config.masterPassword).chopped(1);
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

Status saveConfigSection(const QDir& dataDir, const GameConfig& config, ConfigSection section,
                         FileWriteOps& ops) {
    // A file that could not be taken is left for the administrator to mend as it is; the wrong
    // entries in a row are written after every try, so this is checked for them alone.
    if (section == ConfigSection::FailedAttempts) {
        const QString path = configPath(dataDir);
        if (QFileInfo(path).exists()) {
            QByteArray bytes;
            if (Status read = readForRewrite(path, bytes); !read.ok()) return read;
            if (const QString why = damageOf(bytes); !why.isEmpty())
                return Status::failure(GameConfigText::tr("Could not save %1: %2")
                                           .arg(QDir::toNativeSeparators(path), why));
        }
    }
    return replaceSection(dataDir, config, section, ops);
}

std::vector<ConfigKeyName> configKeyNames() {
    std::vector<ConfigKeyName> names;
    for (const KeyRow& k : kKeys) names.push_back({sectionRow(k.section).name, k.name});
    return names;
}

QString storedLanguage(const QDir& dataDir) {
    QFile file;
    if (!openRegularFile(configPath(dataDir), file).isEmpty()) return {};
    const QByteArray bytes = file.read(kConfigMaxBytes + 1);
    if (bytes.size() > kConfigMaxBytes || !damageOf(bytes).isEmpty()) return {};
    return readKeys(bytes).language;
}

}  // namespace zorbix
