/*
 * Ties an object's life to its table slot: construction takes the slot and MarkDead gives it back.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : handleId_(ObjectTable::Current().Add(this)), instanceId_(nextInstanceId++) {}

Object::~Object() {
    MarkDead();
}

void Object::MarkDead() {
    // Makes the destructor's call harmless after an earlier MarkDead.
    if (!alive_) return;
    alive_ = false;
    NoteActivityChange();
    ObjectTable::Current().Remove(handleId_);
}

const std::string& Object::GetName() const { return name_; }
void Object::SetName(std::string name) { name_ = std::move(name); }

}  // namespace engine
