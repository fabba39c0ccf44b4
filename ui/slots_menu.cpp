/*
 * Builds the File, Options and Help menus and gives the starting state of their items. item,
 * submenu and itemArray do the naming, and those object names, not the captions, are how the rest
 * of the program finds an item: "ClearMenu" reads Refresh and "LoadMenu" reads Recall Game.
 * Nothing is connected here; buildSlotsMenu returns the spacer and the clock action for the caller
 * to use.
 */
#include "ui/slots_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace zorbix {

namespace {

QAction* item(QMenu* menu, const QString& name, const QString& caption, bool checkable = false) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

// addMenu does not take ownership, so the menu is owned through its constructor's parent. The name
// goes on the menu's action too, so a search for a QAction finds submenus as well as items. A
// parent that is neither a menu nor a bar owns the menu but does not show it.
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

// An array of checkable items named "Base(1)".."Base(n)".
void itemArray(QMenu* menu, const QString& base, const QStringList& captions) {
    // The position in the list sets the number: Coins is "WinningSounds(1)" and Randomize
    // "WinningSounds(7)", so a caption inserted midway renumbers those after it. No action group
    // ties the items, so ticking one does not clear the others.
    for (int i = 0; i < captions.size(); ++i)
        item(menu, QStringLiteral("%1(%2)").arg(base).arg(i + 1), captions[i], true);
}

void buildFileMenu(QMenuBar* bar) {
    QMenu* file = submenu(bar, "FileMenu", "File");
    item(file, "NewMenu", "New Game");
    file->addSeparator();
    item(file, "ClearMenu", "Refresh");
    file->addSeparator();
    item(file, "ResetJackpotMenu", "Reset Jackpot");
    file->addSeparator();
    item(file, "SaveMenu", "Save Game");
    file->addSeparator();
    item(file, "LoadMenu", "Recall Game");
    file->addSeparator();
    item(file, "ExitMenu", "Exit");
}

void buildSoundMenu(QMenu* options) {
    QMenu* sounds = submenu(options, "SoundMenu", "Sounds");
    item(sounds, "SoundsOnMenu", "All On  (Default)");
    item(sounds, "SoundsOffMenu", "All Off  (Mute)");
    sounds->addSeparator();
    item(sounds, "JackpotSoundMenu", "Jackpot", true)->setChecked(true);
    sounds->addSeparator();
    item(sounds, "SlotLeverMenu", "Slot Lever", true)->setChecked(true);
    sounds->addSeparator();
    item(sounds, "WhlStopMenu", "Wheel Stop", true)->setChecked(true);
    sounds->addSeparator();
    itemArray(submenu(sounds, "WinSoundMenu", "Winning Sounds"), "WinningSounds",
              {"Coins", "Alarm", "Air Raid", "Cannon", "Laser", "Pigs", "Randomize"});
    sounds->addSeparator();
    itemArray(submenu(sounds, "LSoundsMenu", "Losing Sounds"), "LosingSounds",
              {"Loser", "Bong", "Fog Horn", "Buzzer", "Cry", "Audience Laugh", "Male Laugh",
               "Randomize"});
}

void buildOptionsMenu(QMenuBar* bar) {
    QMenu* options = submenu(bar, "OptionsMenu", "Options");
    item(options, "AdminMenu", "Administration");
    options->addSeparator();
    options->addSeparator()->setVisible(false);
    buildSoundMenu(options);
    // Items 1 to 12 cover the same range as the designs of SlotsView::applyDesignPictures;
    // Randomize is 13, which is not a design number.
    itemArray(submenu(options, "WheelsMenu", "Wheels"), "WheelChangeMenu",
              {"Zorbix", "Country Images", "Traffic Signs", "Cards", "Computer Parts", "Critters",
               "Money Wheels", "Goodtimes", "Danger Zone", "Facials", "Tool Time", "Country Flags",
               "Randomize"});
    options->addSeparator();
    item(options, "StatsMenu", "View Statistics");
    item(options, "PlayerInfoMenu", "View Player Info")->setEnabled(false);
    options->addSeparator();
    item(options, "OnTopMenu", "Stay On Top", true);
    options->addSeparator();
    item(options, "AutoSpinMenu", "Auto-Spin", true);
    options->addSeparator()->setVisible(false);
    // Hidden but ticked: the item keeps its name and its check mark, so code that looks it up
    // still reads it as on.
    QAction* saveJackpot = item(options, "SaveJackpotMenu", "Save Jackpot Upon Exiting", true);
    saveJackpot->setChecked(true);
    saveJackpot->setVisible(false);
}

}  // namespace

SlotsMenuClock buildSlotsMenu(QMenuBar* bar) {
    buildFileMenu(bar);
    buildOptionsMenu(bar);
    QMenu* help = submenu(bar, "HelpMenu", "&Help");
    item(help, "AboutMenu", "&About");
    help->addSeparator();
    item(help, "ContentsMenu", "&Help");

    QAction* spacer = bar->addAction(QString(13, QChar(' ')));
    spacer->setObjectName("A");
    // The bar is the parent but the action is not added to it, so it is freed with the bar yet
    // stays unseen until the caller places it.
    auto* clock = new QAction(QStringLiteral("LocalTime"), bar);
    clock->setObjectName("LocalTime");
    return {spacer, clock};
}

}  // namespace zorbix
