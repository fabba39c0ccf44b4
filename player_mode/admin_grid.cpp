#include "player_mode/admin_grid.h"

#include <QCoreApplication>

namespace zorbix {

namespace {

bool isPositionRow(int row) {
    return row >= PlayerTable::kFirstPosition && row <= PlayerTable::kLastPosition;
}

GridCommand refuse(Dialogs& dialogs, const char* text, int position, int selectColumn = -1) {
    showNotice(dialogs, errorNotice(playerModeText(text)));
    return {GridAction::Refused, position, selectColumn};
}

GridCommand openAddIfFree(PlayerContext& ctx, int row, int column, Dialogs& dialogs,
                          const char* usedText) {
    ctx.state().currentPosition = std::int16_t(row);
    // Only this one cell decides. On unused row 7 an empty Name cell lets the add go on, while
    // column 0 holds "7" and is refused.
    if (!gridCellText(ctx.players(), row, column).isEmpty()) return refuse(dialogs, usedText, row);
    // The header row always has text, so only position rows get this far.
    ctx.state().modifyMode = 0;
    return {GridAction::OpenAdd, row, -1};
}

}  // namespace

QString moneyCellText(Money amount) {
    return QLatin1Char('$') + QString::fromStdString(formatPlain(amount));
}

QString gridCellText(const PlayerTable& players, int row, int column) {
    if (column < 0 || column >= kGridColumns) return {};
    if (row == 0) return QString::fromLatin1(kGridHeaders[std::size_t(column)]);
    if (!isPositionRow(row)) return {};
    const PlayerEntry& e = players.entry(row);
    switch (column) {
        case 0:
            return QString::number(row);
        case 1:
            return e.name;
        case 2:
            return e.accessCode;
        case 3:
            return moneyCellText(e.limit);
        // Only column 4 is left here, because the range check above has turned away everything
        // else.
        default:
            return moneyCellText(e.debt);
    }
}

QString deleteQuestionText(int position) {
    //: The blank before the question mark is the game's own.
    return QString::fromLatin1(kLineBreak) +
           QCoreApplication::translate("PlayerMode", "Delete position %1 ?").arg(position);
}

bool confirmDelete(int position, Dialogs& dialogs) {
    return showNotice(dialogs,
                      {deleteQuestionText(position), MessageIcon::Question,
                       QString::fromLatin1(kGameTitle), MessageButtons::YesNo, true, true});
}

GridCommand addAtCell(PlayerContext& ctx, int row, int column, Dialogs& dialogs) {
    // Add on the header row resets the current position without a message, unlike a double-click
    // there, which reaches the refusal.
    if (row == 0) {
        ctx.state().currentPosition = 0;
        return {};
    }
    if (!isPositionRow(row)) return {};
    return openAddIfFree(ctx, row, column, dialogs, kSpaceUsedAddText);
}

GridCommand doubleClickCell(PlayerContext& ctx, int row, int column, Dialogs& dialogs) {
    // Row 0 passes on purpose: its heading text makes openAddIfFree show the space-used message.
    if (row != 0 && !isPositionRow(row)) return {};
    return openAddIfFree(ctx, row, column, dialogs, kSpaceUsedDoubleClickText);
}

GridCommand deleteAtRow(PlayerContext& ctx, int row, Dialogs& dialogs) {
    // The header row is no position: its "Name" heading must not read as a used name.
    if (!isPositionRow(row)) return {};
    ctx.state().currentPosition = std::int16_t(row);
    if (!ctx.players().isUsed(row)) return refuse(dialogs, kCannotDeleteText, row, 1);
    if (!confirmDelete(row, dialogs)) return {GridAction::Nothing, row, 1};
    ctx.players().clear(row);
    // A cash-in for a deleted player would otherwise settle against an unused position and
    // leave its debt there for whoever is added next.
    if (ctx.state().activePlayer == row) ctx.state().activePlayer = 0;
    return {GridAction::Deleted, row, 1};
}

GridCommand modifyAtRow(PlayerContext& ctx, int row, Dialogs& dialogs) {
    if (!isPositionRow(row)) return {};
    ctx.state().currentPosition = std::int16_t(row);
    if (!ctx.players().isUsed(row)) return refuse(dialogs, kCannotModifyText, row, 1);
    ctx.state().modifyMode = 1;
    return {GridAction::OpenModify, row, 1};
}

}  // namespace zorbix
