#pragma once
// File > Save Game and File > Recall Game: the bank and the jackpot to and from a "*.gam"
// file chosen in a file dialog that remembers the last name chosen by either command.

#include <QDir>
#include <QString>

#include "settings/atomic_file.h"
#include "settings/own_files.h"

namespace zorbix {

class Dialogs;
class GameJournal;
class SettledGate;
class SlotMachine;
class SlotsWindow;

class SavedGameCommands {
public:
    SavedGameCommands(SlotMachine& machine, SlotsWindow& view, Dialogs& dialogs, SettledGate& gate,
                      FileWriteOps& writeOps = defaultFileWriteOps());

    // Both wait for a running spin to settle, so the file holds (or replaces) a settled bank.
    // A cancelled dialog ends the command; a failure is reported and changes nothing.
    void SaveMenu();
    void LoadMenu();

    // The name the next dialog starts with; empty until one was chosen.
    const QString& fileName() const { return m_fileName; }

    // The game's own files in `dataDir`: a save chosen onto one of them is refused, since two
    // lines of money would replace the player table or the machine settings.
    void protectDataFiles(const QDir& dataDir);
    // Where a recalled game is recorded before it shows; null for none.
    void setJournal(GameJournal* journal) { m_journal = journal; }

private:
    void save();
    void recall();
    // Asked before a save replaces a file the dialog did not ask about.
    bool confirmReplace(const QString& file);
    void write(const QString& path);
    void read(const QString& path);
    void report(const QString& error);

    SlotMachine& m_machine;
    SlotsWindow& m_view;
    Dialogs& m_dialogs;
    SettledGate& m_gate;
    FileWriteOps& m_writeOps;
    QString m_fileName;
    OwnFiles m_ownFiles;
    GameJournal* m_journal = nullptr;
};

}  // namespace zorbix
