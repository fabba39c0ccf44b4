// Guards the "Odds and Return" window on the real game: for every bet its figures are the
// engine's exact values, the selected bet is highlighted, the patterns pay what the selected
// bet pays and show the current design, and the window follows the bet, the jackpot and the
// design; until the exact table is there it says "Computing...".

#include "ui/windows/odds_window.h"

#include <QLabel>
#include <QTableWidget>
#include <algorithm>

#include "game/fair_play.h"
#include "game_rig.h"
#include "odds/shared_table.h"
#include "ui/windows/symbol_cells.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// The engine's own table, counted again here rather than taken from the window's copy.
const std::vector<LevelOdds>& engineTable() {
    static const std::vector<LevelOdds> table = exactTable();
    return table;
}

QString percent(double share) { return QString::asprintf("%.2f%%", share * 100); }

QTableWidget* table(OddsWindow* w, const char* name) { return w->findChild<QTableWidget*>(name); }

double value(QTableWidget* t, int row, int column) {
    return t->item(row, column)->data(Qt::UserRole).toDouble();
}

bool highlighted(QTableWidget* t, int row) { return t->item(row, OddsWindow::Bet)->font().bold(); }

int rowOf(int dollars) { return int(levelIndex(*findBetLevel(dollars))); }

OddsWindow* openOdds(GameRig& rig) {
    sharedExactTable();  // the background count is done
    rig.trigger("OddsMenu");
    return rig.game.fairPlay().oddsWindow();
}

// The colour of the pattern picture's first window, at its middle.
QColor firstSymbolColour(QTableWidget* patterns, int row) {
    const QPixmap p =
        patterns->item(row, OddsWindow::Shows)->data(Qt::DecorationRole).value<QPixmap>();
    const QImage img = p.toImage();
    return img.pixelColor(img.width() / 6, img.height() / 2);
}

}  // namespace

class OddsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void figuresAreTheEnginesExactValues_data() {
        QTest::addColumn<int>("dollars");
        for (const BetLevel& level : BetLevels())
            QTest::newRow(qPrintable(QString("$%1").arg(level.dollars))) << level.dollars;
    }
    void figuresAreTheEnginesExactValues() {
        QFETCH(int, dollars);
        GameRig rig;
        MachineSettings s;
        s.betAmount = std::int16_t(dollars);
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        const Money jackpot = Money::cents(1234567);
        rig.game.machine().setJackpot(jackpot);
        OddsWindow* w = openOdds(rig);
        QVERIFY(w && w->isVisible() && !w->computing());

        const int row = rowOf(dollars);
        const LevelOdds& exact = engineTable()[std::size_t(row)];
        QTableWidget* levels = table(w, "OddsLevels");
        QCOMPARE(levels->rowCount(), int(kBetLevelCount));
        QCOMPARE(levels->item(row, OddsWindow::Bet)->text(), QString("$%1").arg(dollars));
        QCOMPARE(levels->item(row, OddsWindow::Lines)->text(),
                 QString::number(exact.level->activeLines));
        const struct {
            int column;
            double exact;
        } shares[] = {
            {OddsWindow::Return, exact.lineReturn()},
            {OddsWindow::WithJackpot, exact.totalReturn(jackpot)},
            {OddsWindow::HitFrequency, exact.hitFrequency()},
            {OddsWindow::BelowBet, exact.underStakeChance()},
        };
        for (const auto& c : shares) {
            QCOMPARE(value(levels, row, c.column), c.exact);
            QCOMPARE(levels->item(row, c.column)->text(), percent(c.exact));
        }
        QCOMPARE(levels->item(row, OddsWindow::JackpotOdds)->text(),
                 QString(dollars >= 8 ? "1 in 16,777,216" : "Not eligible"));
        for (int r = 0; r < levels->rowCount(); ++r) QCOMPARE(highlighted(levels, r), r == row);

        // Each pattern's chance on a line and its pay at this bet, in the pay table's order:
        // the triples as its rows show them, highest tier first, then the cherry patterns.
        QTableWidget* patterns = table(w, "OddsPatterns");
        QCOMPARE(patterns->rowCount(), kPatternCount);
        const int payTableOrder[kPatternCount] = {2, 3, 1, 7, 8, 4, 6, 5, 9, 10, 11};
        for (int row = 0; row < kPatternCount; ++row) {
            const int number = patterns->item(row, OddsWindow::Shows)->data(Qt::UserRole).toInt();
            QCOMPARE(number, payTableOrder[row]);
            const auto p =
                std::find_if(exact.patterns.begin(), exact.patterns.end(),
                             [number](const PatternOdds& o) { return o.pattern == number; });
            QVERIFY(p != exact.patterns.end());
            QCOMPARE(value(patterns, row, OddsWindow::Chance), double(p->ways) / 512);
            const Money pay = exact.level->tier(pattern(number).tier);
            QCOMPARE(patterns->item(row, OddsWindow::Pays)->text(),
                     QString::fromStdString(formatMoney(pay)));
        }
        QVERIFY(w->findChild<QLabel*>("OddsPatternHeading")
                    ->text()
                    .contains(QString("$%1").arg(dollars)));
    }

    void followsTheBetTheJackpotAndTheDesign() {
        GameRig rig;
        QVERIFY(rig.start());
        OddsWindow* w = openOdds(rig);
        QTableWidget* levels = table(w, "OddsLevels");
        QVERIFY(highlighted(levels, rowOf(1)));
        QCOMPARE(firstSymbolColour(table(w, "OddsPatterns"), 0), stripColour(1));

        rig.window.selectBet(16);
        QVERIFY(highlighted(levels, rowOf(16)));
        QVERIFY(!highlighted(levels, rowOf(1)));
        QCOMPARE(table(w, "OddsPatterns")->item(0, OddsWindow::Pays)->text(),
                 QString::fromStdString(formatMoney(findBetLevel(16)->tier(pattern(2).tier))));

        // A spin settles: the jackpot has grown by the increment of $16.
        rig.pull("125 416 782");
        rig.ticks(44);
        const Money jackpot = rig.game.machine().jackpot();
        QVERIFY(jackpot > kJackpotFloor);
        QCOMPARE(value(levels, rowOf(16), OddsWindow::WithJackpot),
                 engineTable()[std::size_t(rowOf(16))].totalReturn(jackpot));

        rig.trigger("WheelChangeMenu(5)");
        emit rig.window.clockTick();
        QCOMPARE(firstSymbolColour(table(w, "OddsPatterns"), 0), stripColour(5));
        // "ANY" is drawn, not a symbol: the cherry-and-two-others row's last window is black.
        const QImage any = table(w, "OddsPatterns")
                               ->item(kPatternCount - 1, OddsWindow::Shows)
                               ->data(Qt::DecorationRole)
                               .value<QPixmap>()
                               .toImage();
        QVERIFY(any.pixelColor(any.width() - 2, 1) != stripColour(5));

        // Where another picture plays the cherry, ANY is named by it.
        QVERIFY(w->findChild<QLabel*>("OddsAnyNote")
                    ->text()
                    .startsWith("ANY: any symbol but the floppy disk."));
        rig.trigger("WheelChangeMenu(6)");  // Critters: the ladybug pays as the cherry
        emit rig.window.clockTick();
        QVERIFY(w->findChild<QLabel*>("OddsAnyNote")
                    ->text()
                    .startsWith("ANY: any symbol but the ladybug."));
        QCOMPARE(table(w, "OddsPatterns")
                     ->item(kPatternCount - 1, OddsWindow::Shows)
                     ->data(Qt::AccessibleTextRole)
                     .toString(),
                 QString("ladybug, any symbol but the ladybug, any symbol but the ladybug"));
        QCOMPARE(table(w, "OddsPatterns")->item(0, OddsWindow::Shows)->data(Qt::AccessibleTextRole),
                 QVariant(QString("turtle, turtle, turtle")));

        // One window: the item again raises it rather than opening a second.
        rig.trigger("OddsMenu");
        QCOMPARE(rig.window.findChildren<OddsWindow*>().size(), 1);
    }

    void saysComputingUntilTheTableIsThere() {
        QTemporaryDir art;
        writeSheets(art.path());
        const Pictures pictures(art.path(), 1.0);
        const QImage strip = designStrip(pictures.image("strips"), 1);
        OddsWindow w;
        w.showFigures(nullptr, firstBetLevel(), kJackpotFloor, strip, 1);
        QVERIFY(w.computing());
        QCOMPARE(w.findChild<QLabel*>("OddsComputing")->text(), QString("Computing..."));
        w.showFigures(&engineTable(), firstBetLevel(), kJackpotFloor, strip, 1);
        QVERIFY(!w.computing());
        w.showFailure("out of memory");
        QVERIFY(w.computing());
        QVERIFY(w.findChild<QLabel*>("OddsComputing")->text().endsWith("out of memory"));
    }
};

QTEST_MAIN(OddsWindowTest)
#include "odds_window_test.moc"
