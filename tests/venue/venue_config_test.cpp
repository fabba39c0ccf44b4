// Guards the machine's [Venue] section of zorbix.conf: what names a venue and what does not,
// a password refused there, and the game's start of the shipper with the password in
// ~/.pgpass against a real server.

#include "venue/venue_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
