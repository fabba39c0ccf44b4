#pragma once
// What the player-mode windows may reach outside themselves: the player-mode operations' context
// and seams, and the few main-window actions they trigger. The game implements it once; the
// windows only show what the operations return and call them on clicks.

#include <QCoreApplication>
#include <QFuture>
#include <QString>
#include <cstddef>
#include <functional>

#include "journal/journal.h"

class QWidget;

namespace zorbix {

class Clock;
class Dialogs;
class PlayerContext;
class Printer;
class RandomSource;
struct GameConfig;
struct VenueBooksView;

// Each printed report has its own print job and PDF file name (qt_printer.h).
enum class ReportKind { PlayerList, CashIn, Meters, Statement, CashIns, Reprint, VenueBooks };
inline constexpr std::size_t kReportKinds = std::size_t(ReportKind::VenueBooks) + 1;

// The [Venue] section of zorbix.conf as the administration window edits it.
struct VenueFields {
    QString server;   // a libpq connection string or service name; empty: libpq's environment
    QString machine;  // empty: no venue
};

class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    virtual PlayerContext& context() = 0;
    // Messages and prompts; the machine is repainted after each one closes.
    virtual Dialogs& dialogs() = 0;
    virtual RandomSource& random() = 0;
    virtual Printer& printer(ReportKind kind) = 0;
    virtual const Clock& clock() const = 0;

    virtual void setMessageLine(const QString& text) = 0;  // Label3d1
    virtual void setBankDisplay(const QString& text) = 0;  // Label3d3
    virtual void RepaintMachine() = 0;
    // Open or player mode on the main window, from the player file's flag.
    virtual void ApplyRestrictiveMode() = 0;
    // Stores the machine settings and ends the program.
    virtual void ExitProgram() = 0;
    // The game history with a player column and a filter by player.
    virtual void showGameHistory() {}
    // The whole journal checked, row by row and against its kept sums, off the window's thread:
    // the verdict in words once done.
    virtual QFuture<FullCheckWords> checkWholeJournal() {
        return QtFuture::makeReadyFuture(FullCheckWords{
            false,
            QCoreApplication::translate("PlayerHost", "This game has no journal to check.")});
    }
    // The venue's connection state in one line for the operator; empty when there is none to
    // show.
    virtual QString venueLine() const { return {}; }
    // The same in a few short lines, for a small panel.
    virtual QString venueBrief() const { return venueLine(); }
    virtual VenueFields venueFields() const { return {}; }
    // Stores `fields` in zorbix.conf (no machine: no venue) and starts the link again; why not,
    // or empty when stored.
    virtual QString saveVenueFields(const VenueFields&) {
        return QStringLiteral("This game has no venue settings.");
    }
    // Reads the venue's books (`Report=` of [Venue]); it waits for the server, so it is run on
    // a worker. Empty: no reporting login is set.
    using VenueBooksReader =
        std::function<void(qint64 fromMs, qint64 toMs, const QString& period, VenueBooksView* out)>;
    virtual VenueBooksReader venueBooksReader() const { return {}; }
};

}  // namespace zorbix
