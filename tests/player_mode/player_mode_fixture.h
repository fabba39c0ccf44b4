#pragma once
// The player-mode tests' fixture: a private data folder with a player table and its password,
// the operations' context on the shared fakes (notice dialogs, a switchable write step).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>

#include "engine/seeded_random.h"
#include "failing_ops.h"
#include "fake_clock.h"
#include "fake_notice_dialogs.h"
#include "fake_printer.h"
#include "file_bytes.h"
#include "player_mode/player_context.h"
#include "scripted_random.h"
#include "settings/admin_passwords.h"

namespace zorbix::test {

inline const PasswordCost kFastCost = PasswordCost::minimum();

class PlayerModeTest : public ::testing::Test {
protected:
    PlayerModeTest() : ctx(file, state, bank, QDir(m_tmp.path()), kFastCost, ops) {
        Status set = setAdminPassword(file, QStringLiteral("Till-Key 7"), kFastCost);
        EXPECT_TRUE(set.ok()) << set.error.toStdString();
    }
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }

    QString playerFilePath() const { return QDir(m_tmp.path()).filePath("settings.ini"); }
    QByteArray fileBytes() const { return readBytes(playerFilePath()); }
    // Writes the table as it stands, so a test can see later writes or their absence.
    void saveNow() {
        Status s = ctx.save(file);
        ASSERT_TRUE(s.ok()) << s.error.toStdString();
    }
    PlayerFile readBack() const {
        PlayerFile back;
        Status s = ReadPlayerFile(QDir(m_tmp.path()), QStringLiteral("brix"), back, kFastCost);
        EXPECT_TRUE(s.ok()) << s.error.toStdString();
        return back;
    }
    void addPlayer(int p, const char* name, const char* code, Money limit, Money debt) {
        file.players.entry(p) = {QString::fromUtf8(name), QString::fromUtf8(code), limit, debt};
    }

    QTemporaryDir m_tmp;
    PlayerFile file;
    PlayerModeState state;
    PlainBank bank;
    FailingOps ops;
    FakeNoticeDialogs dialogs;
    PlayerContext ctx;
};

inline Money usd(std::int64_t whole) { return Money::dollars(whole); }

}  // namespace zorbix::test
