// Guards how a spin's result is presented, with "Celebrate only real wins" off (the machine's
// own way) and on: outcomes below, equal to and above the bet, a loss and a jackpot.
#include "session/honest_win.h"

#include <gtest/gtest.h>

#include "session_fixtures.h"

using namespace zorbix;
using test::spinAt;

TEST(HonestWin, PresentationOverOutcomes) {
    const Money jackpot = Money::dollars(4000);
    struct Case {
        const char* name;
        SettledSpin spin;
        bool option;
        WinCelebration celebration;
        const char* message;
    };
    const Case cases[] = {
        {"loss, off", spinAt(8, Money()), false, WinCelebration::Loss, ""},
        {"loss, on", spinAt(8, Money()), true, WinCelebration::Loss, ""},
        {"below, off", spinAt(8, Money::dollars(1)), false, WinCelebration::Celebrate,
         "WINNER! $1.00"},
        {"below, on", spinAt(8, Money::dollars(1)), true, WinCelebration::Quiet,
         "Won $1.00, net ($7.00)"},
        {"cents below, on", spinAt(24, Money::cents(2390)), true, WinCelebration::Quiet,
         "Won $23.90, net ($0.10)"},
        {"equal, off", spinAt(8, Money::dollars(8)), false, WinCelebration::Celebrate,
         "WINNER! $8.00"},
        {"equal, on", spinAt(8, Money::dollars(8)), true, WinCelebration::Quiet,
         "Won $8.00, net $0.00"},
        {"above, off", spinAt(8, Money::cents(801)), false, WinCelebration::Celebrate,
         "WINNER! $8.01"},
        {"above, on", spinAt(8, Money::cents(801)), true, WinCelebration::Celebrate,
         "WINNER! $8.01"},
        {"large, on", spinAt(24, Money::dollars(1920)), true, WinCelebration::Celebrate,
         "WINNER! $1920.00"},
        {"jackpot, off", spinAt(8, jackpot + Money::dollars(3200), jackpot), false,
         WinCelebration::Celebrate, "WINNER! $7200.00"},
        {"jackpot, on", spinAt(8, jackpot + Money::dollars(3200), jackpot), true,
         WinCelebration::Celebrate, "WINNER! $7200.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WinPresentation p = presentWin(c.spin, c.option);
        EXPECT_EQ(p.celebration, c.celebration);
        EXPECT_EQ(p.message, c.message);
    }
}

TEST(HonestWin, AJackpotCelebratesEvenWhenItPaysLessThanTheBet) {
    // Not a spin the machine can produce (the floor is $4000), but the rule holds for any amount.
    const WinPresentation p = presentWin(spinAt(24, Money::dollars(10), Money::dollars(10)), true);
    EXPECT_EQ(p.celebration, WinCelebration::Celebrate);
    EXPECT_EQ(p.message, "WINNER! $10.00");
}
