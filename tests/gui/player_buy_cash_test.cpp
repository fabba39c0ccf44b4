// Guards the player's own windows: the Buy / Cash-In panel, buying credit, cashing in with and
// without a report, and the player info.

#include <QAbstractButton>

#include "player_mode/buy_credit.h"
#include "player_mode/cash_in.h"
#include "player_mode/player_info.h"
#include "player_rig.h"
#include "ui/platform/title_width.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/buy_window.h"
#include "ui/player_windows/cash_in_window.h"
#include "ui/player_windows/new_user_window.h"
#include "ui/player_windows/player_info_window.h"
#include "ui/player_windows/player_window.h"
#include "ui/widgets/mnemonics.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Drives the buy, cash-in and player-info windows through a simulated machine: the tests press
// panel buttons, fill in and click the windows' named child widgets, then check what changed. An
// action can show up in the machine's bank, the active player number, the player entry in memory,
// the settings file on disk, the message line, recorded dialogs and the captured printer output,
// so the tests compare several of these together. Purchases raise both bank and debt; cashing in
// empties the bank and settles the debt. The two constants are the button numbers passed to
// panelReleased.
constexpr int kBuy = 1, kCashIn = 2;

// Goes through the panel button instead of building the window directly, so the opening path is
// exercised as well. Pressing again while the window is open yields the same window, which lets
// buy() be called after a refusal left it open.
BuyWindow* openBuy(PlayerRig& rig) {
    rig.mode->panelReleased(kBuy);
    return rig.mode->buyWindow();
}

// Runs a whole purchase attempt, whether it is accepted or refused; the caller judges the outcome.
// It must return void because QVERIFY leaves by a plain return, and that return ends only this
// helper, not the test that called it.
void buy(PlayerRig& rig, const QString& code, const QString& amount) {
    BuyWindow* w = openBuy(rig);
    QVERIFY(w);
    type(w, "Text1", code);
    type(w, "Text2", amount);
    click(w, "Command1");
}

// Takes only text that parseMoney accepts, because the result is dereferenced without a check. It
// serves amounts with cents, such as "-12.5", while whole amounts use Money::dollars.
Money dollars(const char* text) { return *parseMoney(text).value; }

// Flattens the report to its texts, page by page. Callers look for strings with contains(), so
// they pin the wording of an item but not its position or page.
QStringList reportTexts(const Report& report) {
    QStringList out;
    for (const ReportPage& page : report.pages)
        for (const TextItem& item : page.items) out << item.text;
    return out;
}

}  // namespace

// Qt Test calls the private slots as test functions. Those that check something build their own
// PlayerRig, so banks, debts and queued dialog answers do not carry over from one test or data row
// to the next.
class PlayerBuyCashTest : public QObject {
    Q_OBJECT

private slots:
    void buyButtonOpensTheBuyWindow() {
        PlayerRig rig;
        BuyWindow* w = openBuy(rig);
        QVERIFY(isOpen(w));
        QCOMPARE(w->windowTitle(), QString("Buy"));
        QCOMPARE(rig.messageLine(), QString("Buy"));
        QCOMPARE(child<QLineEdit>(w, "Text1")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(w, "Text1")->maxLength(), 20);
        QCOMPARE(child<QLineEdit>(w, "Text2")->maxLength(), 20);
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString("Access Code"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("Amount"));
        // A second press brings the same window forward instead of a second one.
        rig.mode->panelReleased(kBuy);
        QCOMPARE(rig.mode->buyWindow(), w);
    }

    // Qt Test pairs this table with buyUpToTheLimit through the _data suffix, so the two must be
    // renamed together.
    void buyUpToTheLimit_data() {
        // Ann Lee: limit 500, debt -12.5 (a credit), so 512.50 reaches the limit exactly.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("bought");
        QTest::newRow("exactly the limit") << "512.50" << true;
        QTest::newRow("one cent over") << "512.51" << false;
    }
    // Runs once per row. The names and types given to QFETCH must match the columns, or the fetch
    // fails at run time.
    void buyUpToTheLimit() {
        QFETCH(QString, amount);
        QFETCH(bool, bought);
        PlayerRig rig;
        // Taken before the attempt so that the refused row can show the file is byte for byte the
        // same afterwards.
        const QByteArray before = rig.settingsBytes();
        buy(rig, "AB3X9QZ", amount);
        BuyWindow* w = rig.mode->buyWindow();
        if (bought) {
            QVERIFY(!isOpen(w));
            QCOMPARE(rig.machine.bank(), dollars("512.5"));
            // The bank display pads to two decimals and ends in a space, while the message line
            // below uses the plain form "$512.5".
            QCOMPARE(rig.bankDisplay(), QString("$512.50 "));
            QCOMPARE(rig.messageLine(), QString("Bought $512.5"));
            // QCOMPARE wants both sides to have the same type, hence the cast of the literal; the
            // QString wrappers serve the same end.
            QCOMPARE(rig.mode->state().activePlayer, std::int16_t(1));
            // Reads the file again from disk into a separate object, which shows that the purchase
            // was stored and not merely held in memory.
            PlayerFile back;
            QVERIFY(
                ReadPlayerFile(QDir(rig.dir.path()), "brix", back, PasswordCost::minimum()).ok());
            // The debt starts at -12.5, and adding the 512.50 purchase gives exactly 500.
            QCOMPARE(back.players.entry(1).debt, Money::dollars(500));
        } else {
            QCOMPARE(rig.messages().last(), QString("Over credit limit....Lower amount"));
            QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Information);
            QVERIFY(isOpen(w));  // open with its entries, for a lower amount
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), amount);
            QCOMPARE(rig.machine.bank(), Money());
            QCOMPARE(rig.messageLine(), QString("Buy"));
            QCOMPARE(rig.settingsBytes(), before);
        }
    }

    // Two refusals with different causes must both keep player 1 active: first the bank still
    // holds another player's money, then the amount exceeds the buyer's own limit.
    void anotherPlayersRefusedPurchaseLeavesTheActivePlayer() {
        PlayerRig rig;
        buy(rig, "AB3X9QZ", "10");
        QCOMPARE(rig.mode->state().activePlayer, std::int16_t(1));
        // 5000 is also over this player's limit, so the message about the bank shows that the
        // check on who owns the bank comes before the limit check.
        buy(rig, "Q7Q7Q7Q", "5000");  // position 37, limit 1000.1234
        QCOMPARE(rig.messages().last(), QString("The bank holds $10.00 bought by Ann Lee "
                                                "(position 1). It must be cashed in before "
                                                "another player can buy."));
        QCOMPARE(rig.mode->state().activePlayer, std::int16_t(1));
        QCOMPARE(rig.machine.bank(), Money::dollars(10));
        // Over the limit with the bank empty: still nobody else becomes active.
        rig.machine.setBank(Money());
        buy(rig, "Q7Q7Q7Q", "5000");
        QCOMPARE(rig.messages().last(), QString("Over credit limit....Lower amount"));
        QCOMPARE(rig.mode->state().activePlayer, std::int16_t(1));
    }

    // A wrong code closes the window, unlike an excessive amount, which leaves it open for
    // correction.
    void anUnknownCodeClosesTheWindow() {
        PlayerRig rig;
        buy(rig, "NOSUCH1", "10");
        QCOMPARE(rig.messages().last(), QString("Invalid Access Number"));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
        QVERIFY(!isOpen(rig.mode->buyWindow()));
        QCOMPARE(rig.machine.bank(), Money());
    }

    // The purchase must take effect completely or not at all: when saving fails, bank, display,
    // debt, active player and file all keep their earlier values, and the window stays open.
    void aFailedWriteUndoesThePurchase() {
        PlayerRig rig;
        const QByteArray before = rig.settingsBytes();
        const QString shownBank = rig.bankDisplay();
        // Must be set before buy(), since the write happens during the click on the window's
        // button.
        rig.ops.failAt(Step::Write);
        buy(rig, "AB3X9QZ", "10");
        QVERIFY(rig.messages().last().contains("injected write failure"));
        QVERIFY(isOpen(rig.mode->buyWindow()));
        QCOMPARE(rig.machine.bank(), Money());
        QCOMPARE(rig.bankDisplay(), shownBank);
        QCOMPARE(rig.messageLine(), QString("Buy"));
        QCOMPARE(rig.file.players.entry(1).debt, dollars("-12.5"));
        QCOMPARE(rig.mode->state().activePlayer, std::int16_t(0));
        QCOMPARE(rig.settingsBytes(), before);
    }

    void cashInWithAnEmptyBankOnlyTellsSo() {
        PlayerRig rig;
        rig.mode->panelReleased(kCashIn);
        QCOMPARE(rig.messages(), QStringList{"Insufficient funds to cash-in."});
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Exclamation);
        // The refusal comes before a window is created, so the pointer is still null here.
        QVERIFY(!rig.mode->cashInWindow());
    }

    // The rows cover the three ways bank and debt can meet. The debt is taken out of the bank,
    // neither result drops below zero, and a credit is not paid out.
    void printWinningsSettles_data() {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("debt");
        QTest::addColumn<QString>("shownDebt");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("debtAfter");
        // 100 in the bank less 30 of debt pays out 70 and leaves no debt.
        QTest::newRow("bank above debt") << 100 << 30 << "$30.00"
                                         << "$70"
                                         << "$0";
        // 30 in the bank goes entirely to the debt of 100, so nothing is paid out and 70 is still
        // owed.
        QTest::newRow("debt above bank") << 30 << 100 << "$100.00"
                                         << "$0"
                                         << "$70";
        // A negative debt is a credit: the window shows it in parentheses, the full 50 is paid
        // out, and the -20 is stored unchanged.
        QTest::newRow("a credit stays") << 50 << -20 << "($20.00)"
                                        << "$50"
                                        << "$-20";
    }
    void printWinningsSettles() {
        QFETCH(int, bank);
        QFETCH(int, debt);
        QFETCH(QString, shownDebt);
        QFETCH(QString, funds);
        QFETCH(QString, debtAfter);
        PlayerRig rig;
        // Sets debt, player and bank directly instead of buying, so a row can combine values
        // freely. This must precede the button press, because the window's labels are checked
        // against them.
        rig.file.players.entry(1).debt = Money::dollars(debt);
        rig.mode->state().activePlayer = 1;
        rig.machine.setBank(Money::dollars(bank));
        rig.mode->panelReleased(kCashIn);
        CashInWindow* w = rig.mode->cashInWindow();
        QVERIFY(isOpen(w));
        QCOMPARE(rig.messageLine(), QString("Cash-In"));
        QCOMPARE(w->windowTitle(), QString("Cash-In"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("Ann Lee"));
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QString("$%1.00").arg(bank));
        QCOMPARE(child<QLabel>(w, "Label6")->text(), shownDebt);
        QCOMPARE(child<QLabel>(w, "Label8")->text(), QString("$500.00"));

        click(w, "Command1");
        // w is still used after the click, so closing the window must not destroy it at once.
        QVERIFY(!isOpen(w));
        QCOMPARE(rig.printer.printed.size(), std::size_t(1));
        const QStringList texts = reportTexts(rig.printer.printed[0]);
        QVERIFY(texts.contains("Cash-In Report"));
        QVERIFY(texts.contains(funds));
        QVERIFY(texts.contains(debtAfter));
        QCOMPARE(rig.messageLine(), QString("Cashed-In"));
        QCOMPARE(rig.bankDisplay(), QString("$0.00 "));
        QCOMPARE(rig.machine.bank(), Money());
        PlayerFile back;
        QVERIFY(ReadPlayerFile(QDir(rig.dir.path()), "brix", back, PasswordCost::minimum()).ok());
        // Builds the same "$" plus plain amount as the report, so one column checks both the
        // printed debt and the one stored on disk; -20 becomes "$-20".
        QCOMPARE(QLatin1Char('$') + QString::fromStdString(formatPlain(back.players.entry(1).debt)),
                 debtAfter);
    }

    // Here the whole bank goes against the debt, even beyond zero: 30 - 100 leaves -70, a credit.
    // Print Winnings would instead pay out the 70 and stop at a debt of 0.
    void applyTowardDebtPrintsNothing() {
        PlayerRig rig;
        rig.file.players.entry(1).debt = Money::dollars(30);
        rig.mode->state().activePlayer = 1;
        rig.machine.setBank(Money::dollars(100));
        rig.mode->panelReleased(kCashIn);
        click(rig.mode->cashInWindow(), "Command2");
        QVERIFY(!isOpen(rig.mode->cashInWindow()));
        QVERIFY(rig.printer.printed.empty());
        QCOMPARE(rig.file.players.entry(1).debt, Money::dollars(-70));
        QCOMPARE(rig.machine.bank(), Money());
        QCOMPARE(rig.messageLine(), QString("Cashed-In"));
    }

    // Every player window: wide enough for its title (the Buy box's was cut to "Zorbix
    // ...s - PRO"), and each button with an Alt+letter that no other button there has.
    void windowsFitTheirTitlesAndTheirButtonsHaveLettersOfTheirOwn() {
        PlayerRig rig;
        // An empty bank would make the Cash-In button show only a message, leaving no window to
        // measure.
        rig.machine.setBank(Money::dollars(5));
        QList<PlayerWindow*> windows{openBuy(rig)};
        rig.mode->panelReleased(kCashIn);
        windows << rig.mode->cashInWindow();
        // The password answer has to be queued before AdminMenu(), which asks for it through a
        // dialog while it runs.
        rig.dialogs.queue(std::optional<QString>(kFixturePassword));
        rig.mode->AdminMenu();
        AdminWindow* admin = rig.mode->adminWindow();
        windows << admin;
        admin->selectCell(2, 1);
        click(admin, "Add");
        // The new-user window is found as a child of the admin window. If it did not open, the
        // null pointer is caught by the QVERIFY at the start of the loop.
        windows << admin->findChild<NewUserWindow*>();
        for (PlayerWindow* w : windows) {
            QVERIFY(w);
            QVERIFY2(w->width() >= widthForTitle(w->windowTitle()),
                     qPrintable(QString("%1: %2 wide for \"%3\"")
                                    .arg(w->objectName())
                                    .arg(w->width())
                                    .arg(w->windowTitle())));
            // Starts empty for each window, so the same letter may be used again in another
            // window.
            QSet<QChar> letters;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                // findChildren searches recursively, so the admin window also yields the buttons
                // of the new-user window, which get their own turn in the list. Buttons without
                // text have nothing to carry a letter.
                if (b->text().isEmpty() || b->window() != w) continue;  // not a child window's
                const QChar letter = mnemonicOf(b->text());
                QVERIFY2(!letter.isNull(), qPrintable(w->objectName() + ": " + b->text()));
                QVERIFY2(!letters.contains(letter), qPrintable(w->objectName() + ": " + b->text()));
                letters.insert(letter);
            }
        }
    }

    // Label and button texts are compared literally, so a change of wording in the window has to
    // be made here as well.
    void explanationAndButtonsAsDesigned() {
        PlayerRig rig;
        rig.machine.setBank(Money::dollars(5));
        rig.mode->panelReleased(kCashIn);
        CashInWindow* w = rig.mode->cashInWindow();
        QVERIFY(child<QLabel>(w, "Label1")
                    ->text()
                    .startsWith("You have elected to cash-in your current bank account funds. If "
                                "you have accumulated "
                                "a dept, your dept will be subtracted from your winnings (bank)."));
        QVERIFY(child<QLabel>(w, "Label1")
                    ->text()
                    .endsWith("Once you cash-in the bank will revert back to $0."));
        // Each with an Alt+letter of its own; the "&" only underlines it.
        QCOMPARE(child<QPushButton>(w, "Command1")->text(), QString("&Print Winnings"));
        QCOMPARE(child<QPushButton>(w, "Command2")->text(), QString("&Apply Toward Dept"));
        QCOMPARE(child<QPushButton>(w, "Command3")->text(), QString("&Cancel"));
        QCOMPARE(child<QLabel>(w, "Label4")->palette().color(QPalette::WindowText),
                 QColor(0, 255, 0));
        // No player bought: the window acts on the never-stored entry 0 and shows no name.
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString());
        click(w, "Command3");
        QVERIFY(!isOpen(w));
        // Cancel closes the window without settling anything, so the 5 dollars remain.
        QCOMPARE(rig.machine.bank(), Money::dollars(5));
    }

    void cashInDuringASpinWaits_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Print Winnings") << "Command1";
        QTest::newRow("Apply Toward Dept") << "Command2";
    }
    // A cash-in must wait until the reels stop. The click during the spin is refused with a
    // message and changes nothing; the same click on the same window then succeeds.
    void cashInDuringASpinWaits() {
        QFETCH(QString, button);
        PlayerRig rig;
        buy(rig, "AB3X9QZ", "100");
        // Captured after the purchase, which itself writes the file, so that only a write caused
        // by the refused cash-in would show up.
        const QByteArray before = rig.settingsBytes();
        // The window is opened before the lever is pulled, so it is the window's own buttons that
        // must refuse, not the panel button.
        rig.mode->panelReleased(kCashIn);
        CashInWindow* w = rig.mode->cashInWindow();
        QCOMPARE(rig.machine.PullLever(), PullResult::Accepted);
        QVERIFY(rig.machine.spinning());
        click(w, qPrintable(button));
        QCOMPARE(rig.messages().last(), QString(kReelsTurningText));
        QVERIFY(isOpen(w));
        QVERIFY(rig.printer.printed.empty());
        QCOMPARE(rig.settingsBytes(), before);
        while (rig.machine.spinning()) rig.machine.AnimationTick();
        click(w, qPrintable(button));
        QVERIFY(!isOpen(w));
        // Checks only that the bank ends empty, so the test does not depend on what the spin won
        // or lost.
        QCOMPARE(rig.machine.bank(), Money());
    }

    void playerInfoShowsTheActivePlayerUntilTheBankIsEmpty() {
        PlayerRig rig;
        buy(rig, "AB3X9QZ", "20");
        rig.mode->PlayerInfoMenu();
        PlayerInfoWindow* info = rig.mode->playerInfoWindow();
        QVERIFY(isOpen(info));
        QCOMPARE(info->windowTitle(), QString("Player-Info"));
        // Name, bank, debt and limit, in the order of the labels below. Buying 20 on a debt of
        // -12.5 gives the 7.50 shown.
        const QStringList values{"Ann Lee", "$20.00", "$7.50", "$500.00"};
        const char* names[] = {"Label2", "Label4", "Label6", "Label8"};
        for (int i = 0; i < 4; ++i) QCOMPARE(child<QLabel>(info, names[i])->text(), values[i]);
        click(info, "Command1");
        QVERIFY(!isOpen(info));

        rig.mode->panelReleased(kCashIn);
        // Applying the 20 to the debt empties the bank. After that the info menu no longer finds a
        // player: it shows a message, and the active player is 0.
        click(rig.mode->cashInWindow(), "Command2");
        rig.mode->PlayerInfoMenu();
        QCOMPARE(rig.messages().last(), QString(kPlayerNotIdentifiedText));
        QCOMPARE(rig.mode->state().activePlayer, std::int16_t(0));
        QVERIFY(!isOpen(rig.mode->playerInfoWindow()));
    }
};

// Supplies main() with the Qt application object that widgets need. The .moc include below is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PlayerBuyCashTest)
#include "player_buy_cash_test.moc"
