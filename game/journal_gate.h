#pragma once
// Whether the journal takes the next pull or purchase. In player mode the bank is a player's
// paid credit, so while the journal's rows wait unwritten the lever and Buy are refused, with
// the reason; each press tries the waiting rows again. In open play the journal is given up
// instead and play goes on without it, as it always could.

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace zorbix {

class Dialogs;
class GameJournal;

class JournalGate {
    Q_DECLARE_TR_FUNCTIONS(SlotsGame)
public:
    // `playerMode` tells whether the machine is in player mode now; `repaint` redraws the
    // machine after a box closed.
    JournalGate(GameJournal& journal, Dialogs& dialogs, std::function<bool()> playerMode,
                std::function<void()> repaint);

    // Before a pull: false, said, while player mode's rows wait and still cannot be written.
    bool takesSpins();
    // The same before a purchase, or with the reason `refused`.
    bool takesMoney(
        const QString& refused = tr("No credit is sold while the game journal cannot be written."));

private:
    GameJournal& m_journal;
    Dialogs& m_dialogs;
    std::function<bool()> m_playerMode;
    std::function<void()> m_repaint;
};

}  // namespace zorbix
