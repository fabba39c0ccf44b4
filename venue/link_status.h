#pragma once
// What the shipper tells the operator about the link to the venue server. Plain values, so the
// game shows them without loading libpq.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorbix::venue {

enum class LinkState {
    Connecting,  // not yet in contact, or trying again
    Online,      // in contact: rows go out as they are committed
    Offline,     // the server cannot be reached or failed a statement; rows queue
    Refused,     // the server holds something else than this journal: shipping stopped
};

struct ShipperStatus {
    LinkState state = LinkState::Connecting;
    std::string message;             // the last problem, for the operator; empty while all is well
    std::int64_t confirmedId = 0;    // every row up to this one is on the server
    std::int64_t localLastId = 0;    // the journal's newest row, as last read
    std::int64_t lastContactMs = 0;  // the server last answered, ms since 1970 UTC; 0: never
    std::int64_t accepted = 0;       // rows the server stored since the start
    std::int64_t duplicates = 0;     // rows it already held
    std::int64_t backlog() const {
        return localLastId > confirmedId ? localLastId - confirmedId : 0;
    }
};

std::string_view linkStateName(LinkState state);

}  // namespace zorbix::venue
