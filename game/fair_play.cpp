/*
 * Connects the fair-play session to the game: its options menu, the spins, auto-spin and the
 * windows that show odds and play. A spin passes through three observer calls: pulled notes the
 * win, settled hands it to the session and may quieten the celebration, and settledShown undoes
 * that and acts on an auto-spin stop. Option changes from the menu, the session panel and the
 * limits dialog meet in choose, which saves them only after start has supplied a config. The exact
 * odds table is counted in the background, so the windows needing it are refreshed from the clock
 * tick until it arrives.
 */
#include "game/fair_play.h"

#include <QAction>
#include <QCoreApplication>

#include "engine/machine.h"
#include "game/commands.h"
#include "game/quiet_sounds.h"
#include "game/window_machine_view.h"
#include "odds/shared_table.h"
#include "player_mode/dialogs.h"
#include "player_mode/notice.h"
#include "product/product.h"
#include "settings/game_config.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/worded.h"
#include "ui/windows/auto_spin_limits_dialog.h"
#include "ui/windows/observed_panel.h"
#include "ui/windows/odds_window.h"
#include "ui/windows/session_panel.h"
#include "ui/windows/stats_window.h"
#include "ui/windows/symbol_cells.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct FairPlayText {
    Q_DECLARE_TR_FUNCTIONS(FairPlay)
};

const QString kTitle = QString::fromLatin1(product::kTitle);
const QString kBreak = QString::fromLatin1(kLineBreak);

}  // namespace

FairPlay::FairPlay(SlotsWindow& window, SlotMachine& machine, MainCommands& commands,
                   Dialogs& dialogs, Presentation presentation, const MonotonicClock& clock,
                   QObject* parent)
    : QObject(parent),
      m_window(window),
      m_machine(machine),
      m_commands(commands),
      m_dialogs(dialogs),
      m_presentation(presentation),
      m_session(clock),
      m_source(std::make_unique<SessionPlaySource>(m_session.record())),
      m_writeOps(&defaultFileWriteOps()) {
    connectMenu();
    connect(&m_window, &SlotsWindow::clockTick, this, &FairPlay::clockTick);
    connect(&m_window, &SlotsWindow::betChosen, this, &FairPlay::refreshOdds);
    m_commands.setStatsPanel([this](StatsWindow& stats) { addObservedPanel(stats); });
    m_machine.addSpinObserver(*this);
}

// The odds window and the session panel are created with the main window, not this object, as
// their parent, so they are deleted here explicitly.
FairPlay::~FairPlay() {
    m_machine.removeSpinObserver(*this);
    delete m_odds;
    delete m_panel;
}

void FairPlay::connectMenu() {
    const SlotsMenu& menu = m_window.menu();
    connect(menu.oddsMenu, &QAction::triggered, this, &FairPlay::showOdds);
    connect(menu.sessionPanelMenu, &QAction::triggered, this, [this](bool shown) {
        FairPlayOptions o = options();
        o.showSessionPanel = shown;
        choose(o);
    });
    // Menu items and kRealityCheckIntervals share one index; showMarks relies on the same pairing.
    for (std::size_t i = 0; i < kRealityCheckIntervals.size(); ++i)
        connect(menu.realityCheckMenu[i], &QAction::triggered, this, [this, i] {
            FairPlayOptions o = options();
            o.realityCheck = kRealityCheckIntervals[i];
            choose(o);
        });
    connect(menu.autoSpinLimitsMenu, &QAction::triggered, this, &FairPlay::openLimits);
    connect(menu.realWinsMenu, &QAction::triggered, this, [this](bool on) {
        FairPlayOptions o = options();
        o.celebrateOnlyRealWins = on;
        choose(o);
    });
    // The item is MainCommands': it tells once the timer is on or off.
    connect(&m_commands, &MainCommands::autoSpinSwitched, this, &FairPlay::autoSpinSwitched);
}

// Applies the stored options without writing them back. The config is kept by address, so it must
// outlive this object's use of it.
void FairPlay::start(const QDir& dataDir, GameConfig& config) {
    m_dataDir = dataDir;
    m_config = &config;
    m_session.setOptions(config.fairPlay);
    showMarks();
    setPanelShown(options().showSessionPanel);
}

// Takes a complete set of options, which is why callers copy options(), change one field and pass
// the whole back. The session, marks and panel follow before the file is written, so a failed
// write does not undo the choice.
void FairPlay::choose(const FairPlayOptions& chosen) {
    m_session.setOptions(chosen);
    showMarks();
    setPanelShown(chosen.showSessionPanel);
    if (!m_config) return;
    m_config->fairPlay = chosen;
    // Only the [FairPlay] lines change; a file that could not be read is left as it is.
    const Status saved = saveFairPlay(m_dataDir, *m_config, *m_writeOps);
    if (saved.ok()) return;
    notice(saved.error + kBreak + kBreak +
               FairPlayText::tr("The game keeps your choice until it ends."),
           int(MessageIcon::Exclamation));
}

void FairPlay::showMarks() {
    const SlotsMenu& menu = m_window.menu();
    const FairPlayOptions& o = options();
    // setChecked emits toggled but not triggered, and the menu is connected to triggered, so
    // setting marks here does not lead back into choose.
    menu.sessionPanelMenu->setChecked(o.showSessionPanel);
    for (std::size_t i = 0; i < kRealityCheckIntervals.size(); ++i)
        menu.realityCheckMenu[i]->setChecked(kRealityCheckIntervals[i] == o.realityCheck);
    menu.realWinsMenu->setChecked(o.celebrateOnlyRealWins);
}

// --- spins -------------------------------------------------------------------------------

void FairPlay::pulled(const Accounts&, const SpinOutcome& spin, const BetLevel& level, int) {
    // The machine has scored the spin and credited its wins, the jackpot's included.
    m_pending = SettledSpin{&level, spin.win.amount, spin.jackpotWon ? spin.jackpotPaid : Money()};
}

// Without a spin noted by pulled there is nothing to settle. The session's verdict is kept in
// m_settling because the auto-spin stop is acted on only once the result is on screen.
void FairPlay::settled(const Accounts&, const Accounts&, const BetLevel&) {
    if (!m_pending) return;
    m_settling = m_session.settled(*m_pending);
    m_pending.reset();
    const WinPresentation& shown = m_settling->presentation;
    if (shown.celebration == WinCelebration::Quiet) {
        m_presentation.sounds.setQuiet(true);
        m_presentation.view.setSettleMessage(worded(shown.wording));
    }
}

void FairPlay::settledShown() {
    if (!m_settling) return;
    // Both overrides last for one spin. They are lifted whether or not they were set, so the next
    // spin starts with normal sounds and messages.
    m_presentation.sounds.setQuiet(false);
    m_presentation.view.setSettleMessage(std::nullopt);
    // Copied out first, since the reset below destroys the verdict it comes from.
    const AutoSpinStop stop = m_settling->autoSpinStop;
    m_settling.reset();
    // stopAutoSpin clears the mark and the timer without emitting autoSpinSwitched, so this does
    // not re-enter the slot below.
    if (stop != AutoSpinStop::None) {
        // The spin's own message stays on the machine; the box says why play stopped.
        m_commands.stopAutoSpin();
        // Worded now rather than when the queued box opens, so the text names the limits in force
        // at this moment.
        const QString why = worded(autoSpinStopWording(stop, options().autoSpinLimits));
        later([this, why] { notice(why, int(MessageIcon::Information)); });
    }
    refreshPanel();
    refreshOdds();
}

void FairPlay::ticked() {
    if (m_session.poll(m_machine.spinning()).show) later([this] { showRealityCheck(); });
}

// Arrives after MainCommands has started the timer and shown its "Auto-Spin On" message. A refusal
// by the session therefore has to take back both, then explain itself.
void FairPlay::autoSpinSwitched(bool on) {
    if (!on) {
        m_session.stopAutoSpin();
        return;
    }
    const AutoSpinStop refused = m_session.startAutoSpin();
    if (refused == AutoSpinStop::None) return;
    m_commands.stopAutoSpin();
    m_window.setMessage(FairPlayText::tr("Auto-Spin Off"));
    notice(worded(autoSpinRefusalWording(refused, options().autoSpinLimits)),
           int(MessageIcon::Exclamation));
}

void FairPlay::showRealityCheck() {
    m_dialogs.beep();
    const bool goOn = m_dialogs.askChoice(kTitle, worded(m_session.realityCheckWording()),
                                          MessageIcon::Information, FairPlayText::tr("Continue"),
                                          FairPlayText::tr("Stop playing"));
    m_window.RepaintMachine();
    // Read after the box has closed, because auto-spin may have ended while it was open, and
    // before the answer is given, because that may change it.
    const bool wasRunning = m_session.autoSpinRunning();
    // The answer stands first in the condition so that the session receives it even when auto-spin
    // is not running.
    if (!m_session.answerRealityCheck(goOn) && wasRunning) {
        m_commands.stopAutoSpin();
        m_window.setMessage(FairPlayText::tr("Auto-Spin Off"));
    }
}

void FairPlay::notice(const QString& text, int icon) {
    m_dialogs.beep();
    m_dialogs.message(kTitle, text, MessageIcon(icon), MessageButtons::Ok);
    m_window.RepaintMachine();
}

// The queued call is tied to this object, so Qt drops it if the object is destroyed before the
// call runs.
void FairPlay::later(std::function<void()> action) {
    // A box opened inside a timer's handler would stop that timer until it closes.
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

// --- windows -----------------------------------------------------------------------------

void FairPlay::clockTick() {
    // The first tick comes a second after the window: the table is counted on a thread of its
    // own, long before anyone opens a window that needs it.
    startExactTable();
    refreshPanel();
    // Redrawn only when the table arrived or the bet, jackpot or design changed.
    refreshOdds();
    // Retries once per tick while the table is still being counted; after that the flag keeps the
    // figures as they were when filled.
    if (m_observed && !m_observedFilled) refreshObserved();
}

void FairPlay::showOdds() {
    // A window closed a moment ago is still on its way out.
    if (!m_odds || !m_odds->isVisible()) {
        m_odds = new OddsWindow(&m_window);
        // A new window has no figures yet. With the old key left in place, refreshOdds could find
        // nothing changed and leave it blank.
        m_oddsShown.reset();
    }
    refreshOdds();
    m_odds->show();
    m_odds->raise();
    m_odds->activateWindow();
}

// Cheap to call often: after each spin, bet change and clock tick it redraws only if something
// shown differs. A table still being counted is a null pointer, which is passed on to the window
// as such.
void FairPlay::refreshOdds() {
    if (!m_odds) return;
    const std::vector<LevelOdds>* table = nullptr;
    try {
        table = exactTableIfReady();
    } catch (const std::exception& e) {
        m_odds->showFailure(QString::fromLocal8Bit(e.what()));
        return;
    }
    // The table pointer is part of the comparison, so going from null to a finished table counts
    // as a change. So does a jackpot moving from $4000 to $4010 with bet and design unchanged.
    const OddsShown now{table, &m_machine.selectedBet(), m_machine.jackpot(),
                        m_machine.drawnDesign()};
    if (m_oddsShown == now) return;
    m_oddsShown = now;
    m_odds->showFigures(table, *now.level, now.jackpot,
                        designStrip(m_window.stripSheet(), now.design), now.design);
}

// The panel is built at its first showing and afterwards only hidden, so it is reused.
void FairPlay::setPanelShown(bool shown) {
    if (!shown) {
        if (m_panel) m_panel->hide();
        return;
    }
    if (!m_panel) {
        m_panel = new SessionPanel(&m_window);
        // Closing the panel by hand takes the same path as unticking the menu item, so the mark
        // and the saved option follow.
        connect(m_panel, &SessionPanel::closedByPlayer, this, [this] {
            FairPlayOptions o = options();
            o.showSessionPanel = false;
            choose(o);
        });
    }
    // Brought up to date before it appears, since refreshPanel skips a hidden panel.
    m_panel->showRecord(m_session.record());
    // choose comes through here for every option, so a panel already visible is not placed again;
    // otherwise changing the reality-check interval would move it back beside the window.
    if (!m_panel->isVisible()) {
        m_panel->placeBeside(m_window);
        m_panel->show();
    }
}

void FairPlay::placePanel() {
    if (!m_panel || !m_panel->isVisible()) return;
    m_panel->placeBeside(m_window);
    m_panel->raise();
}

void FairPlay::refreshPanel() {
    if (m_panel && m_panel->isVisible()) m_panel->showRecord(m_session.record());
}

// Takes ownership and replaces the session's own play as the source. It must not be null, as
// refreshObserved uses it unchecked. A panel already filled keeps its figures; the next statistics
// window reads the new source.
void FairPlay::setObservedSource(std::unique_ptr<ObservedPlaySource> source) {
    m_source = std::move(source);
}

// Runs for each statistics window before it is shown. Only the newest panel is tracked, and
// clearing the flag lets the clock tick fill it if the table is not ready yet.
void FairPlay::addObservedPanel(StatsWindow& stats) {
    auto* panel = new ObservedPanel;
    stats.addPanel(panel);
    m_observed = panel;
    m_observedFilled = false;
    refreshObserved();
}

void FairPlay::refreshObserved() {
    if (!m_observed) return;
    // Filled once, like the rest of the statistics window; only a table still being counted
    // is waited for.
    const std::vector<LevelOdds>* table = nullptr;
    try {
        table = exactTableIfReady();
    } catch (const std::exception& e) {
        m_observed->showFailure(QString::fromLocal8Bit(e.what()));
        // A failure counts as filled, so the clock tick does not try again for this panel.
        m_observedFilled = true;
        return;
    }
    if (!table) {
        m_observed->showComputing();
        return;
    }
    // The play first: a source names the period of the play it last gave.
    const ObservedPlay play = m_source->observedPlay();
    m_observed->showComparison(compareWithExact(*table, play, m_machine.jackpot()),
                               m_source->period());
    m_observedFilled = true;
}

OddsWindow* FairPlay::oddsWindow() const { return m_odds; }
SessionPanel* FairPlay::sessionPanel() const { return m_panel; }
AutoSpinLimitsDialog* FairPlay::limitsDialog() const { return m_limits; }

// An open dialog is brought forward rather than replaced, which keeps limits the player has typed
// but not confirmed.
void FairPlay::openLimits() {
    if (m_limits && m_limits->isVisible()) {
        m_limits->raise();
        m_limits->activateWindow();
        return;
    }
    m_limits = new AutoSpinLimitsDialog(options().autoSpinLimits, &m_window);
    m_limits->setAttribute(Qt::WA_DeleteOnClose);
    // Only accepting the dialog changes the options; cancelling leaves them alone. Deletion on
    // close is deferred to the event loop, so the limits can still be read here.
    connect(m_limits, &QDialog::accepted, this, [this] {
        FairPlayOptions o = options();
        o.autoSpinLimits = m_limits->limits();
        choose(o);
    });
    // Window-modal without a nested event loop, so the game's timers and tests run on.
    m_limits->open();
}

}  // namespace zorbix
