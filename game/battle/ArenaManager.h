#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/math/Vector3.h"
#include "game/battle/CharacterID.h"
#include "game/battle/ModeBattle.h"
#include "game/battle/SlotInBoardArena.h"

class CharacterUnit;

// The board of one battle: 15 player slots facing 15 enemy points. It fills itself for the scene's
// mode, takes bought and arriving fighters, lets the player merge two equal fighters by dragging
// (normal levels, boss fights) or a chain of neighbours by drawing a line (challenges), shows which
// fighters can merge, saves the player's board and starts the fight. Its live lists decide the result.
class ArenaManager : public engine::Component {
public:
    static constexpr int kSlotCount = 15;
    static constexpr float kPlacementSeconds = 0.2f;
    static constexpr float kPlacementStagger = 0.1f;
    static constexpr float kMergeWaitSeconds = 0.5f;

    // The live board, or none.
    static ArenaManager* Instance() { return _instance.Get(); }

    // Set in the scene.
    engine::Ref<engine::Transform> TfCamera;
    std::vector<engine::Ref<SlotInBoardArena>> _slotsInBoards;
    std::vector<engine::Ref<engine::Transform>> _slotsEnemyInBoards;
    engine::Ref<engine::Transform> _tfUnitSpawn;
    engine::Ref<engine::Transform> _tfUnitEnemySpawn;
    engine::Ref<engine::Transform> _tfSpawnerBoss;
    engine::Ref<engine::LineRenderer> _lineDraw;
    engine::Ref<engine::GameObject> _objTutorialChallenge;
    engine::Ref<engine::GameObject> _objTutorialMerge;
    engine::Ref<engine::GameObject> _objVFXWin;

    // Adds `mount` level-1 fighters (R1 or M1) to the first empty slots, flying in from the origin
    // unless immediate; the rest become free melee cards. Then the glows and the saved board.
    void UpdateUnitToBoard(int mount, bool isRangeAttack, bool immediate);
    bool CanAddUnit() const;
    void SaveMatrixUnit() const;
    void CheckAndEnableVFXCanMerge();
    void SetActiveTutorialMerge();

    // The fight: every fighter joins, and the board takes no more input.
    void StartBattle();
    // The live fighters of a side; when there are none the result is reported and there is no list.
    std::optional<std::vector<CharacterUnit*>> GetListEnemyInBattle();
    std::optional<std::vector<CharacterUnit*>> GetListPlayerInBattle();

    // Read by the fight, the level flow and tests.
    ModeBattle Mode() const { return _mode; }
    bool IsStartBattle() const { return _isStartBattle; }
    bool IsDoneMerge() const { return _isDoneMerge; }
    SlotInBoardArena* Slot(int index) const;
    CharacterUnit* UnitInSlot(int index) const;
    const std::vector<engine::Ref<CharacterUnit>>& Bots() const { return _bots; }
    const std::vector<engine::Ref<SlotInBoardArena>>& LinePoints() const { return _linePoints; }
    CharacterUnit* DraggedUnit() const { return _currentCharacterUnit.Get(); }
    engine::Vector3 OffsetPositionSlot() const { return _offsetPositionSlot; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetDataBoard();
    SlotInBoardArena* RaycastSlotArena() const;
    void OnDownHandler();
    void OnDragHandler();
    void OnUpHandler();
    void Merge(SlotInBoardArena* start, SlotInBoardArena* target);
    void DrawLineChallenge();
    void DrawLineFollowLinePoint();
    void ReleaseLine();
    void ExecuteEndFrameAsync(std::function<void()> callback);
    engine::Routine EndFrameRoutine(std::function<void()> callback);

    CharacterUnit* SpawnPlayer(CharacterID id, SlotInBoardArena* slot);
    engine::Vector3 StandPosition(const SlotInBoardArena* slot) const;

    static inline engine::Ref<ArenaManager> _instance;

    std::vector<engine::Ref<CharacterUnit>> _player;
    std::vector<engine::Ref<CharacterUnit>> _bots;
    bool _isStartBattle = false;
    ModeBattle _mode = ModeBattle::Normal;

    engine::Ref<CharacterUnit> _currentCharacterUnit;
    engine::Ref<SlotInBoardArena> _currentSlotArena;
    engine::Ref<SlotInBoardArena> _startSlotArena;
    engine::Vector3 _oldPositionUnit;
    engine::Vector3 _positionSpawnUnit{0, 0, 0};
    engine::Vector3 _offsetPositionSlot{0, 0.1f, 0};
    std::vector<engine::Ref<SlotInBoardArena>> _linePoints;
    bool _isDoneMerge = false;
};
