/*
 * Keeps one shared object in a static Ref and makes it anew whenever that Ref tests false.
 */
#include "tests/support/ServiceObject.h"

#include "engine/core/Ref.h"

namespace testing_support {

engine::GameObject& ServiceObject() {
    static engine::Ref<engine::GameObject> service;
    if (!service) service = engine::Ref<engine::GameObject>(engine::GameObject::Create("service"));
    return *service;
}

}  // namespace testing_support
