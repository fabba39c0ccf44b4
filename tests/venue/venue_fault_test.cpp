// Guards the machine against the faults of a venue's set-up and network: a wrong password, TLS
// required but not offered (asked for, or the default for a server named on another host), a
// server whose schema is newer, and the network between machine and server cut by dropping its
// packets. Each is told to the operator in words that say what to do, play goes on (rows are
// committed locally meanwhile), nothing is sent while it lasts, and once it is put right every
// row is on the server exactly once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "venue/venue_config.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using namespace std::chrono_literals;
using venue::LinkState;
using venue::Shipper;

class VenueFault : public VenueTest {
protected:
    void SetUp() override {
        VenueTest::SetUp();
        addMachine("bar-1");
    }
    // Every row of the journal on the server once, with its hash.
    void expectAllOnServer(MachineJournal& j) {
        const auto local = j.stored();
        const auto remote = serverRows("bar-1");
        ASSERT_EQ(remote.size(), local.size());
        for (std::size_t i = 0; i < local.size(); ++i) {
            EXPECT_EQ(remote[i].first, local[i].id());
            EXPECT_EQ(remote[i].second,
                      std::string(reinterpret_cast<const char*>(local[i].hash.data()), 32));
        }
    }
};

TEST_F(VenueFault, ASetUpFaultIsToldPlayGoesOnAndNothingIsLostOnceItIsPutRight) {
    const std::string good = machineConninfo("bar-1");
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string server;
        std::string fix;   // SQL that puts the server right; empty: the good conninfo does
        std::string said;  // in the operator's message
    };
    const std::vector<Case> cases{
        {"a wrong password", server.conninfo("bar-1", "not-the-password"), "",
         "The server refused the password of machine \"bar-1\": check its line in ~/.pgpass"},
        {"TLS asked for, not offered", replaced("sslmode=disable", "sslmode=require"), "",
         "The server does not offer TLS, which this connection requires"},
        // A server named on another host gets verify-full unless the connection string says
        // otherwise; here the name resolves to this host, whose server offers no TLS.
        {"TLS by default for a server named elsewhere",
         "host=venue.invalid hostaddr=127.0.0.1 port=" + std::to_string(server.port()) +
             " dbname=postgres user=bar-1 password=" + passwordOf("bar-1"),
         "", "The server does not offer TLS"},
        {"a newer schema", good,
         "UPDATE zorbix.schema_info SET version = " + std::to_string(venue::kSchemaVersion),
         "newer than this program understands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fix.empty()) server.sql("UPDATE zorbix.schema_info SET version = 99");
        MachineJournal j(3);
        {
            auto s = settings(j.dir(), "bar-1");
            s.server = c.server;
            Shipper shipper(s);
            ASSERT_TRUE(shipper.waitState(LinkState::Offline, 20s)) << shipper.status().message;
            const venue::ShipperStatus st = shipper.status();
            EXPECT_NE(st.message.find("No rows go to the venue for now; they wait in the journal."),
                      std::string::npos)
                << st.message;
            EXPECT_NE(st.message.find(c.said), std::string::npos) << st.message;
            const QString line = venue::venueStatusLine(
                venue::VenueSetting{QString::fromStdString(c.server), "bar-1"}, st, {});
            EXPECT_TRUE(line.contains(QStringLiteral("; offline; row 0 confirmed")))
                << line.toStdString();
            j.play(6);  // the spins commit locally as ever
            EXPECT_TRUE(serverRows("bar-1").empty());
        }
        if (!c.fix.empty()) server.sql(c.fix);
        Shipper shipper(settings(j.dir(), "bar-1"));
        ASSERT_TRUE(shipper.waitConfirmed(j.lastId(), 20s)) << shipper.status().message;
        expectAllOnServer(j);
        shipper.stop();
        server.sql(
            "DELETE FROM zorbix.events; DELETE FROM zorbix.machines; "
            "DELETE FROM zorbix.alarms");
    }
}

// Runs a command of the host; its exit status (output to the test's log).
int run(const std::string& command) {
    const int rc = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A network namespace joined to this one by a veth pair: the machine's side in the namespace,
// the server's outside, and nftables inside it to cut the link by dropping its packets.
class CutNetwork {
public:
    CutNetwork() {
        const int n = int(::getpid() % 200) + 20;
        m_name = "zv" + std::to_string(::getpid());
        m_host = "zvh" + std::to_string(::getpid());
        m_peer = "zvn" + std::to_string(::getpid());
        serverAddress = "10.231." + std::to_string(n) + ".1";
        network = "10.231." + std::to_string(n) + ".0/30";
        if (::geteuid() != 0) {
            why = "network namespaces need root";
            return;
        }
        if (run("command -v nft") != 0 || run("command -v ip") != 0) {
            why = "nft or ip is not installed (Debian's nftables and iproute2)";
            return;
        }
        if (run("ip netns add " + m_name) != 0) {
            why = "ip netns add is not permitted here";
            return;
        }
        m_made = true;
        const std::string in = "ip netns exec " + m_name + " ";
        const std::string peer = "10.231." + std::to_string(n) + ".2/30";
        if (run("ip link add " + m_host + " type veth peer name " + m_peer) != 0 ||
            run("ip link set " + m_peer + " netns " + m_name) != 0 ||
            run("ip addr add " + serverAddress + "/30 dev " + m_host) != 0 ||
            run("ip link set " + m_host + " up") != 0 ||
            run(in + "ip addr add " + peer + " dev " + m_peer) != 0 ||
            run(in + "ip link set " + m_peer + " up") != 0 || run(in + "ip link set lo up") != 0 ||
            run(in + "nft add table inet zorbix_cut") != 0 ||
            run(in +
                "nft add chain inet zorbix_cut out '{ type filter hook output priority 0; }'") !=
                0) {
            why = "the namespace's link or nftables could not be set up";
            return;
        }
        ready = true;
    }
    ~CutNetwork() {
        if (m_made) run("ip netns del " + m_name);
        run("ip link del " + m_host);
    }
    // Drops (or lets through again) every packet from the namespace to the server.
    bool cut(bool on) {
        const std::string nft = "ip netns exec " + m_name + " nft ";
        return run(on ? nft + "add rule inet zorbix_cut out ip daddr " + serverAddress + " drop"
                      : nft + "flush chain inet zorbix_cut out") == 0;
    }
    // Runs `f` on a thread inside the namespace; threads it starts are inside too.
    template <typename F>
    void inside(F f) {
        std::thread t([this, &f] {
            const int fd = ::open(("/run/netns/" + m_name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::setns(fd, CLONE_NEWNET), 0);
            ::close(fd);
            f();
        });
        t.join();
    }

    bool ready = false;
    std::string why;
    std::string serverAddress, network;

private:
    std::string m_name, m_host, m_peer;
    bool m_made = false;
};

// A cut in the middle of play: the machine sees it within the link's timeouts (a statement held
// by the cut ends at the TCP user timeout), says so, and plays on; when the link is back every
// row goes out once, oldest first.
TEST_F(VenueFault, ANetworkCutBetweenMachineAndServerLosesAndDoublesNothing) {
    CutNetwork net;
    if (!net.ready) GTEST_SKIP() << "no network cut test: " << net.why;
    server.listenAlso(net.serverAddress, net.network);
    MachineJournal j(3);
    auto s = settings(j.dir(), "bar-1");
    s.server = "host=" + net.serverAddress + " port=" + std::to_string(server.port()) +
               " dbname=postgres user=bar-1 password=" + passwordOf("bar-1") +
               " sslmode=disable connect_timeout=2 tcp_user_timeout=2000 keepalives_idle=1 "
               "keepalives_interval=1 keepalives_count=2";
    std::unique_ptr<Shipper> shipper;
    net.inside([&] { shipper = std::make_unique<Shipper>(s); });
    ASSERT_TRUE(shipper->waitConfirmed(j.lastId(), 20s)) << shipper->status().message;

    ASSERT_TRUE(net.cut(true));
    j.play(8);
    shipper->nudge();
    ASSERT_TRUE(shipper->waitState(LinkState::Offline, 30s)) << shipper->status().message;
    EXPECT_NE(shipper->status().message.find("No rows go to the venue for now"), std::string::npos);
    j.play(8);  // play goes on through the cut
    // The backlog the operator sees grows while the link is down.
    const std::int64_t last = j.lastId();
    for (auto end = std::chrono::steady_clock::now() + 10s;
         shipper->status().localLastId < last && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(shipper->status().localLastId, last);
    EXPECT_GT(shipper->status().backlog(), 0);

    ASSERT_TRUE(net.cut(false));
    ASSERT_TRUE(shipper->waitConfirmed(j.lastId(), 30s)) << shipper->status().message;
    EXPECT_EQ(shipper->status().state, LinkState::Online);
    expectAllOnServer(j);
    shipper->stop();
}

}  // namespace
}  // namespace zorbix::test
