#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace sdk::adnetwork {

// A new default ad request: nothing targeted.
struct AdRequest {};

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState InitializationState = AdapterState::NotReady;
    std::string Description;
    int Latency = 0;  // milliseconds
};

// The network's answer to its start: each adapter by name.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> AdapterStatusMap;
};

// Why a load, a show or the ad inspector failed.
struct AdError {
    int Code = 0;
    std::string Message;
};

// What a rewarded ad pays once watched to its end.
struct Reward {
    std::string Type;
    double Amount = 0;
};

// A picture of a native ad, by name, as the engine draws named pictures, with its size in pixels and
// the colour it is drawn in.
struct Texture {
    std::string Name;
    int Width = 0;
    int Height = 0;
    engine::Color Tint = engine::Color::White();
    bool operator==(const Texture&) const = default;
};

// "NotReady", "Ready".
const char* AdapterStateName(AdapterState state);

}  // namespace sdk::adnetwork
