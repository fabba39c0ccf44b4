#pragma once
// The venue database: its schema, versioned, created or brought up to date by `initVenue` and
// checked by every program that connects. See venue/README.md for the tables and the grants.

#include <cstdint>
#include <string>

#include "venue/pq.h"

namespace zorbix::venue {

// The schema version this program creates and understands.
inline constexpr int kSchemaVersion = 2;

// The group roles: every machine's login role is a member of the first; the second reads
// everything.
inline constexpr const char* kMachineGroup = "zorbix_machine";
inline constexpr const char* kReportRole = "zorbix_report";

struct Outcome {
    bool ok = false;
    std::string message;  // what happened or why not, for the operator
};

// Creates the schema, or upgrades an older one, in one transaction: a server that goes away
// during it leaves the database as it was. A newer schema is refused and left alone. Needs a
// role that may create schemas in the database and roles in the cluster. `upTo` stops at an
// older version (to try an upgrade from it).
Outcome initVenue(const pq::Connection& conn, int upTo = kSchemaVersion);

// The schema version found (0 when there is none), or -1 with `message` set when it could
// not be read.
int schemaVersion(const pq::Connection& conn, std::string& message);
// Whether a program of this version may use the database; the message otherwise.
Outcome checkSchema(const pq::Connection& conn);

// Creates the login role of a machine (a member of kMachineGroup; its name is the machine's
// name) with the password given as a SCRAM verifier made on this side, so the password itself
// never travels or lands in the server's log. An empty password leaves the role without one
// (for certificate or peer authentication).
Outcome addMachine(const pq::Connection& conn, const std::string& machine,
                   const std::string& password);

// The venue's random identity, made at `init`: a machine keeps its shipping mark per venue.
std::string venueId(const pq::Connection& conn, std::string& message);

}  // namespace zorbix::venue
