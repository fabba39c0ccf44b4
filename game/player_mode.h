#pragma once
// The player mode inside the running game: it owns the player-mode context and seams, answers
// the Administration and View Player Info menu commands and the Buy / Cash-In panel, and
// opens the player windows. The game hands it a screen (the parent of its windows, the message
// line, the bank read-out and the repaint), the bank, the loaded player file and two actions of
// its own: applying the mode and the exit path.

#include <QDir>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "game/player_mode_seams.h"
#include "player_mode/player_context.h"
#include "settings/game_config.h"
#include "settings/wall_clock.h"
#include "ui/platform/print_module.h"
#include "ui/player_windows/player_host.h"

namespace zorbix {

class JournalRows;

class AdminWindow;
class BuyWindow;
class CashInWindow;
class PlayerInfoWindow;

struct PlayerModeSetup {
    QDir dataDir;  // settings.ini, and the reports folder for PDF reports
    PasswordCost passwordCost = PasswordCost::interactive();
    FileWriteOps* writeOps = nullptr;  // test seam for settings.ini; null = the real steps
    std::function<void()> applyRestrictiveMode;
    std::function<void()> exitProgram;      // stores the machine settings and ends the program
    const Clock* clock = nullptr;           // the reports' date and time; null = the system clock
    std::function<void()> showGameHistory;  // the history window with the players' column
    std::function<QFuture<FullCheckWords>()> checkWholeJournal;
    // The venue: its line for the operator, why it refuses this journal (told at the
    // administration's opening like the books' check), and a changed [Venue] section.
    std::function<QString()> venueLine;
    std::function<QString()> venueBrief;
    std::function<QString()> venueWarning;
    std::function<void()> venueChanged;
};

class PlayerMode : public QObject, public PlayerHost {
    Q_OBJECT
public:
    PlayerMode(PlayerModeScreen& screen, BankAccess& bank, Dialogs& dialogs, PlayerFile& file,
               GameConfig& config, RandomSource& random, PlayerModeSetup setup,
               QObject* parent = nullptr);
    ~PlayerMode() override;

    // AdminMenu: the password prompt, then the administration window.
    void AdminMenu();
    // PlayerInfoMenu: the active player's summary, or the not-identified message.
    void PlayerInfoMenu();
    // The release on the Buy / Cash-In panel with the button of the press (0 none, 1, 2).
    void panelReleased(int button);
    // At start-up: the journal's newest rows against their hash chain. What it finds is told
    // to the administrator when the administration window opens. On `journal` when the game
    // has it open, else on a connection of its own.
    void checkBooks();
    void checkBooks(const JournalRows& journal);
    const QString& booksWarning() const { return m_booksWarning; }
    // What the start-up found that the administrator should hear too (Slots.ini against the
    // journal), told with the books' check.
    void setStartWarning(QString text) { m_startWarning = std::move(text); }
    // What matching this machine's movements with the venue server's found, told likewise.
    void setVenueWarning(QString text) { m_venueWarning = std::move(text); }

    // Test seam: every report goes to `printer` instead of the platform printer.
    void setPrinter(Printer* printer) { m_printerOverride = printer; }

    PlayerModeState& state() { return m_state; }
    // The wait after wrong administration passwords, for every prompt that asks for one.
    AttemptDelay& adminPasswordDelay() { return m_adminDelay; }
    // The open windows, or null.
    AdminWindow* adminWindow() const;
    BuyWindow* buyWindow() const;
    CashInWindow* cashInWindow() const;
    PlayerInfoWindow* playerInfoWindow() const;

    // PlayerHost
    PlayerContext& context() override { return m_context; }
    Dialogs& dialogs() override { return m_dialogs; }
    RandomSource& random() override { return m_random; }
    Printer& printer(ReportKind kind) override;
    const Clock& clock() const override { return *m_clock; }
    void setMessageLine(const QString& text) override;
    void setBankDisplay(const QString& text) override;
    void RepaintMachine() override;
    void ApplyRestrictiveMode() override;
    void ExitProgram() override;
    void showGameHistory() override;
    QFuture<FullCheckWords> checkWholeJournal() override;
    QString venueLine() const override;
    QString venueBrief() const override;
    VenueFields venueFields() const override;
    QString saveVenueFields(const VenueFields& fields) override;
    VenueBooksReader venueBooksReader() const override;

private:
    template <typename W>
    void raiseOrOpen(QPointer<W>& slot, std::function<W*()> make);
    void tellPdfPath(const QString& path);
    void storeFailedAttempts();

    PlayerModeScreen& m_screen;
    GameConfig& m_config;
    RandomSource& m_random;
    PlayerModeSetup m_setup;
    SystemClock m_systemClock;
    const Clock* m_clock;
    RepaintingDialogs m_dialogs;
    PlayerModeState m_state;
    PlayerContext m_context;
    // Wrong administration passwords and access codes in a row, kept in zorbix.conf.
    AttemptDelay m_adminDelay;
    AttemptDelay m_accessCodeDelay;
    std::array<std::unique_ptr<ModulePrinter>, kReportKinds> m_printers;
    QString m_booksWarning;
    QString m_venueWarning;
    QString m_startWarning;
    Printer* m_printerOverride = nullptr;
    QPointer<AdminWindow> m_admin;
    QPointer<BuyWindow> m_buy;
    QPointer<CashInWindow> m_cashIn;
    QPointer<PlayerInfoWindow> m_info;
};

}  // namespace zorbix
