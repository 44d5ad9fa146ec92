/*
 * A handle that refers to its entry weakly: each call locks it briefly and gives a neutral value
 * once the entry is gone, so keeping a handle does not keep the entry.
 */
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

// Actions add up instead of replacing each other; an empty one is dropped.
TrackEntry& TrackEntry::OnStart(std::function<void()> action) {
    if (auto d = data_.lock(); d && action) d->onStart.push_back(std::move(action));
    return *this;
}

TrackEntry& TrackEntry::OnComplete(std::function<void()> action) {
    if (auto d = data_.lock(); d && action) d->onComplete.push_back(std::move(action));
    return *this;
}

std::string TrackEntry::AnimationName() const {
    auto d = data_.lock();
    return d ? d->animation : std::string();
}
bool TrackEntry::IsEmptyAnimation() const {
    auto d = data_.lock();
    return d && d->emptyAnimation;
}
bool TrackEntry::GetLoop() const {
    auto d = data_.lock();
    return d && d->loop;
}
// Tracks count from 0, so -1 cannot be mistaken for one.
int TrackEntry::TrackIndex() const {
    auto d = data_.lock();
    return d ? d->track : -1;
}
float TrackEntry::Delay() const {
    auto d = data_.lock();
    return d ? d->delay : 0.0f;
}
float TrackEntry::TrackTime() const {
    auto d = data_.lock();
    return d ? d->trackTime : 0.0f;
}
// Zero is also a legal duration, so it does not prove that the entry is gone.
float TrackEntry::Duration() const {
    auto d = data_.lock();
    return d ? d->duration : 0.0f;
}
float TrackEntry::MixDuration() const {
    auto d = data_.lock();
    return d ? d->mixDuration : 0.0f;
}
bool TrackEntry::IsStarted() const {
    auto d = data_.lock();
    return d && d->started;
}

}  // namespace engine::skeleton
