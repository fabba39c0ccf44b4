/*
 * Turns a run of wrong entries into a growing wait and words that wait for the user. The record of
 * count and last time is held by reference and shared with its owner; failures and successes
 * change it and pass it to the store callback, if one was given.
 */
#include "player_mode/attempt_delay.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace zorbix {

std::int64_t waitAfterFailures(int failures) {
    if (failures <= kFreeFailures) return 0;
    std::int64_t wait = kFirstWaitSeconds;
    // Three failures give 2 seconds, four give 4, five give 8; twelve would reach 1024 and are cut
    // to 900. Stopping at the limit also keeps a huge count from overflowing the product.
    for (int n = kFreeFailures + 1; n < failures && wait < kLongestWaitSeconds; ++n) wait *= 2;
    return std::min(wait, kLongestWaitSeconds);
}

QString waitSentence(std::int64_t seconds) {
    if (seconds < 60)
        return seconds == 1 ? QCoreApplication::translate("PlayerMode",
                                                          "Wait 1 second before the next attempt.")
                            : QCoreApplication::translate(
                                  "PlayerMode", "Wait %1 seconds before the next attempt.")
                                  .arg(seconds);
    // Rounds up so the text never promises too short a wait: 60 seconds give 1 minute, 61 give 2.
    const std::int64_t minutes = (seconds + 59) / 60;
    return minutes == 1
               ? QCoreApplication::translate("PlayerMode", "Wait 1 minute before the next attempt.")
               : QCoreApplication::translate("PlayerMode",
                                             "Wait %1 minutes before the next attempt.")
                     .arg(minutes);
}

QString tooSoonText(std::int64_t seconds) {
    //: %1 how long to wait: "Wait 4 seconds before the next attempt."
    return QCoreApplication::translate("PlayerMode", "Too many wrong attempts in a row. %1")
        .arg(waitSentence(seconds));
}

std::int64_t AttemptDelay::secondsToWait() {
    const std::int64_t wait = waitAfterFailures(m_record.count);
    if (wait == 0 || !m_record.last.isValid()) return 0;
    const QDateTime now = m_clock.now();
    // Without this, a clock set back would make the elapsed time negative and stretch the wait.
    if (now < m_record.last) m_record.last = now;
    return std::max<std::int64_t>(0, wait - m_record.last.secsTo(now));
}

std::int64_t AttemptDelay::failed() {
    // The count stops at the largest int, since overflowing it would be undefined.
    if (m_record.count < std::numeric_limits<int>::max()) ++m_record.count;
    m_record.last = m_clock.now();
    if (m_store) m_store(m_record);
    return waitAfterFailures(m_record.count);
}

void AttemptDelay::succeeded() {
    // An already clear record is not stored again.
    if (m_record == FailedAttempts{}) return;
    m_record = {};
    if (m_store) m_store(m_record);
}

}  // namespace zorbix
