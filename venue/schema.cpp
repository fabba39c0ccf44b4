/*
 * Holds the venue database as a list of SQL upgrade scripts, with the code that reads, checks,
 * creates and upgrades it. initVenue takes a lock, reads the version, runs the scripts from there
 * on and records the new version, all in one transaction; checkSchema only compares versions.
 * addMachine makes a login role whose name is the machine's identity, because the SQL takes the
 * sender from session_user and not from an argument. In the scripts, a trigger admits journal rows
 * one by one against each machine's chain head, and the money functions change an account and log
 * the movement together.
 */
#include "venue/schema.h"

#include <algorithm>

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

// Version 2: the players' accounts, their movements and leases, and the venue's count of
// wrong access codes.
constexpr char kVersion2[] = R"SQL(
-- Players' accounts, shared by every machine of the venue. Money in units of 1/10000 dollar,
-- as the game keeps it. Only the SECURITY DEFINER functions below change these tables, each
-- in one transaction that locks the account's row first, so two machines never spend the
-- same money.

-- The key of the access codes' lookup hash (keyed BLAKE2b, made on the machine): a code is
-- found by its lookup hash, then checked against its Argon2id hash.
CREATE TABLE zorbix.account_key (key bytea NOT NULL);
INSERT INTO zorbix.account_key
  SELECT uuid_send(gen_random_uuid()) || uuid_send(gen_random_uuid());

CREATE TABLE zorbix.accounts (
  position integer PRIMARY KEY CHECK (position > 0),
  name text NOT NULL CHECK (name <> ''),
  code_key bytea NOT NULL UNIQUE,
  code_hash text NOT NULL,
  credit_limit bigint NOT NULL,
  debt bigint NOT NULL DEFAULT 0,
  -- bought and not yet cashed in: the credit on the bank of the machine holding the lease
  funds bigint NOT NULL DEFAULT 0,
  created timestamptz NOT NULL DEFAULT now()
);

-- Every change of an account's money, keyed by the id the machine drew for it (and wrote
-- in its own journal), so a call repeated after a lost reply is done once.
CREATE TABLE zorbix.movements (
  id uuid PRIMARY KEY,
  seq bigserial UNIQUE,
  position integer NOT NULL,
  name text NOT NULL,
  machine text NOT NULL,
  kind text NOT NULL CHECK (kind IN ('imported', 'buy', 'cash_in_printed', 'cash_in_applied',
                                     'payment', 'deleted', 'released')),
  amount bigint NOT NULL,  -- bought, paid out, paid, or the funds a release gave up
  bank bigint NOT NULL DEFAULT 0,  -- a cash-in's bank before the settlement
  debt_before bigint NOT NULL,
  debt_after bigint NOT NULL,
  funds_before bigint NOT NULL,
  funds_after bigint NOT NULL,
  at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX movements_by_position ON zorbix.movements (position, seq);
CREATE TRIGGER movements_append_only BEFORE UPDATE OR DELETE ON zorbix.movements
  FOR EACH ROW EXECUTE FUNCTION zorbix.refuse_change();
CREATE TRIGGER movements_no_truncate BEFORE TRUNCATE ON zorbix.movements
  FOR EACH STATEMENT EXECUTE FUNCTION zorbix.refuse_change();

-- The machine a player is active on, since when, and its last sign of life (the server's
-- clock only: a machine's clock that jumps changes nothing here).
CREATE TABLE zorbix.leases (
  position integer PRIMARY KEY REFERENCES zorbix.accounts ON DELETE CASCADE,
  machine text NOT NULL,
  taken timestamptz NOT NULL DEFAULT now(),
  renewed timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX leases_by_machine ON zorbix.leases (machine);

-- Wrong access codes, venue-wide: a code names no player until it is right, so guesses are
-- counted where they were typed and slow down every machine of the venue together.
CREATE TABLE zorbix.code_failures (
  machine text NOT NULL,
  at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX code_failures_by_time ON zorbix.code_failures (at);

-- The wait before the next code may be tried: none for the first 3 wrong codes of the last
-- 15 minutes, then 1 s doubling per failure up to 5 minutes, counted from the last failure.
CREATE FUNCTION zorbix.code_wait_ms() RETURNS bigint
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  SELECT CASE WHEN count(*) < 3 THEN 0
    ELSE greatest(0, (extract(epoch FROM max(at) - clock_timestamp()) * 1000)::bigint
                  + least(300000, 1000 * (2 ^ least(count(*) - 3, 20))::bigint))
    END
    FROM zorbix.code_failures WHERE at > clock_timestamp() - interval '15 minutes';
$f$;

CREATE FUNCTION zorbix.account_lookup_key() RETURNS bytea
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  SELECT key FROM zorbix.account_key LIMIT 1;
$f$;

-- The account a code's lookup hash names, with its Argon2id hash for the machine to check
-- and what the Buy window needs of it.
-- While the venue's wait runs nothing is looked at; a code that names nobody is counted.
CREATE FUNCTION zorbix.find_account(k bytea)
RETURNS TABLE (player integer, hash text, wait_ms bigint, counted boolean, name text,
               credit_limit bigint, debt bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  w bigint := zorbix.code_wait_ms();
BEGIN
  IF w > 0 THEN
    RETURN QUERY SELECT NULL::integer, NULL::text, w, false, NULL::text, NULL::bigint,
                        NULL::bigint;
    RETURN;
  END IF;
  RETURN QUERY SELECT a.position, a.code_hash, 0::bigint, false, a.name, a.credit_limit,
                      a.debt FROM zorbix.accounts a
                WHERE a.code_key = k;
  IF NOT FOUND THEN
    INSERT INTO zorbix.code_failures (machine) VALUES (session_user);
    RETURN QUERY SELECT NULL::integer, NULL::text, zorbix.code_wait_ms(), true, NULL::text,
                        NULL::bigint, NULL::bigint;
  END IF;
END
$f$;

-- A code that was found but did not check out (the machine's Argon2id check) counts too.
CREATE FUNCTION zorbix.code_failed() RETURNS bigint
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  INSERT INTO zorbix.code_failures (machine) VALUES (session_user);
  SELECT zorbix.code_wait_ms();
$f$;

-- What every money function returns: "done" (also for a movement already done, with its
-- values), or why not: "unknown" (no such player), "held" (active on `holder` since
-- `since`), "over_limit", "busy" (this machine still holds another player's funds),
-- "not_active" (the player is not active on this machine), "clash" (the movement id
-- belongs to another movement), "taken" (import: the position or the code is in use,
-- `holder` says by whom), "not_silent" (the lease was renewed too recently).
CREATE TYPE zorbix.money_reply AS (
  status text, debt bigint, funds bigint, paid bigint, holder text, since timestamptz
);

-- A movement done before under this id: its reply, or a clash when it was another one.
CREATE FUNCTION zorbix.repeated(mid uuid, pos integer, k text)
RETURNS zorbix.money_reply
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  SELECT CASE WHEN m.position = pos AND m.kind = k AND m.machine = session_user
              THEN ('done', m.debt_after, m.funds_after, m.amount, m.machine, m.at)::zorbix.money_reply
              ELSE ('clash', NULL, NULL, NULL, m.machine, m.at)::zorbix.money_reply END
    FROM zorbix.movements m WHERE m.id = mid;
$f$;

CREATE FUNCTION zorbix.holder_of(pos integer) RETURNS zorbix.money_reply
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  SELECT ('held', NULL, NULL, NULL, l.machine, l.taken)::zorbix.money_reply
    FROM zorbix.leases l WHERE l.position = pos;
$f$;

-- Buy: the amount raises debt and funds up to the limit, and the player becomes active on
-- this machine (a lease). Refused while another machine holds the player.
CREATE FUNCTION zorbix.buy(mid uuid, pos integer, amt bigint) RETURNS zorbix.money_reply
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  a zorbix.accounts%ROWTYPE;
  l zorbix.leases%ROWTYPE;
  r zorbix.money_reply;
BEGIN
  SELECT * INTO a FROM zorbix.accounts WHERE position = pos FOR UPDATE;
  r := zorbix.repeated(mid, pos, 'buy');
  IF r.status IS NOT NULL THEN RETURN r; END IF;
  IF a.position IS NULL THEN RETURN ('unknown', NULL, NULL, NULL, NULL, NULL)::zorbix.money_reply; END IF;
  SELECT * INTO l FROM zorbix.leases WHERE position = pos;
  IF FOUND AND l.machine <> session_user THEN RETURN zorbix.holder_of(pos); END IF;
  IF EXISTS (SELECT FROM zorbix.leases ol JOIN zorbix.accounts oa USING (position)
              WHERE ol.machine = session_user AND ol.position <> pos AND oa.funds <> 0) THEN
    RETURN ('busy', a.debt, a.funds, NULL, session_user, NULL)::zorbix.money_reply;
  END IF;
  IF amt + a.debt > a.credit_limit THEN
    RETURN ('over_limit', a.debt, a.funds, NULL, NULL, NULL)::zorbix.money_reply;
  END IF;
  DELETE FROM zorbix.leases WHERE machine = session_user AND position <> pos;
  UPDATE zorbix.accounts SET debt = debt + amt, funds = funds + amt WHERE position = pos;
  INSERT INTO zorbix.movements (id, position, name, machine, kind, amount, debt_before,
                                debt_after, funds_before, funds_after)
    VALUES (mid, pos, a.name, session_user, 'buy', amt, a.debt, a.debt + amt, a.funds,
            a.funds + amt);
  INSERT INTO zorbix.leases (position, machine) VALUES (pos, session_user)
    ON CONFLICT (position) DO UPDATE SET renewed = now();
  RETURN ('done', a.debt + amt, a.funds + amt, 0, session_user, now())::zorbix.money_reply;
END
$f$;

-- Cash-in of the bank on this machine: printed, a positive debt takes as much of the bank as
-- it can and the rest is paid out; applied, the whole bank lowers the debt. Funds go to 0
-- and the lease is released.
CREATE FUNCTION zorbix.cash_in(mid uuid, pos integer, bnk bigint, printed boolean)
RETURNS zorbix.money_reply
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  a zorbix.accounts%ROWTYPE;
  k text := CASE WHEN printed THEN 'cash_in_printed' ELSE 'cash_in_applied' END;
  taken bigint;
  r zorbix.money_reply;
BEGIN
  SELECT * INTO a FROM zorbix.accounts WHERE position = pos FOR UPDATE;
  r := zorbix.repeated(mid, pos, k);
  IF r.status IS NOT NULL THEN RETURN r; END IF;
  IF a.position IS NULL THEN RETURN ('unknown', NULL, NULL, NULL, NULL, NULL)::zorbix.money_reply; END IF;
  IF NOT EXISTS (SELECT FROM zorbix.leases WHERE position = pos AND machine = session_user) THEN
    r := zorbix.holder_of(pos);
    IF r.status IS NOT NULL THEN RETURN r; END IF;
    RETURN ('not_active', a.debt, a.funds, NULL, NULL, NULL)::zorbix.money_reply;
  END IF;
  taken := CASE WHEN NOT printed THEN bnk
                WHEN a.debt > 0 THEN least(a.debt, bnk) ELSE 0 END;
  INSERT INTO zorbix.movements (id, position, name, machine, kind, amount, bank, debt_before,
                                debt_after, funds_before, funds_after)
    VALUES (mid, pos, a.name, session_user, k, bnk - taken, bnk, a.debt, a.debt - taken,
            a.funds, 0);
  UPDATE zorbix.accounts SET debt = debt - taken, funds = 0 WHERE position = pos;
  DELETE FROM zorbix.leases WHERE position = pos;
  RETURN ('done', a.debt - taken, 0, bnk - taken, session_user, now())::zorbix.money_reply;
END
$f$;

-- This machine's player plays on: the lease's sign of life. False when it is not held here.
CREATE FUNCTION zorbix.renew_lease(pos integer) RETURNS boolean
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
  UPDATE zorbix.leases SET renewed = now() WHERE position = pos AND machine = session_user
  RETURNING true;
$f$;

-- Gives up a lease: the player left this machine (funds not cashed in are lost with the bank,
-- the debt stays charged), or, `silent` set, another machine's lease whose machine has given
-- no sign of life for that long (the administrator's command). Funds go to 0 as a movement.
CREATE FUNCTION zorbix.release_lease(mid uuid, pos integer, silent interval)
RETURNS zorbix.money_reply
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  a zorbix.accounts%ROWTYPE;
  l zorbix.leases%ROWTYPE;
  r zorbix.money_reply;
BEGIN
  SELECT * INTO a FROM zorbix.accounts WHERE position = pos FOR UPDATE;
  r := zorbix.repeated(mid, pos, 'released');
  IF r.status IS NOT NULL THEN RETURN r; END IF;
  IF a.position IS NULL THEN RETURN ('unknown', NULL, NULL, NULL, NULL, NULL)::zorbix.money_reply; END IF;
  SELECT * INTO l FROM zorbix.leases WHERE position = pos;
  IF NOT FOUND THEN RETURN ('done', a.debt, a.funds, 0, NULL, NULL)::zorbix.money_reply; END IF;
  IF silent IS NULL AND l.machine <> session_user THEN RETURN zorbix.holder_of(pos); END IF;
  IF silent IS NOT NULL AND l.renewed > now() - silent THEN
    RETURN ('not_silent', a.debt, a.funds, NULL, l.machine, l.renewed)::zorbix.money_reply;
  END IF;
  DELETE FROM zorbix.leases WHERE position = pos;
  INSERT INTO zorbix.movements (id, position, name, machine, kind, amount, debt_before,
                                debt_after, funds_before, funds_after)
    VALUES (mid, pos, a.name, session_user, 'released', a.funds, a.debt, a.debt, a.funds, 0);
  UPDATE zorbix.accounts SET funds = 0 WHERE position = pos;
  RETURN ('done', a.debt, 0, a.funds, l.machine, now())::zorbix.money_reply;
END
$f$;

-- A machine that starts has an empty bank: every player it held is released.
CREATE FUNCTION zorbix.release_own_leases() RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  p integer;
  n integer := 0;
BEGIN
  FOR p IN SELECT position FROM zorbix.leases WHERE machine = session_user ORDER BY position LOOP
    PERFORM zorbix.release_lease(gen_random_uuid(), p, NULL);
    n := n + 1;
  END LOOP;
  RETURN n;
END
$f$;

-- The administration's payment: the debt becomes `new_debt` (a debt changed in the modify
-- window), refused while the player is active on another machine.
CREATE FUNCTION zorbix.pay(mid uuid, pos integer, new_debt bigint) RETURNS zorbix.money_reply
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  a zorbix.accounts%ROWTYPE;
  r zorbix.money_reply;
BEGIN
  SELECT * INTO a FROM zorbix.accounts WHERE position = pos FOR UPDATE;
  r := zorbix.repeated(mid, pos, 'payment');
  IF r.status IS NOT NULL THEN RETURN r; END IF;
  IF a.position IS NULL THEN RETURN ('unknown', NULL, NULL, NULL, NULL, NULL)::zorbix.money_reply; END IF;
  IF EXISTS (SELECT FROM zorbix.leases WHERE position = pos AND machine <> session_user) THEN
    RETURN zorbix.holder_of(pos);
  END IF;
  INSERT INTO zorbix.movements (id, position, name, machine, kind, amount, debt_before,
                                debt_after, funds_before, funds_after)
    VALUES (mid, pos, a.name, session_user, 'payment', a.debt - new_debt, a.debt, new_debt,
            a.funds, a.funds);
  UPDATE zorbix.accounts SET debt = new_debt WHERE position = pos;
  RETURN ('done', new_debt, a.funds, a.debt - new_debt, session_user, now())::zorbix.money_reply;
END
$f$;

-- The administration's deletion: the debt is dropped with the account; refused while the
-- player is active on any machine.
CREATE FUNCTION zorbix.delete_account(mid uuid, pos integer) RETURNS zorbix.money_reply
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  a zorbix.accounts%ROWTYPE;
  r zorbix.money_reply;
BEGIN
  SELECT * INTO a FROM zorbix.accounts WHERE position = pos FOR UPDATE;
  r := zorbix.repeated(mid, pos, 'deleted');
  IF r.status IS NOT NULL THEN RETURN r; END IF;
  IF a.position IS NULL THEN RETURN ('unknown', NULL, NULL, NULL, NULL, NULL)::zorbix.money_reply; END IF;
  IF EXISTS (SELECT FROM zorbix.leases WHERE position = pos) THEN
    RETURN zorbix.holder_of(pos);
  END IF;
  INSERT INTO zorbix.movements (id, position, name, machine, kind, amount, debt_before,
                                debt_after, funds_before, funds_after)
    VALUES (mid, pos, a.name, session_user, 'deleted', a.debt, a.debt, 0, a.funds, 0);
  DELETE FROM zorbix.accounts WHERE position = pos;
  RETURN ('done', 0, 0, a.debt, session_user, now())::zorbix.money_reply;
END
$f$;

-- A player moved from a machine's own table (or added by the administrator): refused when
-- the position or the code is taken, `holder` naming the player who has it.
CREATE FUNCTION zorbix.add_account(mid uuid, pos integer, nm text, k bytea, h text,
                                   lim bigint, dbt bigint)
RETURNS zorbix.money_reply
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, zorbix AS $f$
DECLARE
  r zorbix.money_reply;
  other zorbix.accounts%ROWTYPE;
BEGIN
  PERFORM pg_advisory_xact_lock(hashtext('zorbix.accounts'));
  r := zorbix.repeated(mid, pos, 'imported');
  IF r.status IS NOT NULL THEN RETURN r; END IF;
  SELECT * INTO other FROM zorbix.accounts WHERE position = pos OR code_key = k
   ORDER BY position = pos DESC LIMIT 1;
  IF FOUND THEN
    RETURN ('taken', NULL, NULL, other.position,
            CASE WHEN other.position = pos THEN 'position' ELSE 'code' END || ':' || other.name,
            other.created)::zorbix.money_reply;
  END IF;
  INSERT INTO zorbix.accounts (position, name, code_key, code_hash, credit_limit, debt)
    VALUES (pos, nm, k, h, lim, dbt);
  INSERT INTO zorbix.movements (id, position, name, machine, kind, amount, debt_before,
                                debt_after, funds_before, funds_after)
    VALUES (mid, pos, nm, session_user, 'imported', dbt, 0, dbt, 0, 0);
  RETURN ('done', dbt, 0, 0, session_user, now())::zorbix.money_reply;
END
$f$;

ALTER TABLE zorbix.accounts ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbix.movements ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbix.leases ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbix.code_failures ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbix.account_key ENABLE ROW LEVEL SECURITY;
-- The accounts are the venue's: every machine reads them all (the administration grid, a
-- statement across machines) and changes them only through the functions above.
CREATE POLICY machine_reads ON zorbix.accounts FOR SELECT TO zorbix_machine USING (true);
CREATE POLICY machine_reads ON zorbix.movements FOR SELECT TO zorbix_machine USING (true);
CREATE POLICY machine_reads ON zorbix.leases FOR SELECT TO zorbix_machine USING (true);
CREATE POLICY report_reads ON zorbix.accounts FOR SELECT TO zorbix_report USING (true);
CREATE POLICY report_reads ON zorbix.movements FOR SELECT TO zorbix_report USING (true);
CREATE POLICY report_reads ON zorbix.leases FOR SELECT TO zorbix_report USING (true);
CREATE POLICY report_reads ON zorbix.code_failures FOR SELECT TO zorbix_report USING (true);

-- Never the codes' hashes nor the lookup key to a plain SELECT.
GRANT SELECT (position, name, credit_limit, debt, funds, created) ON zorbix.accounts
  TO zorbix_machine, zorbix_report;
GRANT SELECT ON zorbix.movements, zorbix.leases TO zorbix_machine, zorbix_report;
GRANT SELECT ON zorbix.code_failures TO zorbix_report;
DO $$
DECLARE
  f text;
BEGIN
  FOREACH f IN ARRAY ARRAY[
      'zorbix.code_wait_ms()', 'zorbix.account_lookup_key()', 'zorbix.find_account(bytea)',
      'zorbix.code_failed()', 'zorbix.repeated(uuid, integer, text)',
      'zorbix.holder_of(integer)', 'zorbix.buy(uuid, integer, bigint)',
      'zorbix.cash_in(uuid, integer, bigint, boolean)', 'zorbix.renew_lease(integer)',
      'zorbix.release_lease(uuid, integer, interval)', 'zorbix.release_own_leases()',
      'zorbix.pay(uuid, integer, bigint)',
      'zorbix.delete_account(uuid, integer)',
      'zorbix.add_account(uuid, integer, text, bytea, text, bigint, bigint)'] LOOP
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO zorbix_machine', f);
  END LOOP;
END $$;
)SQL";

// Upgrades, each from the version before it: kUpgrades[0] makes version 1 from nothing. A
// new version appends its step here and raises kSchemaVersion.
constexpr const char* kUpgrades[] = {kVersion1, kVersion2};
// A later script that replaces a money function has to keep its arithmetic and its order: lock the
// account's row, look the movement id up, check, then write movement and account. Buying 50 with a
// debt of 60 and a limit of 100 is "over_limit", as 110 > 100. Cashing in a bank of 50 against a
// debt of 30 pays out 20 and leaves debt 0 when printed; applied, it pays nothing and leaves debt
// -20. The id lookup comes before the checks, so a repeated call gets its first answer even though
// the lease is gone by then.
static_assert(std::size(kUpgrades) == kSchemaVersion);

// `what` comes without closing punctuation, since the server's words follow after a colon. A
// result that never arrived still gives a readable text, because message() then says that there
// was no result from the server.
Outcome failed(const std::string& what, const pq::Result& r) {
    return {false, what + ": " + r.message()};
}

// Serialises concurrent `init`s on one database (an arbitrary constant of our own).
constexpr std::int64_t kInitLock = 0x5A524258'56454E55;

}  // namespace

// Answers with three kinds of number: -1 when the database could not be asked, with the reason in
// `message`; 0 when it holds no venue; otherwise the recorded version. `message` is left as it was
// unless the answer is -1. Callers have to test for the negative value first, because -1 also
// passes any "older than" comparison. It runs on whatever transaction is open on `conn`, which
// lets initVenue read the version under its lock.
int schemaVersion(const pq::Connection& conn, std::string& message) {
    // to_regclass gives NULL for a name that does not exist, where selecting from the missing
    // table would be an error. Inside initVenue that error would abort the transaction, and
    // PostgreSQL would then refuse each later statement up to the ROLLBACK, so a new database
    // could never be set up.
    pq::Result found = conn.exec("SELECT to_regclass('zorbix.schema_info') IS NOT NULL");
    if (!found.ok()) {
        message = found.message();
        // Must not be 0: initVenue takes 0 as an empty database and would go on to create
        // everything in one it could not even read.
        return -1;
    }
    // Results come in text format, where a boolean is "t" or "f". The table is made by the version
    // 1 script within initVenue's transaction, so other sessions see either no table or a finished
    // venue, never one half made.
    if (found.text(0, 0) != "t") return 0;
    // An aggregate without GROUP BY returns one row even from an empty table, so row 0 can be read
    // without asking rows(). With no version recorded that row is NULL, which integer() turns into
    // 0.
    pq::Result v = conn.exec("SELECT max(version) FROM zorbix.schema_info");
    if (!v.ok()) {
        message = v.message();
        return -1;
    }
    return int(v.integer(0, 0));
}

// The check for programs that use the venue but must not alter it: it reads, and only an exact
// match of versions passes. The order of the tests matters, since the special answers -1 and 0 are
// both smaller than kSchemaVersion and would otherwise be reported as an old schema to be
// upgraded.
Outcome checkSchema(const pq::Connection& conn) {
    std::string message;
    const int version = schemaVersion(conn, message);
    // Has to come before the other tests: -1 would reach the last one and tell the operator to
    // upgrade a database that merely could not be read.
    if (version < 0) return {false, "The venue database cannot be read: " + message + "."};
    // Also ahead of the "older" test, which would otherwise speak of schema version 0 where there
    // is nothing to upgrade yet.
    if (version == 0)
        return {false, "The venue database holds no Zorbix venue yet: run \"zorbix-venue init\"."};
    // A newer schema may have other columns, functions or rules than this program's statements
    // expect, so it is refused as a whole and not used as far as it happens to fit. With
    // kSchemaVersion at 2, a database at 3 stops here.
    if (version > kSchemaVersion)
        return {false, "The venue database has schema version " + std::to_string(version) +
                           ", newer than this program understands (up to " +
                           std::to_string(kSchemaVersion) +
                           "). Nothing was sent or changed; install the newer version."};
    // An older schema lacks things and is not upgraded on the way: version 1 has the journal's
    // events, machines and alarms, but no accounts, movements or leases, and no functions such as
    // find_account or buy. The upgrade stays a separate step because it creates objects and grants
    // rights, which the machines' roles are not given.
    if (version < kSchemaVersion)
        return {false, "The venue database has the older schema version " +
                           std::to_string(version) + ": run \"zorbix-venue init\" to upgrade it."};
    return {true, {}};
}

// Sets up an empty database or raises an older one to `upTo`, in one transaction. PostgreSQL
// undoes CREATE TABLE, CREATE ROLE and GRANT on a rollback too, so a failure in step 2 of a fresh
// set-up also removes what step 1 made. The connection must not already be in a transaction: BEGIN
// would then only warn, and the COMMIT or ROLLBACK here would end the caller's transaction.
// Running it again on a finished venue changes nothing and counts as a success.
Outcome initVenue(const pq::Connection& conn, int upTo) {
    // Keeps the index into kUpgrades within bounds, as the last script run is kUpgrades[upTo - 1].
    // With two versions, 0 or a negative number becomes 1 and 9 becomes 2.
    upTo = std::clamp(upTo, 1, kSchemaVersion);
    if (pq::Result b = conn.exec("BEGIN"); !b.ok()) return failed("Could not start", b);
    // The way out for each return between BEGIN and COMMIT, the successful "up to date" one
    // included. It ends the transaction, which undoes the scripts run so far, gives back the
    // advisory lock and leaves the connection usable. The outcome is an argument and so is
    // complete before the ROLLBACK runs; the ROLLBACK's own result is dropped, so that the first
    // failure is the one reported.
    auto abandon = [&conn](Outcome o) {
        conn.exec("ROLLBACK");
        return o;
    };
    // Has to come before the version is read. Of two set-ups started together on an empty
    // database, both would read 0, and the second would fail at CREATE SCHEMA. With the lock the
    // second waits here until the first has ended, then reads 2 and reports that the database is
    // up to date. The lock belongs to the transaction, so COMMIT, ROLLBACK or a dropped connection
    // frees it and no unlock call is needed.
    if (pq::Result l =
            conn.exec("SELECT pg_advisory_xact_lock($1)", pq::Params().integer(kInitLock));
        !l.ok())
        return abandon(failed("Could not lock the database for the set-up", l));
    std::string message;
    // Read under the lock, so no other set-up can change it before this one commits. `found` keeps
    // the starting version to the end; the loop counts with its own variable, and the closing
    // message needs the old number.
    const int found = schemaVersion(conn, message);
    if (found < 0) return abandon({false, "The venue database cannot be read: " + message + "."});
    // Comes before the "up to date" test, which a newer database would pass as well: 3 >= 2 would
    // be reported as a success by a tool that does not know version 3.
    if (found > kSchemaVersion)
        return abandon({false, "The venue database has schema version " + std::to_string(found) +
                                   ", newer than this zorbix-venue understands (up to " +
                                   std::to_string(kSchemaVersion) +
                                   "). Nothing was changed; use the newer zorbix-venue."});
    // There is no way down: with `upTo` 1 on a database at version 2 nothing is removed, and the
    // message names the version found, not the one asked for. Even with nothing to do it leaves
    // through abandon, because the transaction and the lock are still open.
    if (found >= upTo)
        return abandon({true, "The venue database is up to date (schema version " +
                                  std::to_string(found) + ")."});
    // Step v takes the database from version v to v + 1. From 0 to 2 it runs kUpgrades[0], then
    // kUpgrades[1]; from 1 to 2 only kUpgrades[1]. The order is not free: the second script hangs
    // the first one's refuse_change() on its movements table and grants rights to the two roles
    // the first one makes. A script that databases have already run is not run on them again, so a
    // change to it reaches new venues only.
    for (int v = found; v < upTo; ++v) {
        // execScript, because a script is many statements and PQexecParams takes just one. A
        // script must not hold a COMMIT of its own, which would end this transaction, free the
        // lock and keep half an upgrade; the BEGIN and END inside the DO blocks and functions only
        // bracket PL/pgSQL code. Roles belong to the whole server and not to one database, so the
        // script creates the two group roles only if missing, and a second venue on the same
        // server can be set up too.
        if (pq::Result r = conn.execScript(kUpgrades[v]); !r.ok())
            return abandon(failed("The schema version " + std::to_string(v + 1) +
                                      " could not be made; nothing was changed",
                                  r));
    }
    // Needed after the loop because the scripts do not keep the number current: version 1 inserts
    // a 1 and version 2 leaves it alone, so without this a full set-up would still read as 1, and
    // the next run would try to create the accounts a second time. The table's single row is
    // updated, not replaced, which keeps the venue_id drawn at the first set-up.
    if (pq::Result r =
            conn.exec("UPDATE zorbix.schema_info SET version = $1", pq::Params().integer(upTo));
        !r.ok())
        return abandon(failed("Could not record the schema version", r));
    // Until here other sessions see nothing of the new schema; the commit shows it all at once and
    // lets a waiting set-up go on. A failure does not go through abandon, since a COMMIT the
    // server refuses has already ended the transaction.
    if (pq::Result c = conn.exec("COMMIT"); !c.ok())
        return failed("The set-up could not be committed; nothing was changed", c);
    // `found` is still the version from before the loop, so it tells a first set-up (0) from an
    // upgrade, such as "from schema version 1 to 2".
    return {true, found == 0 ? "The venue database was set up (schema version " +
                                   std::to_string(upTo) + ")."
                             : "The venue database was upgraded from schema version " +
                                   std::to_string(found) + " to " + std::to_string(upTo) + "."};
}

// Creates the login role a machine connects with. The role's name is the machine's name in all of
// the SQL: accept_row refuses an event whose machine is not session_user, the row policies show a
// machine its own events by current_user, and leases and movements are written under session_user.
// add_machine runs with its caller's rights and not its owner's, so `conn` has to belong to a role
// that may create roles and was allowed to call the function, which PUBLIC is not.
Outcome addMachine(const pq::Connection& conn, const std::string& machine,
                   const std::string& password) {
    // size() counts bytes, and a standard PostgreSQL build keeps 63 bytes of an identifier. A
    // longer name would be cut by the server with no more than a notice, and the role would then
    // differ from the name the machine puts in its rows, so that accept_row would refuse them.
    if (machine.empty() || machine.size() > 63)
        return {false, "A machine's name has 1 to 63 characters."};
    std::string verifier;
    // Without a password the verifier stays empty and the role gets none. PostgreSQL lets no one
    // in by password on such a role, so the server must be set to admit it in another way, such as
    // by certificate or peer.
    if (!password.empty()) {
        // The verifier is computed on this side, so the clear password is not part of the
        // statement and cannot end up in the server's statement log. The null algorithm means the
        // server's own password_encryption setting, which libpq asks for over `conn`, so the
        // connection must be open and free. The name is passed because the older md5 form mixes it
        // into the hash; such a verifier would not work for a role of another name.
        char* made = PQencryptPasswordConn(conn.get(), password.c_str(), machine.c_str(), nullptr);
        if (!made) return {false, "The password could not be prepared: " + conn.error() + "."};
        // Copied before it is freed: the buffer is libpq's and goes back through PQfreemem, while
        // the string lives on as the source of the parameter.
        verifier = made;
        PQfreemem(made);
    }
    pq::Params params;
    // Goes as a plain value. CREATE ROLE takes no parameters, so add_machine builds that statement
    // on the server with format's %I, which quotes where needed: hall-1 becomes "hall-1", and
    // capitals are kept and not folded to lower case.
    params.text(machine);
    // NULL and an empty text are not the same to add_machine: it skips ALTER ROLE only for NULL,
    // so an empty text would be taken as a password to set.
    if (verifier.empty())
        params.null();
    else
        params.text(verifier);
    // A single statement outside a transaction block is a transaction by itself, so CREATE ROLE
    // and ALTER ROLE stand or fall together and no role without its password is left behind. The
    // function comes with schema version 1; on a database without a venue the call fails and the
    // server's message is returned below. Membership in zorbix_machine, given by CREATE ROLE,
    // brings the rights to send events and to call the machine functions.
    pq::Result r = conn.exec("SELECT zorbix.add_machine($1, $2)", params);
    if (!r.ok()) {
        // 42710 is PostgreSQL's duplicate_object, raised here by CREATE ROLE. Roles are shared by
        // all databases of a server, so the name may be in use although this venue has no such
        // machine. It gets a text of its own because the remedy is another name, while other
        // failures are passed on in the server's words.
        if (r.sqlState() == "42710")
            return {false, "A role named \"" + machine +
                               "\" already exists: each machine needs a name of its own."};
        return failed("The machine " + machine + " could not be added", r);
    }
    // Only the role exists now. The machine's line in zorbix.machines appears with its first
    // contact() or first event, starting at last_id 0, so its first accepted row has id 1. From
    // then on ids run without gaps: with the head at 7, row 8 is stored if it links to row 7's
    // hash, row 9 is dropped with an "unlinked" alarm, and row 7 sent again is dropped, with an
    // alarm only if its hash differs.
    return {true, "The machine " + machine + " was added."};
}

// Returns the identity the database drew for itself when version 1 was set up; later upgrades keep
// it, while another database gets another. An empty string means failure, and only then is
// `message` written. It does not check the schema version, and a database without a venue shows up
// as the server's error about the missing table.
std::string venueId(const pq::Connection& conn, std::string& message) {
    pq::Result r = conn.exec("SELECT venue_id::text FROM zorbix.schema_info LIMIT 1");
    // A query that works but finds no row is still ok(), and text() would quietly return an empty
    // string for it. Testing rows() as well gives the caller a reason in both cases; the server's
    // message is used only when there was an error to quote.
    if (!r.ok() || r.rows() == 0) {
        message = r.ok() ? "the venue has no identity" : r.message();
        return {};
    }
    return r.text(0, 0);
}

}  // namespace zorbix::venue
