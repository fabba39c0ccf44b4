#pragma once
// The venue's books as the game shows and prints them: read by the venue-link module with the
// reporting login of [Venue] (venue/venue_link.h), shown by the administration's books window.

#include <QString>

#include "player_mode/report.h"

namespace zorbix {

struct VenueBooksView {
    QString text;   // as `zorbix-venue report` prints it
    Report pages;   // as its --pdf lays them out
    QString error;  // empty: read
};

}  // namespace zorbix
