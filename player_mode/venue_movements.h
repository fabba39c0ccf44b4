#pragma once
// The machine's own note of the money movements it asks the venue server to do, kept in the
// data folder ("venue-movements.log"): a movement is noted, under its id, before it is sent,
// and marked done once its journal row is in. After a crash between the two, the next start
// asks the server about each movement still open, by its id: done there (the server committed,
// the machine did not) it is recorded in the journal now; unknown there it never happened.

#include <QDir>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "player_mode/account_server.h"
#include "player_mode/money_log.h"
#include "settings/own_files.h"
#include "settings/status.h"

namespace zorbix {

struct OpenMovement {
    std::string id;
    MoneyMovementKind kind = MoneyMovementKind::Buy;
    int position = 0;
    Money amount;  // Buy: bought; a cash-in: the bank sent

    bool operator==(const OpenMovement&) const = default;
};

class VenueMovements {
public:
    explicit VenueMovements(QDir dataDir) : m_dataDir(std::move(dataDir)) {}

    // Each line is on disk (synced) before these return; a failure means nothing may be sent.
    Status opened(const OpenMovement& m);
    Status done(const std::string& id);
    // The movements noted and not marked done, oldest first. A file that cannot be read gives
    // its reason in `error`.
    std::vector<OpenMovement> open(QString* error = nullptr) const;
    // Rewrites the file with the open movements only.
    Status compact();

private:
    Status append(const QByteArray& line);
    QDir m_dataDir;
};

// Matches the open movements against the server: each done there goes into `log` (with its
// id) and is closed, each unknown there is closed, each that cannot be asked stays open. Then
// this machine's leases are released. Returns the one message for the operator, empty when
// there was nothing to say.
QString reconcileVenueMovements(VenueMovements& notes, AccountServer& server, MoneyLog* log);

}  // namespace zorbix
