#include "settings/game_config.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace zorbix {

namespace {

const QString kInitialKey = QStringLiteral("Administration/InitialAdminPassword");
const QString kMasterKey = QStringLiteral("Administration/MasterPasswordHash");
const QString kReducedMotionKey = QStringLiteral("Display/ReducedMotion");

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
    config.reducedMotion = s.value(kReducedMotionKey, false).toBool();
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
    text += "[Display]\n";
    text += QByteArray("ReducedMotion=") + (config.reducedMotion ? "true" : "false") + '\n';
    return writeFileAtomically(dataDir.filePath(QString::fromLatin1(kConfigFileName)), text, ops);
}

}  // namespace zorbix
