// Guards the Buy window against bad access codes and amounts: each is refused with its message
// or bought exactly as typed (cut to the box), the data files change only with a purchase, and
// the window goes on working.

#include "bad_input_rig.h"
#include "ui/player_windows/buy_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

constexpr int kBuy = 1;
// Ann Lee at position 1: limit 500, debt -12.5.
const QString kAnn = QStringLiteral("AB3X9QZ");

const QString kInvalidAccess = QStringLiteral("Invalid Access Number");
const QString kNotANumber =
    QStringLiteral("Please enter the amount as a number, for example 25 or 12.50.");
const QString kTooPrecise = QStringLiteral("The amount can have at most two decimal places.");
const QString kNotPositive = QStringLiteral("The amount must be more than $0.00.");
const QString kTooLarge = QStringLiteral("The amount is too large.");
const QString kOverLimit = QStringLiteral("Over credit limit....Lower amount");

BuyWindow* openBuy(BadInputRig& rig) {
    // A closed window is deleted once the event loop runs, as it does between two clicks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig.mode->panelReleased(kBuy);
    return rig.mode->buyWindow();
}

// Nothing of a purchase happened: files, table, bank and active player as at the start; a wrong
// code is only counted.
void verifyNothingBought(BadInputRig& rig, const PlayerTable& loaded, const QString& shownBank,
                         bool wrongCode = false) {
    QCOMPARE(rig.folderApartFromAttempts(), rig.beforeApartFromAttempts());
    if (wrongCode)
        QVERIFY(rig.folder().value("zorbix.conf").contains("\nAccessCode=1\n"));
    else
        QCOMPARE(rig.folder(), rig.before);
    QCOMPARE(rig.file.players, loaded);
    QCOMPARE(rig.reread().players, loaded);
    QCOMPARE(rig.machine.bank(), Money());
    QCOMPARE(rig.bankDisplay(), shownBank);
    QCOMPARE(rig.mode->state().activePlayer, std::int16_t(0));
}

// A purchase of `amount` by Ann Lee reached bank, displays, table and file together.
void verifyBought(BadInputRig& rig, const PlayerTable& loaded, Money amount) {
    PlayerTable expected = loaded;
    expected.entry(1).debt = loaded.entry(1).debt + amount;
    QCOMPARE(rig.file.players, expected);
    QCOMPARE(rig.reread().players, expected);
    QCOMPARE(rig.machine.bank(), amount);
    QCOMPARE(rig.bankDisplay(), QString::fromStdString(formatMoney(amount)) + ' ');
    QCOMPARE(rig.messageLine(), "Bought $" + QString::fromStdString(formatPlain(amount)));
    QCOMPARE(rig.mode->state().activePlayer, std::int16_t(1));
    const FolderBytes after = rig.folder();
    QCOMPARE(after.value("Slots.ini"), rig.before.value("Slots.ini"));
    QCOMPARE(after.value("zorbix.conf"), rig.before.value("zorbix.conf"));
}

}  // namespace

class BadInputBuyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QGuiApplication::clipboard()); }

    // Any code that is not exactly a player's: the message, the window closes, nothing else.
    void accessCodeEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("judged");  // what the 20-character box holds
        const auto same = [](const char* tag, const QString& text) {
            QTest::newRow(tag) << text << text;
        };
        same("empty", "");
        same("blanks only", "       ");
        same("double quotes", "\"AB3X9QZ\"");
        same("LF", "AB3X9QZ\n");
        same("CR", "AB3X9QZ\r");
        same("CR LF", "AB3X9QZ\r\n");
        QTest::newRow("10,000 characters starting with the code")
            << tenThousand(kAnn, u'Q') << kAnn + QString(13, u'Q');
        QTest::newRow("the code, 12 blanks and an emoji")
            << kAnn + QString(12, u' ') + "🎰" << kAnn + QString(12, u' ') + QChar(0xD83C);
        same("Zoë", "Zoë");
        same("名前", "名前");
        same("emoji", "🎰🎰🎰");
        same("1e309", "1e309");
        same("-0", "-0");
        same("99999999999999999999", "99999999999999999999");
        same("12.34567", "12.34567");
        same("other case", "ab3x9qz");
        same("leading blank", " AB3X9QZ");
        same("trailing blank", "AB3X9QZ ");
        same("one character short", "AB3X9Q");
    }
    void accessCodeEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, judged);
        BadInputRig rig;
        const PlayerTable loaded = rig.file.players;
        const QString shownBank = rig.bankDisplay();
        BuyWindow* w = openBuy(rig);
        paste(w, "Text1", entry);
        paste(w, "Text2", "10");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), judged);
        const qsizetype shown = rig.dialogs.calls().size();
        click(w, "Command1");

        QCOMPARE(rig.messagesSince(shown), QStringList{kInvalidAccess});
        QCOMPARE(rig.dialogs.calls().at(shown).kind, QString("beep"));
        QCOMPARE(rig.dialogs.calls().last().title, QString("Zorbix Slots - PRO"));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
        QVERIFY(!isOpen(rig.mode->buyWindow()));
        QCOMPARE(rig.messageLine(), QString("Buy"));
        verifyNothingBought(rig, loaded, shownBank, true);

        // The panel still opens a working Buy window.
        w = openBuy(rig);
        QVERIFY(isOpen(w));
        paste(w, "Text1", kAnn);
        paste(w, "Text2", "10");
        click(w, "Command1");
        QVERIFY(!isOpen(rig.mode->buyWindow()));
        verifyBought(rig, loaded, Money::dollars(10));
    }

    // Ann Lee's code with an amount: either refused with its message, the window open for a
    // correction and nothing changed, or bought as the box shows it.
    void amountEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("judged");   // what the 20-character box holds
        QTest::addColumn<QString>("refusal");  // empty: bought
        QTest::addColumn<QString>("bought");   // the amount bought, plain decimal
        const auto refused = [](const char* tag, const QString& text, const QString& why) {
            QTest::newRow(tag) << text << text << why << QString();
        };
        const auto bought = [](const char* tag, const QString& text, const char* amount) {
            QTest::newRow(tag) << text << text << QString() << QString(amount);
        };
        refused("empty", "", kNotANumber);
        refused("blanks only", "     ", kNotANumber);
        refused("double quotes", "\"10\"", kNotANumber);
        refused("LF", "10\n", kNotANumber);
        refused("CR", "10\r", kNotANumber);
        refused("CR LF", "10\r\n", kNotANumber);
        QTest::newRow("10,000 digits")
            << tenThousand("1", u'1') << QString(20, u'1') << kTooLarge << QString();
        // Cut to 20 characters the trailing blanks are blanks round a valid amount.
        QTest::newRow("10 and 9,998 blanks")
            << tenThousand("10", u' ') << "10" + QString(18, u' ') << QString() << "10";
        QTest::newRow("12.5 and 9,996 zeros")
            << tenThousand("12.5", u'0') << "12.5" + QString(16, u'0') << kTooPrecise << QString();
        // The cut leaves half of the emoji behind.
        QTest::newRow("19 digits and an emoji")
            << QString(19, u'1') + "💰" << QString(19, u'1') + QChar(0xD83D) << kNotANumber
            << QString();
        refused("Zoë", "Zoë", kNotANumber);
        refused("名前", "名前", kNotANumber);
        refused("emoji", "💰", kNotANumber);
        refused("1e309", "1e309", kNotANumber);
        refused("-0", "-0", kNotPositive);
        refused("0", "0", kNotPositive);
        refused("99999999999999999999", "99999999999999999999", kTooLarge);
        QTest::newRow("-99999999999999999999") << "-99999999999999999999"
                                               << "-" + QString(19, u'9') << kTooLarge << QString();
        refused("12.34567", "12.34567", kTooPrecise);
        refused("$5", "$5", kNotANumber);
        refused("1,000", "1,000", kNotANumber);
        refused("decimal comma", "12,50", kNotANumber);
        refused("fullwidth digits", "１０", kNotANumber);
        refused("two signs", "--10", kNotANumber);
        refused("a lone point", ".", kNotANumber);
        refused("above the limit by far", "922337203685477", kOverLimit);
        // The debt would fall below the smallest amount there is.
        refused("the bottom of the money range", "-922337203685477", kNotPositive);
        refused("negative", "-10", kNotPositive);
        refused("a fraction of a cent", "0.005", kTooPrecise);
        refused("four decimals", "12.3456", kTooPrecise);
        bought("0.5", "0.5", "0.5");
        bought("one cent", "0.01", "0.01");
        bought("trailing zeros", "12.5000", "12.5");
        bought("a plus sign", "+5", "5");
        bought("blanks round it", "  25  ", "25");
    }
    void amountEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, judged);
        QFETCH(QString, refusal);
        QFETCH(QString, bought);
        BadInputRig rig;
        const PlayerTable loaded = rig.file.players;
        const QString shownBank = rig.bankDisplay();
        BuyWindow* w = openBuy(rig);
        paste(w, "Text1", kAnn);
        paste(w, "Text2", entry);
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), judged);
        const qsizetype shown = rig.dialogs.calls().size();
        click(w, "Command1");

        if (!refusal.isEmpty()) {
            QCOMPARE(rig.messagesSince(shown), QStringList{refusal});
            QCOMPARE(rig.dialogs.calls().at(shown).kind, QString("beep"));
            QCOMPARE(rig.dialogs.calls().last().title, QString("Zorbix Slots - PRO"));
            QCOMPARE(rig.dialogs.calls().last().icon,
                     refusal == kOverLimit ? MessageIcon::Information : MessageIcon::Stop);
            QVERIFY(isOpen(w));
            QCOMPARE(child<QLineEdit>(w, "Text1")->text(), kAnn);
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), judged);
            QCOMPARE(rig.messageLine(), QString("Buy"));
            verifyNothingBought(rig, loaded, shownBank);
            // Corrected in the same window, the purchase goes through.
            paste(w, "Text2", "10");
            click(w, "Command1");
            QVERIFY(!isOpen(rig.mode->buyWindow()));
            verifyBought(rig, loaded, Money::dollars(10));
        } else {
            QCOMPARE(rig.messagesSince(shown), QStringList());
            QVERIFY(!isOpen(rig.mode->buyWindow()));
            verifyBought(rig, loaded, *parseMoney(bought.toStdString()).value);
        }
    }

    // Enter in the amount box judges the same text as OK does.
    void enterInTheAmountBoxJudgesTheBox() {
        BadInputRig rig;
        BuyWindow* w = openBuy(rig);
        paste(w, "Text1", kAnn);
        paste(w, "Text2", "1e309");
        QTest::keyClick(child<QLineEdit>(w, "Text2"), Qt::Key_Return);
        QCOMPARE(rig.messages(), QStringList{kNotANumber});
        QVERIFY(isOpen(w));
        QCOMPARE(rig.folder(), rig.before);
        paste(w, "Text2", "7.25");
        QTest::keyClick(child<QLineEdit>(w, "Text2"), Qt::Key_Return);
        QVERIFY(!isOpen(rig.mode->buyWindow()));
        QCOMPARE(rig.machine.bank(), Money::cents(725));
    }
};

QTEST_MAIN(BadInputBuyTest)
#include "bad_input_buy_test.moc"
