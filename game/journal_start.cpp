#include "game/journal_start.h"

#include <QCoreApplication>

#include "engine/machine.h"
#include "game/game_journal.h"
#include "game/machine_file_check.h"
#include "game/player_mode.h"
#include "player_mode/dialogs.h"
#include "player_mode/money_text.h"
#include "player_mode/notice.h"
#include "player_mode/player_context.h"
#include "settings/machine_file.h"
#include "settings/player_file.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct JournalStartText {
    Q_DECLARE_TR_FUNCTIONS(JournalStart)
};

const QString kBreak = QString::fromLatin1(kLineBreak);

QString journalOffText(const Status& why) {
    return why.error + kBreak + kBreak +
           JournalStartText::tr(
               "The game goes on without its journal: if it stops unexpectedly from "
               "now on, the bank, the jackpot and the statistics of this session "
               "cannot be restored.");
}

QString recoveryText(const Recovered& r, const PlayerTable& players) {
    QString text = JournalStartText::tr(
                       "The last game ended unexpectedly. Bank %1 and jackpot %2 were "
                       "restored, with the statistics.")
                       .arg(moneyText(r.state.bank), moneyText(r.state.jackpot));
    if (r.settledPull) {
        const Money won = r.settledPull->bankAfter - r.settledPull->bankBefore;
        text += kBreak + kBreak +
                (won.isZero() ? JournalStartText::tr("The spin that was still turning has been "
                                                     "finished: it won nothing.")
                              : JournalStartText::tr("The spin that was still turning has been "
                                                     "finished: it won %1.")
                                    .arg(moneyText(won)));
    }
    const int p = r.state.player;
    if (p >= PlayerTable::kFirstPosition && p <= PlayerTable::kLastPosition && players.isUsed(p))
        text += kBreak + kBreak +
                JournalStartText::tr("Active player: %1 (position %2).")
                    .arg(players.entry(p).name)
                    .arg(p);
    return text;
}

}  // namespace

JournalStart::JournalStart(GameJournal& journal, SlotMachine& machine, PlayerMode& playerMode,
                           PlayerFile& playerFile, const MachineSettings& storedMachine,
                           Clock& clock, Setup setup,
                           std::function<void(const QString&, MessageIcon)> notifyLater)
    : m_journal(journal),
      m_machine(machine),
      m_playerMode(&playerMode),
      m_playerFile(playerFile),
      m_storedMachine(storedMachine),
      m_clock(&clock),
      m_setup(std::move(setup)),
      m_dataDir(m_setup.dataDir),
      m_notifyLater(std::move(notifyLater)),
      m_writeOps(&defaultFileWriteOps()) {}

JournalStart::~JournalStart() = default;

bool JournalStart::start(std::future<Journal::Opened>& ahead) {
    m_journal.setActivePlayer([this] { return int(m_playerMode->state().activePlayer); });
    m_journal.setFailureHandler(
        [this](const Status& why) { notifyLater(journalOffText(why), MessageIcon::Exclamation); });
    // In player mode the bank is a player's paid credit: no spin goes unrecorded.
    m_journal.setHoldsCredit([this] { return m_playerFile.restrictiveMode == 1; });
    // Opened and checked while the window was built, when journal.db was there already.
    const Status opened = ahead.valid()
                              ? m_journal.adopt(ahead.get(), m_setup.dataDir, m_setup.journalVfs)
                              : m_journal.open(m_setup.dataDir, *m_clock, m_setup.journalVfs);
    if (!opened.ok()) {
        notifyLater(journalOffText(opened), MessageIcon::Exclamation);
        return false;
    }
    auto recovered = m_journal.recover();
    if (!recovered.ok()) {
        notifyLater(journalOffText(recovered.status), MessageIcon::Exclamation);
        return false;
    }
    const bool agrees = checkMachineFileAgainstJournal(recovered.value);
    const bool movementWaited = GameJournal::movementWaited(m_setup.dataDir);
    if (agrees && recovered.value) {
        if (movementWaited)
            restoreAfterUnwrittenMovement(*recovered.value);
        else
            restoreGame(*recovered.value);
    }
    // settings.ini was left as it is: the journal takes its debts, so the next row of each
    // player starts from them.
    if (!agrees || movementWaited)
        if (auto moves = m_journal.lastDebtMoves(); moves.ok())
            for (const auto& [p, move] : moves.value) catchUpDebt(p, move.after);
    if (Status begun = m_journal.begin(agrees ? 0 : kMachineFileReplaced); !begun.ok()) {
        notifyLater(journalOffText(begun), MessageIcon::Exclamation);
        return false;
    }
    for (const MoneyMovement& m : m_debtsToJournal) m_journal.record(m);
    m_debtsToJournal.clear();
    if (movementWaited) {
        // Once the new session's first row is on disk, the next start restores from it.
        m_journal.settle();
        if (m_journal.on()) GameJournal::clearWaitingMark(m_setup.dataDir);
    }
    // The table as it stands now is the one on disk: brought in line above if it had to be.
    m_playerMode->context().setMoneyLog(&m_journal);
    return true;
}

bool JournalStart::checkMachineFileAgainstJournal(const std::optional<Recovered>& recovered) {
    auto marks = m_journal.marks();
    if (!marks.ok()) {
        notifyLater(marks.status.error, MessageIcon::Exclamation);
        return true;
    }
    if (recovered) marks.value.end = recovered->state;
    const auto differs = checkMachineFile(m_storedMachine, marks.value);
    if (!differs) return true;

    takeJackpotAndCounters(differs->believed);
    QString text = differs->detail + kBreak + kBreak +
                   JournalStartText::tr(
                       "The journal is believed, as its rows show any change made to "
                       "them: the jackpot and the statistics are taken from it.");
    if (recovered)
        // The journal may be an older copy: its bank may since have been played or paid out.
        text += JournalStartText::tr(
                    " The last game ended unexpectedly, but its bank of %1 is not "
                    "restored and the players' debts in settings.ini are left as "
                    "they are, the journal taking them as changes of their debts: the "
                    "administrator can compare the game history with the players' "
                    "receipts.")
                    .arg(moneyText(recovered->state.bank));
    // Written now, so a stop before Exit does not find the same disagreement again.
    if (const Status written = WriteMachineFile(m_dataDir, m_machine.storedSettings(), *m_writeOps);
        !written.ok())
        text += kBreak + kBreak + written.error;
    notifyLater(text, MessageIcon::Exclamation);
    // The administrator hears it again at the administration's opening.
    m_playerMode->setStartWarning(text);
    return false;
}

void JournalStart::restoreAfterUnwrittenMovement(const Recovered& r) {
    takeJackpotAndCounters(r.state);
    const QString text =
        JournalStartText::tr(
            "The last game ended unexpectedly while the game journal could not be "
            "written, after a cash-in or a change in the administration that the "
            "journal does not show; settings.ini holds it. The journal's bank of %1 "
            "is therefore not restored, and the players' debts in settings.ini are "
            "left as they are, the journal taking them as changes of their debts. The "
            "jackpot and the statistics are restored.")
            .arg(moneyText(r.state.bank));
    notifyLater(text, MessageIcon::Exclamation);
    m_playerMode->setStartWarning(text);
}

void JournalStart::takeJackpotAndCounters(const GameState& state) {
    // The jackpot floor of every start applies here too.
    m_machine.setJackpot(std::max(state.jackpot, kJackpotFloor));
    m_machine.counters() = state.counters;
    m_machine.showJackpot();
}

void JournalStart::restoreGame(const Recovered& r) {
    m_machine.setBank(r.state.bank);
    m_playerMode->state().activePlayer = std::int16_t(r.state.player);
    m_machine.showBank();
    takeJackpotAndCounters(r.state);
    bringPlayerFileInLine();
    Recovered shown = r;
    shown.state.jackpot = m_machine.jackpot();
    notifyLater(recoveryText(shown, m_playerFile.players), MessageIcon::Information);
}

bool JournalStart::catchUpDebt(int p, Money journaled) {
    if (p < PlayerTable::kFirstPosition || p > PlayerTable::kLastPosition) return false;
    if (!m_playerFile.players.isUsed(p)) return false;
    const PlayerEntry& entry = m_playerFile.players.entry(p);
    if (entry.debt == journaled) return false;
    // Journaled as the administration's change of a debt is: the next row of this player
    // then starts from the debt settings.ini holds.
    MoneyMovement m;
    m.kind = MoneyMovementKind::Payment;
    m.position = p;
    m.name = entry.name;
    m.debtBefore = journaled;
    m.debtAfter = entry.debt;
    m.amount = journaled - entry.debt;
    m_debtsToJournal.push_back(std::move(m));
    return true;
}

void JournalStart::bringPlayerFileInLine() {
    // The journal is committed before settings.ini is replaced: a stop in between leaves the
    // file one row behind, with the debt from before that row.
    auto moves = m_journal.lastDebtMoves();
    if (!moves.ok()) {
        notifyLater(moves.status.error, MessageIcon::Exclamation);
        return;
    }
    PlayerFile changed = m_playerFile;
    QStringList unexplained;
    for (const auto& [p, move] : moves.value) {
        // Entry 0 is never stored; a position the file no longer uses (a table replaced by
        // hand) gets no debt of a former player.
        if (p < PlayerTable::kFirstPosition || p > PlayerTable::kLastPosition) continue;
        if (!changed.players.isUsed(p)) continue;
        Money& debt = changed.players.entry(p).debt;
        if (debt == move.before)
            debt = move.after;
        else if (debt != move.after && catchUpDebt(p, move.after))
            // A movement the journal could not take (or an edit): the file knows better than
            // the journal, whose older debt would undo it.
            unexplained << QString::number(p);
    }
    if (!unexplained.isEmpty())
        notifyLater(
            JournalStartText::tr("settings.ini holds debts that the game journal does not "
                                 "show (positions %1); they are left as they are and journaled "
                                 "as changes of their debts.")
                .arg(unexplained.join(QStringLiteral(", "))),
            MessageIcon::Exclamation);
    if (changed == m_playerFile) return;
    if (Status written = WritePlayerFile(m_dataDir, changed, m_setup.passwordCost, *m_writeOps);
        !written.ok()) {
        notifyLater(
            written.error + kBreak + kBreak +
                JournalStartText::tr("The players' debts in it could not be brought in line "
                                     "with the journal."),
            MessageIcon::Exclamation);
        return;
    }
    m_playerFile = std::move(changed);
}

}  // namespace zorbix
