#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

class Skeleton;

// Animations on numbered tracks, each track one current entry and a queue behind it. Time advances
// only through Update; start and completion actions run inside Update, after every track has moved,
// so an action may set or queue animations freely.
class AnimationState {
  public:
    static constexpr const char* kEmptyAnimationName = "<empty>";

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on the track and drops its queue. Throws std::invalid_argument for a
    // negative track or an animation the data lacks.
    TrackEntry SetAnimation(int track, const std::string& animation, bool loop);
    // Queues behind the last entry of the track: a positive delay counts from the start of that entry,
    // zero or less from its end (one pass) plus the delay. On an empty track it plays after the delay.
    // Throws like SetAnimation.
    TrackEntry AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // Mixes the track out to nothing over mixDuration seconds and drops its queue.
    TrackEntry SetEmptyAnimation(int track, float mixDuration);
    // The same on every track that holds an entry.
    void SetEmptyAnimations(float mixDuration);
    // Drops the entries of the track, or of every track, at once.
    void ClearTrack(int track);
    void ClearTracks();

    // Empty handles when the track holds nothing.
    TrackEntry GetCurrent(int track) const;
    TrackEntry GetMixingFrom(int track) const;
    int QueuedCount(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    void Update(float delta);
    // Writes the current pose of every track into the skeleton.
    void Apply(Skeleton& skeleton) const;

    const std::shared_ptr<const SkeletonData>& GetData() const { return data_; }

  private:
    using Entry = std::shared_ptr<TrackEntryData>;
    struct Track {
        Entry current;
        Entry mixingFrom;
        std::deque<Entry> queue;
    };
    enum class EventKind { Start, Complete };
    struct Event {
        Entry entry;
        EventKind kind;
    };

    Track& TrackAt(int track);
    Entry MakeEntry(int track, const std::string& animation, bool loop);
    void Begin(Track& t, Entry next);
    void Advance(Track& t, float delta, std::vector<Event>& events);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine::skeleton
