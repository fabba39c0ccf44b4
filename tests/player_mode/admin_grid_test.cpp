// Guards the administration grid's cell texts and the cell tests of Add, Delete and Modify.
#include "player_mode/admin_grid.h"

#include <gtest/gtest.h>

#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

// Checks what the administration grid displays and what its Add, Delete and Modify commands decide
// for a selected cell or row. Row 0 holds the headings and rows 1 to 100 are player positions. The
// commands return an action for the window to carry out and record the position and mode in shared
// state; of these, only a confirmed Delete changes the table, and only in memory. The fixture
// fills positions 3 and 7, so the other rows serve as unused ones.
class AdminGrid : public test::PlayerModeTest {
protected:
    void SetUp() override {
        PlayerModeTest::SetUp();
        // The negative debt is a credit of $40. Together with the tiny amount in position 7 it
        // covers signs, dropped zeros and the smallest unit of money.
        addPlayer(3, "Ann Lee", "AB3X9QZ", usd(500), Money::cents(-4000));
        addPlayer(7, "Bo", "k2m9p4r", Money::cents(1250), Money::fromUnits(1));
    }
};

TEST_F(AdminGrid, CellsShowHeadersNumbersAndPlainMoney) {
    const PlayerTable& t = file.players;
    const std::vector<QString> headers = {"Position", "Name", "Access Code", "Limit", "Dept"};
    for (int c = 0; c < kGridColumns; ++c) EXPECT_EQ(gridCellText(t, 0, c), headers[c]);
    EXPECT_EQ(gridCellText(t, 3, 0), "3");
    EXPECT_EQ(gridCellText(t, 100, 0), "100");
    EXPECT_EQ(gridCellText(t, 3, 1), "Ann Lee");
    EXPECT_EQ(gridCellText(t, 3, 2), "AB3X9QZ");
    // Plain money drops trailing zeros and puts the minus sign after the dollar sign: 1250 cents
    // give "$12.5", and a single unit gives "$0.0001".
    EXPECT_EQ(gridCellText(t, 3, 3), "$500");
    EXPECT_EQ(gridCellText(t, 3, 4), "$-40");
    EXPECT_EQ(gridCellText(t, 7, 3), "$12.5");
    EXPECT_EQ(gridCellText(t, 7, 4), "$0.0001");
    // An unused row: empty name and code, "$0" in both money cells.
    EXPECT_EQ(gridCellText(t, 4, 1), "");
    EXPECT_EQ(gridCellText(t, 4, 2), "");
    EXPECT_EQ(gridCellText(t, 4, 3), "$0");
    EXPECT_EQ(gridCellText(t, 4, 4), "$0");
    // A row past the last position and a column past the last heading give empty text instead of
    // failing.
    EXPECT_EQ(gridCellText(t, 101, 1), "");
    EXPECT_EQ(gridCellText(t, 3, 5), "");
}

struct AddCase {
    int row, column;
    GridAction expected;
};

// Reuses the filled table of AdminGrid and adds the selected cell as the parameter.
class AdminGridAdd : public AdminGrid, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AdminGridAdd, TestsTheSelectedCellWhateverItsColumn) {
    const AddCase& c = GetParam();
    state.modifyMode = 1;  // left over: Add must open in add mode regardless
    const PlayerTable before = file.players;
    const GridCommand cmd = addAtCell(ctx, c.row, c.column, dialogs);
    EXPECT_EQ(cmd.action, c.expected);
    // The selected row is remembered whatever the outcome, even for a refusal or for row 0.
    EXPECT_EQ(state.currentPosition, c.row);
    // Add only decides whether the window may open; the table is left alone until something is
    // entered there.
    EXPECT_EQ(file.players, before);
    if (c.expected == GridAction::OpenAdd) {
        EXPECT_EQ(cmd.position, c.row);
        EXPECT_EQ(state.modifyMode, 0);
        EXPECT_TRUE(dialogs.shown.empty());
    } else if (c.expected == GridAction::Refused) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text,
                  "Space used....You cannot add. You may delete or modify this position only.");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(dialogs.shown[0].beep);
    } else {
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Add looks at the text of the selected cell, not at whether the row is used. In unused row 4 the
// name and code are empty and open it, while "$0" and the row number are text and are refused.
INSTANTIATE_TEST_SUITE_P(Cells, AdminGridAdd,
                         ::testing::Values(AddCase{4, 1, GridAction::OpenAdd},    // unused, Name
                                           AddCase{4, 2, GridAction::OpenAdd},    // unused, Code
                                           AddCase{4, 3, GridAction::Refused},    // "$0" Limit
                                           AddCase{4, 4, GridAction::Refused},    // "$0" Dept
                                           AddCase{4, 0, GridAction::Refused},    // the number
                                           AddCase{3, 1, GridAction::Refused},    // used name
                                           AddCase{0, 1, GridAction::Nothing}));  // header row

TEST_F(AdminGrid, DoubleClickHasItsOwnMessageAndRefusesTheHeaderRow) {
    EXPECT_EQ(doubleClickCell(ctx, 4, 1, dialogs).action, GridAction::OpenAdd);
    // The same heading cell gives Nothing for Add but a refusal here, so the two commands cannot
    // share one rule for row 0.
    EXPECT_EQ(doubleClickCell(ctx, 0, 1, dialogs).action, GridAction::Refused);
    EXPECT_EQ(doubleClickCell(ctx, 7, 3, dialogs).action, GridAction::Refused);
    EXPECT_EQ(dialogs.shownTexts(),
              (std::vector<QString>{"Space used....You cannot add. You may delete or modify.",
                                    "Space used....You cannot add. You may delete or modify."}));
}

TEST_F(AdminGrid, DeleteAndModifyOnAnUnusedRowOnlyRefuseWhicheverCellIsSelected) {
    const PlayerTable before = file.players;
    EXPECT_EQ(deleteAtRow(ctx, 4, dialogs), (GridCommand{GridAction::Refused, 4, 1}));
    EXPECT_EQ(modifyAtRow(ctx, 4, dialogs), (GridCommand{GridAction::Refused, 4, 1}));
    EXPECT_EQ(dialogs.shownTexts(),
              (std::vector<QString>{
                  "Cannot delete....position is not used. You may Add to this position only.",
                  "Cannot modify....position is not used. You may Add to this position only."}));
    // A refused Modify must not leave modify mode switched on for the next window that opens.
    EXPECT_EQ(state.modifyMode, 0);
    EXPECT_EQ(file.players, before);
}

TEST_F(AdminGrid, DeleteAsksWithThePositionAndClearsOnlyOnYes) {
    state.activePlayer = 7;
    // The first answer is No and the second Yes, so the same position is first kept and then
    // cleared.
    dialogs.answers = {false, true};
    EXPECT_EQ(deleteAtRow(ctx, 3, dialogs).action, GridAction::Nothing);
    EXPECT_TRUE(file.players.isUsed(3));
    EXPECT_EQ(deleteAtRow(ctx, 3, dialogs), (GridCommand{GridAction::Deleted, 3, 1}));
    EXPECT_EQ(file.players.entry(3), PlayerEntry{});  // the credit of 40 goes with it
    EXPECT_EQ(gridCellText(file.players, 3, 3), "$0");
    EXPECT_EQ(state.activePlayer, 7);  // someone else's deletion leaves the buyer active

    ASSERT_EQ(dialogs.shown.size(), 2u);
    const Notice& q = dialogs.shown[0];
    EXPECT_EQ(q.text, "\n\rDelete position 3 ?");
    EXPECT_EQ(q.icon, MessageIcon::Question);
    EXPECT_EQ(q.buttons, MessageButtons::YesNo);
    EXPECT_EQ(q.title, "Zorbix Slots - PRO");
    EXPECT_TRUE(q.beep);
}

TEST_F(AdminGrid, DeletingTheActivePlayerLeavesNoOneActive) {
    state.activePlayer = 7;
    ASSERT_EQ(deleteAtRow(ctx, 7, dialogs).action, GridAction::Deleted);
    // Zero means that nobody is active. Leaving 7 here would point at a position that has just
    // been emptied.
    EXPECT_EQ(state.activePlayer, 0);
}

TEST_F(AdminGrid, ModifyOnAUsedRowOpensInModifyMode) {
    EXPECT_EQ(modifyAtRow(ctx, 7, dialogs), (GridCommand{GridAction::OpenModify, 7, 1}));
    EXPECT_EQ(state.currentPosition, 7);
    // Mode 1 goes with OpenModify, as mode 0 goes with OpenAdd, and is set before the window
    // opens.
    EXPECT_EQ(state.modifyMode, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AdminGrid, TheHeaderRowIsNeverAPosition) {
    // Its "Name" heading is text, but no position lies behind it.
    EXPECT_EQ(deleteAtRow(ctx, 0, dialogs).action, GridAction::Nothing);
    // Row 0 is turned away silently, without the message that an unused position gets.
    EXPECT_EQ(modifyAtRow(ctx, 0, dialogs).action, GridAction::Nothing);
    EXPECT_EQ(state.modifyMode, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace zorbix
