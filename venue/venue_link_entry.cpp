// The venue-link module's entry point (see venue/venue_link.h).

#include <memory>

#include "venue/machine_accounts.h"
#include "venue/machine_venue.h"
#include "venue/venue_link.h"

namespace {

// Adapts the shipper to the VenueLink interface, so the program works through virtual calls and
// needs none of the shipper's own symbols. The link is the shipper's sole owner: deleting the link
// destroys the shipper too.
class ShipperLink final : public zorbix::venue::VenueLink {
public:
    explicit ShipperLink(std::unique_ptr<zorbix::venue::Shipper> shipper)
        : m_shipper(std::move(shipper)) {}
    void stop() override { m_shipper->stop(); }
    zorbix::venue::ShipperStatus status() const override { return m_shipper->status(); }
    void nudge() override { m_shipper->nudge(); }

private:
    std::unique_ptr<zorbix::venue::Shipper> m_shipper;
};

}  // namespace

// C linkage keeps the exported name unmangled, so it matches the string in kVenueLinkEntry; rename
// both together.
extern "C" Q_DECL_EXPORT zorbix::venue::VenueLink* zorbixStartVenueLink(
    const QString& dataDir, const zorbix::venue::VenueSetting& venue, QString* refused) {
    zorbix::venue::MachineVenue started = zorbix::venue::startMachineVenue(dataDir, venue);
    // A missing shipper, not the status, decides refusal; `refused` may be null.
    if (!started.shipper) {
        if (refused) *refused = started.status.error;
        return nullptr;
    }
    // The caller owns the returned link.
    return new ShipperLink(std::move(started.shipper));
}

// Checked here, where both sides are seen: the program calls it through this type.
static_assert(std::is_same_v<decltype(&zorbixStartVenueLink), zorbix::venue::StartVenueLinkEntry>);

extern "C" Q_DECL_EXPORT zorbix::AccountServer* zorbixStartVenueAccounts(
    const zorbix::venue::VenueSetting& venue, const std::function<void()>& pump, QString* refused) {
    // An empty fault means the setting passed; otherwise its text becomes the reason and no
    // accounts object is made.
    if (const QString fault = zorbix::venue::serverSettingFault(venue.server); !fault.isEmpty()) {
        if (refused) *refused = fault;
        return nullptr;
    }
    zorbix::venue::MachineAccountsSettings s;
    s.server = venue.server.toStdString();
    s.machine = venue.machine.toStdString();
    s.pump = pump;
    return new zorbix::venue::MachineAccounts(std::move(s));
}

// An unmangled name carries no parameter types, so only this check ties the signature to the
// header's.
static_assert(
    std::is_same_v<decltype(&zorbixStartVenueAccounts), zorbix::venue::StartVenueAccountsEntry>);
