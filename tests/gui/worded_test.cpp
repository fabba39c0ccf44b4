// Guards the way the headless libraries' sentences and the machine's messages reach the player's
// language: the English is what the libraries always said, and a translation replaces every
// part of a sentence, the parts built from other texts included.

#include "ui/widgets/worded.h"

#include <QtTest>

#include "engine/machine_messages.h"
#include "session/auto_spin_limits.h"
#include "session/honest_win.h"
#include "session/limit_entry.h"
#include "word_translator.h"

using namespace zorbix;
using test::WordTranslator;

class WordedTest : public QObject {
    Q_OBJECT
private slots:
    // Untranslated, the window shows exactly the English the library gives files and tests.
    void englishIsTheLibrarysOwn() {
        const LimitEntry<Money> refused = parseLossLimit("fifty");
        QVERIFY(!refused.accepted());
        QCOMPARE(worded(refused.why), QString::fromStdString(refused.refusal));
        QCOMPARE(refused.refusal,
                 std::string("Session loss limit: not a number. Enter an amount above $0.00, such "
                             "as 50 or 12.50, or leave the field empty for no limit."));
        AutoSpinLimits limits;
        limits.spins = 1;
        QCOMPARE(worded(autoSpinStopWording(AutoSpinStop::SpinCount, limits)),
                 QString("Auto-spin stopped after 1 spin."));
    }

    // Each part of a sentence comes from its own context: the template, the field's name and
    // the money parser's reason.
    void everyPartIsTranslated() {
        WordTranslator limits("AutoSpinLimits",
                              {{"%1: %2. Enter %3, such as 50 or 12.50, or leave the field empty "
                                "for no limit.",
                                "%1 : %2. Saisissez %3, par exemple 50 ou 12.50, ou laissez le "
                                "champ vide."},
                               {"Session loss limit", "Limite de perte"},
                               {"an amount above $0.00", "un montant de plus de 0,00 $"}});
        WordTranslator money("Money", {{"not a number", "pas un nombre"}});
        QCoreApplication::installTranslator(&limits);
        QCoreApplication::installTranslator(&money);
        const QString shown = worded(parseLossLimit("fifty").why);
        QCoreApplication::removeTranslator(&money);
        QCoreApplication::removeTranslator(&limits);
        QCOMPARE(shown, QString("Limite de perte : pas un nombre. Saisissez un montant de plus de "
                                "0,00 $, par exemple 50 ou 12.50, ou laissez le champ vide."));
    }

    // A value is put in as it is: a name or typed text holding "%2" stays so.
    void aValueIsNeverFilledInAgain() {
        const Wording w = wording("AutoSpinLimits", "%1 and %2", {shown("%2"), shown("b")});
        QCOMPARE(w.english(), std::string("%2 and b"));
        QCOMPARE(worded(w), QString("%2 and b"));
    }

    // The machine's message line: its fixed texts and the win with its amount, in the player's
    // language; any other text as it is.
    void machineMessages_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loss") << machine_messages::kLoss << "PECH";
        QTest::newRow("win") << "WINNER! $12.00"
                             << "GEWINN! $12.00";
        QTest::newRow("eligible") << machine_messages::kJackpotEligible << "Jackpot möglich";
        QTest::newRow("other text") << "Auto-Spin On"
                                    << "Auto-Spin On";
    }
    void machineMessages() {
        QFETCH(QString, engine);
        QFETCH(QString, shown);
        WordTranslator german("Machine", {{"SORRY", "PECH"},
                                          {"WINNER! %1", "GEWINN! %1"},
                                          {"Jackpot Eligible", "Jackpot möglich"},
                                          {"Won %1, net %2", "%1 gewonnen, netto %2"}});
        QCoreApplication::installTranslator(&german);
        const QString worded = machineMessage(engine.toStdString());
        const SettledSpin quiet{findBetLevel(8), Money::dollars(1), Money()};
        const QString quietWin = zorbix::worded(presentWin(quiet, true).wording);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(worded, shown);
        QCOMPARE(quietWin, QString("$1.00 gewonnen, netto ($7.00)"));
    }
};

QTEST_MAIN(WordedTest)
#include "worded_test.moc"
