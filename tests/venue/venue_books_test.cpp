// Guards the venue's books as the game reads them (the venue-link module's entry point): with
// the reporting login of [Venue] they are the figures `zorbix-venue report` gives; a login
// that would read only part of the venue, a password in the setting, or a server that is not
// there is said, with no figures.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <limits>

#include "odds/exact_odds.h"
#include "venue/ledger.h"
#include "venue/shipper.h"
#include "venue/venue_link.h"
#include "venue_fixture.h"

extern "C" void zorbixVenueBooks(const QString& report, qint64 fromMs, qint64 toMs,
                                 const QString& period, zorbix::VenueBooksView* out);

namespace zorbix::test {
namespace {

using namespace std::chrono_literals;

class VenueBooksInGame : public VenueTest {};

TEST_F(VenueBooksInGame, TheReportingLoginReadsTheWholeVenueAndOthersAreRefused) {
    addMachine("bar-1");
    addMachine("bar-2");
    MachineJournal one(4, 1), two(7, 2);
    for (auto [j, name] : {std::pair{&one, "bar-1"}, std::pair{&two, "bar-2"}}) {
        venue::Shipper shipper(settings(j->dir(), name));
        ASSERT_TRUE(shipper.waitConfirmed(j->lastId(), 20s)) << shipper.status().message;
    }
    server.sql("CREATE ROLE accountant LOGIN PASSWORD 'books-secret' IN ROLE zorbix_report");
    QTemporaryDir home;
    const QString pgpass = home.path() + QStringLiteral("/pgpass");
    {
        QFile f(pgpass);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string at = "127.0.0.1:" + std::to_string(server.port()) + ":postgres:";
        f.write(QByteArray::fromStdString(at + "accountant:books-secret\n" + at +
                                          "bar-1:" + passwordOf("bar-1") + "\n"));
    }
    ::chmod(QFile::encodeName(pgpass).constData(), 0600);
    ::setenv("PGPASSFILE", QFile::encodeName(pgpass).constData(), 1);

    const qint64 from = 0, to = std::numeric_limits<qint64>::max();
    const std::vector<LevelOdds> exact = exactTable();
    const venue::VenueBooks whole = venue::venueBooks(server.superuser(), from, to, {&exact});
    ASSERT_TRUE(whole.error.empty()) << whole.error;
    ASSERT_EQ(whole.machines.size(), 2u);
    const QString expected = QString::fromStdString(venue::booksText(whole, "all"));

    const std::string at =
        "host=127.0.0.1 port=" + std::to_string(server.port()) + " dbname=postgres";
    struct Case {
        const char* what;
        std::string report;
        const char* error;  // a part of it; empty: the books
    };
    const std::vector<Case> cases{
        {"the reporting login", at + " user=accountant", ""},
        {"a machine's own role", at + " user=bar-1", "not a member of zorbix_report"},
        {"a password in the setting", at + " user=accountant password=books-secret",
         "holds a password"},
        {"no server there", "host=127.0.0.1 port=1 dbname=postgres user=accountant", "127.0.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VenueBooksView read;
        zorbixVenueBooks(QString::fromStdString(c.report), from, to, QStringLiteral("all"), &read);
        if (*c.error == 0) {
            EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
            EXPECT_EQ(read.text, expected);
            EXPECT_FALSE(read.pages.pages.empty());
        } else {
            EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error)))
                << read.error.toStdString();
            EXPECT_TRUE(read.text.isEmpty());
            EXPECT_TRUE(read.pages.pages.empty());
        }
    }
    ::unsetenv("PGPASSFILE");
}

}  // namespace
}  // namespace zorbix::test
