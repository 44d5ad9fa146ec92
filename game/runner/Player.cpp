/*
 * Ties the runner's parts together: input events drive the mover and the locomotion animation, and
 * the crowd's count decides when the level fails. Touch and joystick handlers act only while the
 * game manager says the level runs, whereas the level flow's own calls, such as TryStartMovent,
 * skip that test. Awake has to set up the mover and the crowd before the other components, which
 * receive the crowd in Initialize. Most references are optional, and a missing one turns its step
 * into nothing.
 */
#include "game/runner/Player.h"

#include "game/battle/GameManager.h"
#include "game/battle/SoundManager.h"
#include "game/runner/genericmodifiers/AnimationModifier.h"
#include "game/runner/genericmodifiers/AnimatorModifier.h"
#include "game/runner/interfaces/IInitializable.h"
#include "game/runner/locomotion/RunnerMover.h"
#include "game/runner/managers/PopulationManagerBase.h"
#include "game/runner/so/InputChannelSO.h"

namespace Runner {

namespace {

bool LevelIsRunning() {
    GameManager* game = GameManager::Instance();
    return game && game->IsRunning;
}

}  // namespace

void Player::Awake() {
    if (_runnerMover) _runnerMover->Initialize();
    if (_populationManagerBase) _populationManagerBase->Initialize();
    // The pool exists now, so the relays find every member.
    for (const auto& component : GetGameObject()->Components()) {
        if (auto* initializable = dynamic_cast<Interfaces::IInitializable*>(component.get()))
            initializable->Initialize(_populationManagerBase.Get());
        // Gathered once, as plain pointers: a component added later gets no Tick, and a gathered
        // one has to live as long as this player updates.
        if (auto* tickable = dynamic_cast<Interfaces::ITickable*>(component.get()))
            _tickables.push_back(tickable);
    }
}

void Player::OnEnable() {
    if (!_inputChannelSo) return;
    // The ids are kept because OnDisable removes by id. Without that pairing, another enable would
    // add second listeners and each input would be handled twice.
    _joystickSubscription = _inputChannelSo->JoystickUpdated.Add(
        *this, [this](engine::Vector2 value) { OnJoystickUpdate(value); });
    _downSubscription = _inputChannelSo->PointerDown.Add(*this, [this] { OnTouchDown(); });
    _upSubscription = _inputChannelSo->PointerUp.Add(*this, [this] { OnTouchUp(); });
}

void Player::OnDisable() {
    if (!_inputChannelSo) return;
    _inputChannelSo->JoystickUpdated.Remove(_joystickSubscription);
    _inputChannelSo->PointerDown.Remove(_downSubscription);
    _inputChannelSo->PointerUp.Remove(_upSubscription);
}

void Player::Start() {
    if (!_populationManagerBase) return;
    // Subscribed after the starting members: a start of 0 fails nothing.
    _populationManagerBase->AddPopulation(_startingEntityCount);
    _populationManagerBase->PopulationChanged.Add(*this, [this](int count) { OnPopulationChanged(count); });
}

void Player::Update() {
    for (Interfaces::ITickable* tickable : _tickables) tickable->Tick();
}

void Player::OnDestroy() {
    if (_runnerMover) _runnerMover->OnDestroying();
}

// Called by the level flow, so it does not ask whether the level runs. Unlike OnTouchDown, it also
// starts the running sound.
void Player::TryStartMovent() {
    if (_runnerMover) _runnerMover->TryStartMovement();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundRun();
    PlayLocomotion(1);
}

// Leaves the animation as it is; StateIdleAnim is the separate call that sets the motion back to
// 0.
void Player::TryStopMovement() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSoundRun();
    if (_runnerMover) _runnerMover->TryStopMovement();
}

int Player::AmountUnit() const {
    return _populationManagerBase ? _populationManagerBase->ShownCount() : 0;
}

void Player::ClearPopulate() {
    if (_populationManagerBase) _populationManagerBase->ClearPopulate();
}

void Player::StateIdleAnim() {
    PlayLocomotion(0);
}

int Player::CanGoForward() const {
    return _runnerMover ? _runnerMover->CanGoForward() : 0;
}

void Player::OnJoystickUpdate(engine::Vector2 obj) {
    if (LevelIsRunning() && _runnerMover) _runnerMover->Move(obj);
}

void Player::OnTouchDown() {
    if (!LevelIsRunning()) return;
    if (_runnerMover) _runnerMover->TryStartMovement();
    PlayLocomotion(1);
}

void Player::OnTouchUp() {
    // When the mover does not let the player control forward movement, lifting the finger changes
    // nothing: the runner keeps going and keeps its running animation.
    if (!LevelIsRunning() || !_runnerMover || !_runnerMover->_canControlForwardMovement) return;
    _runnerMover->TryStopMovement();
    PlayLocomotion(0);
}

void Player::OnPopulationChanged(int val) {
    // Only during the run: a pull that ends once the crowd is on the board must not fail a level
    // whose fight is under way.
    if (val != 0 || !LevelIsRunning()) return;
    if (GameManager* game = GameManager::Instance()) game->OnLevelFail(true);
}

// Switches off the mover and this component, each by its own flag. OnInteractionEnded switches the
// same two back on, so every begin needs its end or the runner stays disabled.
void Player::OnInteractionBegin() {
    if (_runnerMover) _runnerMover->SetEnabled(false);
    SetEnabled(false);
}

void Player::OnInteractionEnded() {
    if (_runnerMover) _runnerMover->SetEnabled(true);
    SetEnabled(true);
}

void Player::PlayLocomotion(float motion) {
    // The choice rests on the flags, not on which modifier is present: with _useAnimation set and
    // its modifier missing, the animator is not tried instead. With neither flag set, nothing
    // plays.
    if (_useAnimation) {
        if (_animationModifier) _animationModifier->PlayLocomotion(motion);
    } else if (_useAnimator) {
        if (_animatorModifier) _animatorModifier->PlayLocomotion(motion);
    }
}

}  // namespace Runner
