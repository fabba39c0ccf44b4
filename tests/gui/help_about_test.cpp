// Guards the about and help windows: the help text's sections, its read-only box, and that
// every way of closing either window behaves as its button does.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "product/product.h"
#include "ui/cabinet/blank_window.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_menu.h"
#include "ui/platform/frames.h"
#include "ui/windows/about_box.h"
#include "ui/windows/help_window.h"
#include "ui/windows/manual_window.h"

using namespace zorbix;

// These tests build the windows and the menu bar directly, without a game behind them.
// `m_noPictures` stays an empty folder, so the about box is made without any picture files.
class HelpAboutTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noPictures;

    // The headings in the order the help must have them, compared as whole lines: the spelling,
    // the double blank and the trailing blanks all count. A new section has to be entered at its
    // place, not at the end.
    static QStringList headings() {
        return {"Welcome to Zorbix Slots - PRO  V3.0",
                "DISCRIPTION: ",
                "COMMENTS AND SUGGESTIONS: ",
                "INSTRUCTIONS: ",
                "FILE MENU - NEW GAME",
                "FILE MENU - REFRESH",
                "FILE MENU - RESET JACKPOT",
                "FILE MENU - SAVE GAME",
                "FILE MENU - RECALL GAME",
                "FILE MENU - EXIT",
                "OPTION MENU - ADMINISTRATION",
                "OPTION MENU - SOUNDS",
                "OPTION MENU - WHEELS",
                "OPTION MENU - VIEW STATISTICS",
                "OPTION MENU - VIEW PLAYER INFO",
                "OPTION MENU - STAY ON TOP",
                "OPTION MENU - AUTO-SPIN",
                "OPTION MENU - VOLUME",
                "KEYBOARD",
                "FILE MENU - GAME HISTORY",
                "OPTION MENU - SESSION PANEL",
                "OPTION MENU - REALITY CHECK",
                "OPTION MENU - AUTO-SPIN LIMITS",
                "OPTION MENU - CELEBRATE ONLY REAL WINS",
                "OPTION MENU - REDUCED MOTION",
                "HELP MENU - ODDS AND RETURN"};
    }

private slots:
    // The help is assembled from many texts, each marked for translation: untranslated, it
    // comes out byte for byte as the English of record, blanks and CR LF included.
    void theEnglishHelpIsTheTextOfRecord() {
        // The record is opened without the Text flag, which could turn its CR LF into LF on some
        // platforms and spoil a comparison by bytes.
        QFile record(QFINDTESTDATA("help_text_en.txt"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        // The product's facts stand as markers, so a new version leaves the record as it is.
        const QByteArray expected = record.readAll()
                                        .replace("{title}", product::kTitle)
                                        .replace("{version}", product::kShortVersion)
                                        .replace("{maker}", product::kMaker)
                                        .replace("{address}", product::kMakerAddress)
                                        .replace("{email}", product::kMakerEmail);
        const QByteArray actual = helpText().toUtf8();
        if (actual != expected) {
            // Finds the first byte that differs, so the failure shows 60 bytes from there instead
            // of two whole texts. If one text is merely the start of the other, `at` stops at the
            // end of the shorter one.
            qsizetype at = 0;
            while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
            QFAIL(qPrintable(QStringLiteral("differs from byte %1: \"%2\" instead of \"%3\"")
                                 .arg(at)
                                 .arg(QString::fromUtf8(actual.mid(at, 60)),
                                      QString::fromUtf8(expected.mid(at, 60)))));
        }
    }

    // Help ends with the operator's manual, after the items that were there; the window shows
    // the Markdown file with its pictures, or says where it looked.
    void theManualOpensFromHelp() {
        QMenuBar bar;
        const SlotsMenu menu = buildSlotsMenu(&bar);
        const QList<QAction*> help = bar.findChild<QMenu*>("HelpMenu")->actions();
        QCOMPARE(help.last(), menu.manualMenu);
        // last() alone would also hold with something put between the two, so the manual must also
        // come directly after the odds.
        QCOMPARE(help.indexOf(menu.manualMenu), help.indexOf(menu.oddsMenu) + 1);
        QCOMPARE(menu.manualMenu->text().remove(u'&'), QString("Operator's Manual..."));

        QTemporaryDir assets;
        QVERIFY(QDir(assets.path()).mkpath("manual"));
        // A small real picture, so the Markdown below refers to an image that exists.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(QDir(assets.path()).filePath("manual/shot.png")));
        QFile md(manualPath(assets.path()));
        QVERIFY(md.open(QIODevice::WriteOnly));
        md.write("# Operator's manual\n\nSet **up** the machine.\n\n![A shot](shot.png)\n");
        // Closing writes out what is still buffered. The window reads the file by its path and
        // might otherwise find it empty.
        md.close();
        ManualWindow shown(manualPath(assets.path()));
        QVERIFY(shown.shownText().contains("Operator's manual"));
        QVERIFY(shown.shownText().contains("Set up the machine."));  // Markdown, not its marks
        QVERIFY(!shown.shownText().contains("**"));

        // The folder "nowhere" is never created. The window must still open, say that the manual
        // is not installed and name the file it looked for.
        ManualWindow missing(manualPath(QDir(assets.path()).filePath("nowhere")));
        QVERIFY(missing.shownText().contains("not installed"));
        QVERIFY(missing.shownText().contains("MANUAL.md"));
    }

    void helpTextHasItsSectionsInOrder() {
        const QStringList lines = helpText().split("\r\n");
        int from = 0;
        for (const QString& heading : headings()) {
            // The search goes on from the line after the last heading found. A heading that is
            // missing, or stands only further up, gives -1 and fails the check below.
            const int at = lines.indexOf(heading, from);
            QVERIFY2(at >= from, qPrintable("missing or out of order: " + heading));
            QVERIFY2(at == 0 || (at + 1 < lines.size() && !lines[at + 1].isEmpty()),
                     qPrintable("no paragraph after: " + heading));
            from = at + 1;
        }
    }

    // The sections of the items added to the menus are headed by each item's caption as the
    // menu shows it, and the reality-check section names every interval the menu offers.
    void helpNamesTheAddedItemsAsTheMenuShowsThem() {
        QMenuBar bar;
        const SlotsMenu menu = buildSlotsMenu(&bar);
        const QStringList lines = helpText().split("\r\n");
        // The menu each item belongs to is written out here because it is part of the heading.
        // Items are taken from the SlotsMenu members or looked up by object name, and the loop
        // checks each for null before using it.
        const struct {
            const char* menu;
            QAction* item;
        } items[] = {
            {"FILE", menu.gameHistoryMenu},
            {"OPTION", bar.findChild<QAction*>("VolumeMenu")},
            {"OPTION", menu.sessionPanelMenu},
            {"OPTION", bar.findChild<QAction*>("RealityCheckMenu")},
            {"OPTION", menu.autoSpinLimitsMenu},
            {"OPTION", menu.realWinsMenu},
            {"OPTION", menu.reducedMotionMenu},
            {"HELP", menu.oddsMenu},
        };
        for (const auto& i : items) {
            QVERIFY(i.item);
            QString caption = i.item->text().remove(u'&');  // the mnemonic only underlines
            if (caption.endsWith("...")) caption.chop(3);
            // The caption Volume in the option menu, for example, must be headed "OPTION MENU -
            // VOLUME". Renaming a menu item therefore means renaming its section in the help as
            // well.
            const QString heading = QString(i.menu) + " MENU - " + caption.toUpper();
            QVERIFY2(lines.contains(heading), qPrintable("no section headed " + heading));
        }
        // The intervals are taken from the menu itself, so one added there fails here until the
        // help names it.
        for (QAction* every : menu.realityCheckMenu)
            QVERIFY2(helpText().contains(every->text().remove(u'&')), qPrintable(every->text()));
        // The quiet win's example is what the message line says of $1.00 won at $8.
        QVERIFY(helpText().contains("\"Won $1.00, net ($7.00)\" for $1.00 won at $8"));
    }

    // Both directions are checked, since a lone LF and a lone CR are different mistakes. The other
    // tests rely on this when they split the text at CR LF.
    void helpTextBreaksLinesWithCrLf() {
        const QString& text = helpText();
        // The loop below would pass an empty text without checking anything.
        QVERIFY(!text.isEmpty());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') QVERIFY2(i > 0 && text[i - 1] == '\r', "bare LF");
            if (text[i] == '\r') QVERIFY2(i + 1 < text.size() && text[i + 1] == '\n', "bare CR");
        }
    }

    // The facts are written out as the player reads them, so changing one of these rules in the
    // game means changing the help and this table too.
    void helpTextStatesTheJackpotFacts_data() {
        QTest::addColumn<QString>("fact");
        QTest::newRow("all nine windows") << "all 9 windows";
        QTest::newRow("eligible bets") << "$8, $16 or $24";
        QTest::newRow("growth at $1") << "$0.10";
        // The growth at the higher bets goes by $8 steps: $0.17 at $8, twice that or $0.34 at $16,
        // and three times or $0.51 at $24. The $0.10 at $1 is outside that pattern.
        QTest::newRow("growth at $8") << "$0.17";
        QTest::newRow("growth at $16") << "$0.34";
        QTest::newRow("growth at $24") << "$0.51";
        // The help writes the amount without a comma, unlike the jackpot display with its
        // "$4,000.00".
        QTest::newRow("floor") << "$4000";
        QTest::newRow("operator's manual") << "operator's manual (Help menu, Operator's Manual)";
    }
    void helpTextStatesTheJackpotFacts() {
        QFETCH(QString, fact);
        QVERIFY(helpText().contains(fact));
    }

    void helpTextNamesTheKeys_data() {
        QTest::addColumn<QString>("fact");
        QTest::newRow("space bar") << "The Space bar pulls the lever";
        QTest::newRow("held key") << "Holding it down pulls once";
        QTest::newRow("$1 to $8") << "Keys 1 to 8 choose the bets $1 to $8";
        QTest::newRow("$16") << "key 9 chooses $16";
        QTest::newRow("$24") << "key 0 chooses $24";
        QTest::newRow("Buy and Cash-In") << "key B is the Buy button and key C the Cash-In";
        QTest::newRow("volume steps") << "from 100% down to 25%";
    }
    void helpTextNamesTheKeys() {
        QFETCH(QString, fact);
        // On failure the last 600 characters of the help are printed along with the missing fact.
        QVERIFY2(helpText().contains(fact), qPrintable(helpText().right(600)));
    }

    void helpWindowShowsTheTextReadOnly() {
        // The window is made with new because it destroys itself when closed. The QPointer turns
        // null if that happens, and the delete at the end then does nothing.
        auto* help = new HelpWindow;
        QPointer<HelpWindow> guard(help);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), QString("Zorbix Slots - Help"));
        QVERIFY(help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        auto* text = help->findChild<QPlainTextEdit*>("Text1");
        QVERIFY(text);
        QCOMPARE(text->palette().color(QPalette::Text), QColor(0, 192, 0));
        QCOMPARE(text->palette().color(QPalette::Base), QColor(0, 0, 0));
        // The text box gives its lines back separated by a plain LF while the help uses CR LF, so
        // the two are compared line by line.
        const QStringList lines = text->toPlainText().split('\n');
        QCOMPARE(lines, helpText().split("\r\n"));
        QVERIFY(text->verticalScrollBar()->maximum() > 0);  // long enough to scroll

        const QString before = text->toPlainText();
        text->setFocus();
        // Letters, both deleting keys and Return are tried with the focus in the box, so a change
        // by any of them would show in the comparison.
        QTest::keyClicks(text, "typed");
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(text->toPlainText(), before);

        QCOMPARE(FrameRegistry::of(help)->count(), 1);  // the sunken frame round Text1
        delete guard;
    }

    void helpClosesByCancelAndByWindowManager_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Cancel") << true;
        QTest::newRow("window manager") << false;
    }
    void helpClosesByCancelAndByWindowManager() {
        QFETCH(bool, byButton);
        // The QPointer is the only handle on the window: it becomes null when the window is
        // destroyed, which is what the last line waits for.
        QPointer<HelpWindow> help = new HelpWindow;
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        if (byButton) {
            QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        } else {
            help->close();
        }
        // The destruction may only come with the event loop, so it is waited for instead of
        // checked at once.
        QTRY_VERIFY(help.isNull());  // destroyed when closed
    }

    void aboutAlwaysLeavesTheMainWindowShown_data() {
        QTest::addColumn<int>("how");  // 0 OK, 1 window manager, 2 Escape
        QTest::newRow("OK") << 0;
        QTest::newRow("window manager") << 1;
        QTest::newRow("Escape") << 2;
    }
    void aboutAlwaysLeavesTheMainWindowShown() {
        QFETCH(int, how);
        // The test never shows this window itself. If it is visible at the end, the closing about
        // box must have shown it.
        QWidget main;
        QPointer<AboutBox> about = new AboutBox(Pictures(m_noPictures.path(), 1.0), &main);
        QCOMPARE(about->windowTitle(), QString(" "));
        QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The picture label has to exist even though the folder holds no pictures.
        QVERIFY(about->findChild<QLabel*>("Image1"));
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Still hidden while the box is open, so the check at the end can only pass through what
        // closing does.
        QVERIFY(!main.isVisible());
        // Exactly one of the three applies in each row. The button, the window manager and Escape
        // have to end the same way: the box destroyed and the main window shown.
        if (how == 0) QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        if (how == 1) about->close();
        if (how == 2) QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(about.isNull());
        QVERIFY(main.isVisible());
    }

    // The cover is never shown here, so these properties must already be set when it is
    // constructed.
    void coverWindowIsBlackAndMaximised() {
        BlankWindow blank;
        QCOMPARE(blank.objectName(), QString("blank"));
        QVERIFY(blank.windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(blank.palette().color(QPalette::Window), QColor(0, 0, 0));
        QVERIFY(blank.windowTitle().isEmpty());
    }
};

// Provides the QApplication that all these widgets need and runs the slots one after another on a
// single HelpAboutTest object, which is why they can share `m_noPictures`.
QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
