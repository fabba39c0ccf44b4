#pragma once
// The main window's menu bar. The builder hands back every item it made, so the game connects
// each one straight to its handler; an item carries its layout name as objectName, arrays as
// "WinningSounds(3)". "&" marks the access letters; only Exit (Ctrl+Q) and Help (F1) have a
// keyboard shortcut, and no command that changes the money has one.
//
// A new item is one line in the builder and one member here, placed after the existing items
// of its menu, plus the connect of its handler.

#include <array>

#include "engine/design_choice.h"
#include "engine/sound.h"
#include "engine/sound_marks.h"
#include "layout/zoom.h"
#include "session/reality_check.h"

class QAction;
class QMenuBar;

namespace zorbix {

struct SlotsMenu {
    // File
    QAction* newMenu = nullptr;           // New Game
    QAction* clearMenu = nullptr;         // Refresh
    QAction* resetJackpotMenu = nullptr;  // Reset Jackpot
    QAction* saveMenu = nullptr;          // Save Game
    QAction* loadMenu = nullptr;          // Recall Game
    QAction* exitMenu = nullptr;          // Exit
    QAction* gameHistoryMenu = nullptr;   // Game History... (the journal's last games)

    // Options
    QAction* adminMenu = nullptr;  // Administration
    // Options > Sounds; the three switches and the array items are checkable.
    QAction* soundsOnMenu = nullptr;
    QAction* soundsOffMenu = nullptr;
    QAction* jackpotSoundMenu = nullptr;
    QAction* slotLeverMenu = nullptr;
    QAction* whlStopMenu = nullptr;
    std::array<QAction*, kWinningItems> winningSounds{};  // WinningSounds(1..7)
    std::array<QAction*, kLosingItems> losingSounds{};    // LosingSounds(1..8)
    // Options > Wheels: designs 1..12, then Randomize.
    std::array<QAction*, kRandomizeDesign> wheelChangeMenu{};
    QAction* statsMenu = nullptr;       // View Statistics
    QAction* playerInfoMenu = nullptr;  // View Player Info, enabled in player mode only
    QAction* onTopMenu = nullptr;       // Stay On Top, checkable
    QAction* autoSpinMenu = nullptr;    // Auto-Spin, checkable
    // Hidden and checked: the jackpot is stored at every Exit, so the mark is all there is.
    QAction* saveJackpotMenu = nullptr;
    // Options > Volume: the master volume steps of kVolumeSteps, one checked at a time.
    std::array<QAction*, kVolumeSteps.size()> volumeSteps{};
    // The player's own safeguards, after another separator.
    QAction* sessionPanelMenu = nullptr;  // Session Panel, checkable
    // Reality Check > Off, Every 15 / 30 / 60 Minutes: one checked at a time, Off at first.
    std::array<QAction*, kRealityCheckIntervals.size()> realityCheckMenu{};
    QAction* autoSpinLimitsMenu = nullptr;  // Auto-Spin Limits...
    QAction* realWinsMenu = nullptr;        // Celebrate only real wins, checkable
    // Reduced Motion, checkable: no blur, overshoot, blinking or chasing lamps.
    QAction* reducedMotionMenu = nullptr;
    // Zoom > 100%, 150%, 200%, Fit to Screen (kZoomChoices): one checked at a time, 100% at
    // first. Fit to Screen is enabled while the window is maximised.
    std::array<QAction*, kZoomChoices.size()> zoomMenu{};
    QAction* languageMenu = nullptr;  // Language..., after another separator

    // Help
    QAction* aboutMenu = nullptr;
    QAction* contentsMenu = nullptr;
    QAction* oddsMenu = nullptr;    // Odds and Return...
    QAction* manualMenu = nullptr;  // Operator's Manual, after the items before it

    // Not commands: `A`, thirteen blanks in the bar, and the clock `LocalTime`, which is
    // returned unplaced for the window to stand at the right-hand end of the bar.
    QAction* spacer = nullptr;
    QAction* localTime = nullptr;
};

SlotsMenu buildSlotsMenu(QMenuBar* bar);

}  // namespace zorbix
