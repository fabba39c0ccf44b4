// Guards the game's language: which one a start takes (the player's choice, then the desktop's
// languages, English where there is no translation), the choice in Options > Language...
// remembered in zorbix.conf for the next start, and a translation that really replaces the
// English texts of a window while English loads nothing.

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include "file_bytes.h"
#include "game_rig.h"
#include "ui/platform/translations.h"
#include "ui/windows/language_dialog.h"

using namespace zorbix;
using namespace zorbix::test;

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void theLanguageFollowsTheChoiceThenTheDesktop_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("expected");
        const QStringList none;
        QTest::newRow("desktop de") << "" << QStringList{"de-DE"} << "de";
        QTest::newRow("desktop underscore") << "" << QStringList{"fr_CA", "en"} << "fr";
        QTest::newRow("no translation") << "" << QStringList{"it-IT", "es"} << "es";
        QTest::newRow("nothing known") << "" << QStringList{"it", "pt-BR"} << "en";
        QTest::newRow("no desktop") << "" << none << "en";
        // An English desktop that lists another language after English stays English.
        QTest::newRow("english first") << "" << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("country file") << "" << QStringList{"de-AT"} << "de_AT";
        QTest::newRow("choice wins") << "es" << QStringList{"de-DE"} << "es";
        QTest::newRow("english choice") << "en" << QStringList{"de-DE"} << "en";
        QTest::newRow("choice unknown") << "it" << QStringList{"fr-FR"} << "fr";
        QTest::newRow("choice country") << "fr_BE" << QStringList{"de"} << "fr";
    }
    void theLanguageFollowsTheChoiceThenTheDesktop() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, desktop);
        QFETCH(QString, expected);
        QCOMPARE(pickLanguage(chosen, desktop, {"en", "de", "de_AT", "fr", "es"}), expected);
    }

    void theAvailableLanguagesAreTheFilesThere() {
        QTemporaryDir dir;
        for (const char* name : {"zorbix_de.qm", "zorbix_fr.qm", "qtbase_es.qm", "zorbix_es.ts"})
            QVERIFY(writeBytes(dir.filePath(name), "x"));
        QStringList codes = availableLanguages(dir.path());
        codes.sort();
        QCOMPARE(codes, (QStringList{"de", "en", "fr"}));
        QCOMPARE(availableLanguages(dir.filePath("missing")), QStringList{"en"});
    }

    void theChoiceIsStoredForTheNextStart() {
        QTemporaryDir data;
        {
            GameRig rig(data.path());
            QVERIFY(rig.start());
            QCOMPARE(storedLanguage(QDir(data.path())), QString());
            rig.trigger("LanguageMenu");
            auto* dialog = rig.window.findChild<LanguageDialog*>("LanguageDialog");
            QVERIFY(dialog && dialog->isVisible());
            // The desktop's language is the choice until the player makes one.
            QVERIFY(dialog->findChild<QRadioButton*>("LanguageDesktop")->isChecked());
            QVERIFY(dialog->findChild<QLabel*>("LanguageNote")->text().contains("next start"));
            dialog->findChild<QRadioButton*>("Language_fr")->click();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(storedLanguage(QDir(data.path())), QString("fr"));
            QCOMPARE(QSettings(rig.file("zorbix.conf"), QSettings::IniFormat)
                         .value("Language/Language")
                         .toString(),
                     QString("fr"));
            QVERIFY(rig.dialogs.calls().isEmpty());
        }
        GameRig rig(data.path());
        QVERIFY(rig.start());
        rig.trigger("LanguageMenu");
        auto* dialog = rig.window.findChild<LanguageDialog*>("LanguageDialog");
        QVERIFY(dialog->findChild<QRadioButton*>("Language_fr")->isChecked());
        // Back to the desktop's.
        dialog->findChild<QRadioButton*>("LanguageDesktop")->click();
        dialog->accept();
        QCOMPARE(storedLanguage(QDir(data.path())), QString());
    }

    void anUnreadableFileIsReportedAndLeftAlone() {
        GameRig rig;
        QVERIFY(rig.start());
        QFile::remove(rig.file("zorbix.conf"));
        QVERIFY(QDir(rig.dataPath).mkdir("zorbix.conf"));
        rig.dialogs.queue(MessageAnswer::Ok);
        rig.trigger("LanguageMenu");
        auto* dialog = rig.window.findChild<LanguageDialog*>("LanguageDialog");
        dialog->findChild<QRadioButton*>("Language_de")->click();
        dialog->accept();
        QCOMPARE(rig.dialogs.calls().size(), 2);
        QVERIFY(rig.dialogs.calls()[1].text.contains("zorbix.conf"));
        QVERIFY(QFileInfo(rig.file("zorbix.conf")).isDir());
        QCOMPARE(storedLanguage(QDir(rig.dataPath)), QString());
    }

    // A hand-edited value that is no language code is taken as none, so it can never reach a
    // file name outside the translations folder.
    void aStoredValueThatIsNoCodeReadsAsNone_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code") << QByteArray("de") << "de";
        QTest::newRow("country") << QByteArray("\"pt_BR\"") << "pt_BR";
        QTest::newRow("path") << QByteArray("../../etc/x") << "";
        QTest::newRow("blank") << QByteArray("") << "";
        QTest::newRow("words") << QByteArray("German please") << "";
    }
    void aStoredValueThatIsNoCodeReadsAsNone() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        QTemporaryDir data;
        QVERIFY(writeBytes(
            data.filePath("zorbix.conf"),
            "[Administration]\nMasterPasswordHash=\n[Language]\nLanguage=" + value + "\n"));
        QCOMPARE(storedLanguage(QDir(data.path())), expected);
        GameConfig config;
        QVERIFY(loadGameConfig(QDir(data.path()), config).ok());
        QCOMPARE(config.language, expected);
    }
    // Every language the game lists has its translation in the build, so the dialog never
    // offers one that would come up in English.
    void everyListedLanguageIsBuilt() {
        const QStringList built = availableLanguages(QStringLiteral(ZORBIX_QM_DIR));
        for (const GameLanguage& language : gameLanguages())
            QVERIFY2(built.contains(language.code), qPrintable(language.code));
    }

    // German replaces the menu's English and Qt's own buttons; English loads nothing at all.
    void aTranslationReachesTheWindowsAndEnglishLoadsNothing() {
        const QString dir = QStringLiteral(ZORBIX_QM_DIR);
        QVERIFY(!installTranslations(*QCoreApplication::instance(), "en", dir));
        QVERIFY(installTranslations(*QCoreApplication::instance(), "de", dir));
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>();
        {
            GameRig rig;
            QVERIFY(rig.start());
            QCOMPARE(rig.window.findChild<QAction*>("LanguageMenu")->text().remove('&'),
                     QString("Sprache..."));
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove('&'),
                     QString("Abbrechen"));
        }
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
