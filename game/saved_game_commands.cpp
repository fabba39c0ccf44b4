#include "game/saved_game_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/machine.h"
#include "game/game_journal.h"
#include "game/settled_gate.h"
#include "player_mode/dialogs.h"
#include "player_mode/money_text.h"
#include "product/product.h"
#include "settings/saved_game.h"
#include "ui/cabinet/slots_window.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct SavedGameCommandsText {
    Q_DECLARE_TR_FUNCTIONS(SavedGameCommands)
};
const QString kTitle = QString::fromLatin1(product::kTitle);
QString fileFilter() { return SavedGameCommandsText::tr("Text File (*.gam)"); }
}  // namespace

SavedGameCommands::SavedGameCommands(SlotMachine& machine, SlotsWindow& view, Dialogs& dialogs,
                                     SettledGate& gate, FileWriteOps& writeOps)
    : m_machine(machine), m_view(view), m_dialogs(dialogs), m_gate(gate), m_writeOps(writeOps) {}

void SavedGameCommands::SaveMenu() {
    m_gate.whenSettled("SaveMenu", [this] { save(); });
}

void SavedGameCommands::LoadMenu() {
    m_gate.whenSettled("LoadMenu", [this] { recall(); });
}

void SavedGameCommands::save() {
    // Qt's save dialog asks before it lets an existing file be chosen.
    const std::optional<QString> path =
        m_dialogs.getSaveFileName(SavedGameCommandsText::tr("Save Game"), m_fileName, fileFilter());
    if (!path || path->isEmpty()) {
        m_view.RepaintMachine();
        return;
    }
    // A folder, or a file the player just agreed to replace, keeps its name as chosen.
    const QString file = QFileInfo::exists(*path) ? *path : withSavedGameSuffix(*path);
    m_fileName = file;
    // The dialog asked about the name as typed; the added suffix may lead to another file.
    if (file != *path && QFileInfo::exists(file) && !confirmReplace(file)) {
        m_view.RepaintMachine();
        return;
    }
    // An auto-spin may have pulled while the dialog was open.
    m_gate.whenSettled("SaveMenu", [this, file] { write(file); });
}

bool SavedGameCommands::confirmReplace(const QString& file) {
    m_dialogs.beep();
    return m_dialogs.askYesNo(
        kTitle,
        SavedGameCommandsText::tr("%1 already exists.\n\rDo you want to replace it?")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())),
        MessageIcon::Exclamation, MessageAnswer::No);
}

void SavedGameCommands::recall() {
    const std::optional<QString> path = m_dialogs.getOpenFileName(
        SavedGameCommandsText::tr("Recall Game"), m_fileName, fileFilter());
    if (!path || path->isEmpty()) {
        m_view.RepaintMachine();
        return;
    }
    m_fileName = *path;
    m_gate.whenSettled("LoadMenu", [this, file = *path] { read(file); });
}

void SavedGameCommands::protectDataFiles(const QDir& dataDir) { m_ownFiles = OwnFiles(dataDir); }

void SavedGameCommands::write(const QString& path) {
    const Status saved =
        writeSavedGame(path, {m_machine.bank(), m_machine.jackpot()}, m_writeOps, m_ownFiles);
    if (!saved.ok()) report(saved.error);
    m_view.RepaintMachine();
}

void SavedGameCommands::read(const QString& path) {
    SavedGame game;
    const Status recalled = readSavedGame(path, game);
    if (!recalled.ok()) {
        report(recalled.error);
        m_view.RepaintMachine();
        return;
    }
    // No floor here: a recalled jackpot below $4,000 stands until the next start.
    if (m_journal) m_journal->recallGame(game.bank, game.jackpot);
    m_machine.setBank(game.bank);
    m_view.clearWinShow();
    m_view.setBankText(moneyText(game.bank));
    m_machine.setJackpot(game.jackpot);
    m_machine.showJackpot();
    m_view.RepaintMachine();
}

void SavedGameCommands::report(const QString& error) {
    m_dialogs.beep();
    m_dialogs.message(kTitle, error, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace zorbix
