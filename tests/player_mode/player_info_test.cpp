// Guards "View Player Info": who counts as identified, the message, and the values shown.
#include "player_mode/player_info.h"

#include <gtest/gtest.h>

#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

class PlayerInfo : public test::PlayerModeTest {
protected:
    void SetUp() override {
        PlayerModeTest::SetUp();
        addPlayer(6, "Di", "DI2345Z", usd(300), usd(-20));
        state.activePlayer = 6;
    }
};

TEST_F(PlayerInfo, ShowsTheActivePlayersValuesWithACreditInParentheses) {
    bank.setBalance(Money::cents(4550));
    EXPECT_EQ(requestPlayerInfo(ctx, dialogs),
              (PlayerSummary{"Di", "$45.50", "($20.00)", "$300.00"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state.activePlayer, 6);
}

TEST_F(PlayerInfo, AnEmptyBankForgetsThePlayer) {
    for (Money b : {Money(), usd(-1)}) {
        dialogs = {};
        state.activePlayer = 6;
        bank.setBalance(b);
        EXPECT_EQ(requestPlayerInfo(ctx, dialogs), std::nullopt);
        EXPECT_EQ(state.activePlayer, 0);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text,
                  "Active player not identified...Must have accumulated a bank sum");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
    }
    // Money in the bank does not bring the player back: only a purchase does.
    dialogs = {};
    bank.setBalance(usd(10));
    EXPECT_EQ(requestPlayerInfo(ctx, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace zorbix
