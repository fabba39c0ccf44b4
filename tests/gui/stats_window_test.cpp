// Guards the statistics window: which counter shows where and how, the average per spin, the
// design's symbols, the layout inside the window, and Reset and Cancel.

#include "ui/windows/stats_window.h"

#include <QFontMetricsF>
#include <QPushButton>

#include "commands_rig.h"
#include "test_assets.h"
#include "ui/platform/frames.h"
#include "ui/widgets/picture_box.h"
#include "word_translator.h"

using namespace zorbix;
using test::CommandsRig;
using test::FakeDialogs;
using test::WordTranslator;

namespace {

// Every counter different, so a value in the wrong label shows.
SpinCounters distinctCounters() {
    SpinCounters c;
    c.spinCount = 4;
    // The hundreds digit names the column and the units digit the symbol: 205 can only be the
    // match-3 count at index 5. A swapped column or a shifted index therefore shows in the failure
    // message.
    for (int i = 0; i < 8; ++i) {
        c.occurCount[std::size_t(i)] = 100 + i;
        c.match3Count[std::size_t(i)] = 200 + i;
        c.jackpotCount[std::size_t(i)] = std::int16_t(300 + i);
    }
    c.cherryOneCount = 41;
    c.cherryPairCount = 42;
    c.cherryGapCount = 43;
    c.totalWinnings = Money::dollars(1234567);
    c.totalLosses = Money::cents(3050);
    return c;
}

// Opens the window through its menu item, as a player would, and hands back the window the
// commands object holds. Set the counters before calling this, since the tests expect the labels
// to show the values at opening. The result can be null.
StatsWindow* openStats(CommandsRig& rig) {
    rig.trigger("StatsMenu");
    StatsWindow* stats = rig.commands.statsWindow();
    if (stats) stats->show();
    return stats;
}

// A missing label gives a text such as "<no Label5>", so the comparison fails and names the label
// instead of crashing on a null pointer.
QString labelText(QWidget* w, const QString& name) {
    auto* label = w->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The blanks are part of the expected picture, because they set where each word starts. The
// translated-heading test measures the beginning of this same line, so a change to the spacing
// must be made there too.
const QString kSpacedHeading = QStringLiteral(" Symbol      Occur         Match-3        Jackpot");

// The heading as one plain label drew it from the blank-spaced line, in every other respect a
// copy of `heading`.
QImage spacedLineDrawnLike(const QLabel* heading) {
    // Everything that affects painting is copied from the real heading, so a difference between
    // the two images can come only from how the text is laid out. The label is never shown; grab()
    // renders it all the same.
    QLabel plain;
    plain.setFont(heading->font());
    plain.setPalette(heading->palette());
    plain.setAutoFillBackground(heading->autoFillBackground());
    plain.setFrameStyle(heading->frameStyle());
    plain.setLineWidth(heading->lineWidth());
    plain.setMidLineWidth(heading->midLineWidth());
    plain.setAlignment(heading->alignment());
    plain.setMargin(heading->margin());
    plain.setIndent(heading->indent());
    plain.setFixedSize(heading->size());
    plain.setText(kSpacedHeading);
    return plain.grab().toImage();
}

// Objects given to deleteLater() stay alive until the event loop handles their deferred delete. A
// test function does not return to that loop between its steps, so this delivers those events at
// once, for every object, and a QPointer to a deleted window then reads null.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Each test builds its own rig, so counters, dialogs and windows do not carry over from one test
// to the next.
class StatsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The heading's words stand each at its column: in English the bar is pixel for pixel the
    // blank-spaced line it always was, and its text is that line.
    void theEnglishHeadingIsTheSpacedLine() {
        CommandsRig rig;
        auto* heading = openStats(rig)->findChild<QLabel*>("Label22");
        QVERIFY(heading);
        QCOMPARE(heading->text(), kSpacedHeading);
        QCOMPARE(heading->grab().toImage(), spacedLineDrawnLike(heading));
    }

    // A longer word in another language stays over its own column and moves none after it.
    void aTranslatedHeadingKeepsItsColumns() {
        // One word is shorter than the English and one longer, so the columns are tried with text
        // that shrinks and text that grows. The translator has to be installed before the window
        // is opened.
        WordTranslator german("zorbix::StatsWindow", {{"Symbol", "Sym"}, {"Occur", "Anzahl"}});
        QCoreApplication::installTranslator(&german);
        CommandsRig rig;
        auto* heading = openStats(rig)->findChild<QLabel*>("Label22");
        QCoreApplication::removeTranslator(&german);
        QVERIFY(heading);
        QVERIFY2(heading->text().contains("Anzahl"), qPrintable(heading->text()));
        const QImage translated = heading->grab().toImage();
        const QImage english = spacedLineDrawnLike(heading);
        // From the blanks before Match-3 on, nothing differs from the English bar.
        const qreal ratio = english.devicePixelRatio();
        // grab() gives device pixels while the label and font measures are logical, hence the
        // factor. Rounding down keeps the pixel in which the blanks before Match-3 end inside the
        // compared area.
        const int from = qFloor(
            (heading->contentsRect().left() +
             QFontMetricsF(heading->font()).horizontalAdvance(" Symbol      Occur         ")) *
            ratio);
        // The frame is left out on the top, right and bottom, rounded up so that no partly covered
        // frame pixel is compared. With a ratio of 1 and a one-pixel frame, a bar 24 high is
        // compared over 22 rows.
        const int top = qCeil(heading->frameWidth() * ratio);
        const QRect after(from, top, english.width() - from - top, english.height() - 2 * top);
        QCOMPARE(translated.copy(after), english.copy(after));
        // Without this check the test would also pass if the translation never reached the
        // drawing.
        QVERIFY(translated != english);
    }

    void showsEachCounterInItsLabel() {
        CommandsRig rig;
        rig.machine.counters() = distinctCounters();
        StatsWindow* stats = openStats(rig);
        QVERIFY(stats);
        for (int i = 0; i < 8; ++i) {
            // The label numbers do not follow the column order: Label2 is Occur, Label1 is Match-3
            // and Label3 is Jackpot.
            QCOMPARE(labelText(stats, QString("Label2(%1)").arg(i)), QString::number(100 + i));
            QCOMPARE(labelText(stats, QString("Label1(%1)").arg(i)), QString::number(200 + i));
            QCOMPARE(labelText(stats, QString("Label3(%1)").arg(i)), QString::number(300 + i));
        }
        QCOMPARE(labelText(stats, "Label14(0)"), QString("41"));  // one cherry
        QCOMPARE(labelText(stats, "Label14(1)"), QString("42"));  // a pair
        QCOMPARE(labelText(stats, "Label14(2)"), QString("43"));  // a gap
        QCOMPARE(labelText(stats, "Label5"), QString("4"));
        // The blank after the amount is part of the label's text, here and in the other money
        // labels.
        QCOMPARE(labelText(stats, "Label8"), QString("$1,234,567.00 "));
        QCOMPARE(labelText(stats, "Label9"), QString("$30.50 "));
        // Winnings less losses, divided by the spins: (1,234,567.00 - 30.50) / 4, with the half
        // cent rounded up.
        QCOMPARE(labelText(stats, "Label11"), QString("$308,634.13 "));  // 308,634.125
    }

    void readsTheCountersAfreshAfterSpins() {
        CommandsRig rig;
        openStats(rig);
        for (int i = 0; i < 3; ++i) rig.spin();
        // Opening the statistics again may reuse the window or replace it, and both are accepted.
        // If it is replaced, the old one must be gone once the deferred deletes have run, so that
        // two windows never stay side by side.
        QPointer<StatsWindow> first = rig.commands.statsWindow();
        StatsWindow* stats = openStats(rig);
        flushDeletes();
        QVERIFY(!first || first == stats);
        QCOMPARE(labelText(stats, "Label5"), QString("3"));
        QCOMPARE(labelText(stats, "Label9"), QString("$3.00 "));
        const SpinCounters& c = rig.machine.counters();
        // What three spins win is not fixed by this test, so the label is compared with the
        // formatted counter; the spin count and the losses have set values.
        QCOMPARE(labelText(stats, "Label8"),
                 QString::fromStdString(formatMoney(c.totalWinnings)) + ' ');
        int occurrences = 0;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(labelText(stats, QString("Label2(%1)").arg(i)),
                     QString::number(c.occurCount[std::size_t(i)]));
            // The sum is taken from the label texts, not the counters, so it also proves that the
            // shown column is complete.
            occurrences += labelText(stats, QString("Label2(%1)").arg(i)).toInt();
        }
        QCOMPARE(occurrences, 27);  // nine windows a spin
    }

    // The average is (winnings - losses) / spins in cents: (1000 - 3000) / 4 is -500, shown as
    // ($5.00), and 1000 / 3 is shown as $3.33. With no spins the result is zero whatever the
    // totals hold, so nothing is divided by zero.
    void averagePerSpin_data() {
        QTest::addColumn<qint64>("winCents");
        QTest::addColumn<qint64>("lossCents");
        QTest::addColumn<int>("spins");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loss in parentheses") << qint64(1000) << qint64(3000) << 4 << "($5.00) ";
        QTest::newRow("no spin") << qint64(0) << qint64(0) << 0 << "$0.00 ";
        QTest::newRow("no spin, totals left over") << qint64(500) << qint64(0) << 0 << "$0.00 ";
        QTest::newRow("rounded to cents") << qint64(1000) << qint64(0) << 3 << "$3.33 ";
        QTest::newRow("half a cent up") << qint64(1) << qint64(0) << 2 << "$0.01 ";
        QTest::newRow("grouped") << qint64(250000000) << qint64(50000000) << 1 << "$2,000,000.00 ";
    }
    void averagePerSpin() {
        QFETCH(qint64, winCents);
        QFETCH(qint64, lossCents);
        QFETCH(int, spins);
        QFETCH(QString, shown);
        CommandsRig rig;
        // The reference reaches the machine's own counters, so the totals can be set without
        // playing a spin.
        SpinCounters& c = rig.machine.counters();
        c.totalWinnings = Money::cents(winCents);
        c.totalLosses = Money::cents(lossCents);
        c.spinCount = spins;
        QCOMPARE(labelText(openStats(rig), "Label11"), shown);
    }

    void symbolsOfTheDesignOnScreen_data() {
        QTest::addColumn<int>("choice");
        QTest::newRow("design 5") << 5;
        QTest::newRow("design 12") << 12;
        QTest::newRow("randomize: the design drawn for the last spin") << 13;
    }
    void symbolsOfTheDesignOnScreen() {
        QFETCH(int, choice);
        // The test sheets give each design a colour of its own, so one pixel is enough to tell
        // which design is drawn.
        QTemporaryDir sheets;
        test::writeSheets(sheets.path());
        CommandsRig rig(sheets.path());
        rig.machine.WheelChangeMenuChoice(choice);
        // Choice 13 is not a design but asks for a random one, so a spin is needed before there is
        // a drawn design to compare with.
        if (choice == 13) rig.spin();
        const int shown = rig.machine.drawnDesign();
        QVERIFY(shown >= 1 && shown <= 12);
        auto* symbols = openStats(rig)->findChild<PictureBox*>("Picture1");
        QVERIFY(symbols);
        // Sampled near the top and in the last row of the 282-pixel-high box, so a strip that is
        // cut short or shifted shows.
        QCOMPARE(symbols->surface().pixelColor(30, 5), test::stripColour(shown));
        QCOMPARE(symbols->surface().pixelColor(30, 281), test::stripColour(shown));
    }

    // The rows sample a regular grid: the counter columns start 128 pixels apart (80, 208, 336)
    // and the symbol rows 36 pixels apart, so position 8, index 7, lies at 36 + 7 * 36 = 288.
    void layoutFitsTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("heading") << "Label22" << QRect(4, 4, 453, 24);
        QTest::newRow("symbols") << "Picture1" << QRect(8, 36, 66, 282);
        QTest::newRow("occur, position 1") << "Label2(0)" << QRect(80, 36, 121, 29);
        QTest::newRow("match-3, position 8") << "Label1(7)" << QRect(208, 288, 121, 29);
        QTest::newRow("jackpot, position 4") << "Label3(3)" << QRect(336, 144, 121, 29);
        QTest::newRow("crosses") << "Image2" << QRect(468, 76, 36, 100);
        QTest::newRow("gap") << "Label14(2)" << QRect(508, 148, 121, 29);
        QTest::newRow("average caption") << "Label10" << QRect(116, 428, 117, 24);
        QTest::newRow("average") << "Label11" << QRect(240, 428, 177, 25);
        QTest::newRow("reset") << "Command2" << QRect(496, 424, 61, 29);
        QTest::newRow("cancel") << "Command1" << QRect(568, 424, 61, 29);
    }
    void layoutFitsTheWindow() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        CommandsRig rig;
        StatsWindow* stats = openStats(rig);
        QCOMPARE(stats->windowTitle(), QString("Statistics"));
        auto* widget = stats->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
        // The frames lie two pixels outside each widget; they too must be inside the window.
        QVERIFY(stats->rect().contains(pixels.adjusted(-2, -2, 2, 2)));
        QVERIFY(!stats->isMaximized());
        // The count is exact, 36 in all, so adding or removing a framed widget means changing this
        // sum.
        QCOMPARE(FrameRegistry::of(stats)->count(), 24 + 3 + 4 + 5);
    }

    void colours() {
        CommandsRig rig;
        StatsWindow* stats = openStats(rig);
        // The counter and average labels take their background from the window's Base colour,
        // which follows the palette in use, so it is read at run time; the greys are fixed.
        const struct {
            const char* name;
            QColor text;
            QColor back;
        } cases[] = {
            {"Label22", Qt::black, QColor(0xC0, 0xC0, 0xC0)},
            {"Label10", Qt::blue, QColor(0xC0, 0xC0, 0xC0)},
            {"Label11", Qt::blue, stats->palette().color(QPalette::Base)},
            {"Label3(5)", Qt::red, stats->palette().color(QPalette::Base)},
            {"Label1(5)", Qt::blue, stats->palette().color(QPalette::Base)},
            {"Label14(1)", Qt::blue, stats->palette().color(QPalette::Base)},
        };
        for (const auto& c : cases) {
            const QPalette pal = stats->findChild<QLabel*>(c.name)->palette();
            QCOMPARE(pal.color(QPalette::WindowText), c.text);
            QCOMPARE(pal.color(QPalette::Window), c.back);
        }
        QCOMPARE(stats->palette().color(QPalette::Window), QColor(Qt::black));
    }

    // The first column is the object name of the button to click, or "close" for the window
    // manager's way. The second is both the answer given to the question and whether the counters
    // must end up cleared.
    void resetAndCancel_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Reset, No") << "Command2" << false << true;
        QTest::newRow("Reset, Yes") << "Command2" << true << true;
        QTest::newRow("Cancel") << "Command1" << false << false;
        QTest::newRow("window-manager close") << "close" << false << false;
    }
    void resetAndCancel() {
        QFETCH(QString, how);
        QFETCH(bool, cleared);
        QFETCH(bool, asked);
        CommandsRig rig;
        rig.machine.counters() = distinctCounters();
        rig.machine.setJackpot(Money::dollars(4321));
        QPointer<StatsWindow> stats = openStats(rig);
        // The answer must be waiting before the click, because the question is asked and answered
        // while the click is being handled.
        if (asked) rig.dialogs.queue(cleared);
        if (how == "close") {
            stats->close();
        } else {
            QTest::mouseClick(stats->findChild<QPushButton*>(how), Qt::LeftButton);
        }
        if (asked) {
            QCOMPARE(rig.dialogKinds(), QStringList({"beep", "askYesNo"}));
            const FakeDialogs::Call& ask = rig.dialogs.calls().at(1);
            QCOMPARE(ask.title, QString("Zorbix Slots - PRO"));
            QCOMPARE(ask.text,
                     QString("       Reset all counters?\r\n\r\n          Are You Sure?"));
            QCOMPARE(ask.icon, MessageIcon::Stop);
        } else {
            QVERIFY(rig.dialogs.calls().isEmpty());
        }
        // Only answering No keeps the window open; Yes, Cancel and a plain close all end it.
        const bool stillOpen = asked && !cleared;
        // A closed window may be hidden or already deleted, so pending deletes run first and the
        // check below accepts either as closed.
        flushDeletes();
        QCOMPARE(!stats.isNull() && stats->isVisible(), stillOpen);
        QVERIFY(rig.machine.counters() == (cleared ? SpinCounters{} : distinctCounters()));
        // The jackpot is not one of the counters, so even a confirmed Reset must leave it alone.
        QCOMPARE(rig.machine.jackpot(), Money::dollars(4321));

        // Only the confirmed Reset goes on from here: the counters are known to be cleared, and a
        // newly opened window must show that too.
        if (!cleared) return;
        StatsWindow* again = openStats(rig);
        QCOMPARE(labelText(again, "Label5"), QString("0"));
        QCOMPARE(labelText(again, "Label3(7)"), QString("0"));
        QCOMPARE(labelText(again, "Label14(0)"), QString("0"));
        QCOMPARE(labelText(again, "Label8"), QString("$0.00 "));
        QCOMPARE(labelText(again, "Label9"), QString("$0.00 "));
    }
};

QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
