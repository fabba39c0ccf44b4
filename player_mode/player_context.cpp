#include "player_mode/player_context.h"

namespace zorbix {

namespace {

// The real steps of a settings.ini write, with the movements recorded between the last write
// to the temporary file (synced) and its rename over the old file.
class RecordBeforeRename : public FileWriteOps {
public:
    RecordBeforeRename(FileWriteOps& steps, MoneyLog& log,
                       const std::vector<MoneyMovement>& movements)
        : m_steps(steps), m_log(log), m_movements(movements) {}

    QString open(QSaveFile& file) override { return m_steps.open(file); }
    QString write(QFileDevice& file, const QByteArray& data) override {
        return m_steps.write(file, data);
    }
    QString syncFile(QFileDevice& file) override { return m_steps.syncFile(file); }
    QString commit(QSaveFile& file) override {
        for (const MoneyMovement& m : m_movements) m_log.record(m);
        return m_steps.commit(file);
    }
    QString syncDirectory(const QString& dirPath) override {
        return m_steps.syncDirectory(dirPath);
    }

private:
    FileWriteOps& m_steps;
    MoneyLog& m_log;
    const std::vector<MoneyMovement>& m_movements;
};

}  // namespace

Status PlayerContext::noteVenueMovement(const OpenMovement& movement) {
    return m_venueMovements ? m_venueMovements->opened(movement) : Status::success();
}

const PlayerEntry& PlayerContext::entryOf(int position) const {
    if (m_server && position != 0 && position == m_state.activePlayer) return m_venueEntry;
    return m_file.players.entry(position);
}

void PlayerContext::recordServerMovement(const MoneyMovement& movement,
                                         const std::string& movementId) {
    if (m_log) m_log->recordDoneByServer(movement, movementId);
    // Not closed, it would be recorded again at the next start; that is the lesser harm than
    // closing it before the journal has it.
    if (m_venueMovements) (void)m_venueMovements->done(movementId);
}

void PlayerContext::setMoneyLog(MoneyLog* log) {
    m_log = log;
    m_stored = m_file.players;
}

std::int64_t PlayerContext::nextMovementNumber() const {
    const std::int64_t next = m_log ? m_log->nextNumber() : 0;
    if (next == 0) return 0;
    return next + std::int64_t(adminMovements(m_stored, m_file.players).size());
}

Status PlayerContext::save(PlayerFile changed, std::vector<MoneyMovement> movements) {
    std::vector<MoneyMovement> all;
    if (m_log) {
        // The administration's changes in memory happened before this one.
        all = adminMovements(m_stored, m_file.players);
        all.insert(all.end(), movements.begin(), movements.end());
    }
    Status written;
    if (all.empty()) {
        written = WritePlayerFile(m_dataDir, changed, m_cost, m_ops);
    } else {
        RecordBeforeRename recording(m_ops, *m_log, all);
        written = WritePlayerFile(m_dataDir, changed, m_cost, recording);
    }
    if (written.ok()) {
        m_file = std::move(changed);
        m_stored = m_file.players;
    }
    return written;
}

}  // namespace zorbix
