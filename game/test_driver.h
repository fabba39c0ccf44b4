#pragma once
// A test-only way to drive the real program, for the kill test: with ZORBIX_TEST_DRIVER=script
// in its environment, zorbix-slots reads commands from its standard input, one per line, runs
// each through the real windows and reports on its standard output. Every dialog answers
// itself (OK, Yes; a file dialog is cancelled) and is reported as a "message" line, a printed
// report as a "printed" line, and no sound is played. Without the variable nothing of this
// exists in the running game.
//
//   spin                    pulls the lever and runs the animation's ticks 1 ms apart
//   buy AMOUNT CODE         Buy / Cash-In panel: Buy, the code and the amount, OK
//   cashin print|apply      Cash-In, then Print Winnings or Apply Toward Dept
//   bet DOLLARS             the bet button of that amount
//   design ITEM             Wheels menu item 1..13 (13: Randomize)
//   history [players]       the game history (with "players": the administration's view)
//   exit                    the exit path (as Exit and Exit Program take it)
//   state                   reports the state line
//   venue                   reports "venue LINE", the administration's venue line, and
//                           "venue-warning TEXT" while the venue refuses this journal
//
// Each command, once done and its journal rows committed, is answered "done COMMAND" and a
// state line: "state bank=UNITS jackpot=UNITS spins=N won=UNITS lost=UNITS player=P
// journal=ROW shown=BANK_TEXT|JACKPOT_TEXT" (money in ten-thousandths; ROW the id of the
// journal's newest row, already committed, 0 without a journal; the texts as the two displays
// show them). The first line after start-up, after any start-up message, is "ready".

#include <QObject>
#include <QString>
#include <deque>

#include "player_mode/dialogs.h"
#include "player_mode/report.h"

class QSocketNotifier;

namespace zorbix {

class SlotsGame;

// Whether the environment asks for the script driver.
bool testDriverRequested();

class ScriptDialogs : public Dialogs {
public:
    bool askYesNo(const QString& title, const QString& text, MessageIcon icon,
                  MessageAnswer defaultAnswer) override;
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                     MessageAnswer defaultAnswer) override;
    // Takes the first button ("Continue" on a reality check), so a long script plays on.
    bool askChoice(const QString& title, const QString& text, MessageIcon icon,
                   const QString& first, const QString& second) override;
    std::optional<QString> getText(const QString& title, const QString& prompt,
                                   const QString& initial, bool password) override;
    std::optional<QString> getSaveFileName(const QString& title, const QString& folder,
                                           const QString& filter, bool confirmOverwrite) override;
    std::optional<QString> getOpenFileName(const QString& title, const QString& folder,
                                           const QString& filter) override;
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override {}
};

class ScriptPrinter : public Printer {
public:
    Status print(const Report& report) override;
};

class ScriptDriver : public QObject {
    Q_OBJECT
public:
    explicit ScriptDriver(SlotsGame& game, QObject* parent = nullptr);
    ~ScriptDriver() override;
    // Reports "ready" once the start-up messages are shown, then reads commands.
    void start();

private:
    void readInput();
    void next();
    void run(const QString& command);
    void tick();
    void done(const QString& command);
    void reportState();

    SlotsGame& m_game;
    ScriptPrinter m_printer;
    QSocketNotifier* m_input = nullptr;
    QByteArray m_pending;
    std::deque<QString> m_commands;
    bool m_busy = false;
};

// One line on standard output, flushed at once (the kill test reads it as it comes).
void reportLine(const QString& line);

}  // namespace zorbix
