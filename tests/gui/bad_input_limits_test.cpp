// Bad entries in the Auto-Spin Limits dialog, through the real game: each is refused in place
// with what to enter, the dialog stays open, the limits in force and zorbix.conf stay as they
// were; good entries, an empty field and Cancel do what they say.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/fair_play.h"
#include "game_rig.h"
#include "ui/windows/auto_spin_limits_dialog.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// stopOnJackpot is left at its default here, so the check box has to match that default for the
// comparison in startWithLimits to hold.
AutoSpinLimits inForce() {
    AutoSpinLimits l;
    l.spins = 10;
    l.sessionLoss = Money::dollars(20);
    l.singleWinAbove = Money::dollars(50);
    return l;
}

// Tests call this again for each opening and use the pointer it returns, so none of them relies on
// the dialog object outliving a close.
AutoSpinLimitsDialog* openLimits(GameRig& rig) {
    rig.trigger("AutoSpinLimitsMenu");
    return rig.game.fairPlay().limitsDialog();
}

// findChild matches both type and object name and gives null when nothing fits, so the names used
// in the tests must equal those set in the dialog.
QLineEdit* field(AutoSpinLimitsDialog* d, const QString& name) {
    return d->findChild<QLineEdit*>(name);
}

void ok(AutoSpinLimitsDialog* d) { d->findChild<QPushButton*>("LimitsOk")->click(); }

// A game whose limits are inForce(), set through the dialog.
void startWithLimits(GameRig& rig) {
    QVERIFY(rig.start());
    AutoSpinLimitsDialog* d = openLimits(rig);
    field(d, "LimitSpins")->setText("10");
    field(d, "LimitLoss")->setText("20");
    field(d, "LimitWin")->setText("50");
    ok(d);
    // Comparing the whole struct proves the baseline: later checks against inForce() mean
    // something only if these limits really were taken.
    QCOMPARE(rig.game.fairPlay().options().autoSpinLimits, inForce());
}

}  // namespace

// Each data row and each test builds its own GameRig, so limits set in one never reach the next.
class BadInputLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void badEntriesAreRefusedInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        // One text serves all the spins rows, because the refusal states the accepted range and
        // does not quote the entry.
        const QString spins =
            "Stop after spins: enter a whole number from 1 to 1000000, or leave the field empty "
            "for no limit.";
        QTest::newRow("spins: letters") << "LimitSpins"
                                        << "ten" << spins;
        QTest::newRow("spins: zero") << "LimitSpins"
                                     << "0" << spins;
        QTest::newRow("spins: negative") << "LimitSpins"
                                         << "-5" << spins;
        QTest::newRow("spins: a fraction") << "LimitSpins"
                                           << "2.5" << spins;
        // One past the upper bound of 1000000; the zero row does the same just below the lower
        // bound of 1.
        QTest::newRow("spins: too many") << "LimitSpins"
                                         << "1000001" << spins;
        // A blank inside the number is refused, while blanks around it are accepted, as " 250 "
        // shows further down.
        QTest::newRow("spins: digits with a blank") << "LimitSpins"
                                                    << "1 000" << spins;
        // Where a money row ends at the label, only the field named in the refusal is pinned, not
        // the reason after it.
        QTest::newRow("loss: letters") << "LimitLoss"
                                       << "lots"
                                       << "Session loss limit: ";
        QTest::newRow("loss: a dollar sign") << "LimitLoss"
                                             << "$20"
                                             << "Session loss limit: ";
        // Zero is a readable amount, so the refusal quotes it back in money format instead of
        // calling it unreadable.
        QTest::newRow("loss: nothing") << "LimitLoss"
                                       << "0"
                                       << "Session loss limit: $0.00 is too low";
        // Negative amounts are quoted in parentheses: -3 comes back as ($3.00).
        QTest::newRow("loss: negative") << "LimitLoss"
                                        << "-3"
                                        << "Session loss limit: ($3.00) is "
                                           "too low";
        QTest::newRow("loss: five decimals") << "LimitLoss"
                                             << "1.23456"
                                             << "Session loss limit: ";
        QTest::newRow("win: letters") << "LimitWin"
                                      << "big"
                                      << "Single win limit: ";
        QTest::newRow("win: negative") << "LimitWin"
                                       << "-1"
                                       << "Single win limit: ($1.00) is too "
                                          "low";
        // Far above the largest amount Money can hold, 922337203685477.5807.
        QTest::newRow("win: beyond the range") << "LimitWin"
                                               << "99999999999999999"
                                               << "Single win limit: ";
    }
    void badEntriesAreRefusedInPlace() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        GameRig rig;
        startWithLimits(rig);
        // Taken after the good limits went in, so any later difference comes from the refused
        // entry.
        const QByteArray conf = readBytes(rig.file("zorbix.conf"));
        // A count to compare with, since starting the game and setting the limits may already have
        // logged calls.
        const qsizetype boxes = rig.dialogs.calls().size();

        AutoSpinLimitsDialog* d = openLimits(rig);
        if (name != "LimitSpins") field(d, "LimitSpins")->setText("25");  // a good one beside it
        field(d, name)->setText(text);
        // Ticked once and not touched again: the refused OK must not apply it, yet the tick must
        // survive in the open dialog for the last check.
        d->findChild<QCheckBox*>("LimitJackpot")->setChecked(true);
        ok(d);
        QVERIFY(d->isVisible());
        // A prefix match, because several rows give only the start of the refusal; the actual text
        // is printed on failure.
        QVERIFY2(d->refusal().startsWith(refusal), qPrintable(d->refusal()));
        QVERIFY(d->findChild<QLabel*>("LimitRefusal")->isVisible());
        QCOMPARE(field(d, name)->selectedText(), text);  // ready to be typed over
        // Nothing of the entry applies, the good fields and the check box neither.
        QCOMPARE(rig.game.fairPlay().options().autoSpinLimits, inForce());
        QCOMPARE(readBytes(rig.file("zorbix.conf")), conf);
        QCOMPARE(rig.dialogs.calls().size(), boxes);  // no box: the refusal stands in the dialog

        // Put right, it is taken.
        field(d, name)->setText("");
        // An empty field is a valid entry meaning no limit, so the same dialog now passes.
        ok(d);
        QVERIFY(!d->isVisible() || d->result() == QDialog::Accepted);
        QVERIFY(rig.game.fairPlay().options().autoSpinLimits.stopOnJackpot);
    }

    // Two rounds on one game: the first changes all three fields and is accepted, the second is
    // cancelled and must leave the first round's limits standing.
    void goodEntriesEmptyFieldsAndCancel() {
        GameRig rig;
        startWithLimits(rig);
        AutoSpinLimitsDialog* d = openLimits(rig);
        QCOMPARE(field(d, "LimitSpins")->text(), QString("10"));
        // The field shows the plain number, without dollar sign or cents, so the text can be
        // accepted again unchanged.
        QCOMPARE(field(d, "LimitLoss")->text(), QString("20"));
        field(d, "LimitSpins")->setText(" 250 ");
        field(d, "LimitLoss")->setText("");
        field(d, "LimitWin")->setText("12.5");
        ok(d);
        // Starts from a default struct, not from inForce(): the emptied loss field must clear the
        // earlier $20, so sessionLoss stays unset.
        AutoSpinLimits expected;
        expected.spins = 250;
        // 12.5 dollars is 1250 cents.
        expected.singleWinAbove = Money::cents(1250);
        QCOMPARE(rig.game.fairPlay().options().autoSpinLimits, expected);

        d = openLimits(rig);
        QCOMPARE(field(d, "LimitWin")->text(), QString("12.5"));
        // OK would refuse this text; Cancel must drop it and keep 250 spins and $12.50.
        field(d, "LimitSpins")->setText("nonsense");
        d->findChild<QPushButton*>("LimitsCancel")->click();
        QCOMPARE(rig.game.fairPlay().options().autoSpinLimits, expected);
    }
};

QTEST_MAIN(BadInputLimitsTest)
#include "bad_input_limits_test.moc"
