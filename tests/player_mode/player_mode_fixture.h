#pragma once
// Fakes for the player-mode tests: scripted and seeded random sources, dialogs that record
// what was shown and answer from a script, a recording printer, a fixed clock, a write step
// that can be made to fail, and a fixture with a private data folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "player_mode/notice.h"
#include "player_mode/player_context.h"
#include "player_mode/report.h"
#include "settings/admin_passwords.h"

namespace zorbix::test {

// Hands out the scripted values in order and checks each call asks for the expected range.
class ScriptedRandom : public RandomSource {
public:
    struct Draw {
        int lo, hi, value;
    };
    explicit ScriptedRandom(std::vector<Draw> draws) : m_draws(draws.begin(), draws.end()) {}
    int uniform(int lo, int hi) override {
        if (m_draws.empty()) {
            ADD_FAILURE() << "unexpected draw " << lo << ".." << hi;
            return lo;
        }
        const Draw d = m_draws.front();
        m_draws.pop_front();
        EXPECT_EQ(lo, d.lo);
        EXPECT_EQ(hi, d.hi);
        return d.value;
    }
    bool exhausted() const { return m_draws.empty(); }

private:
    std::deque<Draw> m_draws;
};

// A fixed-seed generator with exact rejection sampling, so results do not depend on how a
// standard library implements its distributions.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    int uniform(int lo, int hi) override {
        const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo) + 1;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t x;
        do x = m_engine();
        while (x >= limit);
        return int(lo + std::int64_t(x % span));
    }

private:
    std::mt19937_64 m_engine;
};

// Records each box as the Notice it shows (a beep just before it is the notice's beep) and
// each prompt as its TextPrompt.
class FakeNoticeDialogs : public Dialogs {
public:
    bool askYesNo(const QString& title, const QString& text, MessageIcon icon) override {
        return record({text, icon, title, MessageButtons::YesNo, takeBeep()});
    }
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon) override {
        return record({text, icon, title, MessageButtons::OkCancel, takeBeep()});
    }
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override {
        const bool yes = record({text, icon, title, buttons, takeBeep()});
        if (buttons == MessageButtons::YesNo) return yes ? MessageAnswer::Yes : MessageAnswer::No;
        return yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    std::optional<QString> getText(const QString& title, const QString& prompt, const QString&,
                                   bool) override {
        prompts.push_back({prompt, title, takeBeep()});
        if (texts.empty()) return std::nullopt;
        QString t = texts.front();
        texts.pop_front();
        return t;
    }
    std::optional<QString> getSaveFileName(const QString&, const QString&, const QString&,
                                           bool) override {
        ADD_FAILURE() << "the player mode asks for no file";
        return std::nullopt;
    }
    void beep() override { m_beep = true; }

    std::vector<QString> shownTexts() const {
        std::vector<QString> out;
        for (const Notice& n : shown) out.push_back(n.text);
        return out;
    }

    std::vector<Notice> shown;
    std::vector<TextPrompt> prompts;
    std::deque<bool> answers;   // for the boxes; true (OK / Yes) once the script runs out
    std::deque<QString> texts;  // for the prompts; cancelled once the script runs out

private:
    bool record(const Notice& notice) {
        shown.push_back(notice);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    bool takeBeep() { return std::exchange(m_beep, false); }
    bool m_beep = false;
};

class FakePrinter : public Printer {
public:
    Status print(const Report& report) override {
        printed.push_back(report);
        return failWith.isEmpty() ? Status::success() : Status::failure(failWith);
    }
    double printableHeightInches() const override { return height; }
    std::vector<Report> printed;
    QString failWith;
    double height = kReportPageHeight;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t) : m_t(std::move(t)) {}
    QDateTime now() const override { return m_t; }

private:
    QDateTime m_t;
};

// The real write steps, except that the write itself can be made to fail.
class SwitchableOps : public FileWriteOps {
public:
    QString write(QFileDevice& f, const QByteArray& d) override {
        return failWrite ? QStringLiteral("injected write failure") : FileWriteOps::write(f, d);
    }
    bool failWrite = false;
};

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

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
    SwitchableOps ops;
    FakeNoticeDialogs dialogs;
    PlayerContext ctx;
};

inline Money usd(std::int64_t whole) { return Money::dollars(whole); }

}  // namespace zorbix::test
