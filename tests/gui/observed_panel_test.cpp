// Guards the statistics window's comparison with the design: a long fair session lands in its
// range and says so, a rigged one is called outside, a short one is not judged, the figures
// are those of the bets actually played, and the window's own widgets stay where they were.

#include "ui/windows/observed_panel.h"

#include <QLabel>

#include "engine/seeded_random.h"
#include "game/fair_play.h"
#include "game_rig.h"
#include "odds/shared_table.h"
#include "spin_steps.h"
#include "ui/windows/stats_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Draws like `random`, except that window 4, the lead of line 1, always shows the cherry.
class CherryInWindowFour : public RandomSource {
public:
    explicit CherryInWindowFour(RandomSource& random) : m_random(random) {}
    int uniform(int lo, int hi) override {
        const int draw = m_random.uniform(lo, hi);
        return m_drawn++ % kWindowCount == 3 ? kCherry : draw;
    }

private:
    RandomSource& m_random;
    int m_drawn = 0;
};

// A session played through the engine's own spin steps, `spins` at each of `dollars` in turn,
// counted by the session record as the game counts its settled spins.
void play(SessionRecord& record, RandomSource& random, std::initializer_list<int> dollars,
          int spins) {
    Accounts accounts;
    for (int i = 0; i < spins; ++i)
        for (int d : dollars) {
            const test::PlayedSpin s = test::playSpin(random, *findBetLevel(d), accounts);
            record.add({s.level, s.won, s.jackpot});
        }
}

// The session record's play, handed to the statistics window in place of the game's own.
class RecordSource : public ObservedPlaySource {
public:
    explicit RecordSource(const SessionRecord& record) : m_record(record) {}
    ObservedPlay observedPlay() const override { return m_record.observed(); }
    std::string period() const override { return "this test"; }

private:
    const SessionRecord& m_record;
};

ObservedPanel* openStats(GameRig& rig) {
    sharedExactTable();
    rig.trigger("StatsMenu");
    StatsWindow* stats = rig.game.mainCommands().statsWindow();
    return stats ? stats->findChild<ObservedPanel*>("ObservedPanel") : nullptr;
}

}  // namespace

class ObservedPanelTest : public QObject {
    Q_OBJECT
private slots:
    void longSessionsAreJudgedAgainstTheirRange_data() {
        QTest::addColumn<bool>("rigged");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("mark");
        QTest::newRow("fair") << false << "Within the expected range"
                              << "within";
        QTest::newRow("cherry always in window 4") << true << "Outside the expected range"
                                                   << "outside";
    }
    void longSessionsAreJudgedAgainstTheirRange() {
        QFETCH(bool, rigged);
        QFETCH(QString, verdict);
        QFETCH(QString, mark);
        FakeMonotonicClock clock;
        SessionRecord record(clock);
        SeededRandom seeded(20260115);
        CherryInWindowFour cherries(seeded);
        RandomSource& random = rigged ? static_cast<RandomSource&>(cherries) : seeded;
        play(record, random, {1, 3, 8, 24}, 5000);

        GameRig rig;
        QVERIFY(rig.start());
        rig.game.fairPlay().setObservedSource(std::make_unique<RecordSource>(record));
        ObservedPanel* panel = openStats(rig);
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->verdict(), verdict);
        QCOMPARE(panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Mark), mark);
        QVERIFY(panel->findChild<QLabel*>("ObservedHeading")
                    ->text()
                    .endsWith("this test: 20,000 spins"));
        // The figures are the comparison's, as percentages.
        const std::optional<ObservedAgainstExact> c =
            compareWithExact(sharedExactTable(), record.observed(), rig.game.machine().jackpot());
        QVERIFY(c);
        QCOMPARE(c->lineReturn.asDesigned(), !rigged);
        QCOMPARE(panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Observed),
                 QString::asprintf("%.2f%%", c->lineReturn.observed * 100));
        QCOMPARE(panel->figure(ObservedPanel::HitRow, ObservedPanel::Designed),
                 QString::asprintf("%.2f%%", c->hitFrequency->exact * 100));
    }

    void shortSessionsAreNotJudged() {
        FakeMonotonicClock clock;
        SessionRecord record(clock);
        SeededRandom random(7);
        GameRig rig;
        QVERIFY(rig.start());
        rig.game.fairPlay().setObservedSource(std::make_unique<RecordSource>(record));
        QCOMPARE(openStats(rig)->verdict(), QString("No spins this test yet"));

        play(record, random, {8}, int(kSpinsToJudge) - 1);
        ObservedPanel* panel = openStats(rig);
        QCOMPARE(panel->verdict(), QString("Too few spins to judge yet: 299 of 300"));
        QVERIFY(!panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Observed).isEmpty());
        QCOMPARE(panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Mark), QString());

        play(record, random, {8}, 1);
        QVERIFY(openStats(rig)->verdict().endsWith("expected range"));
    }

    // The game's own source: the journal's spins (a new one here, so since it began), at the
    // bets they were played at.
    void theGamesPlayFeedsThePanel() {
        GameRig rig;
        QVERIFY(rig.start());
        QCOMPARE(openStats(rig)->verdict(), QString("No spins since the journal began yet"));
        rig.pull("125 316 782");
        rig.ticks(44);
        rig.window.selectBet(8);
        rig.pull("125 416 782");
        rig.ticks(44);
        ObservedPanel* panel = openStats(rig);
        QVERIFY(panel->findChild<QLabel*>("ObservedHeading")->text().endsWith("began: 2 spins"));
        // $0.30 back on $9 staked; the design weighs each bet's return by its stake.
        const std::vector<LevelOdds>& t = sharedExactTable();
        const double designed = (1 * t[0].lineReturn() + 8 * t[7].lineReturn()) / 9;
        QCOMPARE(panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Observed),
                 QString("3.33%"));
        QCOMPARE(panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Designed),
                 QString::asprintf("%.2f%%", designed * 100));
        // Two spins: no normal range for the return, an exact one for the hits that stays
        // within what two spins can show (it read "0.00% to 124.23%").
        QCOMPARE(panel->figure(ObservedPanel::ReturnRow, ObservedPanel::Range),
                 QString("too few spins"));
        QCOMPARE(panel->figure(ObservedPanel::HitRow, ObservedPanel::Range),
                 QString("0.00% to 100.00%"));
        QVERIFY(panel->findChild<QLabel*>("ObservedNote")->text().contains("from 300 spins on"));
    }

    void theStatisticsWidgetsKeepTheirPlaces() {
        GameRig rig;
        QVERIFY(rig.start());
        StatsWindow plain(rig.game.machine().counters(), 1, rig.window.stripSheet(), rig.pictures,
                          rig.dialogs);
        QMap<QString, QRect> before;
        for (QWidget* w : plain.findChildren<QWidget*>())
            if (!w->objectName().isEmpty()) before[w->objectName()] = w->geometry();
        QVERIFY(before.contains("Command1") && before.contains("Label11"));

        ObservedPanel* panel = openStats(rig);
        StatsWindow* stats = rig.game.mainCommands().statsWindow();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            auto* w = stats->findChild<QWidget*>(it.key());
            QVERIFY2(w, qPrintable(it.key()));
            QCOMPARE(w->geometry(), it.value());
        }
        // The panel lies under all of them, inside the window.
        for (const QRect& r : before) QVERIFY(panel->geometry().top() >= r.bottom());
        QVERIFY(stats->rect().contains(panel->geometry()));
        QCOMPARE(stats->width(), plain.width());
    }
};

QTEST_MAIN(ObservedPanelTest)
#include "observed_panel_test.moc"
