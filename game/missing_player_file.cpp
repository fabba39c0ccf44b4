// settings.ini gone while the journal holds players' debts: the game does not make a new, empty
// player table by itself (that would quietly drop the debts and bring back the initial
// password); it plays open until the administrator puts the file back or starts a new table,
// which the journal records as the debts it drops.

#include <QCoreApplication>

#include "game/player_mode.h"
#include "game/slots_game.h"
#include "player_mode/admin_access.h"
#include "player_mode/notice.h"
#include "product/product.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct MissingPlayerFileText {
    Q_DECLARE_TR_FUNCTIONS(MissingPlayerFile)
};

const QString kBreak = QString::fromLatin1(kLineBreak);

QString money(Money m) { return QString::fromStdString(formatMoney(m)); }

}  // namespace

void SlotsGame::holdPlayerTableIfOwed() {
    if (!m_playerFileMissing || !m_journal.on()) return;
    auto debts = m_journal.lastDebts();
    if (!debts.ok()) {
        notifyLater(debts.status.error, MessageIcon::Exclamation);
        return;
    }
    m_owedDebts.clear();
    Money total;
    for (const auto& [p, debt] : debts.value) {
        if (p < PlayerTable::kFirstPosition || p > PlayerTable::kLastPosition || debt.isZero())
            continue;
        m_owedDebts.emplace(p, debt);
        total += debt;
    }
    if (m_owedDebts.empty()) return;
    m_playerTableHeld = true;
    notifyLater(
        MissingPlayerFileText::tr("%1 is missing, but the game journal holds players' debts "
                                  "from player mode: %2 in all, in %3 positions.")
                .arg(QString::fromLatin1(kPlayerFileName), money(total))
                .arg(m_owedDebts.size()) +
            kBreak + kBreak +
            MissingPlayerFileText::tr("No new player table is made, and the game stays in open "
                                      "play, until the administrator decides: put the file back "
                                      "from a backup and start the game again, or open "
                                      "Administration to start a new player table, which the "
                                      "journal records with the debts it drops."),
        MessageIcon::Exclamation);
}

void SlotsGame::decideNewPlayerTable() {
    // The password a new table would open with, or the master password: no one else may drop
    // the debts.
    PlayerFile initial;
    initial.adminPassword = StoredPassword::fromStoredText(m_config.initialAdminPassword);
    const bool opened = requestAdministration(initial, m_config, m_dialogs, std::nullopt,
                                              &m_playerMode->adminPasswordDelay());
    RepaintMachine();
    if (!opened) return;
    const QString title = playerModeText(kAdminTitle);
    QString debts;
    for (const auto& [p, debt] : m_owedDebts)
        debts += kBreak + MissingPlayerFileText::tr("Position %1: %2").arg(p).arg(money(debt));
    m_dialogs.beep();
    const bool start = m_dialogs.askYesNo(
        title,
        MissingPlayerFileText::tr("%1 is missing. The game journal holds these debts:")
                .arg(QString::fromLatin1(kPlayerFileName)) +
            debts + kBreak + kBreak +
            MissingPlayerFileText::tr(
                "Start a new, empty player table now? The journal records every "
                "debt above as dropped. (No: put the file back from a backup and "
                "start the game again.)"),
        MessageIcon::Question, MessageAnswer::No);
    RepaintMachine();
    if (!start) return;
    if (!m_journal.on()) {
        showNotice(m_dialogs,
                   {MissingPlayerFileText::tr("The game journal cannot be written, so the debts "
                                              "it holds cannot be dropped on record. The player "
                                              "table stays as it is."),
                    MessageIcon::Exclamation, title, MessageButtons::Ok, true});
        return;
    }
    // The journal first, as for every change of the table: a stop before the new file leaves
    // no debt on record, and the next start makes the file as for a new installation.
    for (const auto& [p, debt] : m_owedDebts) {
        MoneyMovement dropped;
        dropped.kind = MoneyMovementKind::PlayerDeleted;
        dropped.position = p;
        dropped.debtBefore = debt;
        m_journal.record(dropped);
    }
    m_journal.settle();
    m_owedDebts.clear();
    m_playerTableHeld = false;
    PlayerFile made;
    const Status created =
        createPlayerFile(m_dataDir, m_config.initialAdminPassword, made, m_setup.passwordCost);
    if (!created.ok()) {
        reportNoPlayerTable(created.error);
        return;
    }
    m_playerFile = std::move(made);
    m_playerFileMissing = false;
    m_playerMode->AdminMenu();
}

}  // namespace zorbix
