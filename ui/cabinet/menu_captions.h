#pragma once
// The captions of the menu items that the help text names as well, written once for the menu
// builder and the help.

#include <QCoreApplication>
#include <QString>

#include "session/reality_check.h"

namespace zorbix::menu_captions {

inline constexpr char kGameHistory[] = QT_TRANSLATE_NOOP("SlotsMenu", "Game History...");
inline constexpr char kAutoSpin[] = QT_TRANSLATE_NOOP("SlotsMenu", "Auto-Spin");
inline constexpr char kVolume[] = QT_TRANSLATE_NOOP("SlotsMenu", "Volume");
inline constexpr char kSessionPanel[] = QT_TRANSLATE_NOOP("SlotsMenu", "Session Panel");
inline constexpr char kRealityCheck[] = QT_TRANSLATE_NOOP("SlotsMenu", "Reality Check");
inline constexpr char kAutoSpinLimits[] = QT_TRANSLATE_NOOP("SlotsMenu", "Auto-Spin Limits...");
inline constexpr char kRealWins[] = QT_TRANSLATE_NOOP("SlotsMenu", "Celebrate only real wins");
inline constexpr char kReducedMotion[] = QT_TRANSLATE_NOOP("SlotsMenu", "Reduced Motion");
inline constexpr char kLanguage[] = QT_TRANSLATE_NOOP("SlotsMenu", "Language...");
inline constexpr char kOdds[] = QT_TRANSLATE_NOOP("SlotsMenu", "Odds and Return...");
inline constexpr char kManual[] = QT_TRANSLATE_NOOP("SlotsMenu", "Operator's Manual...");

// A caption in the player's language.
inline QString caption(const char* caption) {
    return QCoreApplication::translate("SlotsMenu", caption);
}

// An item of the Reality Check menu: "Off", "Every 15 Minutes".
inline QString realityCheck(RealityCheckInterval interval) {
    const int every = minutes(interval);
    return every ? QCoreApplication::translate("SlotsMenu", "Every %1 Minutes").arg(every)
                 : QCoreApplication::translate("SlotsMenu", "Off");
}

// A caption as the help text names it in a sentence: without the "..." of an item that opens
// a window.
inline QString named(const char* caption) {
    QString c = menu_captions::caption(caption);
    if (c.endsWith(QLatin1String("..."))) c.chop(3);
    return c;
}

// A caption as a help heading: "OPTION MENU - AUTO-SPIN LIMITS", `menu` the menu as the help
// names it ("OPTION").
inline QString heading(const QString& menu, const char* caption) {
    //: A heading of the help: the menu's name, then the item's caption in capitals.
    return QCoreApplication::translate("HelpText", "%1 MENU - %2")
        .arg(menu, named(caption).toUpper());
}

}  // namespace zorbix::menu_captions
