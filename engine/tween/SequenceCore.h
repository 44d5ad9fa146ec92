#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenCoreRef.h"

namespace engine {

// The core of a sequence: its timeline of nested tweens and callbacks.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Each returns false (and adds nothing) when the item cannot be added.
    bool Append(const TweenCoreRef<TweenCore>& tween);
    bool Join(const TweenCoreRef<TweenCore>& tween);
    bool Insert(double atTime, const TweenCoreRef<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(double atTime, Callback callback);

    void Rewind() override;
    void KillTree(bool silent) override;
    void ForEach(const std::function<void(TweenCore&)>& visit) override;
    // Whether the sequence (or a sequence around it) is the parent of `tween`.
    bool Contains(const TweenCore* tween) const;
    // A nested tween asks whether its parents play.
    bool ChainPlaying() const;
    bool ChainActive() const;

protected:
    bool Startup() override;
    void Apply(double loopTime, int loopIndex) override;

private:
    struct Item {
        TweenCoreRef<TweenCore> tween;  // or none for a callback
        Callback callback;
        double at = 0;
        bool fired = false;  // a callback that already ran in the current pass
    };

    bool CanAdd(const TweenCoreRef<TweenCore>& tween) const;
    void AddTween(double atTime, const TweenCoreRef<TweenCore>& tween);
    void MoveTo(double time);
    void RewindChildren();

    std::vector<Item> items_;
    double lastInsert_ = 0;
    double playhead_ = 0;
    int playheadLoop_ = 0;
};

}  // namespace engine
