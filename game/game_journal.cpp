#include "game/game_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include "engine/machine.h"
#include "journal/journal_rows.h"
#include "journal/recovery.h"
#include "settings/atomic_file.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct GameJournalText {
    Q_DECLARE_TR_FUNCTIONS(GameJournal)
};

QString waitingPath(const QString& dataDir) {
    return QDir(dataDir).filePath(QString::fromLatin1(kWaitingFileName));
}

CashInWay cashInWay(MoneyMovementKind kind) {
    return kind == MoneyMovementKind::CashInPrinted ? CashInWay::PrintWinnings
                                                    : CashInWay::ApplyTowardDebt;
}

}  // namespace

GameJournal::GameJournal(SlotMachine& machine) : m_machine(machine) {}

// The worker commits what is still queued before it stops.
GameJournal::~GameJournal() = default;

Status GameJournal::open(const QString& dataDir, Clock& clock, const char* vfs) {
    return adopt(Journal::open(dataDir, clock, vfs), dataDir, vfs);
}

Journal::Opened GameJournal::openAhead(const QString& dataDir, Clock& clock, const char* vfs) {
    auto opened = Journal::open(dataDir, clock, vfs);
    if (opened.journal) opened.journal->checkAhead();
    return opened;
}

Status GameJournal::adopt(Journal::Opened opened, const QString& dataDir, const char* vfs) {
    if (!opened.status.ok()) return opened.status;
    m_journal = std::move(opened.journal);
    m_dataDir = dataDir;
    m_vfs = vfs;
    return Status::success();
}

Result<std::optional<Recovered>> GameJournal::recover() {
    using R = Result<std::optional<Recovered>>;
    if (!m_journal) return R::failure(Status::failure(GameJournalText::tr("no journal is open")));
    auto recovered = m_journal->recover();
    if (!recovered.ok()) m_journal.reset();
    return recovered;
}

Result<std::map<int, Money>> GameJournal::lastDebts() const {
    using R = Result<std::map<int, Money>>;
    if (!m_journal) return R::failure(Status::failure(GameJournalText::tr("no journal is open")));
    return zorbix::lastDebts(m_journal->rows());
}

Result<std::map<int, DebtMove>> GameJournal::lastDebtMoves() const {
    using R = Result<std::map<int, DebtMove>>;
    if (!m_journal) return R::failure(Status::failure(GameJournalText::tr("no journal is open")));
    return zorbix::lastDebtMoves(m_journal->rows());
}

std::optional<std::pair<Money, Money>> GameJournal::lastDebtMove(int position) const {
    const Result<std::map<int, DebtMove>> moves = lastDebtMoves();
    if (!moves.ok()) return std::nullopt;
    const auto it = moves.value.find(position);
    if (it == moves.value.end()) return std::nullopt;
    return std::pair{it->second.before, it->second.after};
}

Result<JournalMarks> GameJournal::marks() const {
    using R = Result<JournalMarks>;
    if (!m_journal) return R::failure(Status::failure(GameJournalText::tr("no journal is open")));
    JournalMarks marks;
    const JournalRows& rows = m_journal->rows();
    auto exit = rows.last({EventKind::Exit});
    if (!exit.ok()) return R::failure(exit.status);
    marks.lastExit = exit.value;
    // Without an Exit nothing is checked. There is one start after it per stop without Exit.
    if (!marks.lastExit) return {std::move(marks), Status::success()};
    auto starts = rows.ofKindAfter(EventKind::SessionStart, marks.lastExit->id);
    if (!starts.ok()) return R::failure(starts.status);
    marks.startsSinceExit = std::move(starts.value);
    return {std::move(marks), Status::success()};
}

Status GameJournal::begin(int flags) {
    if (!m_journal) return Status::failure(GameJournalText::tr("no journal is open"));
    auto tail = m_journal->rows().tail();
    if (!tail.ok()) {
        m_journal.reset();
        return tail.status;
    }
    m_lastRow = tail.value.first;
    // Through the worker like every later row: its sync is no part of the first frame, and a
    // stop before it lands leaves the rows before it, which say the same.
    // The anchor follows every row, a spin's pull and settlement too: rows deleted from the
    // end after a stop would otherwise restore an older bank unseen. It is written on the
    // worker after the row: a thread waiting for the row does not wait for the anchor's syncs
    // too, and the next row of a spin comes seconds later. One that could not be renewed stays
    // at an older row, which still fits; a full disk shows in the journal's own writes.
    m_writer = std::make_unique<JournalWriter>(
        *m_journal, [anchor = anchorPath(m_dataDir), committed = m_committed](const Event& stored) {
            {
                std::lock_guard lock(committed->mutex);
                if (committed->call) committed->call(stored.id);
            }
            (void)writeAnchor(anchor, {stored.id, stored.hash});
        });
    Event start = sessionStartEvent(state());
    start.flags = flags;
    post(std::move(start));
    return Status::success();
}

const JournalRows* GameJournal::reader() {
    if (!on()) return nullptr;
    if (!m_reader && !m_readerRefused) {
        auto opened = JournalReader::open(m_dataDir, m_vfs);
        m_reader = std::move(opened.reader);
        m_readerRefused = !m_reader;
    }
    return m_reader ? &m_reader->rows() : nullptr;
}

QString GameJournal::path() const { return m_journal ? m_journal->path() : QString(); }

QFuture<FullCheckWords> GameJournal::checkWholeJournal() {
    auto promise = std::make_shared<QPromise<FullCheckWords>>();
    promise->start();
    QFuture<FullCheckWords> future = promise->future();
    if (!on()) {
        promise->addResult(FullCheckWords{
            false, QCoreApplication::translate(
                       "GameJournal",
                       "The game journal is not being written, so it cannot be checked now.")});
        promise->finish();
        return future;
    }
    // On a reader of its own: years of rows take seconds to read, and neither the window nor
    // the writer (which a spin waits for) may wait for them.
    QThreadPool::globalInstance()->start([promise, dataDir = m_dataDir, vfs = m_vfs] {
        auto opened = JournalReader::open(dataDir, vfs);
        promise->addResult(
            opened.reader ? fullCheckWords(opened.reader->checkWholeJournal(), journalPath(dataDir))
                          : FullCheckWords{false, opened.status.error});
        promise->finish();
    });
    return future;
}

Before GameJournal::before() const {
    return {m_machine.bank(), m_machine.jackpot(), m_player ? m_player() : 0};
}

GameState GameJournal::state() const {
    return {m_machine.bank(), m_machine.jackpot(), m_machine.counters(), m_player ? m_player() : 0};
}

void GameJournal::setCommitted(std::function<void(std::int64_t)> committed) {
    std::lock_guard lock(m_committed->mutex);
    m_committed->call = std::move(committed);
}

JournalWriter::Ticket GameJournal::post(Event event) {
    // The journal numbers its rows 1, 2, 3, ... in the order the worker commits them, which
    // is the order they are posted in.
    ++m_lastRow;
    stamp(event);
    const JournalWriter::Ticket t = m_writer->post(event);
    m_unconfirmed.emplace_back(t, std::move(event));
    return t;
}

void GameJournal::commit(Event event) {
    if (!on()) return;
    confirm();
    if (held()) {
        // Behind the rows that wait, in order: a later row never lands before an earlier one.
        hold(std::move(event));
        // settings.ini takes the movement next; a stop before the row is written must not
        // restore the bank it moved. A disk that cannot take this cannot take settings.ini.
        if (!m_markedWaiting)
            m_markedWaiting =
                writeFileAtomically(waitingPath(m_dataDir),
                                    QByteArrayLiteral("# A money movement waits to be written to "
                                                      "journal.db; settings.ini holds it.\n"))
                    .ok();
        return;
    }
    post(std::move(event));
    confirm();
}

void GameJournal::stamp(Event& event) const {
    // The time the event happened, kept also when it has to be written again later.
    if (event.timeMs == 0) event.timeMs = m_journal->now();
}

void GameJournal::hold(Event event) {
    stamp(event);
    m_waiting.push_back(std::move(event));
}

bool GameJournal::movementWaited(const QString& dataDir) {
    return QFileInfo::exists(waitingPath(dataDir));
}

void GameJournal::clearWaitingMark(const QString& dataDir) { QFile::remove(waitingPath(dataDir)); }

void GameJournal::confirm() {
    // Nothing is posted while an earlier row is unconfirmed but a spin's pull and settlement,
    // so after a failed row nothing later has been committed in its place.
    while (!m_unconfirmed.empty() && on()) {
        auto [ticket, event] = std::move(m_unconfirmed.front());
        m_unconfirmed.pop_front();
        const Status written = m_writer->wait(ticket);
        if (written.ok()) continue;
        --m_lastRow;
        if (!m_holdsCredit || !m_holdsCredit()) {
            check(written);
            return;
        }
        // A player's paid credit: every row is kept to be written again, in order.
        m_heldBecause = written;
        m_waiting.push_back(std::move(event));
        for (auto& later : m_unconfirmed) {
            (void)m_writer->wait(later.first);
            --m_lastRow;
            m_waiting.push_back(std::move(later.second));
        }
        m_unconfirmed.clear();
    }
}

bool GameJournal::writeWaiting() {
    confirm();
    if (!on()) return !held();
    while (held()) {
        const JournalWriter::Ticket t = post(m_waiting.front());
        m_unconfirmed.clear();  // confirmed here, and kept in m_waiting until it is
        const Status written = m_writer->wait(t);
        if (!written.ok()) {
            --m_lastRow;
            m_heldBecause = written;
            return false;
        }
        m_waiting.pop_front();
    }
    if (m_markedWaiting) {
        clearWaitingMark(m_dataDir);
        m_markedWaiting = false;
    }
    return true;
}

void GameJournal::giveUp() {
    if (!held()) return;
    const Status why = m_heldBecause;
    m_waiting.clear();
    check(why);
}

void GameJournal::check(const Status& status) {
    if (status.ok() || m_failed) return;
    m_failed = true;
    if (m_onFailure) m_onFailure(status);
}

void GameJournal::pulled(const Accounts& before, const SpinOutcome& spin, const BetLevel& level,
                         int design) {
    if (!on()) return;
    const Before b{before.bank, before.jackpot, m_player ? m_player() : 0};
    m_pull = post(pullEvent(b, design, level, spin));
    m_pullBet = level.bet();
}

void GameJournal::settled(const Accounts& before, const Accounts& after,
                          const BetLevel& selectedNow) {
    if (!on() || m_pull == 0) return;
    // Committed long ago on any sane disk: the reels have turned for 2.6 s.
    m_pull = 0;
    confirm();
    if (!on()) return;
    const int player = m_player ? m_player() : 0;
    Event settlement =
        settleEvent({before.bank, before.jackpot, player},
                    {after.bank, after.jackpot, after.counters, player}, selectedNow);
    if (held()) {
        hold(std::move(settlement));
        return;
    }
    post(std::move(settlement));
    // Recovery would raise the jackpot by the pull's increment; after a change of the bet
    // button the one shown now must be on disk before it shows.
    if (selectedNow.bet() != m_pullBet) confirm();
}

void GameJournal::record(const MoneyMovement& m) {
    if (!on()) return;
    const std::string name = m.name.toStdString();
    switch (m.kind) {
        case MoneyMovementKind::Buy:
            commit(buyEvent(before(), m.position, name, m.amount, m.debtBefore));
            break;
        case MoneyMovementKind::CashInPrinted:
        case MoneyMovementKind::CashInApplied:
            commit(cashInEvent(before(), cashInWay(m.kind), name, m.amount, m.debtBefore,
                               m.debtAfter, m.report));
            break;
        case MoneyMovementKind::Payment:
            commit(paymentEvent(before(), m.position, name, m.amount, m.debtBefore, m.debtAfter));
            break;
        case MoneyMovementKind::PlayerDeleted:
            commit(playerDeletedEvent(before(), m.position, name, m.debtBefore));
            break;
        case MoneyMovementKind::ModeChange:
            commit(modeChangeEvent(before(), m.mode));
            break;
    }
}

void GameJournal::newGame() { commit(newGameEvent(before())); }

void GameJournal::recallGame(Money bank, Money jackpot) {
    commit(recallGameEvent(before(), bank, jackpot));
}

void GameJournal::resetJackpot() { commit(resetJackpotEvent(before())); }

void GameJournal::countersReset() { commit(countersResetEvent(before(), m_machine.counters())); }

void GameJournal::settle() {
    if (on()) confirm();
}

void GameJournal::exit() {
    if (!m_writer) return;
    settle();
    // Rows still waiting go first. While they cannot be written neither can the Exit row: the
    // journal then ends where it could be kept, as after a stop.
    if (held() && !writeWaiting()) {
        m_writer.reset();
        m_journal.reset();
        return;
    }
    // Even after a failure the exit row is worth a try: written, it tells the next start
    // that this session ended cleanly.
    (void)m_writer->wait(post(exitEvent(state())));
    m_writer.reset();
    // After Exit journal.db alone is the whole journal (a copy or a backup of that file
    // holds every row): every connection closes, the last one with its log folded in.
    m_reader.reset();
    (void)m_journal->foldLog();
    m_journal.reset();
}

}  // namespace zorbix
