/*
 * Decides reachability by scanning the two routing tables for a usable default route, IPv4 first,
 * and stopping at the first match. Read supplies the file texts and the check on interfaces, and
 * caches the answer; FromTables works only on what it is passed, so it can run on sample texts.
 */
#include "engine/core/RouteTableProbe.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;
constexpr unsigned long kInterfaceUp = 0x1;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened reads as empty text, which later counts as a table without
    // routes or an interface that is down.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string field; in >> field;) out.push_back(field);
    return out;
}

// Succeeds only when the whole text is one hexadecimal number: "0003" gives 3, while "3z" and
// empty text fail.
bool HexFlags(const std::string& text, unsigned long& out) {
    try {
        size_t used = 0;
        out = std::stoul(text, &used, 16);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool Usable(const std::string& flagsText, const std::string& iface,
            const std::function<bool(const std::string&)>& isUp) {
    unsigned long flags = 0;
    if (!HexFlags(flagsText, flags)) return false;
    // Flags "0003" pass, with the up bit set and the reject bit clear; "0201" has both set and
    // fails. isUp comes last, so an interface's file is read only for a route that passed the
    // other tests.
    return (flags & kRouteUp) && !(flags & kRouteReject) && iface != "lo" && isUp(iface);
}

}  // namespace

RouteTableProbe::RouteTableProbe(std::filesystem::path procNet, std::filesystem::path sysClassNet)
    : procNet_(std::move(procNet)), sysClassNet_(std::move(sysClassNet)) {}

NetworkReachability RouteTableProbe::FromTables(const std::string& ipv4, const std::string& ipv6,
                                                const std::function<bool(const std::string&)>& isUp) {
    // IPv4: Iface Destination Gateway Flags ... Mask ..., a header line first; the default route has
    // destination and mask 0.
    std::istringstream v4(ipv4);
    std::string line;
    // Drops the header line.
    std::getline(v4, line);
    while (std::getline(v4, line)) {
        const std::vector<std::string> f = Fields(line);
        // The mask is field 7, so a shorter line cannot be judged and is skipped.
        if (f.size() < 8) continue;
        if (f[1] == "00000000" && f[7] == "00000000" && Usable(f[3], f[0], isUp))
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // IPv6: destination, prefix length, source, source prefix, next hop, metric, refs, use, flags,
    // interface; no header. The default route is ::/0.
    std::istringstream v6(ipv6);
    while (std::getline(v6, line)) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() < 10) continue;
        // The kernel writes the address as 32 hex digits without colons, so the default
        // destination is 32 zeros.
        if (f[0] == std::string(32, '0') && f[1] == "00" && Usable(f[8], f[9], isUp))
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

bool RouteTableProbe::InterfaceUp(const std::string& name) const {
    // Names come from the kernel's table; a path separator in one would be no interface.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return false;
    // For "0x1003\n" the trimmed text is "1003", whose lowest bit is set, so the interface is up.
    // The newline has to go because HexFlags refuses leftover characters.
    std::string text = ReadFile(sysClassNet_ / name / "flags");
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.rfind("0x", 0) == 0) text = text.substr(2);
    unsigned long flags = 0;
    return HexFlags(text, flags) && (flags & kInterfaceUp);
}

NetworkReachability RouteTableProbe::Read() {
    const double now = Time::RealTime();
    // read_ forces the first read even when the clock is still below one second. After a read at
    // 5.0, a call at 5.9 gets the old answer and one at 6.0 reads again.
    if (read_ && now - lastRead_ < 1.0) return last_;
    read_ = true;
    lastRead_ = now;
    last_ = FromTables(ReadFile(procNet_ / "route"), ReadFile(procNet_ / "ipv6_route"),
                       [this](const std::string& name) { return InterfaceUp(name); });
    return last_;
}

}  // namespace engine
