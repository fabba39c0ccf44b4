/*
 * Carries out the administrator's commands on a grid row when a server holds the accounts. A
 * command first checks the row and remembers it as the current position, and it answers with a
 * GridCommand telling what became of the row. Delete and pay share one path: the movement gets a
 * new id and is noted through the context, the server is called with that id, and sendToServer
 * settles the note, the money log and the row from the reply. The table `shown` is only a copy of
 * the server's accounts, so it changes after the server has answered, never before.
 */
#include "player_mode/venue_admin.h"

#include <QStringList>
#include <algorithm>

#include "player_mode/new_user_form.h"

namespace zorbix {

namespace {

// Row and position are the same number here. The narrowing to int16_t in the commands relies on
// this check having passed.
bool isPositionRow(int row) {
    return row >= PlayerTable::kFirstPosition && row <= PlayerTable::kLastPosition;
}

GridCommand refused(Dialogs& dialogs, const QString& text, int position) {
    showNotice(dialogs, errorNotice(text));
    return {GridAction::Refused, position, 1};
}

// The replies every command on a position answers alike: the position gone from the server,
// the server gone, or its own refusal.
GridCommand notDone(PlayerTable& shown, int p, const AccountReply& reply, Dialogs& dialogs) {
    switch (reply.status) {
        // The grid still showed a player the server no longer has, so the row is emptied to match
        // and reported as deleted, even when the command was a payment.
        case AccountStatus::Unknown:
            shown.clear(p);
            showNotice(dialogs, errorNotice(playerModeText(kAccountGoneText)));
            return {GridAction::Deleted, p, 1};
        case AccountStatus::Unreachable:
            // The row stays as it was, because without an answer it is not known whether the
            // server did the work.
            return refused(dialogs, playerModeText(kServerUnreachableText), p);
        default:
            return refused(dialogs, QString::fromStdString(reply.message), p);
    }
}

// One movement on the server: noted before it is sent, so that a reply lost on the way is
// settled by its id at the next start. Done: recorded with the same id.
GridCommand sendToServer(PlayerContext& ctx, PlayerTable& shown, const OpenMovement& open,
                         const AccountReply& reply, Dialogs& dialogs) {
    // The server has already been called when this runs: the callers pass its reply as an
    // argument. What remains is to bring the machine's own records in line with it.
    const int p = open.position;
    const PlayerEntry was = shown.entry(p);
    // Refused: nothing was done under this id, so the next start need not ask about it. Only
    // a call left without an answer stays open.
    if (reply.status != AccountStatus::Done && reply.status != AccountStatus::Unreachable)
        if (VenueMovements* notes = ctx.venueMovements()) (void)notes->done(open.id);
    switch (reply.status) {
        case AccountStatus::Done:
            break;
        case AccountStatus::Held:
            return refused(dialogs,
                           playerModeText(kAccountInUseText)
                               .arg(was.name, QString::fromStdString(reply.holder)),
                           p);
        default:
            return notDone(shown, p, reply, dialogs);
    }
    // A deletion has no amount paid: reply.paid goes where a payment has the debt before it, and
    // the debt afterwards stays at its default.
    if (open.kind == MoneyMovementKind::PlayerDeleted) {
        ctx.recordServerMovement(
            {MoneyMovementKind::PlayerDeleted, p, was.name, {}, reply.paid, {}, 0, {}}, open.id);
        shown.clear(p);
    } else {
        // The debt before the payment is worked out from the reply, not from the grid's copy. With
        // 20 paid and 30 left, the log gets 20, 50 and 30.
        ctx.recordServerMovement({MoneyMovementKind::Payment,
                                  p,
                                  was.name,
                                  reply.paid,
                                  reply.debt + reply.paid,
                                  reply.debt,
                                  0,
                                  {}},
                                 open.id);
        shown.entry(p).debt = reply.debt;
        return {GridAction::Changed, p, 1};
    }
    return {GridAction::Deleted, p, 1};
}

}  // namespace

// An empty optional means the server gave no list, which differs from a table without players.
std::optional<PlayerTable> venuePlayers(AccountServer& server) {
    const std::optional<std::vector<VenueAccount>> all = server.accounts();
    if (!all) return std::nullopt;
    // Access codes stay empty in this table, and an account whose position lies outside the
    // table's range is skipped.
    PlayerTable table;
    for (const VenueAccount& a : *all)
        if (isPositionRow(a.position)) table.entry(a.position) = {a.name, {}, a.limit, a.debt};
    return table;
}

GridCommand venueDeleteAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown, int row,
                             Dialogs& dialogs) {
    if (!isPositionRow(row)) return {};
    ctx.state().currentPosition = std::int16_t(row);
    if (!shown.isUsed(row)) return refused(dialogs, playerModeText(kCannotDeleteText), row);
    if (!confirmDelete(row, dialogs)) return {GridAction::Nothing, row, 1};
    // The id is drawn once and used for the note, the server call and the log entry, which is what
    // lets a lost reply be matched later.
    const OpenMovement open{newMovementId(), MoneyMovementKind::PlayerDeleted, row,
                            shown.entry(row).debt};
    // The note has to succeed before the call goes out; otherwise a deletion with a lost reply
    // would leave no trace on this machine.
    if (Status noted = ctx.noteVenueMovement(open); !noted.ok())
        return refused(dialogs, noted.error, row);
    return sendToServer(ctx, shown, open, server.remove(open.id, row), dialogs);
}

GridCommand venuePayAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown, int row,
                          Dialogs& dialogs) {
    if (!isPositionRow(row)) return {};
    ctx.state().currentPosition = std::int16_t(row);
    if (!shown.isUsed(row)) return refused(dialogs, playerModeText(kCannotModifyText), row);
    const PlayerEntry& e = shown.entry(row);
    const QString text =
        askText(dialogs, {playerModeText(kVenuePaymentPromptText)
                              .arg(e.name, QString::fromStdString(formatMoney(e.debt)))});
    // Cancel and blank text both end here. paymentOf would read a blank text as a payment of zero,
    // and that would go to the server as a movement.
    if (text.trimmed().isEmpty()) return {GridAction::Nothing, row, 1};
    const std::optional<Money> payment = NewUserForm::paymentOf(text);
    // An unreadable payment and a subtraction that does not fit the money range both leave `debt`
    // empty, so one test refuses either before anything is noted.
    const std::optional<Money> debt = payment ? e.debt.checkedSub(*payment) : std::nullopt;
    if (!debt) return refused(dialogs, playerModeText(kInvalidEntryText), row);
    const OpenMovement open{newMovementId(), MoneyMovementKind::Payment, row, *payment};
    if (Status noted = ctx.noteVenueMovement(open); !noted.ok())
        return refused(dialogs, noted.error, row);
    // The server is given the debt that should remain, not the amount: 30 paid on a debt of 80
    // sends 50. The amount itself stands in the note.
    return sendToServer(ctx, shown, open, server.pay(open.id, row, *debt), dialogs);
}

GridCommand venueReleaseAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown,
                              int row, Dialogs& dialogs) {
    if (!isPositionRow(row)) return {};
    ctx.state().currentPosition = std::int16_t(row);
    if (!shown.isUsed(row)) return refused(dialogs, playerModeText(kCannotReleaseText), row);
    // Who holds the player now, not when the grid was filled.
    const std::optional<std::vector<VenueAccount>> all = server.accounts();
    if (!all) return refused(dialogs, playerModeText(kServerUnreachableText), row);
    const auto it = std::find_if(all->begin(), all->end(),
                                 [row](const VenueAccount& a) { return a.position == row; });
    // The account vanished after the grid was filled; the row is emptied just as for a reply of
    // Unknown.
    if (it == all->end()) {
        shown.clear(row);
        showNotice(dialogs, errorNotice(playerModeText(kAccountGoneText)));
        return {GridAction::Deleted, row, 1};
    }
    const QString machine = QString::fromStdString(it->leasedTo);
    // No machine holds the player, so there is nothing to release and the server is not asked.
    if (machine.isEmpty()) {
        showNotice(dialogs,
                   {playerModeText(kNotPlayingText).arg(it->name), MessageIcon::Information,
                    QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        return {GridAction::Refused, row, 1};
    }
    // The last `true` marks the question as destructive, so Return presses No.
    const Notice question{playerModeText(kReleaseQuestionText).arg(it->name, machine),
                          MessageIcon::Question,
                          QString::fromLatin1(kGameTitle),
                          MessageButtons::YesNo,
                          true,
                          true};
    if (!showNotice(dialogs, question)) return {GridAction::Nothing, row, 1};
    // Asked again under the same id after a lost reply it would be done once; not noted here,
    // since the credit given up was the other machine's, settled in its own books.
    const AccountReply r = server.releaseLease(newMovementId(), row, kSilentLeaseSeconds);
    switch (r.status) {
        case AccountStatus::Done:
            showNotice(dialogs, {playerModeText(kReleasedText).arg(it->name, machine),
                                 MessageIcon::Information, QString::fromLatin1(kGameTitle),
                                 MessageButtons::Ok, false});
            return {GridAction::Changed, row, 1};
        // The lease stays with the other machine, and the message names it.
        case AccountStatus::NotSilent:
            return refused(dialogs, playerModeText(kStillRenewedText).arg(it->name, machine), row);
        default:
            return notDone(shown, row, r, dialogs);
    }
}

// The result tells whether the offer is settled: true after a No or after a move was carried out,
// false when there are no players to move or the server did not answer.
bool offerVenueMove(const PlayerContext& ctx, AccountServer& server, Dialogs& dialogs) {
    int used = 0;
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p)
        if (ctx.players().isUsed(p)) ++used;
    if (used == 0) return false;
    // `used` is passed as the translation's count, so the question can take the right plural form.
    const Notice question{
        QCoreApplication::translate("PlayerMode", kMovePlayersQuestionText, nullptr, used),
        MessageIcon::Question,
        QString::fromLatin1(kGameTitle),
        MessageButtons::YesNo,
        true,
        false};
    if (!showNotice(dialogs, question)) return true;
    const std::optional<std::vector<MovedPlayer>> moved = server.movePlayers(ctx.players());
    if (!moved) {
        showNotice(dialogs, errorNotice(playerModeText(kServerUnreachableText)));
        return false;  // asked again next time, when the server may be back
    }
    QStringList lines;
    int done = 0;
    // The server decides player by player, so some may move while others stay, each of those with
    // its reason. With five results and three moved, the summary gets 3 and 5 - 3 = 2.
    for (const MovedPlayer& m : *moved) {
        if (m.moved) ++done;
        lines << (m.moved ? playerModeText(kMovedLineText).arg(m.position).arg(m.name)
                          : playerModeText(kNotMovedLineText)
                                .arg(m.position)
                                .arg(m.name, QString::fromStdString(m.why)));
    }
    lines << QString()
          << playerModeText(kMovedSummaryText).arg(done).arg(int(moved->size()) - done);
    showNotice(dialogs, {lines.join(QString::fromLatin1(kLineBreak)), MessageIcon::Information,
                         QString::fromLatin1(kGameTitle), MessageButtons::Ok, false});
    return true;
}

// Adding is refused for every position in a venue, but the row still becomes the current position,
// as with the other commands.
GridCommand venueAddAtRow(PlayerContext& ctx, int row, Dialogs& dialogs) {
    if (!isPositionRow(row)) return {};
    ctx.state().currentPosition = std::int16_t(row);
    return refused(dialogs, playerModeText(kVenueAddText), row);
}

}  // namespace zorbix
