#pragma once
// The venue's books as printable pages, laid out like the game's own reports (books/
// page_writer.h), for `zorbix-venue report --pdf`.

#include <QDateTime>
#include <string>

#include "player_mode/report.h"
#include "venue/ledger.h"

namespace zorbix::venue {

Report venuePages(const VenueBooks& books, const std::string& period, const QDateTime& printed);

}  // namespace zorbix::venue
