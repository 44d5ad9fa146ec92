#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"

namespace engine {

// Internet reachability on Linux, from the kernel's routing tables: reachable through a local network
// when /proc/net/route or /proc/net/ipv6_route holds a usable default route (up, not a reject route)
// on an interface that is up and is not the loopback; otherwise not reachable. A desktop has no
// carrier network, so that answer never comes. The tables are read at most once a second of real
// time; between reads the last answer stands.
class RouteTableProbe {
public:
    // procNet holds route and ipv6_route; sysClassNet holds one folder per interface with its flags.
    explicit RouteTableProbe(std::filesystem::path procNet = "/proc/net",
                             std::filesystem::path sysClassNet = "/sys/class/net");

    NetworkReachability Read();

    // The answer for these table texts; isUp tells whether an interface is up.
    static NetworkReachability FromTables(const std::string& ipv4, const std::string& ipv6,
                                          const std::function<bool(const std::string&)>& isUp);

private:
    bool InterfaceUp(const std::string& name) const;

    std::filesystem::path procNet_;
    std::filesystem::path sysClassNet_;
    NetworkReachability last_ = NetworkReachability::NotReachable;
    double lastRead_ = 0;
    bool read_ = false;
};

}  // namespace engine
