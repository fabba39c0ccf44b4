// The venue-link module's entry point for the venue's books in the game (see
// venue/venue_link.h); beside the tool, whose report and pages it shares.

#include <QDateTime>
#include <vector>

#include "odds/exact_odds.h"
#include "venue/ledger.h"
#include "venue/link.h"
#include "venue/machine_venue.h"
#include "venue/tool/venue_pages.h"
#include "venue/venue_link.h"

extern "C" Q_DECL_EXPORT void zorbixVenueBooks(const QString& report, qint64 fromMs, qint64 toMs,
                                               const QString& period, zorbix::VenueBooksView* out) {
    using namespace zorbix::venue;
    if (const QString fault = serverSettingFault(report, QStringLiteral("Report="));
        !fault.isEmpty()) {
        out->error = fault;
        return;
    }
    const zorbix::pq::Connection conn = zorbix::pq::Connection::open(
        report.toStdString(), "zorbix-slots", tlsDefaults(report.toStdString()));
    if (!conn.ok()) {
        out->error = QString::fromStdString(conn.error());
        return;
    }
    // A machine's role would read only its own rows, and give part of the books as the whole.
    const zorbix::pq::Result member =
        conn.exec("SELECT current_user, pg_has_role(current_user, 'zorbix_report', 'MEMBER')");
    if (!member.ok()) {
        out->error = QString::fromStdString(member.message());
        return;
    }
    if (member.text(0, 1) != "t") {
        out->error = QStringLiteral(
                         "the login \"%1\" of Report= is not a member of zorbix_report, so it "
                         "cannot read the whole venue")
                         .arg(QString::fromStdString(member.text(0, 0)));
        return;
    }
    const std::vector<zorbix::LevelOdds> exact = zorbix::exactTable();
    const VenueBooks books =
        venueBooks(conn, fromMs, toMs, {&exact, VenueBooksOptions{}.silentAfterSeconds});
    if (!books.error.empty()) {
        out->error = QString::fromStdString(books.error);
        return;
    }
    out->text = QString::fromStdString(booksText(books, period.toStdString()));
    out->pages = venuePages(books, period.toStdString(), QDateTime::currentDateTime());
}

static_assert(std::is_same_v<decltype(&zorbixVenueBooks), zorbix::venue::VenueBooksEntry>);
