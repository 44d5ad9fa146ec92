#include "game/services/core/SavedLevel.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Zelk::Service {

int SavedLevel::Current() {
    return engine::PlayerPrefs::GetInt(kKey, kFirstLevel);
}

}  // namespace Zelk::Service
