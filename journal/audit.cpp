/*
 * Replays the journal's rows in id order through one Auditor, which carries the bank, jackpot,
 * debts and unsettled pull from row to row and adds up where the money went. take() checks a row
 * against that state and then moves the state on, so rows must arrive oldest first and without
 * gaps. finish() comes last and compares the totals with the bank.
 */
#include "journal/audit.h"

#include <optional>

namespace zorbix {

namespace {

class Auditor {
public:
    // False once a row broke a rule.
    bool take(const Event& e) {
        // Money arithmetic throws when it leaves its range. Such a row counts as a broken rule,
        // not as a failure to read the journal.
        try {
            check(e);
        } catch (const MoneyOverflow&) {
            fail(e, "its amounts are beyond the range of money");
        }
        return m_audit.balances;
    }

    MoneyAudit finish() {
        if (m_audit.balances) {
            const MoneyAudit& a = m_audit;
            // With 100.00 bought, 30.00 won, 20.00 bet and 60.00 cashed in, 50.00 must be left. A
            // journal that opens on a row other than a session start, with money already in the
            // bank, fails only here; breakAt then stays 0, as no single row is to blame.
            const Money expected = a.bought + a.won - a.bet - a.cashedIn - a.discarded + a.recalled;
            if (expected != a.bank) {
                m_audit.balances = false;
                m_audit.problem = "the bank does not match the money that moved";
            }
        }
        return m_audit;
    }

private:
    void fail(const Event& e, const std::string& problem) {
        // The first problem is kept: check() goes on after a failure, and later findings may only
        // follow from it.
        if (!m_audit.balances) return;
        m_audit.balances = false;
        m_audit.breakAt = e.id;
        m_audit.problem = "row " + std::to_string(e.id) + " (" +
                          std::string(eventKindName(e.kind)) + "): " + problem;
    }

    void debt(const Event& e) {
        // A position's first row has nothing to be compared with, so its debt before is accepted
        // as it stands.
        auto known = m_audit.debts.find(e.position);
        if (known != m_audit.debts.end() && known->second != e.debtBefore)
            fail(e, "its debt before is not the debt the player's last row left");
        m_audit.debts[e.position] = e.debtAfter;
    }

    void check(const Event& e) {
        MoneyAudit& a = m_audit;
        // With 40.00 in the bank before, a start that recovers 40.00 discards nothing and a start
        // at 0 discards 40.00. A start may also find another jackpot, so it is left out of that
        // check below.
        if (e.kind == EventKind::SessionStart) {
            // A start after Exit begins at 0; one without recovery loses what the bank held.
            a.discarded += a.bank - e.bankBefore;
            a.bank = e.bankBefore;
        } else if (m_seen && e.bankBefore != a.bank) {
            fail(e, "it starts from a bank other than the one the row before left");
        }
        if (m_seen && e.kind != EventKind::SessionStart && e.jackpotBefore != m_jackpot)
            fail(e, "it starts from a jackpot other than the one the row before left");
        m_seen = true;

        const Money change = e.bankAfter - e.bankBefore;
        switch (e.kind) {
            case EventKind::Pull: {
                // A jackpot pays the amount the pull found: line wins of 5.00 and 2.50 with a
                // jackpot of 1,000.00 must raise the bank by 1,007.50.
                Money credited = e.jackpotWon ? e.jackpotBefore : Money();
                for (const LineWinRecord& w : e.wins) credited += w.amount;
                if (change != credited) fail(e, "the bank did not grow by its wins");
                a.won += change;
                // Kept for the settlement, with other rows allowed in between. A pull that was not
                // settled is simply replaced by the next one, and its bet is not counted.
                m_pull = e;
                break;
            }
            case EventKind::Settle:
                if (!m_pull || m_pull->id != e.pullId)
                    fail(e, "it does not settle the pull before it");
                else if (-change != m_pull->bet)
                    fail(e, "it did not take the bet of its pull");
                // The change is negative here: a bank going from 100.00 to 95.00 adds 5.00 to the
                // bets. Clearing the pull makes a second settlement of it fail.
                a.bet -= change;
                m_pull.reset();
                break;
            case EventKind::Buy:
                if (change != e.amount || e.debtAfter - e.debtBefore != e.amount)
                    fail(e, "bank and debt did not both grow by the amount bought");
                a.bought += change;
                debt(e);
                break;
            case EventKind::CashInPrinted:
            case EventKind::CashInApplied:
                // The bank is split between player and debt: 100.00 with a debt going from 30.00
                // to 0 must pay out 70.00. cashedIn then grows by 100.00 and paidOut by 70.00.
                if (!e.bankAfter.isZero() || e.bankBefore != e.amount + e.debtBefore - e.debtAfter)
                    fail(e, "the bank did not go to the player and the debt");
                a.cashedIn -= change;
                a.paidOut += e.amount;
                debt(e);
                break;
            case EventKind::Payment:
                if (e.debtBefore - e.debtAfter != e.amount)
                    fail(e, "the debt did not fall by the payment");
                debt(e);
                break;
            case EventKind::PlayerDeleted:
                if (!e.debtAfter.isZero()) fail(e, "a deleted position kept a debt");
                // The position stays on record with its debt after, so a new player there has to
                // start from that debt.
                debt(e);
                break;
            case EventKind::NewGame:
            case EventKind::ModeChange:
            case EventKind::Exit:
                // An Exit may still hold a bank; it is dropped after the switch.
                if (e.kind != EventKind::Exit && !e.bankAfter.isZero())
                    fail(e, "the bank did not go to 0");
                a.discarded -= change;
                break;
            case EventKind::RecallGame:
                a.recalled += change;
                break;
            case EventKind::SessionStart:
            case EventKind::ResetJackpot:
            case EventKind::CountersReset:
                break;
        }
        // The kinds named here have their own rule for the bank. For the others, Exit among them,
        // the bank must stay as it was, and a newly added kind falls under this until it is
        // listed.
        if (e.kind != EventKind::Pull && e.kind != EventKind::Buy &&
            e.kind != EventKind::RecallGame && e.kind != EventKind::Settle &&
            e.kind != EventKind::CashInPrinted && e.kind != EventKind::CashInApplied &&
            e.kind != EventKind::NewGame && e.kind != EventKind::ModeChange && !change.isZero())
            fail(e, "the bank changed where nothing moves money");
        a.bank = e.bankAfter;
        // The bank is gone once the program has ended cleanly.
        if (e.kind == EventKind::Exit) {
            a.discarded += a.bank;
            a.bank = Money();
        }
        m_jackpot = e.jackpotAfter;
    }

    MoneyAudit m_audit;
    std::optional<Event> m_pull;
    Money m_jackpot;
    // Until the first row is taken there is no earlier bank or jackpot to compare with.
    bool m_seen = false;
};

}  // namespace

// A broken rule is still a successful result, with balances false; failure means that the journal
// could not be read. An empty journal balances with zero totals.
Result<MoneyAudit> auditMoney(const JournalRows& rows) {
    Auditor auditor;
    sql::Statement st(rows.db(), JournalRows::selectEvents("ORDER BY id"));
    Status s = rows.walk(
        st, [&auditor](const Row&, const RowHash&, const Event* e) { return auditor.take(*e); });
    if (!s.ok()) return Result<MoneyAudit>::failure(s);
    return {auditor.finish(), Status::success()};
}

}  // namespace zorbix
