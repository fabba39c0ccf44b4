/*
 * Carries out the administration window's Accept, Print and Exit Program commands. Accept works in
 * stages: it checks the new password, settles whether the bank must be reset and asks about it,
 * then edits a copy of the player file and saves that copy. The live bank is touched only after
 * the save succeeds, so each earlier return leaves the file and the balance as they were. Print
 * and Exit Program hang on an OK/Cancel question first.
 */
#include "player_mode/admin_commands.h"

#include <QCoreApplication>

#include "player_mode/reports.h"
#include "players/storable_text.h"
#include "settings/admin_passwords.h"

namespace zorbix {

namespace {

Notice question(const char* text, MessageIcon icon) {
    return {playerModeText(text), icon, QString::fromLatin1(kGameTitle), MessageButtons::OkCancel,
            true};
}

}  // namespace

AcceptResult acceptAdministration(PlayerContext& ctx, const QString& newPassword,
                                  bool playerModeChecked, Dialogs& dialogs) {
    if (!newPassword.isEmpty()) {
        // Refused before the re-entry: such a password could never be stored.
        if (!isStorableText(newPassword)) {
            showNotice(dialogs, errorNotice(playerModeText(kPasswordNotStorableText)));
            return {};
        }
        // An empty password field skips this block and keeps the current password. Cancelling the
        // re-entry needs no case of its own: a text that differs from the new password ends in the
        // mismatch message.
        const QString again = askText(dialogs, {playerModeText(kPasswordReentryText),
                                                QString::fromLatin1(kGameTitle), true, true});
        if (again != newPassword) {
            showNotice(dialogs, errorNotice(playerModeText(kPasswordMismatchText)));
            return {};
        }
    }

    const bool inMode = ctx.file().restrictiveMode == 1;
    // Entering player mode resets the bank whatever it holds, while leaving it does so only when
    // the balance is not zero. Leaving with a bank of 0 therefore asks nothing, and it goes
    // through even while the reels turn.
    const bool bankResets = (inMode && !playerModeChecked && !ctx.bank().balance().isZero()) ||
                            (!inMode && playerModeChecked);
    if (bankResets) {
        if (ctx.bank().spinInProgress()) {
            showNotice(dialogs, {playerModeText(kReelsTurningText), MessageIcon::Exclamation,
                                 QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
            return {};
        }
        Notice resetsBank = question(kModeChangeText, MessageIcon::Exclamation);
        resetsBank.destructive = true;
        if (!showNotice(dialogs, resetsBank)) return {};
    }

    // Mode and password are set on this copy, so a password that cannot be hashed or a failed save
    // drops both together.
    PlayerFile changed = ctx.file();
    changed.restrictiveMode = playerModeChecked ? 1 : 0;
    if (!newPassword.isEmpty()) {
        if (Status set = setAdminPassword(changed, newPassword, ctx.cost()); !set.ok()) {
            showNotice(dialogs, errorNotice(set.error));
            return {};
        }
    }
    // Entering or leaving player mode zeroes the bank (an empty one when leaving it empty).
    std::vector<MoneyMovement> movements;
    // Leaving with an empty bank has bankResets false, yet the mode still differs from the file,
    // so the change is recorded all the same.
    if (bankResets || changed.restrictiveMode != ctx.file().restrictiveMode)
        movements.push_back({MoneyMovementKind::ModeChange,
                             ctx.state().activePlayer,
                             {},
                             {},
                             {},
                             {},
                             changed.restrictiveMode,
                             {}});
    // The copy is moved into the save and must not be read afterwards.
    if (Status saved = ctx.save(std::move(changed), std::move(movements)); !saved.ok()) {
        showNotice(dialogs, errorNotice(saved.error));
        return {};
    }

    AcceptResult result{true, {}};
    if (bankResets) {
        // Zeroing comes last because a failed save must leave the player's credit in place. The
        // display text stays empty when there was no reset.
        ctx.bank().setBalance(Money());
        result.bankDisplay = bankDisplayText(Money());
    }
    return result;
}

bool printPlayerList(const PlayerContext& ctx, const Clock& clock, Printer& printer,
                     Dialogs& dialogs) {
    return printPlayerList(ctx.players(), clock, printer, dialogs);
}

bool printPlayerList(const PlayerTable& players, const Clock& clock, Printer& printer,
                     Dialogs& dialogs) {
    if (!showNotice(dialogs, question(kPrintReadyText, MessageIcon::Information))) return false;
    // The time is read after the question is answered, so the report carries the moment of
    // printing rather than that of the request.
    if (Status printed =
            printer.print(playerListReport(players, clock.now(), printer.printableHeightInches()));
        !printed.ok()) {
        showNotice(dialogs,
                   errorNotice(QCoreApplication::translate(
                                   "PlayerMode", "The player list could not be printed: %1")
                                   .arg(printed.error)));
        return false;
    }
    return true;
}

bool confirmExitProgram(Dialogs& dialogs) {
    return showNotice(dialogs, question(kExitProgramText, MessageIcon::Exclamation));
}

}  // namespace zorbix
