#include "game/services/core/SavedLevel.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

namespace Zelk::Service {

int SavedLevel::Current() {
    // Levels count from 1, whatever the store holds.
    return std::max(engine::PlayerPrefs::GetInt(kKey, kFirstLevel), kFirstLevel);
}

}  // namespace Zelk::Service
