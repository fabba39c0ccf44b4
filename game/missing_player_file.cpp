/*
 * Holds back a new player table while the journal still shows players' debts, and lets an
 * administrator give those debts up on record. holdIfOwed() collects the debts into m_owed and
 * sets m_held; decide() works from that map, so it needs the hold to have been set first. After
 * the password and a confirmation, decide() writes the journal, lifts the hold and then creates
 * the file. The outcome leaves through a hook: takeNewTable with the finished table, or
 * reportNoTable with the error.
 */
#include "game/missing_player_file.h"

#include "game/game_journal.h"
#include "player_mode/admin_access.h"
#include "player_mode/money_text.h"
#include "player_mode/notice.h"
#include "settings/game_config.h"
#include "settings/player_file.h"

namespace zorbix {

namespace {

const QString kBreak = QString::fromLatin1(kLineBreak);

}  // namespace

MissingPlayerFile::MissingPlayerFile(GameJournal& journal, Dialogs& dialogs, GameConfig& config,
                                     QDir dataDir, PasswordCost passwordCost,
                                     AttemptDelay& adminDelay, Hooks hooks)
    : m_journal(journal),
      m_dialogs(dialogs),
      m_config(config),
      m_dataDir(std::move(dataDir)),
      m_passwordCost(passwordCost),
      m_adminDelay(adminDelay),
      m_hooks(std::move(hooks)) {}

void MissingPlayerFile::holdIfOwed(bool fileMissing) {
    if (!fileMissing || !m_journal.on()) return;
    auto debts = m_journal.lastDebts();
    if (!debts.ok()) {
        m_hooks.notifyLater(debts.status.error, MessageIcon::Exclamation);
        return;
    }
    m_owed.clear();
    Money total;
    for (const auto& [p, debt] : debts.value) {
        // Only real positions with a debt count towards the hold. If the journal gives position 3
        // a zero debt and position 5 a debt of 20, m_owed gets position 5 alone, and the message
        // speaks of 20 in 1 position.
        if (p < PlayerTable::kFirstPosition || p > PlayerTable::kLastPosition || debt.isZero())
            continue;
        m_owed.emplace(p, debt);
        total += debt;
    }
    if (m_owed.empty()) return;
    m_held = true;
    m_hooks.notifyLater(tr("%1 is missing, but the game journal holds players' debts "
                           "from player mode: %2 in all, in %3 positions.")
                                .arg(QString::fromLatin1(kPlayerFileName), moneyText(total))
                                .arg(m_owed.size()) +
                            kBreak + kBreak +
                            tr("No new player table is made, and the game stays in open "
                               "play, until the administrator decides: put the file back "
                               "from a backup and start the game again, or open "
                               "Administration to start a new player table, which the "
                               "journal records with the debts it drops."),
                        MessageIcon::Exclamation);
}

void MissingPlayerFile::decide() {
    // The password a new table would open with, or the master password: no one else may drop
    // the debts.
    PlayerFile initial;
    // This PlayerFile lives only for the prompt and carries nothing but the password; it is not
    // written to disk.
    initial.adminPassword = StoredPassword::fromStoredText(m_config.initialAdminPassword);
    const bool opened =
        requestAdministration(initial, m_config, m_dialogs, std::nullopt, &m_adminDelay);
    m_hooks.repaint();
    if (!opened) return;
    const QString title = playerModeText(kAdminTitle);
    QString debts;
    for (const auto& [p, debt] : m_owed)
        debts += kBreak + tr("Position %1: %2").arg(p).arg(moneyText(debt));
    m_dialogs.beep();
    // No is the default answer, so the debts are dropped only on a deliberate Yes.
    const bool start =
        m_dialogs.askYesNo(title,
                           tr("%1 is missing. The game journal holds these debts:")
                                   .arg(QString::fromLatin1(kPlayerFileName)) +
                               debts + kBreak + kBreak +
                               tr("Start a new, empty player table now? The journal records every "
                                  "debt above as dropped. (No: put the file back from a backup and "
                                  "start the game again.)"),
                           MessageIcon::Question, MessageAnswer::No);
    m_hooks.repaint();
    if (!start) return;
    // Asked again here because the journal was last tested in holdIfOwed(). Returning now leaves
    // m_owed and m_held untouched, so decide() can be called again later.
    if (!m_journal.on()) {
        showNotice(m_dialogs, {tr("The game journal cannot be written, so the debts "
                                  "it holds cannot be dropped on record. The player "
                                  "table stays as it is."),
                               MessageIcon::Exclamation, title, MessageButtons::Ok, true});
        return;
    }
    // The journal first, as for every change of the table: a stop before the new file leaves
    // no debt on record, and the next start makes the file as for a new installation.
    for (const auto& [p, debt] : m_owed) {
        // One movement per position, with the dropped amount in debtBefore.
        MoneyMovement dropped;
        dropped.kind = MoneyMovementKind::PlayerDeleted;
        dropped.position = p;
        dropped.debtBefore = debt;
        m_journal.record(dropped);
    }
    m_journal.settle();
    // The hold ends as soon as the debts are journalled, before the file is tried. If
    // createPlayerFile() fails, held() is already false and m_owed empty, so the same debts are
    // not recorded as dropped a second time.
    m_owed.clear();
    m_held = false;
    PlayerFile made;
    const Status created =
        createPlayerFile(m_dataDir, m_config.initialAdminPassword, made, m_passwordCost);
    if (!created.ok()) {
        m_hooks.reportNoTable(created.error);
        return;
    }
    m_hooks.takeNewTable(std::move(made));
}

}  // namespace zorbix
