// Guards what a screen reader finds: every interactive widget and every read-out of every window
// has a name, the read-outs' names carry what they show, and the message line's name carries the
// spin's result the moment it shows.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "game_rig.h"
#include "player_rig.h"
#include "ui/about_box.h"
#include "ui/admin_window.h"
#include "ui/buy_window.h"
#include "ui/cash_in_window.h"
#include "ui/click_label.h"
#include "ui/help_window.h"
#include "ui/new_user_window.h"
#include "ui/picture_box.h"
#include "ui/player_info_window.h"
#include "ui/stats_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// The name a screen reader is given: the accessible name, or what Qt derives (a button's text).
QString spokenName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a player can act on: anything that takes the keyboard focus, and the clickable pictures.
bool interactive(QWidget* w) {
    if (qobject_cast<ClickLabel*>(w)) return true;
    if (!(w->focusPolicy() & Qt::TabFocus) && !(w->focusPolicy() & Qt::ClickFocus)) return false;
    // The inner parts of a composite widget are announced through the widget itself.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) return false;
    return true;
}

// Every interactive widget of `window` and the read-outs named in `readouts` have a name.
void verifyNamed(QWidget* window, const QStringList& readouts) {
    QVERIFY(window);
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !interactive(w)) continue;
        QVERIFY2(!spokenName(w).trimmed().isEmpty(),
                 qPrintable(window->objectName() + ": no name for " + w->objectName() + " (" +
                            w->metaObject()->className() + ")"));
        ++checked;
    }
    QVERIFY2(checked > 0, qPrintable(window->objectName()));
    for (const QString& name : readouts) {
        QWidget* readout = window->findChild<QWidget*>(name);
        QVERIFY2(readout, qPrintable(window->objectName() + ": no " + name));
        QVERIFY2(!spokenName(readout).trimmed().isEmpty(),
                 qPrintable(window->objectName() + ": no name for read-out " + name));
    }
}

QStringList indexed(const QString& base, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("%1(%2)").arg(base).arg(i);
    return out;
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindow() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.setBuyPanelVisible(true);
        verifyNamed(&rig.window, QStringList{"Label2", "Label3d1", "Label3d3", "Picture5",
                                             "Picture2", "Image33", "Image5(0)", "Label1"} +
                                     indexed("Label3", 1, 11));
        QCOMPARE(spokenName(rig.widget("Option8")), QString("Bet $8"));
        QCOMPARE(spokenName(rig.widget("Option24")), QString("Bet $24"));
        QCOMPARE(spokenName(rig.widget("Image33")), QString("Lever"));
        // The read-outs say what they are and what they show.
        QCOMPARE(spokenName(rig.widget("Label2")), QString("Jackpot: $4,000.00"));
        QCOMPARE(spokenName(rig.widget("Label3d3")), QString("Bank: $0.00"));
        QCOMPARE(spokenName(rig.widget("Label3(11)")),
                 QString("Pays for Cherry, any, any: $ 0.30"));
    }

    void statisticsWindow() {
        PlayerRig rig;
        SpinCounters counters;
        counters.spinCount = 12;
        counters.occurCount[2] = 7;
        StatsWindow stats(counters, 1, QImage(), Pictures(rig.noPictures.path(), 1.0), rig.dialogs);
        verifyNamed(&stats, QStringList{"Label5", "Label8", "Label9", "Label11", "Picture1"} +
                                indexed("Label1", 0, 7) + indexed("Label2", 0, 7) +
                                indexed("Label3", 0, 7) + indexed("Label14", 0, 2));
        QCOMPARE(spokenName(stats.findChild<QWidget*>("Label2(2)")), QString("Occur, symbol 3: 7"));
        QCOMPARE(spokenName(stats.findChild<QWidget*>("Label5")), QString("Spins: 12"));
    }

    void aboutAndHelpWindows() {
        PlayerRig rig;
        AboutBox about(Pictures(rig.noPictures.path(), 1.0), nullptr);
        verifyNamed(&about, {"Image1"});
        HelpWindow help;
        verifyNamed(&help, {"Text1"});
    }

    void administrationAndAddModifyWindows() {
        PlayerRig rig;
        rig.dialogs.queue(std::optional<QString>(kFixturePassword));
        rig.mode->AdminMenu();
        AdminWindow* admin = rig.mode->adminWindow();
        verifyNamed(admin, {"Grid1", "Text1"});
        for (bool modify : {false, true}) {
            admin->selectCell(modify ? 1 : 2, 1);
            click(admin, modify ? "Command3" : "Add");
            NewUserWindow* form = nullptr;
            for (NewUserWindow* w : admin->findChildren<NewUserWindow*>())
                if (w->isVisible()) form = w;
            verifyNamed(form, {"Label2", "Text1", "Text2", "Text3"});
            QCOMPARE(spokenName(child(form, "Text2")), QString("Credit Limit"));
            click(form, "Command2");
        }
    }

    void buyCashInAndPlayerInfoWindows() {
        PlayerRig rig;
        rig.mode->panelReleased(1);
        verifyNamed(rig.mode->buyWindow(), {"Text1", "Text2"});
        QCOMPARE(spokenName(child(rig.mode->buyWindow(), "Text1")), QString("Access Code"));
        click(rig.mode->buyWindow(), "Command2");

        rig.mode->state().activePlayer = 1;
        rig.machine.setBank(Money::dollars(20));
        rig.mode->panelReleased(2);
        const QStringList values{"Label2", "Label4", "Label6", "Label8"};
        verifyNamed(rig.mode->cashInWindow(), values);
        QCOMPARE(spokenName(child(rig.mode->cashInWindow(), "Label2")), QString("Name: Ann Lee"));
        QCOMPARE(spokenName(child(rig.mode->cashInWindow(), "Label4")), QString("Bank: $20.00"));
        click(rig.mode->cashInWindow(), "Command3");

        rig.mode->PlayerInfoMenu();
        verifyNamed(rig.mode->playerInfoWindow(), values);
        QVERIFY(spokenName(child(rig.mode->playerInfoWindow(), "Label6")).startsWith("Debt: "));
    }

    // The result is in the message line's name as the spin settles, so the name change a
    // screen reader is told of carries it.
    void messageLineNameCarriesTheResult_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loss") << "125 416 782"
                              << "SORRY";
        QTest::newRow("win") << "777 415 862"
                             << "WINNER!";
    }
    void messageLineNameCarriesTheResult() {
        QFETCH(QString, windows);
        QFETCH(QString, shown);
        GameRig rig;
        MachineSettings s;
        s.betAmount = 2;
        s.winSoundChoice = 1;
        s.loseSoundChoice = 1;
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        QWidget* message = rig.widget("Label3d1");
        rig.pull(qPrintable(windows));
        rig.ticks(SlotMachine::kEndTick - 1);
        QVERIFY(!spokenName(message).contains(shown));
        rig.ticks(1);
        QVERIFY(rig.widget<QLabel>("Label3d1")->text().startsWith(shown));
        QCOMPARE(spokenName(message),
                 "Message: " + rig.widget<QLabel>("Label3d1")->text().trimmed());
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
