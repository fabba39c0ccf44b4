// The venue: when zorbix.conf names one, the journal's rows go to its server, on the shipper's
// own thread, through the venue-link module. Its state is the operator's business: a venue that
// cannot be used is logged and shown in the administration window, never put in front of the
// player.

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMetaObject>

#include "game/player_mode.h"
#include "game/slots_game.h"
#include "ui/platform/background_work.h"
#include "ui/platform/modules.h"
#include "venue/venue_config.h"
#include "venue/venue_link.h"

namespace zorbix {

namespace {

SlotsGame::VenueStarted startLink(const QString& dataDir, const venue::VenueSetting& setting) {
    QString why;
    const auto start = reinterpret_cast<venue::StartVenueLinkEntry>(
        moduleEntry(venue::kVenueLinkModule, venue::kVenueLinkEntry, &why));
    if (!start) {
        why = QStringLiteral("no rows are sent to the venue, its module cannot be loaded: ") + why;
        qWarning().noquote() << "zorbix-slots:" << why;
        return {nullptr, why};
    }
    QString refused;
    std::unique_ptr<venue::VenueLink> link(start(dataDir, setting, &refused));
    if (!link) qWarning().noquote() << "zorbix-slots:" << refused;
    return {std::move(link), refused};
}

// The accounts' calls wait on the window's thread; meanwhile the window repaints and its
// timers run, but takes no input, so nothing the player does lands in the middle of a call.
void keepTheWindowGoing() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

std::unique_ptr<AccountServer> startAccounts(const venue::VenueSetting& setting) {
    QString why;
    const auto start = reinterpret_cast<venue::StartVenueAccountsEntry>(
        moduleEntry(venue::kVenueLinkModule, venue::kVenueAccountsEntry, &why));
    if (!start) {
        qWarning().noquote() << "zorbix-slots: the venue's accounts cannot be reached, its "
                                "module cannot be loaded:"
                             << why;
        return nullptr;
    }
    QString refused;
    std::unique_ptr<AccountServer> accounts(start(setting, &keepTheWindowGoing, &refused));
    if (!accounts) qWarning().noquote() << "zorbix-slots:" << refused;
    return accounts;
}

}  // namespace

void SlotsGame::holdAccountsForVenue() {
    const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(m_setup.dataDir));
    if (!read.venue || !read.venue->accountsInVenue) return;
    m_playerMode->context().setAccountServer(&m_accountsWaiting);
    m_venueMovements = std::make_unique<VenueMovements>(QDir(m_setup.dataDir));
    m_playerMode->context().setVenueMovements(m_venueMovements.get());
}

void SlotsGame::startVenue() {
    if (!m_journal.on() || m_venueStarting.valid()) return;  // nothing committed to send
    const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(m_setup.dataDir));
    m_venueSetting = read.venue;
    m_venueProblem = read.status.ok() ? QString() : read.status.error;
    if (!read.status.ok()) qWarning().noquote() << "zorbix-slots:" << read.status.error;
    if (!read.venue) return;
    if (read.venue->accountsInVenue && !m_accountsStarting.valid()) {
        m_playerMode->context().setAccountServer(&m_accountsWaiting);
        m_accountsStarting = std::async(std::launch::async, [this, setting = *read.venue] {
            giveWayToTheWindow();
            // Handed over as a plain pointer: the queued call is copied, a unique_ptr is not.
            AccountServer* made = startAccounts(setting).release();
            QMetaObject::invokeMethod(
                this,
                [this, made] {
                    if (!made) return;
                    m_accounts.reset(made);
                    // What a stop between the server's commit and this machine's left open is
                    // settled before anything else is sent.
                    const QString found = reconcileVenueMovements(
                        *m_venueMovements, *m_accounts, m_playerMode->context().moneyLog());
                    if (!found.isEmpty()) {
                        qWarning().noquote() << "zorbix-slots:" << found;
                        m_playerMode->setVenueWarning(found);
                    }
                    m_playerMode->context().setAccountServer(m_accounts.get());
                },
                Qt::QueuedConnection);
        });
    }
    // The module brings libpq and some twenty libraries of its own (TLS, Kerberos, LDAP): they
    // load on a worker, which starts the link too; this thread only takes it.
    m_venueStarting = std::async(std::launch::async, [this, dir = m_setup.dataDir,
                                                      setting = *read.venue] {
        giveWayToTheWindow();
        VenueStarted started = startLink(dir, setting);
        QMetaObject::invokeMethod(
            this,
            [this] {
                VenueStarted taken = m_venueStarting.get();
                m_venue = std::move(taken.link);
                m_venueProblem = taken.problem;
                if (m_venue)
                    m_journal.setCommitted([link = m_venue.get()](std::int64_t) { link->nudge(); });
                if (m_venueRestart) restartVenue();
            },
            Qt::QueuedConnection);
        return started;
    });
}

void SlotsGame::restartVenue() {
    // A start in flight restarts once it is taken.
    m_venueRestart = m_venueStarting.valid();
    if (m_venueRestart) return;
    m_journal.setCommitted({});
    if (m_venue) m_venue->stop();
    m_venue.reset();
    m_venueSetting.reset();
    m_venueProblem.clear();
    startVenue();
}

QString SlotsGame::venueLine() const {
    // A section that names no usable venue still says why, for the operator.
    if (!m_venueSetting && !m_venueProblem.isEmpty())
        return QStringLiteral("Venue: none. ") + m_venueProblem;
    if (!m_journal.on() && m_venueSetting)
        return venue::venueStatusLine(m_venueSetting, std::nullopt,
                                      QStringLiteral("the game journal is not written"));
    std::optional<venue::ShipperStatus> status;
    if (m_venue) status = m_venue->status();
    const QString why = m_venueStarting.valid() ? QStringLiteral("starting") : m_venueProblem;
    return venue::venueStatusLine(m_venueSetting, status, why);
}

QString SlotsGame::venueBrief() const {
    std::optional<venue::ShipperStatus> status;
    if (m_venue) status = m_venue->status();
    return venue::venueStatusBrief(m_venueSetting, status, QDateTime::currentDateTime());
}

QString SlotsGame::venueWarning() const {
    if (!m_venue) return {};
    const venue::ShipperStatus status = m_venue->status();
    if (status.state != venue::LinkState::Refused) return {};
    return QStringLiteral("The venue server refuses this machine's journal.\n\n") +
           QString::fromStdString(status.message);
}

}  // namespace zorbix
