#pragma once
// The captions of the menu items that the help text names as well, written once for the menu
// builder and the help.

#include <QString>

#include "session/reality_check.h"

namespace zorbix::menu_captions {

inline constexpr char kGameHistory[] = "Game History...";
inline constexpr char kAutoSpin[] = "Auto-Spin";
inline constexpr char kVolume[] = "Volume";
inline constexpr char kSessionPanel[] = "Session Panel";
inline constexpr char kRealityCheck[] = "Reality Check";
inline constexpr char kAutoSpinLimits[] = "Auto-Spin Limits...";
inline constexpr char kRealWins[] = "Celebrate only real wins";
inline constexpr char kReducedMotion[] = "Reduced Motion";
inline constexpr char kLanguage[] = "Language...";
inline constexpr char kOdds[] = "Odds and Return...";
inline constexpr char kManual[] = "Operator's Manual...";

// An item of the Reality Check menu: "Off", "Every 15 Minutes".
inline QString realityCheck(RealityCheckInterval interval) {
    const int every = minutes(interval);
    return every ? QStringLiteral("Every %1 Minutes").arg(every) : QStringLiteral("Off");
}

// A caption as the help text names it in a sentence: without the "..." of an item that opens
// a window.
inline QString named(const char* caption) {
    QString c = QString::fromLatin1(caption);
    if (c.endsWith(QLatin1String("..."))) c.chop(3);
    return c;
}

// A caption as a help heading: "OPTION MENU - AUTO-SPIN LIMITS".
inline QString heading(const char* menu, const char* caption) {
    return QString::fromLatin1(menu) + QStringLiteral(" MENU - ") + named(caption).toUpper();
}

}  // namespace zorbix::menu_captions
