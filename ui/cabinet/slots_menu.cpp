/*
 * Fills the menu bar and returns the actions in a SlotsMenu, connecting no handler itself. Small
 * helpers create, name and attach single entries, submenus and numbered arrays; one builder for
 * each top-level menu calls them in the order the entries appear on screen. Shortcuts and
 * mnemonics come after the builders, since they work on finished items. The spacer and the clock
 * action are made last, outside the menus.
 */
#include "ui/cabinet/slots_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/cabinet/menu_captions.h"
#include "ui/widgets/mnemonics.h"

namespace zorbix {

namespace {

namespace C = menu_captions;

// The menus' captions, one translator context for the whole menu tree.
struct Menu {
    // Makes Menu::tr look captions up under "SlotsMenu". The QT_TRANSLATE_NOOP marks below spell
    // the same context; if the two differ, those captions stay untranslated.
    Q_DECLARE_TR_FUNCTIONS(SlotsMenu)
};

// The menu owns the action it creates, so the pointers kept in SlotsMenu are borrowed and end with
// the menu.
QAction* item(QMenu* menu, const QString& name, const QString& caption, bool checkable = false) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

// The mark is set before the action is handed out, so no handler can be connected yet and none
// runs for this initial state.
QAction* checkedItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = item(menu, name, caption, true);
    a->setChecked(true);
    return a;
}

// The new menu is owned by its parent and is attached according to the parent's type: as a nested
// entry in a QMenu, as a top-level one in a QMenuBar. Under any other widget it would exist
// without appearing anywhere.
QMenu* submenu(QWidget* parent, const QString& name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(name);
    // The entry seen in the parent is a separate QAction, so it needs the name as well as the
    // menu.
    m->menuAction()->setObjectName(name);
    if (auto* owner = qobject_cast<QMenu*>(parent)) {
        owner->addMenu(m);
    } else if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        bar->addMenu(m);
    }
    return m;
}

// An array of checkable items named "Base(1)".."Base(n)", one per caption.
template <std::size_t N>
std::array<QAction*, N> itemArray(QMenu* menu, const QString& base,
                                  const char* const (&captions)[N]) {
    // N comes from the caption list and must equal the size of the member assigned to, so adding a
    // caption without changing that size fails to compile. Names count from 1: index 2 of
    // "WinningSounds" becomes "WinningSounds(3)". The captions arrive merely marked for
    // translation and are translated in the loop.
    std::array<QAction*, N> items{};
    for (std::size_t i = 0; i < N; ++i)
        items[i] =
            item(menu, QStringLiteral("%1(%2)").arg(base).arg(i + 1), Menu::tr(captions[i]), true);
    return items;
}

void buildFileMenu(QMenuBar* bar, SlotsMenu& m) {
    // The top-level menus open with Alt and their first letter; "&" only underlines it.
    QMenu* file = submenu(bar, "FileMenu", Menu::tr("&File"));
    m.newMenu = item(file, "NewMenu", Menu::tr("New Game"));
    file->addSeparator();
    m.clearMenu = item(file, "ClearMenu", Menu::tr("Refresh"));
    file->addSeparator();
    m.resetJackpotMenu = item(file, "ResetJackpotMenu", Menu::tr("Reset Jackpot"));
    file->addSeparator();
    m.saveMenu = item(file, "SaveMenu", Menu::tr("Save Game"));
    file->addSeparator();
    m.loadMenu = item(file, "LoadMenu", Menu::tr("Recall Game"));
    // Added after the items the game always had, and above Exit, which ends File on every
    // desktop.
    file->addSeparator();
    // The wording of this caption is kept in menu_captions, not here, like that of the other
    // C::caption items.
    m.gameHistoryMenu = item(file, "GameHistoryMenu", C::caption(C::kGameHistory));
    file->addSeparator();
    m.exitMenu = item(file, "ExitMenu", Menu::tr("Exit"));
}

// Called partway through the Options builder, because the place of the call decides where Sounds
// stands in that menu. All On and All Off are plain commands without a mark; the three single
// switches start checked.
void buildSoundMenu(QMenu* options, SlotsMenu& m) {
    QMenu* sounds = submenu(options, "SoundMenu", Menu::tr("Sounds"));
    //: Two blanks set the note in brackets apart from the caption.
    m.soundsOnMenu = item(sounds, "SoundsOnMenu", Menu::tr("All On  (Default)"));
    //: Two blanks set the note in brackets apart from the caption.
    m.soundsOffMenu = item(sounds, "SoundsOffMenu", Menu::tr("All Off  (Mute)"));
    sounds->addSeparator();
    m.jackpotSoundMenu = checkedItem(sounds, "JackpotSoundMenu", Menu::tr("Jackpot"));
    sounds->addSeparator();
    m.slotLeverMenu = checkedItem(sounds, "SlotLeverMenu", Menu::tr("Slot Lever"));
    sounds->addSeparator();
    m.whlStopMenu = checkedItem(sounds, "WhlStopMenu", Menu::tr("Wheel Stop"));
    sounds->addSeparator();
    // These items are checkable but share no QActionGroup, so checking one leaves the marks of the
    // others alone. The same holds for the losing sounds and the wheels.
    m.winningSounds = itemArray(
        submenu(sounds, "WinSoundMenu", Menu::tr("Winning Sounds")), "WinningSounds",
        {QT_TRANSLATE_NOOP("SlotsMenu", "Coins"), QT_TRANSLATE_NOOP("SlotsMenu", "Alarm"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Air Raid"), QT_TRANSLATE_NOOP("SlotsMenu", "Cannon"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Laser"), QT_TRANSLATE_NOOP("SlotsMenu", "Pigs"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Randomize")});
    sounds->addSeparator();
    m.losingSounds = itemArray(
        submenu(sounds, "LSoundsMenu", Menu::tr("Losing Sounds")), "LosingSounds",
        {QT_TRANSLATE_NOOP("SlotsMenu", "Loser"), QT_TRANSLATE_NOOP("SlotsMenu", "Bong"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Fog Horn"), QT_TRANSLATE_NOOP("SlotsMenu", "Buzzer"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Cry"), QT_TRANSLATE_NOOP("SlotsMenu", "Audience Laugh"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Male Laugh"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Randomize")});
}

void buildOptionsMenu(QMenuBar* bar, SlotsMenu& m) {
    QMenu* options = submenu(bar, "OptionsMenu", Menu::tr("&Options"));
    m.adminMenu = item(options, "AdminMenu", Menu::tr("Administration"));
    options->addSeparator();
    // A hidden separator still counts in options->actions(), so positions in that list differ from
    // what is seen.
    options->addSeparator()->setVisible(false);
    buildSoundMenu(options, m);
    // Thirteen captions, so kRandomizeDesign, the size of the member, is 13 too, and Randomize
    // sits at index 12 as "WheelChangeMenu(13)".
    m.wheelChangeMenu = itemArray(
        submenu(options, "WheelsMenu", Menu::tr("Wheels")), "WheelChangeMenu",
        {QT_TRANSLATE_NOOP("SlotsMenu", "Zorbix"), QT_TRANSLATE_NOOP("SlotsMenu", "Country Images"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Traffic Signs"), QT_TRANSLATE_NOOP("SlotsMenu", "Cards"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Computer Parts"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Critters"), QT_TRANSLATE_NOOP("SlotsMenu", "Money Wheels"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Goodtimes"), QT_TRANSLATE_NOOP("SlotsMenu", "Danger Zone"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Facials"), QT_TRANSLATE_NOOP("SlotsMenu", "Tool Time"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Country Flags"),
         QT_TRANSLATE_NOOP("SlotsMenu", "Randomize")});
    options->addSeparator();
    m.statsMenu = item(options, "StatsMenu", Menu::tr("View Statistics"));
    m.playerInfoMenu = item(options, "PlayerInfoMenu", Menu::tr("View Player Info"));
    m.playerInfoMenu->setEnabled(false);
    options->addSeparator();
    m.onTopMenu = item(options, "OnTopMenu", Menu::tr("Stay On Top"), true);
    options->addSeparator();
    m.autoSpinMenu = item(options, "AutoSpinMenu", C::caption(C::kAutoSpin), true);
    options->addSeparator()->setVisible(false);
    m.saveJackpotMenu =
        checkedItem(options, "SaveJackpotMenu", Menu::tr("Save Jackpot Upon Exiting"));
    // Hiding the item does not clear its mark: isChecked() still returns true.
    m.saveJackpotMenu->setVisible(false);
    options->addSeparator();
    QMenu* volume = submenu(options, "VolumeMenu", C::caption(C::kVolume));
    // A QActionGroup is exclusive by default, so checking one step unchecks the last. No step is
    // checked here, so the group starts without a mark until something sets one.
    auto* steps = new QActionGroup(volume);
    for (std::size_t i = 0; i < kVolumeSteps.size(); ++i) {
        m.volumeSteps[i] = item(volume, QStringLiteral("VolumeSteps(%1)").arg(i + 1),
                                //: A volume step: 100%, 75%...
                                Menu::tr("%1%").arg(kVolumeSteps[i]), true);
        steps->addAction(m.volumeSteps[i]);
    }
    options->addSeparator();
    m.sessionPanelMenu = item(options, "SessionPanelMenu", C::caption(C::kSessionPanel), true);
    QMenu* checks = submenu(options, "RealityCheckMenu", C::caption(C::kRealityCheck));
    auto* oneAtATime = new QActionGroup(checks);
    for (std::size_t i = 0; i < kRealityCheckIntervals.size(); ++i) {
        QAction* a = item(checks, QStringLiteral("RealityCheckMenu(%1)").arg(i + 1),
                          C::realityCheck(kRealityCheckIntervals[i]), true);
        oneAtATime->addAction(a);
        m.realityCheckMenu[i] = a;
    }
    // A new group has nothing checked, so the first choice is marked by hand. After that a click
    // on the checked item leaves it checked, and exactly one stays marked.
    m.realityCheckMenu[0]->setChecked(true);
    m.autoSpinLimitsMenu = item(options, "AutoSpinLimitsMenu", C::caption(C::kAutoSpinLimits));
    m.realWinsMenu = item(options, "RealWinsMenu", C::caption(C::kRealWins), true);
    m.reducedMotionMenu = item(options, "ReducedMotionMenu", C::caption(C::kReducedMotion), true);
    QMenu* zoom = submenu(options, "ZoomMenu", Menu::tr("Zoom"));
    auto* oneZoom = new QActionGroup(zoom);
    for (std::size_t i = 0; i < kZoomChoices.size(); ++i) {
        const int percent = kZoomChoices[i];
        QString caption = Menu::tr("Fit to Screen");
        // kZoomToFit is a marker among the percentages, not a size to print: 150 gives "150%",
        // while the marker keeps the caption set above.
        if (percent != kZoomToFit)
            //: %1 is the cabinet's size in percent.
            caption = Menu::tr("%1%").arg(percent);
        m.zoomMenu[i] = item(zoom, QStringLiteral("ZoomMenu(%1)").arg(i + 1), caption, true);
        oneZoom->addAction(m.zoomMenu[i]);
    }
    m.zoomMenu[0]->setChecked(true);
    // Relies on Fit to Screen being the last entry of kZoomChoices; a choice added behind it would
    // be disabled in its place.
    m.zoomMenu.back()->setEnabled(false);  // the window opens at its own size, not maximised
    options->addSeparator();
    m.languageMenu = item(options, "LanguageMenu", C::caption(C::kLanguage));
}

void buildHelpMenu(QMenuBar* bar, SlotsMenu& m) {
    QMenu* help = submenu(bar, "HelpMenu", Menu::tr("&Help", "menu"));
    m.aboutMenu = item(help, "AboutMenu", Menu::tr("&About"));
    help->addSeparator();
    // The second argument tells this "&Help" from the menu's own title, so a translation can give
    // the two different words or access letters.
    m.contentsMenu = item(help, "ContentsMenu", Menu::tr("&Help", "item"));
    help->addSeparator();
    m.oddsMenu = item(help, "OddsMenu", C::caption(C::kOdds));
    m.manualMenu = item(help, "ManualMenu", C::caption(C::kManual));
}

// The desktop's usual keys, on the items themselves so the menus show them and a disabled item
// (Exit in player mode) takes its key with it. No money command gets one.
void giveStandardShortcuts(SlotsMenu& m) {
    m.exitMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m.contentsMenu->setShortcut(QKeySequence(Qt::Key_F1));
}

}  // namespace

// The bar must not be null. The bar and its menus own everything the result points to, so the
// struct can be copied freely but must not be used after the bar is gone. Each call adds a full
// new set of menus, so a bar is passed once.
SlotsMenu buildSlotsMenu(QMenuBar* bar) {
    SlotsMenu m;
    buildFileMenu(bar, m);
    buildOptionsMenu(bar, m);
    buildHelpMenu(bar, m);
    giveStandardShortcuts(m);
    // Runs once the menus hold their items and before the spacer joins the bar. An entry without a
    // menu is skipped.
    for (QAction* top : bar->actions())
        if (top->menu()) addMnemonics(top->menu());
    m.spacer = bar->addAction(QString(13, QChar(' ')));
    m.spacer->setObjectName("A");
    // Thirteen blanks of empty bar: screen readers skip a hidden item, and the bar looks the
    // same, the clock standing at its right-hand end either way.
    m.spacer->setVisible(false);
    // The bar is only the parent here and owns the action; without an addAction call it does not
    // show it. The text is a placeholder until the window writes the time into it.
    m.localTime = new QAction(QStringLiteral("LocalTime"), bar);
    m.localTime->setObjectName("LocalTime");
    return m;
}

}  // namespace zorbix
