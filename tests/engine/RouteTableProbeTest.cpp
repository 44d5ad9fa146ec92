// Reachability from the kernel's route tables: sample tables, interfaces up or down, and a probe that
// reads its files at most once a second of real time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/RouteTableProbe.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

using engine::NetworkReachability;
using engine::RouteTableProbe;

namespace {

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The first row is the default route, with destination and mask all zeros; the second covers just
// the local subnet. Both rows are up, as the lowest bit of their flags is set.
const std::string kDefaultViaEth0 = std::string(kHeader) +
                                    "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                                    "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
// Without a row whose destination and mask are zero, there is no way out of the subnet, even
// though the interface works.
const std::string kLocalOnly =
    std::string(kHeader) + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
// Same default route as above, but flags 0002 lack the lowest bit, so the route is not up.
const std::string kDefaultRouteDown =
    std::string(kHeader) + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
// An IPv6 address as the kernel prints it, 32 hex digits without colons; with prefix length 00 it
// matches any destination.
const std::string kZeros(32, '0');
const std::string kV6Default = kZeros + " 00 " + kZeros +
                               " 00 fe800000000000000000000000000001 00000400 00000001 "
                               "00000000 00000003 wlan0\n";
// The kernel's own unreachable default on the loopback: a reject route.
const std::string kV6LoopbackReject =
    kZeros + " 00 " + kZeros + " 00 " + kZeros + " ffffffff 00000001 00000000 00200200 lo\n";

// FromTables works on plain text and asks a callback whether an interface is up, so no real
// network is involved. One usable default route in either table is enough for a local network
// answer.
TEST(RouteTableProbeTest, ADefaultRouteOnAnUpInterfaceMeansALocalNetwork) {
    struct Case {
        const char* what;
        std::string v4, v6;
        std::set<std::string> up;
        NetworkReachability expected;
    };
    const auto lan = NetworkReachability::ReachableViaLocalAreaNetwork;
    const auto none = NetworkReachability::NotReachable;
    // A default route counts when the route itself is up, it is not a reject route and its
    // interface is up; the cases break these conditions one at a time. Empty or malformed tables
    // must give NotReachable and not throw.
    const std::vector<Case> cases = {
        {"IPv4 default on eth0", kDefaultViaEth0, "", {"eth0"}, lan},
        {"the interface is down", kDefaultViaEth0, "", {}, none},
        {"only a local subnet", kLocalOnly, "", {"eth0"}, none},
        {"a default route not up", kDefaultRouteDown, "", {"eth0"}, none},
        {"IPv6 default on wlan0", kLocalOnly, kV6Default, {"wlan0"}, lan},
        {"IPv6 reject default on the loopback", kLocalOnly, kV6LoopbackReject, {"lo"}, none},
        {"no tables", "", "", {"eth0"}, none},
        {"garbage", "x\ny z\n", "1 2 3", {"eth0"}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            RouteTableProbe::FromTables(c.v4, c.v6, [&](const std::string& i) { return c.up.count(i) > 0; }),
            c.expected);
    }
}

class RouteTableProbeFilesTest : public testing_support::EngineTest {
protected:
    void Write(const std::filesystem::path& path, const std::string& text) {
        // The probe expects one folder per interface, so the parents are created first. Writing a
        // path again replaces its text, and the stream closes at the end of the statement, so a
        // read right after sees the new content.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    test::TempDirectory dir_;
};

TEST_F(RouteTableProbeFilesTest, TheFilesAreReadAtMostOnceASecondOfRealTime) {
    const auto proc = dir_.Path() / "proc";
    const auto sys = dir_.Path() / "sys";
    Write(proc / "route", kDefaultViaEth0);
    Write(sys / "eth0" / "flags", "0x1003\n");
    // The source below holds this probe by reference, so the probe has to outlive every query that
    // goes through it.
    RouteTableProbe probe(proc, sys);
    engine::Application::SetReachabilitySource([&probe] { return probe.Read(); });
    // This first query reads the files and starts the one-second period.
    EXPECT_EQ(engine::Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    // The cable comes out: the answer stands until a second has passed.
    Write(sys / "eth0" / "flags", "0x1002\n");
    engine::World::Current().RunFor(0.5);
    EXPECT_EQ(engine::Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Brings the time since the first read to 0.5 + 0.6 = 1.1 s, so the next query reads the files
    // again and finds the interface's up bit cleared.
    engine::World::Current().RunFor(0.6);
    EXPECT_EQ(engine::Application::InternetReachability(), NetworkReachability::NotReachable);

    // A fixed answer replaces the source.
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(engine::Application::InternetReachability(),
              NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
