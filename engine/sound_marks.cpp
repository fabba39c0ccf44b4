/*
 * Keeps two kinds of state for each list: the check marks and the stored choice. Choosing an item
 * sets both, while the per-spin draw moves only the marks, so a stored Randomize choice survives
 * it. Turning everything off clears both.
 */
#include "engine/sound_marks.h"

#include "engine/sound.h"

namespace zorbix {

bool SoundMarks::chooseWinning(int item) {
    if (!valid(item, kWinningItems)) return false;
    m_winning.fill(false);
    m_winning[idx(item)] = true;
    m_winChoice = item;
    return true;
}

bool SoundMarks::chooseLosing(int item) {
    if (!valid(item, kLosingItems)) return false;
    m_losing.fill(false);
    m_losing[idx(item)] = true;
    m_loseChoice = item;
    return true;
}

void SoundMarks::allOn() {
    chooseWinning(kDefaultWinningItem);
    chooseLosing(kDefaultLosingItem);
    m_jackpot = m_slotLever = m_wheelStop = true;
}

void SoundMarks::allOff() {
    m_winning.fill(false);
    m_losing.fill(false);
    m_winChoice = m_loseChoice = 0;
    m_jackpot = m_slotLever = m_wheelStop = false;
}

void SoundMarks::restore(int winChoice, int loseChoice, bool jackpot, bool slotLever,
                         bool wheelStop) {
    m_winning.fill(false);
    m_losing.fill(false);
    m_winChoice = m_loseChoice = 0;
    // Choosing ignores an item outside its list, so the clearing above is what leaves a stored 0
    // with no mark.
    chooseWinning(winChoice);
    chooseLosing(loseChoice);
    m_jackpot = jackpot;
    m_slotLever = slotLever;
    m_wheelStop = wheelStop;
}

bool SoundMarks::randomize(RandomSource& random) {
    bool changed = false;
    if (m_winning[idx(kWinningRandomize)]) {
        // The loop stops at item 6, so Randomize at 7 stays checked and the next spin draws again.
        for (int i = 1; i <= kWinningSoundCount; ++i) m_winning[idx(i)] = false;
        m_winning[idx(random.uniform(1, kWinningSoundCount))] = true;
        changed = true;
    }
    if (m_losing[idx(kLosingRandomize)]) {
        for (int i = 1; i <= kLosingSoundCount; ++i) m_losing[idx(i)] = false;
        m_losing[idx(random.uniform(1, kLosingSoundCount))] = true;
        changed = true;
    }
    return changed;
}

}  // namespace zorbix
