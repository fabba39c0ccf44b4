// Guards the administration passwords against bad entries: the password prompt, the new
// password field and its re-entry prompt refuse or store exactly what was entered, the data
// files change only with an accepted password, and administration still opens afterwards.

#include <QCheckBox>

#include "bad_input_rig.h"
#include "settings/admin_passwords.h"
#include "test_master_password.h"
#include "ui/player_windows/admin_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Compared in full with the recorded messages, so each line break and each letter counts: a
// rewording in the program makes the rows fail until this text matches it again.
const QString kPrompt = QStringLiteral(
    "        WARNING\n\r\n\rThis Funtion is for Authorized Personnel Only!\n\r\n\r\n\r\n\r"
    "Enter Password");
const QString kIncorrect = QStringLiteral(
    "Incorrect Password\n\r\n\rIf this is your first attempt, the initial password is set to "
    "'brix' You should change it once you have gained access.");
const QString kReentry = QStringLiteral(
    "You have changed your password. In the event that you have accidently mistyped-it, you are "
    "required to re-eneter it again here. If it is the same then your password will be "
    "changed.\n\r\n\rPlease write down your new password");
const QString kMismatch = QStringLiteral(
    "Password does not match previously entered password. Neither has been accepted.");
// Expected for an entry that holds a quote, LF, CR, NUL or tab. It comes instead of the re-entry
// prompt, not after it.
const QString kNotStorable = QStringLiteral(
    "A password cannot contain a double quote, a line break or a control character.");

// The entries every password box is tried with; none of them is the fixture's password.
void addEntryRows(const std::function<void(const char*, const QString&)>& row) {
    row("blanks only", "   ");
    row("double quotes", "\"Till-Key 7\"");
    row("LF", "Till-Key 7\n");
    row("CR", "Till-Key 7\r");
    row("CR LF", "Till-Key 7\r\n");
    // The fixture password itself, filled up with 7s to 10,000 characters, so a check that
    // compared only the start would take it for the right one.
    row("10,000 characters", tenThousand(kFixturePassword, u'7'));
    row("Zoë", "Zoë");
    row("名前", "名前");
    row("emoji", "🔑🎰");
    row("1e309", "1e309");
    row("-0", "-0");
    row("99999999999999999999", "99999999999999999999");
    row("12.34567", "12.34567");
}

// Answers one password prompt with `entry` and tells whether the administration window is open
// afterwards. The answer is queued before AdminMenu runs because the prompt takes it during that
// call.
bool opensAdministration(BadInputRig& rig, const QString& entry) {
    // Qt holds deferred deletions back until an event loop runs, and no test here starts one.
    // Sending them by hand clears a window closed earlier before the menu is used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig.dialogs.queue(std::optional<QString>(entry));
    rig.mode->AdminMenu();
    return isOpen(rig.mode->adminWindow());
}

// Returns null when the prompt did not let the fixture password in, so callers check the pointer
// before they use it. The prompt is recorded as a dialog call, which is why they count the calls
// only after this.
AdminWindow* openAdmin(BadInputRig& rig) {
    return opensAdministration(rig, kFixturePassword) ? rig.mode->adminWindow() : nullptr;
}

// Accept with `entry` in the new-password field; the answers are queued by the caller.
void accept(AdminWindow* admin, const QString& entry) {
    paste(admin, "Text1", entry);
    click(admin, "Command1");
}

// The password in memory and in the file is still the fixture's.
void verifyPasswordKept(BadInputRig& rig) {
    // A failing QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test carries on with its next line.
    QVERIFY(verifyAdminPassword(rig.file, kFixturePassword));
    QVERIFY(verifyAdminPassword(rig.reread(), kFixturePassword));
}

}  // namespace

// Each data row builds its own BadInputRig, so no password, attempt count or queued answer carries
// over to the next. Each test also ends by getting through with a valid entry, which shows that
// the bad one left nothing blocked.
class BadInputAdminTest : public QObject {
    Q_OBJECT

private slots:
    void promptEntries_data() {
        // The optional keeps two answers apart: no value is a cancelled prompt, an empty string is
        // a prompt confirmed with nothing in it.
        QTest::addColumn<std::optional<QString>>("entry");
        QTest::addColumn<bool>("refused");  // false: ignored without a word
        QTest::newRow("cancel") << std::optional<QString>() << false;
        QTest::newRow("empty") << std::optional<QString>("") << false;
        addEntryRows([](const char* tag, const QString& text) {
            QTest::newRow(tag) << std::optional<QString>(text) << true;
        });
        const auto refused = [](const char* tag, const QString& text) {
            QTest::newRow(tag) << std::optional<QString>(text) << true;
        };
        refused("leading blank", " Till-Key 7");
        refused("trailing blank", "Till-Key 7 ");
        // Near misses of the master password: trimming the entry, or comparing only its start as
        // in the next row, would take them for the master password itself.
        refused("master password and a line break",
                QString::fromLatin1(kTestMasterPassword) + "\r\n");
        refused("master password and 9,991 more", tenThousand(kTestMasterPassword, u'x'));
        // The refusal message names this password, but the fixture has another one set, so it is
        // refused like any wrong entry.
        refused("the initial password", "brix");
    }
    void promptEntries() {
        QFETCH(std::optional<QString>, entry);
        QFETCH(bool, refused);
        BadInputRig rig;
        const PlayerFile loaded = rig.file;
        rig.dialogs.queue(entry);
        rig.mode->AdminMenu();

        QCOMPARE(rig.dialogs.calls().first().title, QString("System Administration"));
        QVERIFY(!isOpen(rig.mode->adminWindow()));
        if (refused) {
            QCOMPARE(rig.messages(), QStringList({kPrompt, kIncorrect}));
            const auto& calls = rig.dialogs.calls();
            // The beep comes just before the message box: with prompt, beep and message recorded,
            // size is 3 and index 1 is the beep.
            QCOMPARE(calls.at(calls.size() - 2).kind, QString("beep"));
            QCOMPARE(calls.last().title, QString("System Administration"));
            QCOMPARE(calls.last().icon, MessageIcon::Stop);
            // The line breaks on both sides pin the whole line, so a count of 10 would not pass
            // for 1.
            QVERIFY(rig.folder().value("zorbix.conf").contains("\nAdminPassword=1\n"));
        } else {
            QCOMPARE(rig.messages(), QStringList{kPrompt});
        }
        // The attempt count is left out because a refused entry raises it; everything else in the
        // folder must be unchanged.
        QCOMPARE(rig.folderApartFromAttempts(), rig.beforeApartFromAttempts());
        QCOMPARE(rig.file, loaded);
        QVERIFY(rig.dialogs.allAnswersUsed());
        // The menu asks again, and the right password opens administration.
        QVERIFY(opensAdministration(rig, kFixturePassword));
    }

    // A new password, re-entered the same: stored as entered, or refused before the re-entry.
    void newPasswordEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal");  // empty: stored
        addEntryRows([](const char* tag, const QString& text) {
            // Covers only what the shared rows contain: "CR LF" gives false and expects the
            // refusal, "Zoë" gives true and is stored. A shared row with another control character
            // would need this condition extended.
            const bool storable =
                !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r');
            QTest::newRow(tag) << text << (storable ? QString() : kNotStorable);
        });
        QTest::newRow("a lone double quote") << "\"" << kNotStorable;
        QTest::newRow("a line break inside") << "Till\r\nKey" << kNotStorable;
        // Put together from parts because a plain literal would be read as a C string and end at
        // the NUL, leaving just "Till".
        QTest::newRow("a NUL character") << QString("Till") + QChar(0) + "Key" << kNotStorable;
        QTest::newRow("a tab") << "Till\tKey" << kNotStorable;
        QTest::newRow("blanks round it") << "  New Key 9  " << QString();
        QTest::newRow("the initial password") << "brix" << QString();
    }
    void newPasswordEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        BadInputRig rig;
        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);
        // Leaves the prompt that opened the window out of messagesSince, so only what Accept shows
        // is compared.
        const qsizetype shown = rig.dialogs.calls().size();
        // Queued only where asked for: a stray prompt would show among the messages.
        if (refusal.isEmpty()) rig.dialogs.queue(std::optional<QString>(entry));
        accept(admin, entry);
        QCOMPARE(child<QLineEdit>(admin, "Text1")->text(), entry);

        if (!refusal.isEmpty()) {
            QCOMPARE(rig.messagesSince(shown), QStringList{refusal});  // no re-entry asked
            QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
            QVERIFY(isOpen(admin));
            QCOMPARE(rig.folder(), rig.before);
            QCOMPARE(rig.modeApplied, 0);
            verifyPasswordKept(rig);
            // Corrected, the same window stores it.
            entry = QStringLiteral("New Key 9");
            // `entry` now holds the corrected password, so the checks after the branch serve
            // refused and stored rows alike.
            rig.dialogs.queue(std::optional<QString>(entry));
            accept(admin, entry);
        } else {
            QCOMPARE(rig.messagesSince(shown), QStringList{kReentry});
        }
        QVERIFY(!isOpen(admin));
        QCOMPARE(rig.modeApplied, 1);
        const PlayerFile back = rig.reread();
        QCOMPARE(back, rig.file);
        QVERIFY(verifyAdminPassword(back, entry));
        QVERIFY(!verifyAdminPassword(back, kFixturePassword));
        // Read before the openings below, since the refused old password counts an attempt in
        // zorbix.conf and would spoil the comparison.
        const FolderBytes after = rig.folder();
        QCOMPARE(after.value("Slots.ini"), rig.before.value("Slots.ini"));
        QCOMPARE(after.value("zorbix.conf"), rig.before.value("zorbix.conf"));
        // The prompt takes the new password exactly as entered, the old one no longer.
        QVERIFY(!opensAdministration(rig, kFixturePassword));
        QVERIFY(opensAdministration(rig, entry));
    }

    // A re-entry that is not exactly the new password ends Accept with nothing changed.
    void reentryEntries_data() {
        QTest::addColumn<std::optional<QString>>("reentry");
        const auto row = [](const char* tag, const QString& text) {
            QTest::newRow(tag) << std::optional<QString>(text);
        };
        // Unlike at the opening prompt, where cancel is ignored silently, a cancelled re-entry
        // gets the mismatch message.
        QTest::newRow("cancel") << std::optional<QString>();
        row("empty", "");
        addEntryRows(row);
        row("trailing blank", "New Key 9 ");
        row("leading blank", " New Key 9");
        row("trailing LF", "New Key 9\n");
        row("trailing CR LF", "New Key 9\r\n");
        row("other case", "new key 9");
        row("the new password and 9,991 more", tenThousand("New Key 9", u'9'));
        // The re-entry is measured against the new password in the box, so even the password still
        // in force does not match.
        row("the old password", kFixturePassword);
    }
    void reentryEntries() {
        QFETCH(std::optional<QString>, reentry);
        BadInputRig rig;
        // Gives Accept a bank to ask about. The 40 dollars must survive the failed re-entry and go
        // to zero only with the accepted one.
        rig.machine.setBank(Money::dollars(40));
        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);
        // A second pending change: restrictiveMode has to stay 1 while the re-entry fails and
        // become 0 once Accept goes through.
        child<QCheckBox>(admin, "Check1")->setChecked(false);
        const qsizetype shown = rig.dialogs.calls().size();
        rig.dialogs.queue(reentry);
        accept(admin, "New Key 9");

        QCOMPARE(rig.messagesSince(shown), QStringList({kReentry, kMismatch}));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
        QVERIFY(isOpen(admin));
        QCOMPARE(child<QLineEdit>(admin, "Text1")->text(), QString("New Key 9"));
        QVERIFY(!child<QCheckBox>(admin, "Check1")->isChecked());
        QCOMPARE(rig.folder(), rig.before);
        QCOMPARE(rig.modeApplied, 0);
        QCOMPARE(rig.file.restrictiveMode, std::int16_t(1));
        QCOMPARE(rig.machine.bank(), Money::dollars(40));
        verifyPasswordKept(rig);

        // Entered right the second time, Accept goes through: bank question, mode, password.
        rig.dialogs.queue(std::optional<QString>("New Key 9"));
        // Answers the bank question that follows the re-entry. The click below needs no new paste,
        // as the box still holds "New Key 9".
        rig.dialogs.queue(true);
        click(admin, "Command1");
        QVERIFY(!isOpen(admin));
        QCOMPARE(rig.machine.bank(), Money());
        const PlayerFile back = rig.reread();
        QCOMPARE(back, rig.file);
        QCOMPARE(back.restrictiveMode, std::int16_t(0));
        QVERIFY(verifyAdminPassword(back, "New Key 9"));
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BadInputAdminTest)
#include "bad_input_admin_test.moc"
