#pragma once
// The exit path: a running spin finished, "Slots.ini" stored (or offered again when it cannot
// be written), the journal's Exit row, then the program ends.

#include <QCoreApplication>
#include <QDir>
#include <functional>

namespace zorbix {

class Dialogs;
class FileWriteOps;
class GameJournal;
class SlotMachine;

class GameExit {
    Q_DECLARE_TR_FUNCTIONS(ExitGame)
public:
    struct Steps {
        std::function<void()> repaint;       // the machine, after a box closed
        std::function<void()> closeWindows;  // those reading the journal, before its Exit row
        std::function<void()> done;          // the program ends
    };
    GameExit(SlotMachine& machine, GameJournal& journal, Dialogs& dialogs, QDir dataDir,
             Steps steps);

    void leave();
    // Test seam for the write of Slots.ini.
    void setFileWriteOps(FileWriteOps& ops) { m_writeOps = &ops; }

private:
    // Until written, or the player chooses to quit without it.
    bool saveMachineFile();

    SlotMachine& m_machine;
    GameJournal& m_journal;
    Dialogs& m_dialogs;
    QDir m_dataDir;
    Steps m_steps;
    FileWriteOps* m_writeOps;
};

}  // namespace zorbix
