#include "player_mode/admin_commands.h"

#include "player_mode/reports.h"
#include "players/storable_text.h"
#include "settings/admin_passwords.h"

namespace zorbix {

namespace {

Notice question(const char* text, NoticeIcon icon) {
    return {QString::fromLatin1(text), icon, QString::fromLatin1(kGameTitle),
            NoticeButtons::OkCancel, true};
}

}  // namespace

AcceptResult acceptAdministration(PlayerContext& ctx, const QString& newPassword,
                                  bool restrictiveChecked, NoticeDialogs& dialogs) {
    if (!newPassword.isEmpty()) {
        // Refused before the re-entry: such a password could never be stored.
        if (!isStorableText(newPassword)) {
            dialogs.show(errorNotice(QString::fromLatin1(kPasswordNotStorableText)));
            return {};
        }
        const QString again = dialogs.getText(
            {QString::fromLatin1(kPasswordReentryText), QString::fromLatin1(kGameTitle), true});
        if (again != newPassword) {
            dialogs.show(errorNotice(QString::fromLatin1(kPasswordMismatchText)));
            return {};
        }
    }

    const bool inMode = ctx.file().restrictiveMode == 1;
    const bool bankResets = (inMode && !restrictiveChecked && !ctx.bank().balance().isZero()) ||
                            (!inMode && restrictiveChecked);
    if (bankResets) {
        if (ctx.bank().spinInProgress()) {
            dialogs.show({QString::fromLatin1(kReelsTurningText), NoticeIcon::Exclamation,
                          QString::fromLatin1(kGameTitle), NoticeButtons::Ok, true});
            return {};
        }
        if (!dialogs.show(question(kModeChangeText, NoticeIcon::Exclamation))) return {};
    }

    PlayerFile changed = ctx.file();
    changed.restrictiveMode = restrictiveChecked ? 1 : 0;
    if (!newPassword.isEmpty()) {
        if (Status set = setAdminPassword(changed, newPassword, ctx.cost()); !set.ok()) {
            dialogs.show(errorNotice(set.error));
            return {};
        }
    }
    if (Status saved = ctx.save(std::move(changed)); !saved.ok()) {
        dialogs.show(errorNotice(saved.error));
        return {};
    }

    AcceptResult result{true, {}};
    if (bankResets) {
        ctx.bank().setBalance(Money());
        result.bankDisplay = bankDisplayText(Money());
    }
    return result;
}

bool printPlayerList(const PlayerContext& ctx, const Clock& clock, Printer& printer,
                     NoticeDialogs& dialogs) {
    if (!dialogs.show(question(kPrintReadyText, NoticeIcon::Information))) return false;
    if (Status printed = printer.print(
            playerListReport(ctx.players(), clock.now(), printer.printableHeightInches()));
        !printed.ok()) {
        dialogs.show(errorNotice(
            QStringLiteral("The player list could not be printed: %1").arg(printed.error)));
        return false;
    }
    return true;
}

bool confirmExitProgram(NoticeDialogs& dialogs) {
    return dialogs.show(question(kExitProgramText, NoticeIcon::Exclamation));
}

}  // namespace zorbix
