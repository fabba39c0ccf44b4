/*
 * Runs commands from standard input through the game's windows and writes the outcome to standard
 * output. start() waits for the start-up messages and then watches the input; readInput() cuts it
 * into lines, next() takes one, run() carries it out, and done() reports and queues the next. A
 * spin outlasts run(): tick() carries it on, and m_busy holds back the queue until done(). The
 * dialogs and the printer answer on their own, so no person is needed.
 */
#include "game/test_driver.h"

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "game/player_mode.h"
#include "game/slots_game.h"
#include "player_mode/report_text.h"
#include "ui/cabinet/slots_window.h"
#include "ui/player_windows/buy_window.h"
#include "ui/player_windows/cash_in_window.h"

namespace zorbix {

namespace {

// A report is one line, so breaks inside a text must go: "a\r\nb" becomes "a b".
QString oneLine(QString text) {
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The values go in with one arg call, so a "%3" inside a title is not taken for a marker.
void answer(const char* kind, const QString& title, const QString& text) {
    reportLine(QStringLiteral("message %1 %2: %3").arg(QLatin1String(kind), title, oneLine(text)));
}

template <typename T>
T* child(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void click(QWidget* window, const char* name) {
    if (auto* b = child<QPushButton>(window, name)) b->click();
}

}  // namespace

// Output to a pipe is buffered in blocks: without the flush, lines would wait in the process and
// be lost when it is killed.
void reportLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool testDriverRequested() {
    return qEnvironmentVariable("ZORBIX_TEST_DRIVER") == QLatin1String("script");
}

bool ScriptDialogs::askYesNo(const QString& title, const QString& text, MessageIcon,
                             MessageAnswer) {
    answer("yes", title, text);
    return true;
}

bool ScriptDialogs::askOkCancel(const QString& title, const QString& text, MessageIcon,
                                MessageAnswer) {
    answer("ok", title, text);
    return true;
}

bool ScriptDialogs::askChoice(const QString& title, const QString& text, MessageIcon,
                              const QString&, const QString&) {
    answer("first", title, text);
    return true;
}

std::optional<QString> ScriptDialogs::getText(const QString& title, const QString& prompt,
                                              const QString&, bool) {
    answer("cancel", title, prompt);
    return std::nullopt;
}

std::optional<QString> ScriptDialogs::getSaveFileName(const QString& title, const QString&,
                                                      const QString&, bool) {
    answer("cancel", title, QStringLiteral("file dialog"));
    return std::nullopt;
}

std::optional<QString> ScriptDialogs::getOpenFileName(const QString& title, const QString&,
                                                      const QString&) {
    answer("cancel", title, QStringLiteral("file dialog"));
    return std::nullopt;
}

MessageAnswer ScriptDialogs::message(const QString& title, const QString& text, MessageIcon,
                                     MessageButtons buttons) {
    answer("ok", title, text);
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

Status ScriptPrinter::print(const Report& report) {
    reportLine(QStringLiteral("printed ") + oneLine(QString::fromStdString(reportText(report))));
    return Status::success();
}

ScriptDriver::ScriptDriver(SlotsGame& game, QObject* parent) : QObject(parent), m_game(game) {
    m_game.playerMode().setPrinter(&m_printer);
}

// Player mode was given the address of m_printer, which ends with this object. The game must
// therefore still exist here.
ScriptDriver::~ScriptDriver() { m_game.playerMode().setPrinter(nullptr); }

void ScriptDriver::start() {
    // Queued behind the start-up messages, which StartMachine queued before, and which may
    // wait for the window's first frame.
    QTimer::singleShot(0, this, [this] {
        m_game.afterStartUpMessages([this] {
            // The state reported is on disk, the session-start row included.
            m_game.journal().settle();
            reportLine(QStringLiteral("ready"));
            reportState();
            // Watched only from here on, so commands sent earlier wait unread until "ready" and
            // the first state line are out.
            m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
            connect(m_input, &QSocketNotifier::activated, this, &ScriptDriver::readInput);
        });
    });
}

void ScriptDriver::readInput() {
    char buf[4096];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    // An ended input stays readable, so a notifier left on would keep firing. Lines already queued
    // still run, since done() leads to next() without it.
    if (n <= 0) {
        // The test closed its end: nothing more will come.
        m_input->setEnabled(false);
        return;
    }
    // A read can end inside a line or a UTF-8 character, so bytes are kept until their line break:
    // "spin\nbe" and then "t 5\n" give "spin" and "bet 5".
    m_pending.append(buf, qsizetype(n));
    for (qsizetype nl; (nl = m_pending.indexOf('\n')) >= 0;) {
        m_commands.push_back(QString::fromUtf8(m_pending.left(nl)).trimmed());
        m_pending.remove(0, nl + 1);
    }
    next();
}

void ScriptDriver::next() {
    if (m_busy || m_commands.empty()) return;
    const QString command = m_commands.front();
    m_commands.pop_front();
    run(command);
}

// The verbs buy, cashin, bet and design need their exact number of words: "buy 20" falls through
// to "unknown".
void ScriptDriver::run(const QString& command) {
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    PlayerMode& mode = m_game.playerMode();
    if (verb == QLatin1String("spin")) {
        // Set before the ticks return to the event loop, where readInput() could otherwise start
        // the next command in mid-spin. A pull that starts no spin is answered by the first tick()
        // at once.
        m_busy = true;
        m_game.PullLever();
        tick();
        return;
    }
    if (verb == QLatin1String("buy") && words.size() == 3) {
        mode.panelReleased(1);
        if (BuyWindow* buy = mode.buyWindow()) {
            // The fields take the words in the opposite order: "buy 20 AB" puts AB in Text1 and 20
            // in Text2.
            child<QLineEdit>(buy, "Text1")->setText(words[2]);
            child<QLineEdit>(buy, "Text2")->setText(words[1]);
            click(buy, "Command1");
            // Refused (over the limit): the window stays open until cancelled.
            if (mode.buyWindow() && mode.buyWindow()->isVisible())
                click(mode.buyWindow(), "Command2");
        }
    } else if (verb == QLatin1String("cashin") && words.size() == 2) {
        mode.panelReleased(2);
        if (CashInWindow* cashIn = mode.cashInWindow(); cashIn && cashIn->isVisible()) {
            // Any second word but "print" takes Command2. The window is asked for again
            // afterwards, as the click may have closed it.
            click(cashIn, words[1] == QLatin1String("print") ? "Command1" : "Command2");
            if (mode.cashInWindow() && mode.cashInWindow()->isVisible())
                click(mode.cashInWindow(), "Command3");
        }
    } else if (verb == QLatin1String("bet") && words.size() == 2) {
        m_game.window().selectBet(words[1].toInt());
    } else if (verb == QLatin1String("design") && words.size() == 2) {
        // Items count from 1 and the array from 0: "design 3" triggers element 2. A word that is
        // no number gives 0 and, like any item out of range, triggers nothing.
        const int item = words[1].toInt();
        if (item >= 1 && item <= kRandomizeDesign)
            m_game.window().menu().wheelChangeMenu[std::size_t(item - 1)]->trigger();
    } else if (verb == QLatin1String("history")) {
        m_game.showGameHistory(words.value(1) == QLatin1String("players"));
    } else if (verb == QLatin1String("venue")) {
        // One line each, as the administration window shows them.
        reportLine(QStringLiteral("venue ") + m_game.venueLine());
        if (const QString warning = m_game.venueWarning(); !warning.isEmpty())
            reportLine(QStringLiteral("venue-warning ") +
                       QString(warning).replace(u'\n', u' ').simplified());
    } else if (verb == QLatin1String("exit")) {
        m_game.ExitMenu();
        // Answered without done(): no state line follows and no next command is queued.
        reportLine(QStringLiteral("done exit"));
        return;
    } else if (verb != QLatin1String("state")) {
        reportLine(QStringLiteral("unknown ") + command);
        next();
        return;
    }
    done(command);
}

void ScriptDriver::tick() {
    if (m_game.machine().spinning()) {
        emit m_game.window().animationTick();
        // A millisecond between ticks, so a spin lasts long enough for a kill to land in any
        // of its ticks.
        QTimer::singleShot(1, this, &ScriptDriver::tick);
        return;
    }
    done(QStringLiteral("spin"));
}

void ScriptDriver::done(const QString& command) {
    m_game.journal().settle();
    reportLine(QStringLiteral("done ") + command);
    reportState();
    m_busy = false;
    // Queued rather than called, so a long script does not nest deeper with each command and the
    // windows get their events in between.
    QTimer::singleShot(0, this, &ScriptDriver::next);
}

// The bank and jackpot appear twice, from the machine and from the labels, so the two can be
// compared. Each arg call fills the lowest marker left, so the calls must keep the line's order.
void ScriptDriver::reportState() {
    const SlotMachine& m = m_game.machine();
    const SpinCounters& c = m.counters();
    SlotsWindow& w = m_game.window();
    const QString bank = w.findChild<QLabel*>(QStringLiteral("Label3d3"))->text().trimmed();
    const QString jackpot = w.findChild<QLabel*>(QStringLiteral("Label2"))->text().trimmed();
    reportLine(QStringLiteral("state bank=%1 jackpot=%2 spins=%3 won=%4 lost=%5 player=%6 "
                              "journal=%7 shown=%8|%9")
                   .arg(m.bank().units())
                   .arg(m.jackpot().units())
                   .arg(c.spinCount)
                   .arg(c.totalWinnings.units())
                   .arg(c.totalLosses.units())
                   .arg(m_game.playerMode().state().activePlayer)
                   .arg(m_game.journal().lastRow())
                   .arg(bank, jackpot));
}

}  // namespace zorbix
