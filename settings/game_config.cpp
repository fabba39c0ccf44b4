#include "settings/game_config.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "session/limit_entry.h"

namespace zorbix {

namespace {

const QString kInitialKey = QStringLiteral("Administration/InitialAdminPassword");
const QString kMasterKey = QStringLiteral("Administration/MasterPasswordHash");
const QString kSessionPanelKey = QStringLiteral("FairPlay/SessionPanel");
const QString kRealityCheckKey = QStringLiteral("FairPlay/RealityCheckMinutes");
const QString kSpinLimitKey = QStringLiteral("FairPlay/AutoSpinStopAfterSpins");
const QString kLossLimitKey = QStringLiteral("FairPlay/AutoSpinSessionLossLimit");
const QString kWinLimitKey = QStringLiteral("FairPlay/AutoSpinSingleWinLimit");
const QString kJackpotStopKey = QStringLiteral("FairPlay/AutoSpinStopOnJackpot");
const QString kRealWinsKey = QStringLiteral("FairPlay/CelebrateOnlyRealWins");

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

// An unquoted value with commas comes back from QSettings as a list; put it together again.
QString textValue(const QSettings& s, const QString& key) {
    const QVariant v = s.value(key);
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
    return v.toString();
}

bool flag(const QSettings& s, const QString& key, bool fallback) {
    const QString v = s.value(key).toString().trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
    if (v == QLatin1String("false") || v == QLatin1String("0")) return false;
    return fallback;
}

// A limit is read with the rules of its Options field; one the field would refuse is no limit.
template <typename T>
std::optional<T> limit(const QSettings& s, const QString& key,
                       LimitEntry<T> (*parse)(std::string_view)) {
    return parse(textValue(s, key).toStdString()).limit;
}

FairPlayOptions readFairPlay(const QSettings& s) {
    FairPlayOptions o;
    o.showSessionPanel = flag(s, kSessionPanelKey, o.showSessionPanel);
    bool isNumber = false;
    const int minutes = s.value(kRealityCheckKey).toString().trimmed().toInt(&isNumber);
    if (isNumber) o.realityCheck = realityCheckFromMinutes(minutes).value_or(o.realityCheck);
    o.autoSpinLimits.spins = limit(s, kSpinLimitKey, parseSpinLimit);
    o.autoSpinLimits.sessionLoss = limit(s, kLossLimitKey, parseLossLimit);
    o.autoSpinLimits.singleWinAbove = limit(s, kWinLimitKey, parseWinLimit);
    o.autoSpinLimits.stopOnJackpot = flag(s, kJackpotStopKey, o.autoSpinLimits.stopOnJackpot);
    o.celebrateOnlyRealWins = flag(s, kRealWinsKey, o.celebrateOnlyRealWins);
    return o;
}

QByteArray boolText(bool on) { return on ? "true" : "false"; }

template <typename T, typename Format>
QByteArray limitText(const std::optional<T>& limit, Format format) {
    return limit ? QByteArray::fromStdString(format(*limit)) : QByteArray();
}

QByteArray writeFairPlay(const FairPlayOptions& o) {
    const AutoSpinLimits& l = o.autoSpinLimits;
    QByteArray text;
    text += "; The player's choices in the Options menu. An empty limit is no limit; amounts are\n";
    text += "; in dollars (12.50), reality checks every 0 (off), 15, 30 or 60 minutes.\n";
    text += "[FairPlay]\n";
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

}  // namespace

Status loadGameConfig(const QDir& dataDir, GameConfig& out) {
    const QString path = dataDir.filePath(QString::fromLatin1(kConfigFileName));
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        GameConfig defaults;
        Status created = saveGameConfig(dataDir, defaults);
        out = defaults;
        return created;
    }
    if (!info.isFile() || !info.isReadable())
        return Status::failure(QStringLiteral("Could not read %1: it is not a readable file")
                                   .arg(QDir::toNativeSeparators(path)));

    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return Status::failure(QStringLiteral("Could not read %1: the file is not in INI form")
                                   .arg(QDir::toNativeSeparators(path)));
    GameConfig config;
    if (QString v = textValue(s, kInitialKey); !v.isEmpty()) config.initialAdminPassword = v;
    if (s.contains(kMasterKey))
        config.masterPassword = StoredPassword::fromStoredText(textValue(s, kMasterKey).trimmed());
    config.fairPlay = readFairPlay(s);
    out = config;
    return Status::success();
}

Status saveGameConfig(const QDir& dataDir, const GameConfig& config, FileWriteOps& ops) {
    QByteArray text;
    text += "; Zorbix Slots - PRO: administration access.\n";
    text += "; InitialAdminPassword is the password a newly created settings.ini starts with.\n";
    text += "; MasterPasswordHash opens administration whatever the administration password is;\n";
    text += "; leave it empty (MasterPasswordHash=) to turn the master password off.\n";
    text += "[Administration]\n";
    text += "InitialAdminPassword=" + iniValue(config.initialAdminPassword) + '\n';
    text += "MasterPasswordHash=" + iniValue(config.masterPassword.storedText()) + '\n';
    text += writeFairPlay(config.fairPlay);
    return writeFileAtomically(dataDir.filePath(QString::fromLatin1(kConfigFileName)), text, ops);
}

}  // namespace zorbix
