#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton {

class AnimationState;

// What a track entry holds; owned by its animation state.
struct TrackEntryData {
    std::string animation;
    float duration = 0;
    bool loop = false;
    bool emptyAnimation = false;
    int track = 0;
    float delay = 0;  // queued: seconds after the previous entry's start; current: left before it starts
    float trackTime = 0;
    float mixDuration = 0;
    float mixTime = 0;
    bool started = false;
    bool completedOnce = false;
    std::vector<std::function<void()>> onStart;
    std::vector<std::function<void()>> onComplete;
};

// A handle to one animation on a track. An empty handle (a failed set, or an entry that its state has
// since dropped) answers with defaults and ignores every call; its bound actions go with the entry.
class TrackEntry {
  public:
    TrackEntry() = default;
    explicit TrackEntry(const std::shared_ptr<TrackEntryData>& data) : data_(data) {}

    bool IsValid() const { return !data_.expired(); }
    explicit operator bool() const { return IsValid(); }

    // Runs when the entry starts playing (after its delay), at the next update of the state.
    TrackEntry& OnStart(std::function<void()> action);
    // Runs when a pass ends: once for an animation played once, at the end of every loop otherwise.
    TrackEntry& OnComplete(std::function<void()> action);

    std::string AnimationName() const;
    bool IsEmptyAnimation() const;
    bool GetLoop() const;
    int TrackIndex() const;
    float Delay() const;
    float TrackTime() const;
    float Duration() const;
    float MixDuration() const;
    bool IsStarted() const;

    bool operator==(const TrackEntry& other) const { return data_.lock() == other.data_.lock(); }

  private:
    std::weak_ptr<TrackEntryData> data_;
};

}  // namespace engine::skeleton
