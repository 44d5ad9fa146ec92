/*
 * Plays animations on numbered tracks, each with a current entry, a queue behind it and at most
 * one entry fading out. The Set, Add and Clear methods only change which entries a track holds.
 * Update moves the clocks through Advance, which promotes queued entries through Begin and gathers
 * Start and Complete events, and then runs the bound actions. Apply moves no clock: it turns the
 * present state into a list of animations, times and shares for the skeleton, so call it after
 * Update to show the new times.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Grows the list up to the index asked for: track 3 on an empty state makes four tracks, three of
// them with nothing to play. A reference from an earlier call may not survive that growth.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0)
        throw std::invalid_argument(std::string("Track index must be 0 or more: ") + std::to_string(track));
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

// Checks everything before a track is touched, so a bad index or an unknown animation throws and
// leaves the tracks as they were. Without skeleton data, every name counts as unknown.
AnimationState::Entry AnimationState::MakeEntry(int track, const std::string& animation, bool loop) {
    if (track < 0)
        throw std::invalid_argument(std::string("Track index must be 0 or more: ") + std::to_string(track));
    const AnimationDef* def = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!def) throw std::invalid_argument("Animation not found: " + animation);
    auto e = std::make_shared<TrackEntryData>();
    e->animation = def->name;
    e->duration = def->duration;
    e->loop = loop;
    e->track = track;
    return e;
}

TrackEntry AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    Entry e = MakeEntry(track, animation, loop);
    Track& t = TrackAt(track);
    // A hard cut: the queue and any fade in progress are dropped, and the replaced entry is not
    // kept for mixing. Start is reported later, by Advance.
    t.queue.clear();
    t.mixingFrom.reset();
    t.current = e;
    return TrackEntry(e);
}

TrackEntry AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    Entry e = MakeEntry(track, animation, loop);
    Track& t = TrackAt(track);
    if (!std::isfinite(delay)) delay = 0;
    const Entry& last = !t.queue.empty() ? t.queue.back() : t.current;
    if (!last) {
        e->delay = std::max(0.0f, delay);
        t.current = e;
    } else {
        // A positive delay counts from the start of the entry ahead; zero or less counts back from
        // its end, less the mix. After an entry of 1 second with a mix of 0.2, delay 0 gives 0.8
        // and delay -0.1 gives 0.7. For a looping entry ahead, the end is that of its first loop.
        e->delay = delay > 0 ? delay : std::max(0.0f, last->duration - e->mixDuration + delay);
        t.queue.push_back(e);
    }
    return TrackEntry(e);
}

// Needs no skeleton data, since nothing is looked up, and creates the track if it is not there
// yet.
TrackEntry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    Track& t = TrackAt(track);
    auto e = std::make_shared<TrackEntryData>();
    e->animation = kEmptyAnimationName;
    e->emptyAnimation = true;
    e->track = track;
    e->mixDuration = std::isfinite(mixDuration) ? std::max(0.0f, mixDuration) : 0.0f;
    t.queue.clear();
    // What was playing fades out; on a track already empty, whatever still fades out goes on.
    if (t.current && !t.current->emptyAnimation) {
        // An entry still waiting out its delay has not been posed, so there is nothing of it to
        // fade.
        if (t.current->started && e->mixDuration > 0)
            t.mixingFrom = t.current;
        else
            t.mixingFrom.reset();
    }
    t.current = e;
    return TrackEntry(e);
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    // Only tracks that already exist are visited, so TrackAt does not resize the list during the
    // loop.
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].current) SetEmptyAnimation(static_cast<int>(i), mixDuration);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    // Drops the entries at once, with no fade and no event. The slot itself stays, so higher
    // tracks keep their numbers.
    tracks_[static_cast<size_t>(track)] = Track{};
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

TrackEntry AnimationState::GetCurrent(int track) const {
    // Looking up a track does not create it: a negative or unknown index gives an empty
    // TrackEntry, where the setters would throw or grow the list.
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
    return tracks_[static_cast<size_t>(track)].current
               ? TrackEntry(tracks_[static_cast<size_t>(track)].current)
               : TrackEntry();
}

TrackEntry AnimationState::GetMixingFrom(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
    const Entry& e = tracks_[static_cast<size_t>(track)].mixingFrom;
    return e ? TrackEntry(e) : TrackEntry();
}

int AnimationState::QueuedCount(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 0;
    return static_cast<int>(tracks_[static_cast<size_t>(track)].queue.size());
}

// Only one entry fades out at a time: a fade still in progress is dropped in favour of the entry
// that was current.
void AnimationState::Begin(Track& t, Entry next) {
    if (t.current && !t.current->emptyAnimation && next->mixDuration > 0)
        t.mixingFrom = t.current;
    else
        t.mixingFrom.reset();
    t.current = std::move(next);
}

void AnimationState::Advance(Track& t, float delta, std::vector<Event>& events) {
    Entry cur = t.current;
    if (!cur) return;
    if (t.mixingFrom) {
        // The outgoing entry keeps playing while it fades instead of freezing on one pose.
        t.mixingFrom->trackTime += delta;
        cur->mixTime += delta;
        if (cur->mixTime >= cur->mixDuration) t.mixingFrom.reset();
    }
    float d = delta;
    if (cur->delay > 0) {
        cur->delay -= d;
        if (cur->delay > 0) return;
        // What the delay did not use up goes to the animation: a delay of 0.1 and a step of 0.25
        // start it 0.15 in.
        d = -cur->delay;
        cur->delay = 0;
    }
    if (!cur->started) {
        cur->started = true;
        events.push_back({cur, EventKind::Start});
    }
    const float before = cur->trackTime;
    cur->trackTime += d;
    if (!cur->emptyAnimation) {
        if (cur->loop && cur->duration > 0) {
            // One completion per update, however many loops a long update covers.
            if (std::floor(cur->trackTime / cur->duration) > std::floor(before / cur->duration))
                events.push_back({cur, EventKind::Complete});
        } else if (!cur->completedOnce && cur->trackTime >= cur->duration) {
            // A looping entry of duration 0 also comes here, so it completes once and is not used
            // as a divisor.
            cur->completedOnce = true;
            events.push_back({cur, EventKind::Complete});
        }
    }
    // The next queued entry takes over once the current one has played for its delay.
    while (!t.queue.empty() && t.current->trackTime >= t.queue.front()->delay) {
        Entry next = t.queue.front();
        t.queue.pop_front();
        // Time past the handover is passed on, so a long step loses none: a delay of 0.8 reached
        // at 0.95 starts the next entry at 0.15. The loop then tests the new current entry, so one
        // step can run through several short ones.
        const float over = t.current->trackTime - next->delay;
        // The wait was served on the previous entry's clock; left in place, the next Advance would
        // wait it out again.
        next->delay = 0;
        Begin(t, next);
        next->started = true;
        events.push_back({next, EventKind::Start});
        next->trackTime = over;
        if (!next->emptyAnimation && !next->loop && next->trackTime >= next->duration) {
            next->completedOnce = true;
            events.push_back({next, EventKind::Complete});
        }
    }
}

void AnimationState::Update(float delta) {
    // Time does not run backwards through delta: a negative or non-finite step counts as 0, though
    // events due at that moment are still reported.
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    delta *= timeScale_;
    std::vector<Event> events;
    // All tracks move before any action runs, because an action may set or clear animations and so
    // change the list being walked.
    for (auto& t : tracks_) Advance(t, delta, events);
    for (const Event& e : events) {
        // Copies: an action may bind more actions or replace the entry.
        auto actions = e.kind == EventKind::Start ? e.entry->onStart : e.entry->onComplete;
        for (auto& action : actions) {
            try {
                // Caught one by one, so a failing action does not keep the later ones from
                // running. Something thrown that is not a std::exception still leaves Update.
                action();
            } catch (const std::exception& ex) {
                Log::Error("An animation action of '" + e.entry->animation + "' failed: " + ex.what());
            }
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    std::vector<PoseEntry> pose;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Track& t = tracks_[i];
        const int track = static_cast<int>(i);
        float mixIn = 1;
        if (t.current && t.current->mixDuration > 0)
            mixIn = std::min(1.0f, t.current->mixTime / t.current->mixDuration);
        // During a fade the two shares add up to 1: at 0.05 into a mix of 0.2 the outgoing entry
        // gets 0.75 and the incoming one 0.25. The outgoing entry is listed first.
        if (t.mixingFrom) {
            const TrackEntryData& f = *t.mixingFrom;
            const float time = f.loop && f.duration > 0 ? std::fmod(f.trackTime, f.duration)
                                                        : std::min(f.trackTime, f.duration);
            pose.push_back({track, f.animation, time, 1 - mixIn});
        }
        // An empty animation adds no pose of its own, so fading to it only lowers the outgoing
        // share.
        if (t.current && t.current->started && !t.current->emptyAnimation) {
            const TrackEntryData& c = *t.current;
            // A loop wraps and anything else holds its end: at track time 2.5 with duration 1, the
            // loop shows 0.5 and the other 1.
            const float time = c.loop && c.duration > 0 ? std::fmod(c.trackTime, c.duration)
                                                        : std::min(c.trackTime, c.duration);
            pose.push_back({track, c.animation, time, mixIn});
        }
    }
    skeleton.SetPose(std::move(pose));
}

}  // namespace engine::skeleton
