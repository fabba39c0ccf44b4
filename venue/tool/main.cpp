// zorbix-venue: the venue server for the operator: set-up, machines, chain check, books.
#include <termios.h>
#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "odds/exact_odds.h"
#include "product/product.h"
#include "settings/game_config.h"
#include "settings/player_file.h"
#include "ui/modules/qt_printer.h"
#include "venue/accounts.h"
#include "venue/ledger.h"
#include "venue/link.h"
#include "venue/pq.h"
#include "venue/schema.h"
#include "venue/tool/venue_pages.h"
#include "venue/venue_config.h"

using namespace zorbix;
using namespace zorbix::venue;

namespace {

constexpr char kUsage[] = R"(Usage: zorbix-venue [--server CONNINFO] COMMAND [OPTIONS]

The venue server of Zorbix Slots machines, on PostgreSQL.

Commands:
  init                  create the venue's schema, or upgrade it
  add-machine NAME      add a machine's login role (password read from the terminal or
                        from the first line of standard input; empty for none)
  machines [--csv]      each machine with its last row, last contact and backlog
  verify                check every machine's chain from the stored rows
  report [--from DATE] [--to DATE] [--csv | --pdf FILE] [--silent MINUTES]
                        the venue's books per machine and in total against the exact
                        return of the bets played, each machine's backlog and last
                        contact, and the alarms; DATE is YYYY-MM-DD, both days included
                        (default: everything); a machine not heard from for more than
                        MINUTES (default 15; 0: never) is an alarm
  release-player POSITION [--silent SECONDS]
                        release the player at POSITION from a machine that has not renewed
                        its lease for SECONDS (default 60); the credit that machine held is
                        given up, the debt stays
  move-players DATA_DIR
                        on a machine: move the players of its settings.ini to the venue,
                        logged in as the machine its zorbix.conf names; a position or code
                        the venue already has is not moved, with the reason

Options:
  --server CONNINFO     a libpq connection string or service name; without it the server
                        comes from PGHOST, PGPORT, PGDATABASE, PGUSER and ~/.pgpass
  --help                print this help and exit
  --version             print the version and exit

Exit status: 0 on success, 1 when the server refused or a check failed, 2 for a bad command
line.
)";

// Returns the exit status 2 itself, so a caller can write return usageError(...). The text goes to
// standard error and leaves standard output free for reports and CSV. Every call in main stands
// before the connection to the server is opened, so a bad command line changes nothing there.
int usageError(const std::string& message) {
    std::cerr << "zorbix-venue: " << message << "\nTry \"zorbix-venue --help\".\n";
    return 2;
}

// The prompt and the switching of echo happen only when standard input is a terminal; from a pipe
// the first line is taken without a word. The prompt goes to standard error, so it never mixes
// with redirected output. An empty line and the end of input both give an empty string.
std::string readPassword(const std::string& machine) {
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::cerr << "Password for machine " << machine << ": " << std::flush;
        ::tcgetattr(STDIN_FILENO, &saved);
        // Only ECHO is cleared, on a copy: line editing such as backspace keeps working, and the
        // untouched settings in saved are put back once the line is read.
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    // The Enter key was not echoed either, so the line break is printed here; without it the next
    // message would follow the prompt on the same line.
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cerr << "\n";
    }
    return password;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside. The name Bar "3" comes out as "Bar ""3""", while bar-3 stays as it is.
std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Midnight in local time at the start of the given day, moved by addDays, in milliseconds since
// the epoch; nothing when the text is no date. The shift is made in calendar days and not by
// adding 24 hours, so it stays right on the days when the clocks change.
std::optional<std::int64_t> dayStart(const std::string& text, int addDays) {
    const QDate d = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d.addDays(addDays).startOfDay().toMSecsSinceEpoch();
}

// The machine's players to the venue, as the machine: its [Venue] section names server and
// role, and its own ~/.pgpass (or service file) logs it in, as for the game.
int movePlayersOf(const QString& dataDir, const std::string& serverGiven) {
    // The local files are read first and the login comes last, so a fault in the data folder is
    // reported without a connection being opened.
    const VenueConfigRead read = loadVenueConfig(QDir(dataDir));
    // An empty venue has two reasons: the file names no machine (the status is ok, so the text is
    // made here), or reading it failed and the status carries the error.
    if (!read.venue) {
        std::cerr << "zorbix-venue: "
                  << (read.status.ok()
                          ? QStringLiteral("%1 names no venue ([Venue] with "
                                           "Machine=)")
                                .arg(QDir(dataDir).filePath(QString::fromLatin1(kConfigFileName)))
                          : read.status.error)
                         .toStdString()
                  << "\n";
        return 1;
    }
    QFile file(QDir(dataDir).filePath(QString::fromLatin1(kPlayerFileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "zorbix-venue: cannot read " << file.fileName().toStdString() << ": "
                  << file.errorString().toStdString() << "\n";
        return 1;
    }
    // One byte more than the limit is asked for, so a file that is too long arrives longer than
    // the limit instead of being cut to a length that looks valid.
    const PlayerFileDecode decoded = decodePlayerFile(file.read(kPlayerFileMaxBytes + 1));
    if (!decoded.file) {
        std::cerr << "zorbix-venue: " << file.fileName().toStdString() << ", line "
                  << decoded.errorLine << ": " << decoded.error.toStdString() << "\n";
        return 1;
    }
    // A server given on the command line goes before the one in the machine's own settings. An
    // empty one counts as not given.
    const std::string server = serverGiven.empty() ? read.venue->server.toStdString() : serverGiven;
    const std::string machine = read.venue->machine.toStdString();
    MachineLink login = MachineLink::connect(server, machine);
    if (!login.ok()) {
        std::cerr << "zorbix-venue: cannot log in as machine " << machine << ": " << login.error()
                  << "\n";
        return 1;
    }
    // The login's connection is handed on to the account link, so login must not be used after
    // this line.
    AccountLink link(login.takeConnection());
    if (!link.ok()) {
        std::cerr << "zorbix-venue: " << link.error() << "\n";
        return 1;
    }
    int moved = 0, refused = 0;
    // One refused player does not stop the others: each result is printed with its reason and
    // counted, and a single refusal makes the exit status 1.
    for (const MovedPlayer& m : movePlayers(link, decoded.file->players)) {
        std::cout << "position " << m.position << " (" << m.name.toStdString()
                  << "): " << (m.moved ? std::string("moved") : "not moved, " + m.why) << "\n";
        (m.moved ? moved : refused)++;
    }
    std::cout << moved << " moved, " << refused << " not moved.";
    // The advice to switch the game over to the venue's players appears only when nothing was
    // refused; otherwise a player still left behind in the local file would be missing in the
    // game.
    if (refused == 0)
        std::cout << " Add the line Accounts=venue to the [Venue] section of "
                  << QDir(dataDir).filePath(QString::fromLatin1(kConfigFileName)).toStdString()
                  << ", then start the game: its players are the venue's from then on.";
    std::cout << "\n";
    return refused == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string server;
    bool serverGiven = false;
    std::vector<std::string> rest;
    // First pass: the options that belong to no command are taken out wherever they stand, and the
    // rest keeps its order for the second pass. --help and --version act as soon as they are
    // reached, before the command is looked at.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (args[i] == "--version") {
            std::cout << "zorbix-venue " << product::kVersion << "\n";
            return 0;
        }
        if (args[i] == "--server") {
            if (i + 1 == args.size()) return usageError("--server needs a connection string");
            // The next word is taken whatever it looks like, even when it begins with dashes.
            server = args[++i];
            serverGiven = true;
        } else if (args[i].rfind("--server=", 0) == 0) {
            // 9 is the length of "--server=".
            server = args[i].substr(9);
            serverGiven = true;
        } else {
            rest.push_back(args[i]);
        }
    }
    (void)serverGiven;
    if (rest.empty()) return usageError("no command given");
    const std::string command = rest[0];
    bool csv = false;
    // --silent has two meanings: seconds for release-player, kept as text here and converted
    // below, and minutes for report, converted as soon as it is read.
    std::string from, to, name, pdf, silent = "60";
    std::int64_t silentMinutes = 15;
    // Second pass: an option is accepted only together with the command it belongs to. The first
    // plain word becomes name for the three commands that take one; a second is refused as
    // unexpected. An unknown command followed by an option is therefore reported for the option
    // first.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == "--csv" && (command == "machines" || command == "report"))
            csv = true;
        else if (rest[i] == "--pdf" && command == "report") {
            if (i + 1 == rest.size()) return usageError("--pdf needs a file name");
            pdf = rest[++i];
        } else if (rest[i] == "--silent" && command == "report") {
            // ok stays false when no value follows, so a missing value and a word that is no
            // number end in the same message. At the upper limit of 1000000 minutes, the
            // conversion to seconds further down gives 60000000, which fits even in 32 bits.
            bool ok = false;
            silentMinutes =
                i + 1 < rest.size() ? QString::fromStdString(rest[i + 1]).toLongLong(&ok) : 0;
            if (!ok || silentMinutes < 0 || silentMinutes > 1000000)
                return usageError("--silent needs a number of minutes");
            ++i;
        } else if ((rest[i] == "--from" || rest[i] == "--to") && command == "report") {
            if (i + 1 == rest.size()) return usageError(rest[i] + " needs a date");
            (rest[i] == "--from" ? from : to) = rest[i + 1];
            ++i;
        } else if (rest[i] == "--silent" && command == "release-player") {
            if (i + 1 == rest.size()) return usageError("--silent needs a number of seconds");
            silent = rest[++i];
        } else if ((command == "add-machine" || command == "move-players" ||
                    command == "release-player") &&
                   name.empty() && rest[i].rfind("--", 0) != 0)
            name = rest[i];
        else
            return usageError("unexpected \"" + rest[i] + "\" for " + command);
    }
    if (command != "init" && command != "add-machine" && command != "machines" &&
        command != "verify" && command != "report" && command != "move-players" &&
        command != "release-player")
        return usageError("unknown command \"" + command + "\"");
    if (command == "add-machine" && name.empty()) return usageError("add-machine needs a name");
    if (command == "move-players" && name.empty())
        return usageError("move-players needs the machine's data folder");
    // Leaves before the checks and the connection below: this command logs in as the machine and
    // not as the operator.
    if (command == "move-players") return movePlayersOf(QString::fromStdString(name), server);
    char* end = nullptr;
    const long position = command == "release-player" ? std::strtol(name.c_str(), &end, 10) : 0;
    const long seconds = std::strtol(silent.c_str(), &end, 10);
    if (command == "release-player" && (name.empty() || position <= 0))
        return usageError("release-player needs a player's position");
    // end must be the one left by the conversion of silent, so that conversion has to be the last
    // one before this test. "90" is read to its end and passes; "90s" stops at the s and is
    // refused, and an empty text gives 0 and is refused too.
    if (command == "release-player" && (seconds <= 0 || *end != '\0'))
        return usageError("--silent: \"" + silent + "\" is not a number of seconds");
    if (csv && !pdf.empty()) return usageError("--csv and --pdf are two forms: choose one");

    // Without dates the period runs from the epoch to the largest number, which is the
    // "everything" of the help text.
    std::int64_t fromMs = 0, toMs = std::numeric_limits<std::int64_t>::max();
    if (!from.empty()) {
        auto f = dayStart(from, 0);
        if (!f) return usageError("--from: \"" + from + "\" is not a date (YYYY-MM-DD)");
        fromMs = *f;
    }
    if (!to.empty()) {
        // The last day counts in full, so the period ends at the midnight after it.
        auto t = dayStart(to, 1);
        if (!t) return usageError("--to: \"" + to + "\" is not a date (YYYY-MM-DD)");
        toMs = *t;
    }
    // The same date given twice is a period of one day and passes. With --from one day after --to
    // both values are the same midnight, which is why equal values are refused as well.
    if (toMs <= fromMs) return usageError("the end of the period lies before its start");

    const pq::Connection conn = pq::Connection::open(server, "zorbix-venue");
    if (!conn.ok()) {
        std::cerr << "zorbix-venue: cannot connect to the venue server: " << conn.error() << "\n";
        return 1;
    }
    // Must come before the schema check: on a new database there is no schema yet, and the check
    // would stop the very command that creates it.
    if (command == "init") {
        const venue::Outcome o = initVenue(conn);
        (o.ok ? std::cout : std::cerr) << (o.ok ? "" : "zorbix-venue: ") << o.message << "\n";
        return o.ok ? 0 : 1;
    }
    // All commands below rely on the schema being the expected one, so they stay behind this
    // check.
    if (const venue::Outcome o = checkSchema(conn); !o.ok) {
        std::cerr << "zorbix-venue: " << o.message << "\n";
        return 1;
    }
    if (command == "release-player") {
        // The account link takes over a connection of its own; conn stays with main.
        AccountLink link{pq::Connection::open(server, "zorbix-venue")};
        // Without a link nothing is asked and the reply is a default one. That is why the error
        // text further down looks at the link before it looks at the reply.
        const AccountReply r = link.ok()
                                   ? link.releaseLease(newMovementId(), int(position), int(seconds))
                                   : AccountReply{};
        // Done without a holder means that there was nothing to release. It counts as success, and
        // it has to be tested before the next case, which prints the holder's name.
        if (r.done() && r.holder.empty()) {
            std::cout << "The player at position " << position << " is active on no machine.\n";
            return 0;
        }
        if (r.done()) {
            std::cout << "The player at position " << position << " was released from machine "
                      << r.holder << "; the credit it held there (" << formatMoney(r.paid)
                      << ") is given up, the debt stays.\n";
            return 0;
        }
        std::cerr << "zorbix-venue: "
                  << (!link.ok() ? link.error()
                      : r.status == AccountStatus::NotSilent
                          ? "machine " + r.holder + " renewed its lease at " + r.since +
                                ": it is not silent"
                      : r.status == AccountStatus::Unknown ? "no player at position " + name
                                                           : r.message)
                  << "\n";
        return 1;
    }
    if (command == "add-machine") {
        // The password is asked for only here, after the connection and the schema check have
        // succeeded, so the operator does not type it in vain.
        const venue::Outcome o = addMachine(conn, name, readPassword(name));
        (o.ok ? std::cout : std::cerr) << (o.ok ? "" : "zorbix-venue: ") << o.message << "\n";
        return o.ok ? 0 : 1;
    }
    if (command == "machines") {
        const Listed l = listMachines(conn);
        if (!l.error.empty()) {
            std::cerr << "zorbix-venue: " << l.error << "\n";
            return 1;
        }
        if (csv)
            std::cout << "machine,last_row,last_contact,backlog,alarms\n";
        else
            std::printf("%-16s %10s  %-23s %8s %6s\n", "Machine", "Last row", "Last contact",
                        "Backlog", "Alarms");
        std::fflush(stdout);
        for (const MachineInfo& m : l.machines) {
            // An unknown backlog differs from a backlog of 0: it becomes an empty field in the CSV
            // and a question mark in the table. In the same way a machine never heard from has an
            // empty contact in the CSV and "never" in the table.
            const std::string backlog = m.backlog ? std::to_string(*m.backlog) : "";
            if (csv) {
                std::cout << csvField(m.machine) << "," << m.lastId << "," << m.lastContact << ","
                          << backlog << "," << m.alarms << "\n";
            } else {
                std::printf("%-16s %10lld  %-23s %8s %6lld\n", m.machine.c_str(),
                            static_cast<long long>(m.lastId),
                            m.lastContact.empty() ? "never" : m.lastContact.c_str(),
                            m.backlog ? backlog.c_str() : "?", static_cast<long long>(m.alarms));
                std::fflush(stdout);
            }
        }
        return 0;
    }
    if (command == "verify") {
        const Verified v = verifyVenue(conn);
        // An error here means that the check could not be carried out. A broken chain is no error
        // of this kind: it is listed with its machine below, and the exit status is 1 in both
        // cases.
        if (!v.error.empty()) {
            std::cerr << "zorbix-venue: " << v.error << "\n";
            return 1;
        }
        for (const MachineCheck& m : v.machines)
            std::cout << m.machine << ": " << m.rows << " rows, "
                      << (m.intact ? "intact" : "NOT INTACT: " + m.detail) << "\n";
        std::cout << (v.intact() ? "Every chain is intact.\n" : "Faults found.\n");
        return v.intact() ? 0 : 1;
    }
    const std::vector<LevelOdds> exact = exactTable();
    // The table of exact returns is passed by address, so it is kept in a local variable. The
    // silence limit is handed over in seconds: the default of 15 minutes becomes 900, and 0 stays
    // 0.
    const VenueBooks books = venueBooks(conn, fromMs, toMs, {&exact, silentMinutes * 60});
    if (!books.error.empty()) {
        std::cerr << "zorbix-venue: " << books.error << "\n";
        return 1;
    }
    // The heading uses the dates as typed. Made from toMs it would name the day after the last
    // one.
    const std::string period = (from.empty() ? std::string("the beginning") : from) + " to " +
                               (to.empty() ? std::string("now") : to);
    // Alarms in the books do not change the exit status: a report that could be made ends with 0.
    if (pdf.empty()) {
        std::cout << (csv ? booksCsv(books) : booksText(books, period));
        return 0;
    }
    // Fonts and painting need Qt's GUI, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name, so it does not try to read the tool's own options.
    // QGuiApplication keeps a reference to this count, so the variable has to outlive gui.
    int qtArgc = 1;
    QGuiApplication gui(qtArgc, argv);
    // The name comes from the command line in the encoding of the locale, so it is decoded as
    // such.
    const QString path = QString::fromLocal8Bit(pdf.c_str());
    const Status written = writePdf(path, QStringLiteral("venue-books"),
                                    venuePages(books, period, QDateTime::currentDateTime()));
    if (!written.ok()) {
        std::cerr << "zorbix-venue: " << pdf << ": " << written.error.toStdString() << "\n";
        return 1;
    }
    std::cout << "The venue's books were written to " << pdf << ".\n";
    return 0;
}
