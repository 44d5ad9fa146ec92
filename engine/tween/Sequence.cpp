/*
 * Forwards each building call to the sequence core behind the handle and returns a copy of the
 * handle, so calls can be chained. The core's refusals are not reported here: the chain simply
 * goes on without the item.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {
// Gives null both for an empty reference and for a core of another kind, which turns the building
// calls into no-ops.
SequenceCore* AsSequence(const TweenCoreRef<TweenCore>& core) {
    return dynamic_cast<SequenceCore*>(core.get());
}
}  // namespace

Sequence Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Append(tween.Core());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Join(tween.Core());
    return *this;
}

Sequence Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = AsSequence(Core())) s->Insert(atTime, tween.Core());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(Core())) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(Core())) s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(Core())) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = AsSequence(Core())) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
