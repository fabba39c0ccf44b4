// Guards the machine's [Venue] section of zorbix.conf: what names a venue and what does not,
// a password refused there, and the game's start of the shipper with the password in
// ~/.pgpass against a real server.

#include "venue/venue_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <cstdlib>

#include "venue/machine_venue.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using namespace std::chrono_literals;
using venue::VenueSetting;

void writeConfig(const QString& dir, const QByteArray& text) {
    QFile f(dir + QStringLiteral("/zorbix.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray readConfig(const QString& dir) {
    QFile f(dir + QStringLiteral("/zorbix.conf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The administration window stores the section through saveVenueConfig: it reads back as it
// was typed (quotes, backslashes and blanks in a connection string included), replaces the
// section wherever it stood, leaves every other line as it was, and removes the section when
// the venue is turned off.
TEST(VenueConfig, TheSectionSavedReadsBackAndLeavesTheRestAsItWas) {
    QTemporaryDir dir;
    const QByteArray before = "; comment\n[Administration]\nMasterPasswordHash=\n";
    const QByteArray after = "[Sound]\nMasterVolume=40\n";
    writeConfig(dir.path(), before + "[Venue]\nServer=old\nMachine=bar-1\n; note\n" + after);
    const VenueSetting typed{R"(host=venue dbname='zor "bix"' options='-c x=\\y')", "bar 2", true,
                             "service=venue-books"};
    ASSERT_TRUE(venue::saveVenueConfig(QDir(dir.path()), typed).ok());
    const QByteArray text = readConfig(dir.path());
    EXPECT_TRUE(text.startsWith(before + after)) << text.constData();
    const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(dir.path()));
    ASSERT_TRUE(read.status.ok()) << read.status.error.toStdString();
    EXPECT_EQ(read.venue, typed);

    ASSERT_TRUE(venue::saveVenueConfig(QDir(dir.path()), std::nullopt).ok());
    EXPECT_EQ(readConfig(dir.path()), before + after);
    EXPECT_FALSE(venue::loadVenueConfig(QDir(dir.path())).venue);
}

TEST(VenueConfig, WhatTheAdministrationMayNotStore) {
    struct Case {
        const char* what;
        VenueSetting venue;
        const char* fault;  // a part of the reason, empty: stored
    };
    const std::vector<Case> cases{
        {"a service", {"service=venue", "bar-3"}, ""},
        {"libpq's environment", {"", "bar-3"}, ""},
        {"a keyword password", {"host=v password=x", "bar-3"}, "~/.pgpass"},
        {"a keyword password, blanks and capitals", {"host=v PassWord = x", "bar-3"}, "~/.pgpass"},
        {"a URI with a password", {"postgresql://bar-3:x@venue/zorbix", "bar-3"}, "~/.pgpass"},
        {"a URI's password parameter",
         {"postgres://venue/zorbix?password=x", "bar-3"},
         "~/.pgpass"},
        {"a URI with a user only", {"postgresql://bar-3@venue/zorbix", "bar-3"}, ""},
        {"a password_file is not a password", {"host=v passfile=/etc/x", "bar-3"}, ""},
        {"two lines", {"host=v\nMachine=other", "bar-3"}, "one line"},
        {"a reporting login", {"service=venue", "bar-3", false, "service=venue-books"}, ""},
        {"a password in the reporting login",
         {"service=venue", "bar-3", false, "host=v user=accountant password=x"},
         "~/.pgpass"},
        {"the reporting login on two lines",
         {"service=venue", "bar-3", false, "host=v\nMachine=other"},
         "one line"},
        {"a name too long for a role", {"", QString(64, u'm')}, "cannot be a machine's name"},
        {"a name with a quote", {"", "bar\"3"}, "cannot be a machine's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        writeConfig(dir.path(), "[Administration]\nMasterPasswordHash=\n");
        const Status saved = venue::saveVenueConfig(QDir(dir.path()), c.venue);
        if (*c.fault == 0) {
            EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
            EXPECT_EQ(venue::loadVenueConfig(QDir(dir.path())).venue, c.venue);
        } else {
            EXPECT_TRUE(saved.error.contains(QString::fromUtf8(c.fault)))
                << saved.error.toStdString();
            EXPECT_EQ(readConfig(dir.path()), "[Administration]\nMasterPasswordHash=\n");
        }
    }
}

// The operator's line: what the administration window and every report show.
TEST(VenueConfig, TheOperatorsLineSaysStateRowBacklogAndContact) {
    const VenueSetting bar{"service=venue", "bar-3"};
    venue::ShipperStatus online;
    online.state = venue::LinkState::Online;
    online.confirmedId = 120;
    online.localLastId = 125;
    online.lastContactMs = QDateTime(QDate(2027, 1, 4), QTime(3, 5, 6)).toMSecsSinceEpoch();
    venue::ShipperStatus refused = online;
    refused.state = venue::LinkState::Refused;
    refused.message = "rows were cut off this journal";
    venue::ShipperStatus never;
    struct Case {
        const char* what;
        std::optional<VenueSetting> venue;
        std::optional<venue::ShipperStatus> status;
        QString why;
        QString line;
    };
    const std::vector<Case> cases{
        {"none", std::nullopt, std::nullopt, {}, "Venue: none"},
        {"not started", bar, std::nullopt, "its module cannot be loaded",
         "Venue: machine bar-3 on service=venue; not running: its module cannot be loaded"},
        {"online with a backlog",
         bar,
         online,
         {},
         "Venue: machine bar-3 on service=venue; online; row 120 confirmed, backlog 5, last "
         "contact 2027-01-04 03:05:06"},
        {"refused, with why",
         bar,
         refused,
         {},
         "Venue: machine bar-3 on service=venue; refused; row 120 confirmed, backlog 5, last "
         "contact 2027-01-04 03:05:06. rows were cut off this journal"},
        {"never in contact, the environment's server",
         VenueSetting{"", "bar-3"},
         never,
         {},
         "Venue: machine bar-3 on the PGHOST server; connecting; row 0 confirmed, backlog 0, "
         "last contact never"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(venue::venueStatusLine(c.venue, c.status, c.why), c.line);
    }
    // The administration's panel: three short lines, the date only when not today.
    const QDateTime sameDay(QDate(2027, 1, 4), QTime(9, 0));
    EXPECT_EQ(venue::venueStatusBrief(bar, online, sameDay),
              "Venue bar-3: online\nRow 120 confirmed\nBacklog 5, seen 03:05:06");
    EXPECT_EQ(venue::venueStatusBrief(bar, refused, sameDay.addDays(1)),
              "Venue bar-3: refused\nRow 120 confirmed\nBacklog 5, seen 2027-01-04 03:05");
    EXPECT_EQ(venue::venueStatusBrief(bar, std::nullopt, sameDay), "Venue bar-3: not running");
    EXPECT_EQ(venue::venueStatusBrief(std::nullopt, std::nullopt, sameDay), "Venue: none");
}

TEST(VenueConfig, WhatNamesAVenueAndWhatDoesNot) {
    const QByteArray admin = "[Administration]\nMasterPasswordHash=\n";
    struct Case {
        const char* what;
        QByteArray text;
        std::optional<VenueSetting> venue;
        QString error;  // the end of the message, empty when none
    };
    const std::vector<Case> cases{
        {"no section", admin, std::nullopt, {}},
        {"a section added by hand at the end",
         admin + "\n[Venue]\nServer=service=venue\nMachine=bar-3\n",
         VenueSetting{"service=venue", "bar-3"},
         {}},
        {"quoted as QSettings writes it, blanks around",
         "[Venue]\n Server = \"host=10.0.0.5 dbname=zorbix\"\n Machine = \"bar 3\" \n" + admin,
         VenueSetting{"host=10.0.0.5 dbname=zorbix", "bar 3"},
         {}},
        {"no server: libpq's environment",
         "[Venue]\nMachine=bar-3\n",
         VenueSetting{"", "bar-3"},
         {}},
        {"the players' accounts and a reporting login",
         "[Venue]\nMachine=bar-3\nAccounts=venue\nReport= \"service=venue-books\" \n",
         VenueSetting{"", "bar-3", true, "service=venue-books"},
         {}},
        {"the last line wins",
         "[Venue]\nMachine=bar-1\nMachine=bar-2\n",
         VenueSetting{"", "bar-2"},
         {}},
        {"keys of other sections are not its own",
         "[Sound]\nMachine=bar-3\n[Venue]\n",
         std::nullopt,
         {}},
        {"a server without a machine", "[Venue]\nServer=service=venue\n", std::nullopt,
         "names a server but no Machine=. No rows are sent to the venue."},
        {"a name too long for a role", "[Venue]\nMachine=" + QByteArray(64, 'm') + "\n",
         std::nullopt,
         "cannot be a machine's name (1 to 63 characters, no quotes). No rows are "
         "sent to the venue."},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        writeConfig(dir.path(), c.text);
        const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(dir.path()));
        EXPECT_EQ(read.venue, c.venue) << c.what;
        if (c.error.isEmpty())
            EXPECT_TRUE(read.status.ok()) << c.what << ": " << read.status.error.toStdString();
        else
            EXPECT_TRUE(read.status.error.endsWith(c.error))
                << c.what << ": " << read.status.error.toStdString();
    }
    QTemporaryDir none;
    EXPECT_FALSE(venue::loadVenueConfig(QDir(none.path())).venue);
    EXPECT_FALSE(QFile::exists(none.path() + QStringLiteral("/zorbix.conf")));  // not created
}

// The reader takes Server= as it stands (it needs no libpq); the start refuses what libpq's
// parser shows cannot be used.
TEST(VenueConfig, TheStartRefusesAServerSettingItCannotUse) {
    struct Case {
        const char* what;
        QString server;
        QString error;  // the end of the message
    };
    const std::vector<Case> cases{
        {"a password", "host=venue password=hunter2",
         "zorbix.conf must not keep: put it in ~/.pgpass (mode 0600) or the service file "
         "instead. No rows are sent to the venue."},
        {"a password in a URI", "postgresql://bar-3:hunter2@venue/zorbix",
         "zorbix.conf must not keep: put it in ~/.pgpass (mode 0600) or the service file "
         "instead. No rows are sent to the venue."},
        {"a setting that does not parse", "host='venue", "No rows are sent to the venue."},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        writeConfig(dir.path(), "[Venue]\nServer=" + c.server.toUtf8() + "\nMachine=bar-3\n");
        const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(dir.path()));
        ASSERT_TRUE(read.venue) << c.what;
        EXPECT_EQ(read.venue->server, c.server) << c.what;
        const venue::MachineVenue started = venue::startMachineVenue(dir.path(), *read.venue);
        EXPECT_FALSE(started.shipper) << c.what;
        EXPECT_TRUE(started.status.error.startsWith(dir.path() + QStringLiteral("/zorbix.conf: ")))
            << c.what << ": " << started.status.error.toStdString();
        EXPECT_TRUE(started.status.error.endsWith(c.error))
            << c.what << ": " << started.status.error.toStdString();
    }
}

class MachineVenue : public VenueTest {};

TEST_F(MachineVenue, TheGameShipsWithThePasswordInPgpass) {
    addMachine("bar-3");
    MachineJournal j(3);
    QTemporaryDir home;
    const QString pgpass = home.path() + QStringLiteral("/pgpass");
    {
        QFile f(pgpass);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString("127.0.0.1:" + std::to_string(server.port()) +
                                          ":postgres:bar-3:" + passwordOf("bar-3") + "\n"));
    }
    ::chmod(QFile::encodeName(pgpass).constData(), 0600);
    ::setenv("PGPASSFILE", QFile::encodeName(pgpass).constData(), 1);
    writeConfig(j.dir(), QByteArray::fromStdString("[Venue]\nServer=host=127.0.0.1 port=" +
                                                   std::to_string(server.port()) +
                                                   " dbname=postgres\nMachine=bar-3\n"));
    const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(j.dir()));
    ASSERT_TRUE(read.venue) << read.status.error.toStdString();
    venue::MachineVenue started = venue::startMachineVenue(j.dir(), *read.venue);
    ASSERT_TRUE(started.status.ok()) << started.status.error.toStdString();
    ASSERT_TRUE(started.shipper);
    ASSERT_TRUE(started.shipper->waitConfirmed(j.lastId(), 20s))
        << started.shipper->status().message;
    j.play(2);  // nobody nudges: the shipper finds the new rows itself
    EXPECT_TRUE(started.shipper->waitConfirmed(j.lastId(), 20s));
    EXPECT_EQ(serverRows("bar-3").size(), std::size_t(j.lastId()));
}

}  // namespace
}  // namespace zorbix::test
