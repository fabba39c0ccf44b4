// Guards that every text has the room it needs in every language: each window, dialog and
// message the game opens is opened in English, German, French, Spanish and the pseudo-language
// (every text 40% longer), and each visible label's, button's and group title's text is
// measured with its font against the room its widget gives it. A text wider or taller than
// its room is cut off; a word wider than a wrapping label breaks in the middle. The failure
// names the language, the window, the widget and both sizes. ctest runs it at 100% and 125%.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTranslator>

#include "game_rig.h"
#include "player_rig.h"
#include "ui/platform/text_room.h"
#include "ui/platform/translations.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/buy_window.h"
#include "ui/player_windows/cash_in_window.h"
#include "ui/player_windows/player_info_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// `code`'s translations from the build, as the game loads them, for as long as it lives.
class Language {
public:
    explicit Language(const QString& code)
        : m_game(installTranslations(*QCoreApplication::instance(), code,
                                     QStringLiteral(ZORBIX_QM_DIR))) {}
    ~Language() { removeTranslations(*QCoreApplication::instance()); }
    bool loadedGame() const { return m_game; }

private:
    bool m_game;
};

QString describe(const QWidget* w) {
    QString path;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString name = p->objectName().isEmpty()
                                 ? QString::fromLatin1(p->metaObject()->className())
                                 : p->objectName();
        path = path.isEmpty() ? name : name + u'/' + path;
        if (p->isWindow()) break;
    }
    return path;
}

QString tooSmall(const QWidget* w, const QString& text, QSize needs, QSize has) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(describe(w), text.left(60))
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

bool fits(QSize needs, QSize has) {
    return needs.width() <= has.width() && needs.height() <= has.height();
}

QString shortBy(const QWidget* w, const QString& text, QSize lack) {
    return QStringLiteral("%1 \"%2\": %3x%4 short")
        .arg(describe(w), text.left(60))
        .arg(lack.width())
        .arg(lack.height());
}

void checkLabel(const QLabel* label, QStringList& faults) {
    if (const QSize lack = textShortfall(label); !lack.isNull())
        faults << shortBy(label, label->text(), lack);
}

void checkButton(const QAbstractButton* button, QStringList& faults) {
    if (const QSize lack = textShortfall(button); !lack.isNull())
        faults << shortBy(button, button->text(), lack);
}

void checkGroupTitle(const QGroupBox* box, QStringList& faults) {
    if (box->title().isEmpty()) return;
    const QSize needs = box->fontMetrics().size(Qt::TextShowMnemonic, box->title());
    const QSize has(box->width() - 2 * box->fontMetrics().horizontalAdvance(u' '), box->height());
    if (!fits(needs, has)) faults << tooSmall(box, box->title(), needs, has);
}

void checkTabs(const QTabBar* bar, QStringList& faults) {
    for (int i = 0; i < bar->count(); ++i) {
        const QSize needs = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i));
        const QSize has = bar->tabRect(i).size();
        if (!fits(needs, has)) faults << tooSmall(bar, bar->tabText(i), needs, has);
    }
}

// Every visible text of `window` against its room; `measured` counts the widgets looked at.
QStringList faultsOf(QWidget* window, int* measured = nullptr) {
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        if (measured && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            ++*measured;
        if (auto* label = qobject_cast<QLabel*>(w)) checkLabel(label, faults);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) checkButton(button, faults);
        if (auto* box = qobject_cast<QGroupBox*>(w)) checkGroupTitle(box, faults);
        if (auto* tabs = qobject_cast<QTabBar*>(w)) checkTabs(tabs, faults);
    }
    return faults;
}

// The faults of every window open now, each once; a step that shows no window with a text
// is a fault of its own, so a window that failed to open never passes unmeasured.
void checkOpenWindows(const QString& language, const QString& step, QStringList& faults) {
    QCoreApplication::processEvents();
    int measured = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (const QString& f : faultsOf(top, &measured)) {
            const QString line = QStringLiteral("[%1, %2] %3").arg(language, step, f);
            if (!faults.contains(line)) faults << line;
        }
    }
    if (measured == 0) faults << QStringLiteral("[%1, %2] no text on show").arg(language, step);
}

void closeOpenWindows(QWidget* keep) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != keep) top->close();
    QCoreApplication::processEvents();
}

}  // namespace

class FitTest : public QObject {
    Q_OBJECT
private slots:
    // The measure itself: a text cut at the side or the bottom, or a word broken in two, is
    // named; a text with its room is not.
    void theCheckSeesACutText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("fault");
        QTest::newRow("fits") << "Bank" << false << QSize(200, 40) << "";
        QTest::newRow("too wide") << "Kontostand der Sitzung" << false << QSize(40, 40)
                                  << "x0 short";
        QTest::newRow("too low") << "Bank" << false << QSize(200, 4) << "0x";
        QTest::newRow("wraps fine") << "one two three four" << true << QSize(60, 200) << "";
        QTest::newRow("wraps too low") << "one two three four" << true << QSize(60, 20) << "0x";
        QTest::newRow("word cut") << "Auszahlungsquote" << true << QSize(40, 200) << "x0 short";
    }
    void theCheckSeesACutText() {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(QSize, size);
        QFETCH(QString, fault);
        QWidget window;
        auto* label = new QLabel(text, &window);
        label->setObjectName("Sample");
        label->setWordWrap(wrap);
        label->setGeometry(QRect(QPoint(0, 0), size));
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        button->setGeometry(0, 0, 200, 40);
        const QStringList faults = faultsOf(&window);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        } else {
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults[0].startsWith("QWidget/Sample \"") && faults[0].contains(fault),
                     qPrintable(faults[0]));
        }
        // A button whose caption has no room.
        button->setText(QStringLiteral("Abbrechen und schließen"));
        button->setFixedWidth(30);
        QVERIFY(faultsOf(&window).join(u'\n').contains("QPushButton \"Abbrechen"));
    }

    void everyTextHasItsRoom_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "de", "fr", "es", "en_XA"}) QTest::newRow(code) << code;
    }

    void everyTextHasItsRoom() {
        QFETCH(QString, language);
        const Language loaded(language);
        QVERIFY(language == QLatin1String(kEnglish) || loaded.loadedGame());
        QStringList faults;

        {
            GameRig rig;
            rig.window.show();
            QVERIFY(rig.start());
            checkOpenWindows(language, "machine", faults);
            for (const char* item :
                 {"AboutMenu", "ContentsMenu", "StatsMenu", "OddsMenu", "GameHistoryMenu",
                  "ManualMenu", "AutoSpinLimitsMenu", "LanguageMenu", "SessionPanelMenu"}) {
                rig.trigger(item);
                checkOpenWindows(language, item, faults);
                closeOpenWindows(&rig.window);
                if (rig.checked("SessionPanelMenu")) rig.trigger("SessionPanelMenu");
            }
        }
        {
            PlayerRig rig;
            rig.window.show();
            checkOpenWindows(language, "player mode", faults);
            rig.dialogs.queue(std::optional<QString>(kFixturePassword));
            rig.mode->AdminMenu();
            QVERIFY(rig.mode->adminWindow());
            checkOpenWindows(language, "administration", faults);
            click(rig.mode->adminWindow(), "Add");
            checkOpenWindows(language, "new player", faults);
            closeOpenWindows(&rig.window);

            rig.mode->panelReleased(1);
            QVERIFY(rig.mode->buyWindow());
            checkOpenWindows(language, "buy", faults);
            type(rig.mode->buyWindow(), "Text1", "AB3X9QZ");
            type(rig.mode->buyWindow(), "Text2", "20");
            click(rig.mode->buyWindow(), "Command1");
            rig.mode->PlayerInfoMenu();
            QVERIFY(rig.mode->playerInfoWindow());
            checkOpenWindows(language, "player info", faults);
            closeOpenWindows(&rig.window);
            rig.mode->panelReleased(2);
            QVERIFY(rig.mode->cashInWindow());
            checkOpenWindows(language, "cash-in", faults);
            closeOpenWindows(&rig.window);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
