#include "ui/cabinet/slots_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/cabinet/menu_captions.h"
#include "ui/widgets/mnemonics.h"

namespace zorbix {

namespace {

namespace C = menu_captions;

QAction* item(QMenu* menu, const QString& name, const QString& caption, bool checkable = false) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

QAction* checkedItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = item(menu, name, caption, true);
    a->setChecked(true);
    return a;
}

QMenu* submenu(QWidget* parent, const QString& name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(name);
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
    std::array<QAction*, N> items{};
    for (std::size_t i = 0; i < N; ++i)
        items[i] = item(menu, QStringLiteral("%1(%2)").arg(base).arg(i + 1),
                        QString::fromLatin1(captions[i]), true);
    return items;
}

void buildFileMenu(QMenuBar* bar, SlotsMenu& m) {
    // The top-level menus open with Alt and their first letter; "&" only underlines it.
    QMenu* file = submenu(bar, "FileMenu", "&File");
    m.newMenu = item(file, "NewMenu", "New Game");
    file->addSeparator();
    m.clearMenu = item(file, "ClearMenu", "Refresh");
    file->addSeparator();
    m.resetJackpotMenu = item(file, "ResetJackpotMenu", "Reset Jackpot");
    file->addSeparator();
    m.saveMenu = item(file, "SaveMenu", "Save Game");
    file->addSeparator();
    m.loadMenu = item(file, "LoadMenu", "Recall Game");
    // Added after the items the game always had, and above Exit, which ends File on every
    // desktop.
    file->addSeparator();
    m.gameHistoryMenu = item(file, "GameHistoryMenu", C::kGameHistory);
    file->addSeparator();
    m.exitMenu = item(file, "ExitMenu", "Exit");
}

void buildSoundMenu(QMenu* options, SlotsMenu& m) {
    QMenu* sounds = submenu(options, "SoundMenu", "Sounds");
    m.soundsOnMenu = item(sounds, "SoundsOnMenu", "All On  (Default)");
    m.soundsOffMenu = item(sounds, "SoundsOffMenu", "All Off  (Mute)");
    sounds->addSeparator();
    m.jackpotSoundMenu = checkedItem(sounds, "JackpotSoundMenu", "Jackpot");
    sounds->addSeparator();
    m.slotLeverMenu = checkedItem(sounds, "SlotLeverMenu", "Slot Lever");
    sounds->addSeparator();
    m.whlStopMenu = checkedItem(sounds, "WhlStopMenu", "Wheel Stop");
    sounds->addSeparator();
    m.winningSounds =
        itemArray(submenu(sounds, "WinSoundMenu", "Winning Sounds"), "WinningSounds",
                  {"Coins", "Alarm", "Air Raid", "Cannon", "Laser", "Pigs", "Randomize"});
    sounds->addSeparator();
    m.losingSounds = itemArray(submenu(sounds, "LSoundsMenu", "Losing Sounds"), "LosingSounds",
                               {"Loser", "Bong", "Fog Horn", "Buzzer", "Cry", "Audience Laugh",
                                "Male Laugh", "Randomize"});
}

void buildOptionsMenu(QMenuBar* bar, SlotsMenu& m) {
    QMenu* options = submenu(bar, "OptionsMenu", "&Options");
    m.adminMenu = item(options, "AdminMenu", "Administration");
    options->addSeparator();
    options->addSeparator()->setVisible(false);
    buildSoundMenu(options, m);
    m.wheelChangeMenu =
        itemArray(submenu(options, "WheelsMenu", "Wheels"), "WheelChangeMenu",
                  {"Zorbix", "Country Images", "Traffic Signs", "Cards", "Computer Parts",
                   "Critters", "Money Wheels", "Goodtimes", "Danger Zone", "Facials", "Tool Time",
                   "Country Flags", "Randomize"});
    options->addSeparator();
    m.statsMenu = item(options, "StatsMenu", "View Statistics");
    m.playerInfoMenu = item(options, "PlayerInfoMenu", "View Player Info");
    m.playerInfoMenu->setEnabled(false);
    options->addSeparator();
    m.onTopMenu = item(options, "OnTopMenu", "Stay On Top", true);
    options->addSeparator();
    m.autoSpinMenu = item(options, "AutoSpinMenu", C::kAutoSpin, true);
    options->addSeparator()->setVisible(false);
    m.saveJackpotMenu = checkedItem(options, "SaveJackpotMenu", "Save Jackpot Upon Exiting");
    m.saveJackpotMenu->setVisible(false);
    options->addSeparator();
    QMenu* volume = submenu(options, "VolumeMenu", C::kVolume);
    auto* steps = new QActionGroup(volume);
    for (std::size_t i = 0; i < kVolumeSteps.size(); ++i) {
        m.volumeSteps[i] = item(volume, QStringLiteral("VolumeSteps(%1)").arg(i + 1),
                                QStringLiteral("%1%").arg(kVolumeSteps[i]), true);
        steps->addAction(m.volumeSteps[i]);
    }
    options->addSeparator();
    m.sessionPanelMenu = item(options, "SessionPanelMenu", C::kSessionPanel, true);
    QMenu* checks = submenu(options, "RealityCheckMenu", C::kRealityCheck);
    auto* oneAtATime = new QActionGroup(checks);
    for (std::size_t i = 0; i < kRealityCheckIntervals.size(); ++i) {
        QAction* a = item(checks, QStringLiteral("RealityCheckMenu(%1)").arg(i + 1),
                          C::realityCheck(kRealityCheckIntervals[i]), true);
        oneAtATime->addAction(a);
        m.realityCheckMenu[i] = a;
    }
    m.realityCheckMenu[0]->setChecked(true);
    m.autoSpinLimitsMenu = item(options, "AutoSpinLimitsMenu", C::kAutoSpinLimits);
    m.realWinsMenu = item(options, "RealWinsMenu", C::kRealWins, true);
    m.reducedMotionMenu = item(options, "ReducedMotionMenu", C::kReducedMotion, true);
    options->addSeparator();
    m.languageMenu = item(options, "LanguageMenu", C::kLanguage);
}

void buildHelpMenu(QMenuBar* bar, SlotsMenu& m) {
    QMenu* help = submenu(bar, "HelpMenu", "&Help");
    m.aboutMenu = item(help, "AboutMenu", "&About");
    help->addSeparator();
    m.contentsMenu = item(help, "ContentsMenu", "&Help");
    help->addSeparator();
    m.oddsMenu = item(help, "OddsMenu", C::kOdds);
    m.manualMenu = item(help, "ManualMenu", C::kManual);
}

// The desktop's usual keys, on the items themselves so the menus show them and a disabled item
// (Exit in player mode) takes its key with it. No money command gets one.
void giveStandardShortcuts(SlotsMenu& m) {
    m.exitMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m.contentsMenu->setShortcut(QKeySequence(Qt::Key_F1));
}

}  // namespace

SlotsMenu buildSlotsMenu(QMenuBar* bar) {
    SlotsMenu m;
    buildFileMenu(bar, m);
    buildOptionsMenu(bar, m);
    buildHelpMenu(bar, m);
    giveStandardShortcuts(m);
    for (QAction* top : bar->actions())
        if (top->menu()) addMnemonics(top->menu());
    m.spacer = bar->addAction(QString(13, QChar(' ')));
    m.spacer->setObjectName("A");
    // Thirteen blanks of empty bar: screen readers skip a hidden item, and the bar looks the
    // same, the clock standing at its right-hand end either way.
    m.spacer->setVisible(false);
    m.localTime = new QAction(QStringLiteral("LocalTime"), bar);
    m.localTime->setObjectName("LocalTime");
    return m;
}

}  // namespace zorbix
