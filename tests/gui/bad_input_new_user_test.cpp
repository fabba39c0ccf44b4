// Guards the add/modify player window against bad names, credit limits and payments: each gets
// its message or is stored as typed, the grid shows what the table holds, nothing reaches the
// data files before Accept, and what Accept then writes reads back the same.

#include "bad_input_rig.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/new_user_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

const QString kNameRequired = QStringLiteral("Name must be filled-in");
const QString kNotStorable =
    QStringLiteral("A name cannot contain a double quote, a line break or a control character.");
const QString kLimitTooLow = QStringLiteral("Credit limit must be greater than 0");
const QString kInvalidEntry = QStringLiteral("Error occurred....invalid entry");

AdminWindow* openAdmin(BadInputRig& rig) {
    rig.dialogs.queue(std::optional<QString>(kFixturePassword));
    rig.mode->AdminMenu();
    return rig.mode->adminWindow();
}

// Add on an unused row's name cell, or Modify on a used row.
NewUserWindow* openForm(AdminWindow* admin, int position, bool modify) {
    admin->selectCell(position, 1);
    click(admin, modify ? "Command3" : "Add");
    for (NewUserWindow* w : admin->findChildren<NewUserWindow*>())
        if (w->isVisible()) return w;
    return nullptr;
}

Money money(const QString& plain) { return *parseMoney(plain.toStdString()).value; }

QStringList gridRow(AdminWindow* admin, int position) {
    QStringList out;
    for (int c = 1; c < 5; ++c) out << admin->cellText(position, c);
    return out;
}

QStringList rowOf(const PlayerEntry& e) {
    return {e.name, e.accessCode, "$" + QString::fromStdString(formatPlain(e.limit)),
            "$" + QString::fromStdString(formatPlain(e.debt))};
}

// The refusal (or nothing) shown since `from`, each after its beep with the error icon.
void verifyShown(BadInputRig& rig, qsizetype from, const QString& message) {
    const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message};
    QCOMPARE(rig.messagesSince(from), expected);
    if (message.isEmpty()) return;
    QCOMPARE(rig.dialogs.calls().at(from).kind, QString("beep"));
    QCOMPARE(rig.dialogs.calls().last().title, QString("Zorbix Slots - PRO"));
    QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
}

// Accept with the password field empty writes the table as memory holds it; read back it is
// the same, and only settings.ini changed.
void acceptAndReread(BadInputRig& rig, AdminWindow* admin) {
    click(admin, "Command1");
    QVERIFY(!isOpen(admin));
    QCOMPARE(rig.reread(), rig.file);
    const FolderBytes after = rig.folder();
    QCOMPARE(after.value("Slots.ini"), rig.before.value("Slots.ini"));
    QCOMPARE(after.value("zorbix.conf"), rig.before.value("zorbix.conf"));
}

}  // namespace

class BadInputNewUserTest : public QObject {
    Q_OBJECT

private slots:
    // A new player at position 2 with a limit of 100, or Ann Lee renamed: the name as entered.
    void nameEntries_data() {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal");  // empty: stored as entered
        const auto add = [](const char* tag, const QString& text, const QString& refusal) {
            QTest::newRow(tag) << false << text << refusal;
        };
        const auto rename = [](const char* tag, const QString& text, const QString& refusal) {
            QTest::newRow(tag) << true << text << refusal;
        };
        add("empty", "", kNameRequired);
        // Only an empty name is missing; blanks are a name, and the file keeps them.
        add("blanks only", "   ", QString());
        add("double quotes", "Bo \"Lucky\" Chan", kNotStorable);
        add("a lone double quote", "\"", kNotStorable);
        add("LF", "Bo\nChan", kNotStorable);
        add("CR", "Bo\rChan", kNotStorable);
        add("CR LF", "Bo\r\nChan", kNotStorable);
        add("trailing CR LF", "Bo Chan\r\n", kNotStorable);
        add("10,000 characters", tenThousand("Bo ", u'x'), QString());
        add("Zoë", "Zoë", QString());
        add("名前", "名前", QString());
        add("emoji", "Bo 🎰 Chan", QString());
        add("1e309", "1e309", QString());
        add("-0", "-0", QString());
        add("99999999999999999999", "99999999999999999999", QString());
        add("12.34567", "12.34567", QString());
        add("blanks round it", "  Bo Chan  ", QString());
        // Control characters cannot be shown in the windows, and a tab at an end is trimmed on
        // reading, so they are refused like line breaks.
        add("a tab", "Bo\tChan", kNotStorable);
        add("an escape sequence", "\x1b[31mBo", kNotStorable);
        add("a line separator", QString("Bo") + QChar(0x2028) + "Chan", kNotStorable);
        add("markup", "<h1><font color=red>PAID</font></h1>", QString());
        add("a comma and an apostrophe", "O'Neil, Pat", QString());
        add("a NUL character", QString("Bo") + QChar(0) + "Chan", kNotStorable);
        add("a byte-order mark first", QString(QChar(0xFEFF)) + "Bo", QString());
        // Clearing a player's name would leave the position looking unused with its debt.
        rename("renamed to empty", "", kNameRequired);
        rename("renamed with a double quote", "Ann \"Lee\"", kNotStorable);
        rename("renamed with CR LF", "Ann\r\nLee", kNotStorable);
        rename("renamed to blanks", "   ", QString());
        rename("renamed to 名前", "名前", QString());
    }
    void nameEntries() {
        QFETCH(bool, modify);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        BadInputRig rig;
        const int position = modify ? 1 : 2;
        AdminWindow* admin = openAdmin(rig);
        NewUserWindow* form = openForm(admin, position, modify);
        QVERIFY(form);
        const PlayerEntry opened = rig.file.players.entry(position);
        const QStringList rowOpened = gridRow(admin, position);
        paste(form, "Text1", entry);
        if (!modify) paste(form, "Text2", "100");
        QCOMPARE(child<QLineEdit>(form, "Text1")->text(), entry);
        const qsizetype shown = rig.dialogs.calls().size();
        click(form, "Command1");
        verifyShown(rig, shown, refusal);
        QCOMPARE(rig.folder(), rig.before);  // the window itself never writes

        if (!refusal.isEmpty()) {
            QVERIFY(isOpen(form));
            QCOMPARE(child<QLineEdit>(form, "Text1")->text(), entry);
            QCOMPARE(rig.file.players.entry(position), opened);
            QCOMPARE(gridRow(admin, position), rowOpened);
            // Corrected, the same window stores it.
            entry = QStringLiteral("Bo Chan");
            paste(form, "Text1", entry);
            click(form, "Command1");
        }
        QVERIFY(!isOpen(form));
        PlayerEntry stored = opened;
        stored.name = entry;
        if (!modify) stored.limit = Money::dollars(100);
        QCOMPARE(rig.file.players.entry(position), stored);
        QCOMPARE(gridRow(admin, position), rowOf(stored));
        acceptAndReread(rig, admin);
        QCOMPARE(rig.reread().players.entry(position), stored);
    }

    // The box holds at most 32,767 characters; a longer paste cut inside an emoji leaves half
    // of it, which the file could not hold. Refused, and nothing of it is stored.
    void aPasteCutInsideAnEmojiIsRefused() {
        BadInputRig rig;
        AdminWindow* admin = openAdmin(rig);
        NewUserWindow* form = openForm(admin, 2, false);
        const PlayerEntry opened = rig.file.players.entry(2);
        paste(form, "Text1", QString(32766, u'x') + "🎰🎰");
        const QString held = child<QLineEdit>(form, "Text1")->text();
        QCOMPARE(held.size(), 32767);
        QVERIFY(held.back().isHighSurrogate());
        paste(form, "Text2", "100");
        const qsizetype shown = rig.dialogs.calls().size();
        click(form, "Command1");
        QCOMPARE(rig.messagesSince(shown).size(), 1);
        QVERIFY(isOpen(form));
        QCOMPARE(rig.file.players.entry(2), opened);
        QCOMPARE(rig.folder(), rig.before);
        paste(form, "Text1", QString(32765, u'x') + "🎰");
        click(form, "Command1");
        QVERIFY(!isOpen(form));
        acceptAndReread(rig, admin);
        QCOMPARE(rig.reread().players.entry(2).name, QString(32765, u'x') + "🎰");
    }

    // Enter in a box runs OK once: one message for a bad name, and the window stays usable.
    void enterInABoxJudgesItOnce() {
        BadInputRig rig;
        AdminWindow* admin = openAdmin(rig);
        NewUserWindow* form = openForm(admin, 2, false);
        paste(form, "Text1", "Bo\r\nChan");
        paste(form, "Text2", "100");
        const qsizetype shown = rig.dialogs.calls().size();
        QTest::keyClick(child<QLineEdit>(form, "Text2"), Qt::Key_Return);
        verifyShown(rig, shown, kNotStorable);
        QVERIFY(isOpen(form));
        paste(form, "Text1", "Bo Chan");
        QTest::keyClick(child<QLineEdit>(form, "Text1"), Qt::Key_Return);
        QVERIFY(!isOpen(form));
        QCOMPARE(gridRow(admin, 2).mid(2), QStringList({"$100", "$0"}));
        QCOMPARE(rig.folder(), rig.before);
    }

    // The credit limit of Ann Lee (limit 500) when modifying, or of a new player at position 2.
    void limitEntries_data() {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal");  // kept open, nothing changed
        QTest::addColumn<QString>("message");  // shown, and the window still closes
        QTest::addColumn<QString>("limit");    // stored afterwards
        // Unreadable: refused like a low limit, so no player is left who can never buy.
        const auto kept = [](const char* tag, const QString& text) {
            QTest::newRow(tag) << true << text << kInvalidEntry << QString() << "500";
        };
        const auto tooLow = [](const char* tag, const QString& text) {
            QTest::newRow(tag) << true << text << kLimitTooLow << QString() << "500";
        };
        const auto stored = [](const char* tag, const QString& text, const char* limit) {
            QTest::newRow(tag) << true << text << QString() << QString() << limit;
        };
        kept("empty", "");
        kept("blanks only", "    ");
        kept("double quotes", "\"600\"");
        kept("LF", "600\n");
        kept("CR", "600\r");
        kept("CR LF", "600\r\n");
        kept("10,000 digits", tenThousand("6", u'0'));
        kept("Zoë", "Zoë");
        kept("名前", "名前");
        kept("emoji", "💳");
        kept("1e309", "1e309");
        tooLow("-0", "-0");
        kept("99999999999999999999", "99999999999999999999");
        kept("12.34567", "12.34567");
        tooLow("0.5", "0.5");
        tooLow("just below 1", "0.9999");
        tooLow("negative", "-600");
        kept("$5", "$5");
        kept("1,000", "1,000");
        stored("exactly 1", "1", "1");
        stored("four decimals", "600.1234", "600.1234");
        stored("blanks round it", "  600  ", "600");
        stored("the largest amount", "922337203685477.5807", "922337203685477.5807");
        // A new position keeps the limit it had: none.
        QTest::newRow("new player, 1,000") << false << "1,000" << kInvalidEntry << QString() << "0";
        QTest::newRow("new player, abc") << false << "abc" << kInvalidEntry << QString() << "0";
        QTest::newRow("new player, 12abc") << false << "12abc" << kInvalidEntry << QString() << "0";
        QTest::newRow("new player, 0.5") << false << "0.5" << kLimitTooLow << QString() << "0";
    }
    void limitEntries() {
        QFETCH(bool, modify);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        QFETCH(QString, limit);
        BadInputRig rig;
        const int position = modify ? 1 : 2;
        AdminWindow* admin = openAdmin(rig);
        NewUserWindow* form = openForm(admin, position, modify);
        QVERIFY(form);
        if (!modify) paste(form, "Text1", "Bo Chan");
        const PlayerEntry opened = rig.file.players.entry(position);
        const QStringList rowOpened = gridRow(admin, position);
        paste(form, "Text2", entry);
        const qsizetype shown = rig.dialogs.calls().size();
        click(form, "Command1");
        verifyShown(rig, shown, refusal.isEmpty() ? message : refusal);
        QCOMPARE(rig.folder(), rig.before);

        if (!refusal.isEmpty()) {
            QVERIFY(isOpen(form));
            QCOMPARE(child<QLineEdit>(form, "Text2")->text(), entry);
            QCOMPARE(rig.file.players.entry(position), opened);
            QCOMPARE(gridRow(admin, position), rowOpened);
            paste(form, "Text2", "600");
            click(form, "Command1");
            limit = QStringLiteral("600");
        }
        QVERIFY(!isOpen(form));
        PlayerEntry expected = opened;
        expected.name = modify ? QStringLiteral("Ann Lee") : QStringLiteral("Bo Chan");
        expected.limit = money(limit);
        QCOMPARE(rig.file.players.entry(position), expected);
        QCOMPARE(gridRow(admin, position), rowOf(expected));
        acceptAndReread(rig, admin);
        QCOMPARE(rig.reread().players.entry(position), expected);
    }

    // A payment against Ann Lee's debt of -12.5; an unreadable one keeps the window open.
    void paymentEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("debt");  // afterwards
        const auto invalid = [](const char* tag, const QString& text) {
            QTest::newRow(tag) << text << kInvalidEntry << "-12.5";
        };
        const auto paid = [](const char* tag, const QString& text, const char* debt) {
            QTest::newRow(tag) << text << QString() << debt;
        };
        paid("empty", "", "-12.5");
        paid("blanks only", "   ", "-12.5");
        invalid("double quotes", "\"30\"");
        invalid("LF", "30\n");
        invalid("CR", "30\r");
        invalid("CR LF", "30\r\n");
        invalid("10,000 digits", tenThousand("3", u'0'));
        invalid("Zoë", "Zoë");
        invalid("名前", "名前");
        invalid("emoji", "💵");
        invalid("1e309", "1e309");
        paid("-0", "-0", "-12.5");
        invalid("99999999999999999999", "99999999999999999999");
        // Payments are whole cents: more decimals round like any other amount.
        paid("12.34567", "12.34567", "-24.85");
        paid("12.345", "12.345", "-24.85");
        paid("half a cent short of a cent", "0.00499", "-12.5");
        paid("-12.34567", "-12.34567", "-0.15");
        invalid("$5", "$5");
        invalid("1,000", "1,000");
        paid("negative raises the debt", "-10", "-2.5");
        paid("30", "30", "-42.5");
        // The debt would fall below the smallest amount there is.
        invalid("beyond the money range", "922337203685477");
    }
    void paymentEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(QString, debt);
        BadInputRig rig;
        AdminWindow* admin = openAdmin(rig);
        NewUserWindow* form = openForm(admin, 1, true);
        QVERIFY(form);
        paste(form, "Text1", "Ann Lee-Park");
        paste(form, "Text3", entry);
        const qsizetype shown = rig.dialogs.calls().size();
        click(form, "Command1");
        verifyShown(rig, shown, message);
        QCOMPARE(rig.folder(), rig.before);
        if (!message.isEmpty()) {
            QVERIFY(isOpen(form));
            QCOMPARE(child<QLineEdit>(form, "Text3")->text(), entry);
            QCOMPARE(rig.file.players.entry(1).name, QStringLiteral("Ann Lee"));
            paste(form, "Text3", "");
            click(form, "Command1");
        }
        QVERIFY(!isOpen(form));
        const PlayerEntry expected{"Ann Lee-Park", "AB3X9QZ", Money::dollars(500), money(debt)};
        QCOMPARE(rig.file.players.entry(1), expected);
        QCOMPARE(gridRow(admin, 1), rowOf(expected));
        acceptAndReread(rig, admin);
        QCOMPARE(rig.reread().players.entry(1), expected);
    }
};

QTEST_MAIN(BadInputNewUserTest)
#include "bad_input_new_user_test.moc"
