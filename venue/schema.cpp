#include "venue/schema.h"

namespace zorbix::venue {

namespace {

// Version 1. Every object lives in the schema "zorbix"; the group roles are the cluster's.
// The events table mirrors the machine's journal column for column (journal/row.h), plus the
// machine's name, the previous row's hash the row was linked to and when it arrived.
constexpr char kVersion1[] = R"SQL(
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbix_machine') THEN
    CREATE ROLE zorbix_machine NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbix_report') THEN
    CREATE ROLE zorbix_report NOLOGIN;
  END IF;
END $$;

CREATE SCHEMA zorbix;
REVOKE ALL ON SCHEMA zorbix FROM PUBLIC;

CREATE TABLE zorbix.schema_info (
  version integer NOT NULL,
  venue_id uuid NOT NULL DEFAULT gen_random_uuid(),
  created timestamptz NOT NULL DEFAULT now()
);
INSERT INTO zorbix.schema_info (version) VALUES (1);

-- Each machine's chain head: the newest row accepted and its hash.
CREATE TABLE zorbix.machines (
  machine text PRIMARY KEY,
  last_id bigint NOT NULL DEFAULT 0,
  last_hash bytea NOT NULL DEFAULT '\x0000000000000000000000000000000000000000000000000000000000000000',
  first_contact timestamptz NOT NULL DEFAULT now(),
  last_contact timestamptz,
  last_row_at timestamptz,
  local_last_id bigint
);

CREATE TABLE zorbix.events (
  machine text NOT NULL,
  id bigint NOT NULL,
  kind bigint NOT NULL,
  time_ms bigint NOT NULL,
  player bigint NOT NULL,
  bank_before bigint NOT NULL,
  bank_after bigint NOT NULL,
  jackpot_before bigint NOT NULL,
  jackpot_after bigint NOT NULL,
  pull_id bigint NOT NULL,
  design bigint NOT NULL,
  bet bigint NOT NULL,
  lines bigint NOT NULL,
  positions text NOT NULL,
  wins text NOT NULL,
  jackpot_won bigint NOT NULL,
  counters text NOT NULL,
  position bigint NOT NULL,
  name text NOT NULL,
  amount bigint NOT NULL,
  debt_before bigint NOT NULL,
  debt_after bigint NOT NULL,
  mode bigint NOT NULL,
  report bytea NOT NULL,
  flags bigint NOT NULL,
  hash bytea NOT NULL,
  prev_hash bytea NOT NULL,
  received timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (machine, id)
);
CREATE INDEX events_by_time ON zorbix.events (time_ms, kind);

-- Rows refused and chains that did not link: one line per machine, cause and row, counted.
CREATE TABLE zorbix.alarms (
  machine text NOT NULL,
  cause text NOT NULL,
  row_id bigint NOT NULL,
  detail text NOT NULL,
  first_raised timestamptz NOT NULL DEFAULT now(),
  last_raised timestamptz NOT NULL DEFAULT now(),
  times bigint NOT NULL DEFAULT 1,
  PRIMARY KEY (machine, cause, row_id)
);

CREATE FUNCTION zorbix.raise_alarm(m text, c text, r bigint, d text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  INSERT INTO zorbix.alarms (machine, cause, row_id, detail) VALUES (m, c, r, d)
  ON CONFLICT (machine, cause, row_id)
  DO UPDATE SET last_raised = now(), times = zorbix.alarms.times + 1, detail = EXCLUDED.detail;
$f$;
REVOKE ALL ON FUNCTION zorbix.raise_alarm(text, text, bigint, text) FROM PUBLIC;

-- Before a row is stored: it must come from the machine it names, and continue that
-- machine's chain. A row the server already holds is dropped (sent twice) or, with another
-- hash, dropped and raised as an alarm; so is a row that does not link to the head. Nothing
-- is raised as an error, so the alarm stays when the machine's transaction commits.
CREATE FUNCTION zorbix.accept_row() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  head zorbix.machines%ROWTYPE;
  stored bytea;
BEGIN
  IF NEW.machine IS DISTINCT FROM session_user THEN
    RAISE EXCEPTION 'role % may not send rows of machine %', session_user, NEW.machine
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  INSERT INTO zorbix.machines (machine) VALUES (NEW.machine) ON CONFLICT DO NOTHING;
  SELECT * INTO head FROM zorbix.machines WHERE machine = NEW.machine FOR UPDATE;
  IF NEW.id <= head.last_id THEN
    SELECT hash INTO stored FROM zorbix.events WHERE machine = NEW.machine AND id = NEW.id;
    IF stored IS DISTINCT FROM NEW.hash THEN
      PERFORM zorbix.raise_alarm(NEW.machine, 'differs', NEW.id,
        format('row %s arrived again with another hash: the machine''s journal was altered '
               'after the row was sent, or a second machine uses the name %s', NEW.id,
               NEW.machine));
    END IF;
    RETURN NULL;
  END IF;
  IF NEW.id <> head.last_id + 1 OR NEW.prev_hash IS DISTINCT FROM head.last_hash THEN
    PERFORM zorbix.raise_alarm(NEW.machine, 'unlinked', NEW.id,
      format('row %s does not follow row %s as the server holds it', NEW.id, head.last_id));
    RETURN NULL;
  END IF;
  UPDATE zorbix.machines
     SET last_id = NEW.id, last_hash = NEW.hash, last_contact = now(), last_row_at = now(),
         local_last_id = greatest(local_last_id, NEW.id)
   WHERE machine = NEW.machine;
  NEW.received := now();
  RETURN NEW;
END
$f$;
CREATE TRIGGER events_accept BEFORE INSERT ON zorbix.events
  FOR EACH ROW EXECUTE FUNCTION zorbix.accept_row();

-- What was sent stays as it was sent: only the schema's owner may change or remove it.
CREATE FUNCTION zorbix.refuse_change() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, zorbix AS $f$
BEGIN
  IF current_user <> (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = TG_RELID) THEN
    RAISE EXCEPTION 'the venue''s rows are append-only: % refused for role %', TG_OP, current_user
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;
  RETURN NEW;
END
$f$;
CREATE TRIGGER events_append_only BEFORE UPDATE OR DELETE ON zorbix.events
  FOR EACH ROW EXECUTE FUNCTION zorbix.refuse_change();
CREATE TRIGGER events_no_truncate BEFORE TRUNCATE ON zorbix.events
  FOR EACH STATEMENT EXECUTE FUNCTION zorbix.refuse_change();

-- A machine says it is there and how far its own journal goes; it learns its head.
CREATE FUNCTION zorbix.contact(local_last bigint)
RETURNS TABLE (last_id bigint, last_hash bytea)
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  INSERT INTO zorbix.machines (machine) VALUES (session_user) ON CONFLICT DO NOTHING;
  UPDATE zorbix.machines m SET last_contact = now(), local_last_id = local_last
   WHERE m.machine = session_user
  RETURNING m.last_id, m.last_hash;
$f$;
REVOKE ALL ON FUNCTION zorbix.contact(bigint) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION zorbix.contact(bigint) TO zorbix_machine;

-- A machine that finds its journal does not fit the server's head says so here.
CREATE FUNCTION zorbix.machine_alarm(r bigint, d text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  SELECT zorbix.raise_alarm(session_user, 'machine', r, d);
$f$;
REVOKE ALL ON FUNCTION zorbix.machine_alarm(bigint, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION zorbix.machine_alarm(bigint, text) TO zorbix_machine;

-- A machine's login role, made by the operator's tool: the name is quoted on the server.
CREATE FUNCTION zorbix.add_machine(name text, verifier text) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, zorbix AS $f$
BEGIN
  EXECUTE format('CREATE ROLE %I LOGIN IN ROLE zorbix_machine', name);
  IF verifier IS NOT NULL THEN
    EXECUTE format('ALTER ROLE %I PASSWORD %L', name, verifier);
  END IF;
END
$f$;
REVOKE ALL ON FUNCTION zorbix.add_machine(text, text) FROM PUBLIC;

-- Machines insert their own rows and read their own; the report role reads everything.
ALTER TABLE zorbix.events ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbix.machines ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbix.alarms ENABLE ROW LEVEL SECURITY;
CREATE POLICY machine_sends_own ON zorbix.events FOR INSERT TO zorbix_machine
  WITH CHECK (machine = current_user);
CREATE POLICY machine_reads_own ON zorbix.events FOR SELECT TO zorbix_machine
  USING (machine = current_user);
CREATE POLICY machine_reads_own ON zorbix.machines FOR SELECT TO zorbix_machine
  USING (machine = current_user);
CREATE POLICY machine_reads_own ON zorbix.alarms FOR SELECT TO zorbix_machine
  USING (machine = current_user);
CREATE POLICY report_reads ON zorbix.events FOR SELECT TO zorbix_report USING (true);
CREATE POLICY report_reads ON zorbix.machines FOR SELECT TO zorbix_report USING (true);
CREATE POLICY report_reads ON zorbix.alarms FOR SELECT TO zorbix_report USING (true);

GRANT USAGE ON SCHEMA zorbix TO zorbix_machine, zorbix_report;
GRANT SELECT, INSERT ON zorbix.events TO zorbix_machine;
GRANT SELECT ON zorbix.machines, zorbix.alarms, zorbix.schema_info TO zorbix_machine;
GRANT SELECT ON zorbix.events, zorbix.machines, zorbix.alarms, zorbix.schema_info
  TO zorbix_report;
)SQL";

// Upgrades, each from the version before it: kUpgrades[0] makes version 1 from nothing. A
// new version appends its step here and raises kSchemaVersion.
constexpr const char* kUpgrades[] = {kVersion1};
static_assert(std::size(kUpgrades) == kSchemaVersion);

Outcome failed(const std::string& what, const pq::Result& r) {
    return {false, what + ": " + r.message()};
}

// Serialises concurrent `init`s on one database (an arbitrary constant of our own).
constexpr std::int64_t kInitLock = 0x5A524258'56454E55;

}  // namespace

int schemaVersion(const pq::Connection& conn, std::string& message) {
    pq::Result found = conn.exec("SELECT to_regclass('zorbix.schema_info') IS NOT NULL");
    if (!found.ok()) {
        message = found.message();
        return -1;
    }
    if (found.text(0, 0) != "t") return 0;
    pq::Result v = conn.exec("SELECT max(version) FROM zorbix.schema_info");
    if (!v.ok()) {
        message = v.message();
        return -1;
    }
    return int(v.integer(0, 0));
}

Outcome checkSchema(const pq::Connection& conn) {
    std::string message;
    const int version = schemaVersion(conn, message);
    if (version < 0) return {false, "The venue database cannot be read: " + message + "."};
    if (version == 0)
        return {false, "The venue database holds no Zorbix venue yet: run \"zorbix-venue init\"."};
    if (version > kSchemaVersion)
        return {false, "The venue database has schema version " + std::to_string(version) +
                           ", newer than this program understands (up to " +
                           std::to_string(kSchemaVersion) +
                           "). Nothing was sent or changed; install the newer version."};
    if (version < kSchemaVersion)
        return {false, "The venue database has the older schema version " +
                           std::to_string(version) + ": run \"zorbix-venue init\" to upgrade it."};
    return {true, {}};
}

Outcome initVenue(const pq::Connection& conn) {
    if (pq::Result b = conn.exec("BEGIN"); !b.ok()) return failed("Could not start", b);
    auto abandon = [&conn](Outcome o) {
        conn.exec("ROLLBACK");
        return o;
    };
    if (pq::Result l =
            conn.exec("SELECT pg_advisory_xact_lock($1)", pq::Params().integer(kInitLock));
        !l.ok())
        return abandon(failed("Could not lock the database for the set-up", l));
    std::string message;
    const int found = schemaVersion(conn, message);
    if (found < 0) return abandon({false, "The venue database cannot be read: " + message + "."});
    if (found > kSchemaVersion)
        return abandon({false, "The venue database has schema version " + std::to_string(found) +
                                   ", newer than this zorbix-venue understands (up to " +
                                   std::to_string(kSchemaVersion) +
                                   "). Nothing was changed; use the newer zorbix-venue."});
    if (found == kSchemaVersion)
        return abandon({true, "The venue database is up to date (schema version " +
                                  std::to_string(found) + ")."});
    for (int v = found; v < kSchemaVersion; ++v) {
        if (pq::Result r = conn.execScript(kUpgrades[v]); !r.ok())
            return abandon(failed("The schema version " + std::to_string(v + 1) +
                                      " could not be made; nothing was changed",
                                  r));
    }
    if (found > 0) {
        if (pq::Result r = conn.exec("UPDATE zorbix.schema_info SET version = $1",
                                     pq::Params().integer(kSchemaVersion));
            !r.ok())
            return abandon(failed("Could not record the schema version", r));
    }
    if (pq::Result c = conn.exec("COMMIT"); !c.ok())
        return failed("The set-up could not be committed; nothing was changed", c);
    return {true, found == 0
                      ? "The venue database was set up (schema version " +
                            std::to_string(kSchemaVersion) + ")."
                      : "The venue database was upgraded from schema version " +
                            std::to_string(found) + " to " + std::to_string(kSchemaVersion) + "."};
}

Outcome addMachine(const pq::Connection& conn, const std::string& machine,
                   const std::string& password) {
    if (machine.empty() || machine.size() > 63)
        return {false, "A machine's name has 1 to 63 characters."};
    std::string verifier;
    if (!password.empty()) {
        char* made = PQencryptPasswordConn(conn.get(), password.c_str(), machine.c_str(), nullptr);
        if (!made) return {false, "The password could not be prepared: " + conn.error() + "."};
        verifier = made;
        PQfreemem(made);
    }
    pq::Params params;
    params.text(machine);
    if (verifier.empty())
        params.null();
    else
        params.text(verifier);
    pq::Result r = conn.exec("SELECT zorbix.add_machine($1, $2)", params);
    if (!r.ok()) {
        if (r.sqlState() == "42710")
            return {false, "A role named \"" + machine +
                               "\" already exists: each machine needs a name of its own."};
        return failed("The machine " + machine + " could not be added", r);
    }
    return {true, "The machine " + machine + " was added."};
}

std::string venueId(const pq::Connection& conn, std::string& message) {
    pq::Result r = conn.exec("SELECT venue_id::text FROM zorbix.schema_info LIMIT 1");
    if (!r.ok() || r.rows() == 0) {
        message = r.ok() ? "the venue has no identity" : r.message();
        return {};
    }
    return r.text(0, 0);
}

}  // namespace zorbix::venue
