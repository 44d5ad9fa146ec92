/*
 * Runs the arena board from setup to the start of the fight. Start spawns the enemies and fills
 * the player's slots, from the saved board or, in a challenge, from the layout. Update then turns
 * the pointer into drags that move or merge fighters, or in a challenge into a line whose fighters
 * merge into one. StartBattle gathers whoever stands in the slots and starts both sides, and the
 * two list getters report the win or the loss when a side has nobody alive. The slots decide who
 * is on the board; _player stays unused until StartBattle fills it from them.
 */
#include "game/battle/ArenaManager.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameManager.h"
#include "game/battle/LevelScreens.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/utilities/RaycastUtilities.h"

using com::zelk::extensions::ints::IntExtensions;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr int kLastMergeableIndex = 8;  // levels 1 to 9 merge; two level-10 fighters do not
constexpr float kLineMergeSeconds = 0.5f;
const Vector3 kLineLift{0, 0.5f, 0};

// A null unit and a unit without data both count as None, so callers can compare kinds without
// checking for either first.
CharacterID KindOf(const CharacterUnit* unit) {
    return unit && unit->DataSO() ? unit->DataSO()->ID : CharacterID::None;
}

// Only slots that share a side count: row 1 column 2 touches row 1 column 3, but not row 2 column
// 3. A slot is not its own neighbour.
bool AreNeighbours(const SlotInBoardArena& a, const SlotInBoardArena& b) {
    return (a.RowID == b.RowID && std::abs(a.ColID - b.ColID) == 1) ||
           (a.ColID == b.ColID && std::abs(a.RowID - b.RowID) == 1);
}

engine::Ray PointerRay(engine::Camera& camera) {
    return camera.ScreenPointToRay(engine::Input::MousePosition());
}

}  // namespace

void ArenaManager::Awake() {
    _instance = this;
}

void ArenaManager::OnDestroy() {
    // A board made after this one has taken over; it must not lose its place.
    if (_instance == this) _instance.Reset();
}

// Slots are numbered row * 5 + column. An index outside the list and a slot that is gone both give
// null, so callers need one check.
SlotInBoardArena* ArenaManager::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(_slotsInBoards.size())) return nullptr;
    return _slotsInBoards[static_cast<size_t>(index)].Get();
}

CharacterUnit* ArenaManager::UnitInSlot(int index) const {
    SlotInBoardArena* slot = Slot(index);
    return slot ? slot->CurrentCharacterUnit() : nullptr;
}

// The slot must not be null; callers check it before they come here.
Vector3 ArenaManager::StandPosition(const SlotInBoardArena* slot) const {
    return slot->GetTransform()->GetPosition() + _offsetPositionSlot;
}

void ArenaManager::Start() {
    if (_objTutorialChallenge) _objTutorialChallenge->SetActive(false);
    if (_objTutorialMerge) _objTutorialMerge->SetActive(false);
    GameManager* game = GameManager::Instance();
    _mode = game ? game->Mode : ModeBattle::Normal;
    // A normal level's board waits for the runner to reach the arena.
    if (game && (_mode == ModeBattle::Challenge || _mode == ModeBattle::Boss)) {
        game->StartPlay();
        game->PrepareArena();
    }
    // Must be set before SetDataBoard, because SpawnPlayer places every fighter through
    // StandPosition, which adds this offset.
    _offsetPositionSlot = {0, 0.1f, 0};
    SetDataBoard();
    if (_objVFXWin) _objVFXWin->SetActive(false);
}

// Does not look at whether the slot is already held, and does not destroy a fighter found there.
// Merge and the line merge therefore destroy the old one before they call it.
CharacterUnit* ArenaManager::SpawnPlayer(CharacterID id, SlotInBoardArena* slot) {
    GameConfig* config = GameConfig::Instance();
    if (!config || !slot) return nullptr;
    CharacterUnit* unit = config->SpawnCharacterUnit(true, id, _tfUnitSpawn.Get());
    if (!unit) return nullptr;
    slot->SetCurrentCharacterUnit(unit);
    unit->GetTransform()->SetPosition(StandPosition(slot));
    return unit;
}

void ArenaManager::SetDataBoard() {
    // Cleared even when there is no config. A board left without enemies this way is won as soon
    // as StartBattle runs.
    _bots.clear();
    GameConfig* config = GameConfig::Instance();
    if (!config) return;

    std::shared_ptr<const LevelBattleDataSO> layout;
    engine::Transform* enemyParent = _tfUnitEnemySpawn.Get();
    switch (_mode) {
        case ModeBattle::Normal:
            if (GameManager* game = GameManager::Instance())
                if (LevelController* level = game->CurrentLevelController()) layout = level->LevelBattleData;
            break;
        case ModeBattle::Boss:
            layout = config->BossLevel(UserData::CurrentBoss());
            enemyParent = _tfSpawnerBoss.Get();
            break;
        case ModeBattle::Challenge:
            layout = config->ChallengeLevel(UserData::CurrentLevelChallenge());
            break;
    }

    if (layout) {
        for (const CharacterLevelData& enemy : layout->Enemies) {
            // Row 2, column 3 is point 13. A negative total becomes a huge unsigned number, so the
            // one bound check below turns it away as well.
            const size_t point = static_cast<size_t>(enemy.Row * 5 + enemy.Col);
            if (point >= _slotsEnemyInBoards.size() || !_slotsEnemyInBoards[point]) {
                engine::Log::Error("The battle layout puts an enemy at a point the arena does not have.");
                continue;
            }
            CharacterUnit* unit = config->SpawnCharacterUnit(false, enemy.ID, enemyParent);
            if (!unit) continue;
            unit->GetTransform()->SetPosition(_slotsEnemyInBoards[point]->GetPosition());
            _bots.emplace_back(unit);
        }
    }

    if (_mode == ModeBattle::Challenge) {
        // A challenge fixes both armies: the saved board is neither read nor written.
        if (layout)
            for (const CharacterLevelData& player : layout->Players)
                SpawnPlayer(player.ID, Slot(player.Row * 5 + player.Col));
        if (_lineDraw) {
            _lineDraw->GetGameObject()->SetActive(true);
            // Active but without points, so nothing shows until a path has its second slot.
            _lineDraw->SetPositionCount(0);
        }
        _linePoints.clear();
        if (UserData::CurrentLevelChallenge() == 1 && _objTutorialChallenge)
            _objTutorialChallenge->SetActive(true);
        // Leaving here also skips the merge glow, which belongs to dragging.
        return;
    }

    const UnitSaveGrid grid = UserData::LoadMatrixUnitData();
    for (int row = 0; row < kBoardRows; ++row)
        for (int col = 0; col < kBoardColumns; ++col)
            if (const auto& cell = grid[static_cast<size_t>(row)][static_cast<size_t>(col)])
                SpawnPlayer(cell->ID, Slot(row * 5 + col));
    CheckAndEnableVFXCanMerge();
}

// Each arrival takes the first empty slot. SpawnPlayer fills that slot at once, so the next turn
// of the loop finds another one even while the first fighter is still flying. With immediate set,
// fighters appear in place without a flight.
void ArenaManager::UpdateUnitToBoard(int mount, bool isRangeAttack, bool immediate) {
    for (int i = 0; i < mount; ++i) {
        SlotInBoardArena* slot = nullptr;
        for (auto& candidate : _slotsInBoards)
            if (candidate && !candidate->CurrentCharacterUnit()) {
                slot = candidate.Get();
                break;
            }
        if (!slot) {
            // A full board turns every arrival into a free melee card, ranged ones too.
            UserData::SetCountFreeMeleeUnit(
                IntExtensions::AddClamped(UserData::CountFreeMeleeUnit(), 1, 0, UserData::kMaxFreeCards));
            // Goes on rather than stopping, so the rest are counted too: three arrivals with one
            // empty slot give one fighter and two cards, up to kMaxFreeCards.
            continue;
        }
        CharacterUnit* unit = SpawnPlayer(isRangeAttack ? CharacterID::R1 : CharacterID::M1, slot);
        if (!unit || immediate) continue;
        engine::Transform* tf = unit->GetTransform();
        // SpawnPlayer has already put the fighter on its slot; it is moved back to the origin here
        // so that the tween can bring it in.
        tf->SetPosition(_positionSpawnUnit);
        engine::DOMove(tf, StandPosition(slot), kPlacementSeconds)
            .SetDelay(static_cast<float>(i) * kPlacementStagger)
            .SetOwner(*this);
    }
    CheckAndEnableVFXCanMerge();
    // Saved at once, with fighters still on their way: the saved board already holds them.
    SaveMatrixUnit();
}

bool ArenaManager::CanAddUnit() const {
    return std::any_of(_slotsInBoards.begin(), _slotsInBoards.end(), [](const Ref<SlotInBoardArena>& slot) {
        return slot && !slot->CurrentCharacterUnit();
    });
}

void ArenaManager::SaveMatrixUnit() const {
    UnitSaveGrid grid{};
    for (int row = 0; row < kBoardRows; ++row)
        for (int col = 0; col < kBoardColumns; ++col) {
            // The same numbering as in SetDataBoard, so a fighter saved from slot 7, as row 1 and
            // column 2, comes back to slot 7. A unit without data leaves its cell empty.
            const CharacterUnit* unit = UnitInSlot(row * 5 + col);
            if (unit && unit->DataSO())
                grid[static_cast<size_t>(row)][static_cast<size_t>(col)] = UnitSave{KindOf(unit)};
        }
    UserData::SaveMatrixUnitData(grid);
}

// Switches the glow on but not off: with three M1 and one R1, the three M1 glow and the R1 keeps
// whatever state it had. OnDownHandler, Merge and StartBattle do the switching off.
void ArenaManager::CheckAndEnableVFXCanMerge() {
    std::map<CharacterID, std::vector<SlotInBoardArena*>> groups;
    for (auto& slot : _slotsInBoards)
        if (slot && slot->CurrentCharacterUnit())
            groups[KindOf(slot->CurrentCharacterUnit())].push_back(slot.Get());
    // Level-10 pairs glow too, though they cannot merge.
    for (auto& [kind, slots] : groups)
        if (slots.size() >= 2)
            for (SlotInBoardArena* slot : slots) slot->SetActiveVFXCanMerge(true);
}

void ArenaManager::SetActiveTutorialMerge() {
    // Shown only on level 1 and before the first merge. The fight button it hides comes back in
    // Merge, when that first merge is made.
    if (UserData::CurrentLevel() != 1 || !UserData::IsFirstMergeUnit()) return;
    if (_objTutorialMerge) _objTutorialMerge->SetActive(true);
    if (LevelScreens* screens = LevelScreens::Find()) {
        screens->SetActiveButtonFight(false);
        screens->SetActiveNativeAds(false, true);
    }
}

SlotInBoardArena* ArenaManager::RaycastSlotArena() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Ray ray = PointerRay(*camera);
    engine::RaycastHit hit;
    // Slots are tried first and on their own layer, so a fighter standing in front does not block
    // the ray. Only when no slot is hit does the second ray let a fighter's body stand for its
    // slot.
    if (engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity,
                                 engine::LayerMask::GetMask({"SlotInArea"})))
        return hit.collider->GetComponentInParent<SlotInBoardArena>();
    if (engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity,
                                 engine::LayerMask::GetMask({"Unit"}))) {
        CharacterUnit* unit = hit.collider->GetComponentInParent<CharacterUnit>();
        return unit ? unit->SlotParent() : nullptr;
    }
    return nullptr;
}

void ArenaManager::Update() {
    // _isDoneMerge closes input as soon as a line is released, while its fighters still move
    // together; _isStartBattle closes it from the start of the fight.
    if (_isDoneMerge || _isStartBattle) return;
    if (_mode == ModeBattle::Challenge) {
        DrawLineChallenge();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0))
        OnDownHandler();
    else if (engine::Input::GetMouseButton(0))
        OnDragHandler();
    else if (engine::Input::GetMouseButtonUp(0))
        OnUpHandler();
}

void ArenaManager::OnDownHandler() {
    // A press on the interface picks nobody up, and without a carried fighter the drag and release
    // that follow move nothing.
    if (com::zelk::utilities::runtime::RaycastUtilities::IsTouchBlockedByUI()) return;
    SlotInBoardArena* slot = RaycastSlotArena();
    _currentSlotArena = slot;
    if (!slot || !slot->CurrentCharacterUnit()) return;
    CharacterUnit* unit = slot->CurrentCharacterUnit();
    // A fighter still flying in from the origin lands first, so that going back means its slot.
    engine::Tweens::Complete(unit->GetTransform());
    _currentCharacterUnit = unit;
    _startSlotArena = slot;
    // Taken from the slot, not from where the fighter is now, so a drop that fails puts it back
    // exactly in place.
    _oldPositionUnit = StandPosition(slot);
    slot->SetActiveBorder(true);
    slot->SetActiveVFXCanMerge(false);
}

void ArenaManager::OnDragHandler() {
    CharacterUnit* unit = _currentCharacterUnit.Get();
    if (!unit) return;
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(PointerRay(*camera), hit, engine::Physics::kInfinity,
                                     engine::LayerMask::GetMask({"Board"}))) {
            engine::Transform* tf = unit->GetTransform();
            // Only x and z follow the pointer; the fighter keeps its height. When the ray misses
            // the board, it stays where it last was.
            tf->SetPosition({hit.point.x, tf->GetPosition().y, hit.point.z});
        }
    }
    SlotInBoardArena* slot = RaycastSlotArena();
    // The border changes hands only when the slot under the pointer changes. Off the board the
    // slot is null, and then no slot is lit.
    if (slot != _currentSlotArena.Get()) {
        if (_currentSlotArena) _currentSlotArena->SetActiveBorder(false);
        _currentSlotArena = slot;
        if (slot) slot->SetActiveBorder(true);
    }
}

void ArenaManager::OnUpHandler() {
    if (_currentSlotArena) _currentSlotArena->SetActiveBorder(false);
    CharacterUnit* unit = _currentCharacterUnit.Get();
    if (!unit) return;

    SlotInBoardArena* start = _startSlotArena.Get();
    SlotInBoardArena* target = RaycastSlotArena();
    CharacterUnit* other = target ? target->CurrentCharacterUnit() : nullptr;
    // Released off the board, over its own slot, or with the starting slot gone, the fighter goes
    // back where it stood.
    if (!target || target == start || !start) {
        unit->GetTransform()->SetPosition(_oldPositionUnit);
    } else if (other && BattleExtensions::Index(KindOf(other)) <= kLastMergeableIndex &&
               KindOf(other) == KindOf(unit)) {
        Merge(start, target);
    } else if (!other) {
        // A plain move is not saved here. The new place is written with the next merge or arrival,
        // or when the battle starts.
        target->SetCurrentCharacterUnit(unit);
        unit->GetTransform()->SetPosition(StandPosition(target));
        start->SetCurrentCharacterUnit(nullptr);
    } else {
        // A slot held by a fighter it cannot merge with is refused; the two do not change places.
        unit->GetTransform()->SetPosition(_oldPositionUnit);
    }
    // Lights the pair again after a failed drop, since picking the fighter up turned its slot's
    // glow off.
    CheckAndEnableVFXCanMerge();
    _currentCharacterUnit.Reset();
    _currentSlotArena.Reset();
}

// Both slots must hold a fighter of the same kind, at most kLastMergeableIndex; OnUpHandler checks
// this before calling. The new fighter stands in the target slot and the start slot is left empty.
void ArenaManager::Merge(SlotInBoardArena* start, SlotInBoardArena* target) {
    start->SetActiveVFXCanMerge(false);
    target->SetActiveVFXCanMerge(false);
    // Read before the sources are destroyed and their slot is emptied; the end-of-frame check
    // below needs it as well.
    const CharacterID old = KindOf(start->CurrentCharacterUnit());
    const CharacterID next = BattleExtensions::NextID(old);

    engine::Destroy(start->CurrentCharacterUnit()->GetGameObject());
    engine::Destroy(target->CurrentCharacterUnit()->GetGameObject());
    start->SetCurrentCharacterUnit(nullptr);
    CharacterUnit* merged = SpawnPlayer(next, target);
    // Saved before the unlock mark, so that a quit or crash after it can never bring the two
    // sources back while their merged kind counts as unlocked.
    if (_mode != ModeBattle::Challenge) SaveMatrixUnit();

    const bool isRange = BattleExtensions::IsRange(next);
    const int index = BattleExtensions::Index(next);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXUnit(isRange, index);
    if (GameConfig* config = GameConfig::Instance())
        if (engine::GameObject* vfx = config->GetObjVFX(VFXType::Merge))
            vfx->GetTransform()->SetPosition(merged ? merged->GetTransform()->GetPosition()
                                                    : StandPosition(target));

    const int mark = isRange ? UserData::RangeUnitUnlockLastest() : UserData::MeleeUnitUnlockLastest();
    // The mark is the highest index reached, kept apart for melee and ranged. With a mark of 2,
    // the first merge into index 3 raises it and shows the new character; later merges into index
    // 3 do neither.
    if (index > mark) {
        if (isRange)
            UserData::SetRangeUnitUnlockLastest(index);
        else
            UserData::SetMeleeUnitUnlockLastest(index);
        // Dropped with the board when the scene goes first.
        engine::DelayedCall::After(
            *this, kMergeWaitSeconds,
            [next] {
                if (SoundManager* sound = SoundManager::Instance())
                    sound->PlayOneShot(sound->GetAudioSoundFree(), sound->sfxMergeUnit);
                if (LevelScreens* screens = LevelScreens::Find()) screens->ShowNewCharacter(next);
            },
            engine::TimeBase::Real);
    }

    // Of three fighters of the old kind, a merge leaves one, which has no partner any more and
    // must stop glowing. With two or more left they keep the glow, and with none left last is null
    // and is not touched.
    ExecuteEndFrameAsync([this, old] {
        SlotInBoardArena* last = nullptr;
        int count = 0;
        for (auto& slot : _slotsInBoards)
            if (slot && slot->CurrentCharacterUnit() && KindOf(slot->CurrentCharacterUnit()) == old) {
                last = slot.Get();
                ++count;
            }
        if (count == 1) last->SetActiveVFXCanMerge(false);
    });

    // Runs for the player's first merge only, because the flag is cleared at the end. It gives
    // back the fight button that SetActiveTutorialMerge took away.
    if (UserData::IsFirstMergeUnit()) {
        if (LevelScreens* screens = LevelScreens::Find()) {
            screens->SetActiveButtonFight(true);
            screens->SetAnimButtonFightTutorial();
            screens->SetActiveNativeAds(false, false);
        }
        if (_objTutorialMerge) _objTutorialMerge->SetActive(false);
        UserData::SetIsFirstMergeUnit(false);
    }
}

// Called every frame, so the path grows by at most one slot a frame while the button is held, and
// the release ends it.
void ArenaManager::DrawLineChallenge() {
    if (engine::Input::GetMouseButton(0)) {
        if (_mode == ModeBattle::Challenge && UserData::CurrentLevelChallenge() == 1 && _objTutorialChallenge)
            _objTutorialChallenge->SetActive(false);
        // Unlike a drag, a path does not care whether the pointer is over the interface.
        SlotInBoardArena* slot = RaycastSlotArena();
        // Empty slots and gaps are passed over without breaking the path.
        if (!slot || !slot->CurrentCharacterUnit()) return;
        if (_linePoints.empty()) {
            _linePoints.emplace_back(slot);
            return;
        }
        auto it = std::find(_linePoints.begin(), _linePoints.end(), Ref<SlotInBoardArena>(slot));
        if (it != _linePoints.end()) {
            // Drawn back over itself: the path ends at that slot again.
            if (it + 1 == _linePoints.end()) return;
            // With a path of slots A, B, C, D, going back to B drops C and D and redraws the line
            // from A to B.
            _linePoints.erase(it + 1, _linePoints.end());
            DrawLineFollowLinePoint();
            return;
        }
        SlotInBoardArena* last = _linePoints.back().Get();
        // A slot that does not touch the end of the path is ignored, so a quick or diagonal move
        // adds nothing until the pointer reaches a real neighbour.
        if (last && AreNeighbours(*last, *slot)) {
            _linePoints.emplace_back(slot);
            DrawLineFollowLinePoint();
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        ReleaseLine();
    }
}

// Draws the whole path anew each time, through points lifted half a unit above the slots. Slots
// that are gone are left out.
void ArenaManager::DrawLineFollowLinePoint() {
    if (!_lineDraw) return;
    std::vector<Vector3> points;
    for (auto& slot : _linePoints)
        if (slot) points.push_back(slot->GetTransform()->GetPosition() + kLineLift);
    _lineDraw->SetPositions(points);
    _lineDraw->GetGameObject()->SetActive(true);
}

void ArenaManager::ReleaseLine() {
    if (_lineDraw) _lineDraw->GetGameObject()->SetActive(false);
    std::vector<Ref<SlotInBoardArena>> path;
    // The swap empties the member before anything else, so the next press starts a new path. One
    // slot alone is no merge: the function ends there and input stays open.
    path.swap(_linePoints);
    if (path.size() < 2) return;

    _isDoneMerge = true;
    const size_t length = path.size();
    // The middle slot is where the others meet. Lengths 4 and 5 both give index 2, so an even path
    // meets at the later of its two middle slots.
    Ref<SlotInBoardArena> centreSlot = path[length / 2];
    CharacterUnit* centre = centreSlot ? centreSlot->CurrentCharacterUnit() : nullptr;
    const Vector3 meetingPoint = centre ? centre->GetTransform()->GetPosition() : Vector3{};

    for (size_t i = 0; i < length; ++i) {
        if (i == length / 2 || !path[i]) continue;
        // Held as a Ref because the tween ends later: if the fighter is gone by then, the callback
        // finds it empty and does nothing.
        Ref<CharacterUnit> unit(path[i]->CurrentCharacterUnit());
        // Off the board at once: whatever the clocks do, a fighter merged away never joins the fight.
        path[i]->SetCurrentCharacterUnit(nullptr);
        if (!unit) continue;
        engine::DOMove(unit->GetTransform(), meetingPoint, kLineMergeSeconds)
            .SetOwner(*this)
            .OnComplete([unit] {
                if (unit) engine::Destroy(unit->GetGameObject());
            });
    }

    // A path of 3 gives level 3, and one of 12 is held at level 10.
    const int level = static_cast<int>(std::min<size_t>(length, 10));
    // Waits as long as the fighters take to move, but on real time. The centre fighter stays in
    // its slot until then, is destroyed, and the merged one takes its place.
    engine::DelayedCall::After(
        *this, kLineMergeSeconds,
        [this, centreSlot, level] {
            if (!centreSlot) return;
            if (CharacterUnit* old = centreSlot->CurrentCharacterUnit())
                engine::Destroy(old->GetGameObject());
            centreSlot->SetCurrentCharacterUnit(nullptr);
            // Melee of the path's length, whatever kinds it went through.
            std::string name = "M";
            name += std::to_string(level);
            const auto kind = CharacterIDFromName(name);
            if (kind) SpawnPlayer(*kind, centreSlot.Get());
            // The fight starts even when the name gave no kind and nobody was spawned. Fighters
            // the path did not go through are still in their slots and join in.
            ExecuteEndFrameAsync([this] { StartBattle(); });
        },
        engine::TimeBase::Real);
}

void ArenaManager::ExecuteEndFrameAsync(std::function<void()> callback) {
    StartCoroutine(EndFrameRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference could outlive the caller's function object.
engine::Routine ArenaManager::EndFrameRoutine(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame{};
    if (callback) callback();
}

void ArenaManager::StartBattle() {
    _isStartBattle = true;
    for (auto& slot : _slotsInBoards)
        if (slot) slot->SetActiveVFXCanMerge(false);

    // Filled from the slots before GetListPlayerInBattle reads it below. A fighter merged away has
    // already left its slot, so it is not picked up here.
    _player.clear();
    for (auto& slot : _slotsInBoards)
        if (slot && slot->CurrentCharacterUnit()) _player.emplace_back(slot->CurrentCharacterUnit());

    auto enemies = GetListEnemyInBattle();
    // No enemy: won at once, and nothing more happens.
    if (!enemies) return;
    for (CharacterUnit* enemy : *enemies) enemy->StartBattle();
    // With no player alive, the getter has reported the loss by now, and the rest of this function
    // still runs, the save included.
    if (auto players = GetListPlayerInBattle())
        for (CharacterUnit* player : *players) player->StartBattle();

    // The board the next normal or boss fight starts from.
    if (_mode != ModeBattle::Challenge) SaveMatrixUnit();
    if (_objTutorialMerge) _objTutorialMerge->SetActive(false);
    if (LevelScreens* screens = LevelScreens::Find()) screens->SetActiveNativeAds(false, true);
}

// More than a getter: when no enemy is alive it reports the level as won, and does so again on
// every such call. A caller gets either a list with at least one fighter or nullopt, which means
// the fight is over.
std::optional<std::vector<CharacterUnit*>> ArenaManager::GetListEnemyInBattle() {
    std::vector<CharacterUnit*> live;
    // Destroyed fighters stay in _bots as empty Refs, so they are skipped here along with the dead
    // ones.
    for (auto& unit : _bots)
        if (unit && !unit->IsDead()) live.push_back(unit.Get());
    if (live.empty()) {
        if (GameManager* game = GameManager::Instance()) game->OnLevelComplete(_mode, _objVFXWin.Get());
        return std::nullopt;
    }
    return live;
}

// The same contract for the player's side, with a loss reported in place of a win. It reads
// _player, so before StartBattle has filled that list a call would report a loss.
std::optional<std::vector<CharacterUnit*>> ArenaManager::GetListPlayerInBattle() {
    std::vector<CharacterUnit*> live;
    for (auto& unit : _player)
        if (unit && !unit->IsDead()) live.push_back(unit.Get());
    if (live.empty()) {
        if (GameManager* game = GameManager::Instance()) game->OnLevelFail(false);
        return std::nullopt;
    }
    return live;
}
