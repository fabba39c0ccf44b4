#pragma once
// The statistics window's comparison fed from the journal: every spin since the last reset of
// the statistics counters (or since the journal began, when it holds no reset), across
// sessions, as the counters themselves count. Without a readable journal it falls back to the
// spins of this session and says so.

#include <string>

#include "session/observed_source.h"

namespace zorbix {

class GameJournal;

class JournalPlaySource : public ObservedPlaySource {
public:
    JournalPlaySource(GameJournal& journal, const SessionRecord& session)
        : m_journal(journal), m_session(session) {}

    ObservedPlay observedPlay() const override;
    // What the last observedPlay() covered.
    std::string period() const override { return m_period; }

private:
    GameJournal& m_journal;
    SessionPlaySource m_session;
    mutable std::string m_period = m_session.period();
};

inline constexpr char kSinceResetPeriod[] = "since the last reset";
inline constexpr char kSinceJournalBeganPeriod[] = "since the journal began";

}  // namespace zorbix
