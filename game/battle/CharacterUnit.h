#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/battle/CharacterDataSO.h"

// One fighter. Only its set-up is here so far: targeting, movement, attacks and health come with the
// fight.
class CharacterUnit : public engine::Component {
  public:
    // Called right after the fighter is made, before its first frame. `data` is none for a kind the
    // configuration has no stats for.
    void SetData(bool isPlayer, std::shared_ptr<const CharacterDataSO> data);

    bool IsPlayer() const { return isPlayer_; }
    const std::shared_ptr<const CharacterDataSO>& DataSO() const { return dataSO_; }

  private:
    bool isPlayer_ = true;
    std::shared_ptr<const CharacterDataSO> dataSO_;
};
