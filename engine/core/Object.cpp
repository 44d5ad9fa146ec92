#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeBlock>()), instanceId_(nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

const std::string& Object::GetName() const { return name_; }
void Object::SetName(std::string name) { name_ = std::move(name); }

}  // namespace engine
