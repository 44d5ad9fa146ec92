#pragma once

namespace Zelk::Service {

// The one piece of saved progress the services read (ads start at a level): the normal level, under the
// key the game's saved progress writes it to; 1 or more.
struct SavedLevel {
    static constexpr const char* kKey = "playerpref_player_level";
    static constexpr int kFirstLevel = 1;
    static int Current();
};

}  // namespace Zelk::Service
