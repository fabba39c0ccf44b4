#include "game/commands.h"

#include <QAction>
#include <QCoreApplication>

#include "engine/machine.h"
#include "game/game_journal.h"
#include "player_mode/dialogs.h"
#include "player_mode/money_text.h"
#include "product/product.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/window_routines.h"
#include "ui/windows/stats_window.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct MainCommandsText {
    Q_DECLARE_TR_FUNCTIONS(MainCommands)
};

const QString kTitle = QString::fromLatin1(product::kTitle);

// The game's line break in message texts is LF then CR; the blanks centre the question.
QString newGameText() {
    //: LF CR breaks the lines; the blanks centre the question under the sentence.
    return MainCommandsText::tr(
        "\n\rAll Current Game information will be lost, excluding Jackpot. \n\r\n\r"
        "                                     Are you Sure?  ");
}
QString resetJackpotText() {
    //: LF CR breaks the lines; the blanks centre the question under the sentence.
    return MainCommandsText::tr(
        "\n\rThe Jackpot is about to be reset to $4000. \n\r\n\r"
        "                         Are you Sure?  ");
}
QString jackpotRuleText() {
    return MainCommandsText::tr(
        "To win the jackpot you must have all 9 wheel windows display the exact same symbol while "
        "having bet atleast $8.00. Any symbol will win the jackpot as long as it displays on all 9 "
        "windows.");
}

}  // namespace

MainCommands::MainCommands(SlotMachine& machine, SlotsWindow& window, Dialogs& dialogs,
                           RandomSource& random, const Pictures& pictures, FileWriteOps& writeOps,
                           QObject* parent)
    : QObject(parent),
      m_machine(machine),
      m_window(window),
      m_dialogs(dialogs),
      m_random(random),
      m_pictures(pictures),
      m_gate(machine),
      m_savedGames(machine, window, dialogs, m_gate, writeOps),
      m_pull([&machine] { machine.PullLever(); }) {}

void MainCommands::setJournal(GameJournal* journal) {
    m_journal = journal;
    m_savedGames.setJournal(journal);
}

void MainCommands::attach() {
    const SlotsMenu& menu = m_window.menu();
    const auto on = [this](QAction* item, void (MainCommands::*command)()) {
        connect(item, &QAction::triggered, this, command);
    };
    on(menu.newMenu, &MainCommands::NewMenu);
    on(menu.clearMenu, &MainCommands::ClearMenu);
    on(menu.resetJackpotMenu, &MainCommands::ResetJackpotMenu);
    on(menu.saveMenu, &MainCommands::SaveMenu);
    on(menu.loadMenu, &MainCommands::LoadMenu);
    on(menu.statsMenu, &MainCommands::StatsMenu);
    on(menu.onTopMenu, &MainCommands::OnTopMenu);
    on(menu.autoSpinMenu, &MainCommands::AutoSpinMenu);

    connect(&m_window, &SlotsWindow::jackpotRuleClicked, this, &MainCommands::JackpotRuleClick);
    connect(&m_window, &SlotsWindow::autoSpinTick, this, &MainCommands::AutoSpinTick);
    m_machine.addSpinObserver(*this);
}

MainCommands::~MainCommands() { m_machine.removeSpinObserver(*this); }

void MainCommands::settledShown() {
    // From the event loop rather than inside the tick: a dialog opened within a timer's
    // handler would stop that timer, and with it the animation of any spin that auto-spin
    // starts meanwhile.
    if (m_gate.anyWaiting())
        QMetaObject::invokeMethod(
            this, [this] { m_gate.poll(); }, Qt::QueuedConnection);
}

bool MainCommands::confirm(const QString& text) {
    m_dialogs.beep();
    // Both questions come before losing money or the jackpot: Return alone answers No.
    const bool yes = m_dialogs.askYesNo(kTitle, text, MessageIcon::Stop, MessageAnswer::No);
    m_window.RepaintMachine();
    return yes;
}

void MainCommands::NewMenu() {
    m_gate.whenSettled("NewMenu", [this] {
        if (!confirm(newGameText())) return;
        // An auto-spin may have pulled while the question was open.
        m_gate.whenSettled("NewMenu", [this] {
            if (m_journal) m_journal->newGame();
            m_machine.setBank(Money());
            m_window.clearWinShow();
            m_window.setBankText(moneyText(Money()));
        });
    });
}

void MainCommands::ClearMenu() { m_window.RepaintMachine(); }

void MainCommands::ResetJackpotMenu() {
    if (!confirm(resetJackpotText())) return;
    if (m_journal) m_journal->resetJackpot();
    m_machine.setJackpot(kJackpotFloor);
    m_machine.showJackpot();
}

void MainCommands::OnTopMenu() {
    SetTopmost(&m_window, m_window.menu().onTopMenu->isChecked() ? kTopmost : kNotTopmost);
    m_window.RepaintMachine();
}

void MainCommands::AutoSpinMenu() {
    const bool on = m_window.menu().autoSpinMenu->isChecked();
    if (on) {
        m_window.setAutoSpinInterval(m_random.uniform(kAutoSpinMin, kAutoSpinMax));
        m_window.setMessage(MainCommandsText::tr("Auto-Spin On"));
    } else {
        m_window.setAutoSpinInterval(0);
        m_window.setMessage(MainCommandsText::tr("Auto-Spin Off"));
    }
    emit autoSpinSwitched(on);
}

void MainCommands::stopAutoSpin() {
    m_window.menu().autoSpinMenu->setChecked(false);
    m_window.setAutoSpinInterval(0);
}

void MainCommands::AutoSpinTick() {
    // A tick that comes while a spin still runs is skipped rather than kept for later: the next
    // tick comes one period on, as it would have anyway.
    if (m_window.autoSpinInterval() <= 0 || m_machine.spinning()) return;
    m_pull();
}

void MainCommands::StatsMenu() {
    // Every opening reads the counters afresh, so a window still open gives way to a new one.
    if (m_stats) m_stats->close();
    m_stats = new StatsWindow(m_machine.counters(), m_machine.drawnDesign(), m_window.stripSheet(),
                              m_pictures, m_dialogs, &m_window);
    if (m_addStatsPanel) m_addStatsPanel(*m_stats);
    // A confirmed reset is the window's only accept. Recorded once the spin under way (if any)
    // has settled, so its row comes after that spin's settlement, which counts on the old ones.
    connect(m_stats, &QDialog::accepted, this, [this] {
        if (m_journal) m_gate.whenSettled("CountersReset", [this] { m_journal->countersReset(); });
    });
    m_stats->show();
}

StatsWindow* MainCommands::statsWindow() const { return m_stats; }

void MainCommands::JackpotRuleClick() {
    m_dialogs.beep();
    m_dialogs.message(kTitle, jackpotRuleText(), MessageIcon::None, MessageButtons::Ok);
    m_window.RepaintMachine();
}

}  // namespace zorbix
