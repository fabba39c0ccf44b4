// Guards the one table of zorbix.conf's keys: every key it lists is written and read back, and
// the lines an administrator added by hand outlive every rewrite the game makes.
#include <gtest/gtest.h>

#include <QSettings>

#include "settings/game_config.h"
#include "test_master_password.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;

// Every value away from its default, so a key that is not written, not read or read into
// another field shows.
GameConfig everyValueChanged() {
    GameConfig c = test::withTestMaster();
    c.initialAdminPassword = QStringLiteral("Start 1");
    c.masterVolume = 25;
    FairPlayOptions& f = c.fairPlay;
    f.showSessionPanel = true;
    f.realityCheck = RealityCheckInterval::Minutes15;
    f.autoSpinLimits.spins = 40;
    f.autoSpinLimits.sessionLoss = Money::cents(1250);
    f.autoSpinLimits.singleWinAbove = Money::cents(500);
    f.autoSpinLimits.stopOnJackpot = true;
    f.celebrateOnlyRealWins = true;
    c.reducedMotion = true;
    c.zoomPercent = 150;
    c.language = QStringLiteral("de");
    const QDateTime when(QDate(2027, 1, 4), QTime(1, 12, 29), Qt::UTC);
    c.adminPasswordFailures = {3, when};
    c.accessCodeFailures = {7, when.addSecs(60)};
    c.venuePlayersOffered = true;
    return c;
}

// The file without the lines of one key (and its companion "...Last" line).
QByteArray withoutKey(const QByteArray& text, const ConfigKeyName& key) {
    QByteArray out;
    QString section;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('[')) section = QString::fromUtf8(line.mid(1, line.size() - 2));
        const QString name = QString::fromUtf8(line.left(line.indexOf('=')));
        if (section == key.section &&
            (name == key.name || name == key.name + QStringLiteral("Last")))
            continue;
        out += line + '\n';
    }
    out.chop(1);
    return out;
}

class ConfigKeys : public DataDirTest {
protected:
    QString file() const { return path("zorbix.conf"); }
};

TEST_F(ConfigKeys, EveryKeyIsWrittenInItsSectionAndReadBack) {
    const GameConfig changed = everyValueChanged();
    ASSERT_TRUE(saveGameConfig(dir(), changed).ok());
    const QByteArray written = test::readBytes(file());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, changed);

    const std::vector<ConfigKeyName> keys = configKeyNames();
    ASSERT_FALSE(keys.empty());
    QSettings ini(file(), QSettings::IniFormat);
    for (const ConfigKeyName& key : keys) {
        SCOPED_TRACE((key.section + u'/' + key.name).toStdString());
        EXPECT_TRUE(ini.contains(key.section + u'/' + key.name));
        // Each key carries its own value: without its line the file reads differently (or,
        // for the master password's line, not at all).
        ASSERT_TRUE(test::writeBytes(file(), withoutKey(written, key)));
        GameConfig without = changed;
        const bool read = loadGameConfig(dir(), without).ok();
        EXPECT_TRUE(!read || without != changed);
    }
}

// The game rewrites its own sections whole and [Administration] one line at a time; what the
// administrator added elsewhere, or beside the administration keys, stays byte for byte.
TEST_F(ConfigKeys, HandAddedKeysAndSectionsOutliveEveryRewrite) {
    ASSERT_TRUE(saveGameConfig(dir(), GameConfig{}).ok());
    const QByteArray before = "; the administrator's note\n" + test::readBytes(file()) +
                              "[Venue]\nServer=service=bar\nMachine=bar-3\n[Site]\nRoom=12\n";
    QByteArray withNote = before;
    withNote.replace("[Administration]\n", "[Administration]\nRoomKey=7\n");
    ASSERT_TRUE(test::writeBytes(file(), withNote));

    GameConfig c;
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    c = everyValueChanged();
    const struct Rewrite {
        const char* name;
        Status (*save)(const QDir&, const GameConfig&, FileWriteOps&);
    } rewrites[] = {
        {"master password", saveMasterPasswordHash},
        {"fair play", saveFairPlay},
        {"volume", saveMasterVolume},
        {"display", saveDisplay},
        {"language", saveLanguage},
        {"failed attempts", saveFailedAttempts},
        {"venue accounts",
         [](const QDir& d, const GameConfig& c, FileWriteOps& ops) {
             return saveConfigSection(d, c, ConfigSection::VenueAccounts, ops);
         }},
    };
    for (const Rewrite& r : rewrites)
        ASSERT_TRUE(r.save(dir(), c, defaultFileWriteOps()).ok()) << r.name;

    const QByteArray after = test::readBytes(file());
    for (const char* kept : {"; the administrator's note\n", "[Administration]\nRoomKey=7\n",
                             "[Venue]\nServer=service=bar\nMachine=bar-3\n[Site]\nRoom=12\n"})
        EXPECT_TRUE(after.contains(kept)) << kept << "\n" << after.toStdString();
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    // The initial password is the one line the game never rewrites in an existing file.
    GameConfig expected = c;
    expected.initialAdminPassword = GameConfig{}.initialAdminPassword;
    EXPECT_EQ(back, expected);
    // Saved again, each section stays put rather than piling up.
    for (const Rewrite& r : rewrites) ASSERT_TRUE(r.save(dir(), c, defaultFileWriteOps()).ok());
    EXPECT_EQ(test::readBytes(file()), after);
}

}  // namespace
}  // namespace zorbix
