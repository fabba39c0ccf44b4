#pragma once
// The administration grid as data, and the Add, double-click, Delete and Modify commands that
// act on its selected cell. None of them writes the file: their changes reach it with the next
// Accept, purchase or cash-in.

#include <QString>
#include <array>

#include "player_mode/notice.h"
#include "player_mode/player_context.h"

namespace zorbix {

inline constexpr int kGridRows = 101;  // the header row and positions 1..100
inline constexpr int kGridColumns = 5;
inline constexpr std::array<const char*, kGridColumns> kGridHeaders = {
    QT_TRANSLATE_NOOP("PlayerMode", "Position"), QT_TRANSLATE_NOOP("PlayerMode", "Name"),
    QT_TRANSLATE_NOOP("PlayerMode", "Access Code"), QT_TRANSLATE_NOOP("PlayerMode", "Limit"),
    QT_TRANSLATE_NOOP("PlayerMode", "Dept")};
inline constexpr std::array<int, kGridColumns> kGridColumnWidthsTwips = {1050, 2300, 1700, 1700,
                                                                         1700};

inline constexpr char kGridHintText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Click on desired grid cell, then on Add, Delete or Modify");
inline constexpr char kSpaceUsedAddText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "Space used....You cannot add. You may delete or modify this position only.");
inline constexpr char kSpaceUsedDoubleClickText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Space used....You cannot add. You may delete or modify.");
inline constexpr char kCannotDeleteText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "Cannot delete....position is not used. You may Add to this position only.");
inline constexpr char kCannotModifyText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "Cannot modify....position is not used. You may Add to this position only.");

// "$" and the amount in plain decimal: $500, $12.5, $-40.
QString moneyCellText(Money amount);
// The text of any cell: row 0 the headers, column 0 the position number, then name, code,
// limit and debt. Rows and columns outside the grid give an empty text.
QString gridCellText(const PlayerTable& players, int row, int column);
// "\n\rDelete position 7 ?"
QString deleteQuestionText(int position);
// Asks it (No the default); true when the administrator answers Yes.
bool confirmDelete(int position, Dialogs& dialogs);

enum class GridAction {
    Nothing,     // no change, no window
    Refused,     // a message was shown
    OpenAdd,     // open the add/modify window in add mode for `position`
    OpenModify,  // open it in modify mode for `position`
    Deleted,     // the position was cleared; refresh its row
    Changed,     // the position's debt changed; refresh its row
};

struct GridCommand {
    GridAction action = GridAction::Nothing;
    int position = 0;
    // Delete and Modify move the selection to the name cell of their row; -1 leaves it.
    int selectColumn = -1;

    bool operator==(const GridCommand&) const = default;
};

// Add tests the selected cell itself, whatever its column; the Limit and Dept cells of an
// unused row show "$0", so Add refuses there.
GridCommand addAtCell(PlayerContext& ctx, int row, int column, Dialogs& dialogs);
GridCommand doubleClickCell(PlayerContext& ctx, int row, int column, Dialogs& dialogs);
// Delete and Modify test the name of the selected row. Delete asks first.
GridCommand deleteAtRow(PlayerContext& ctx, int row, Dialogs& dialogs);
GridCommand modifyAtRow(PlayerContext& ctx, int row, Dialogs& dialogs);

}  // namespace zorbix
