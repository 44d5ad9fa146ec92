/*
 * Forwards static calls to the physics system of whichever world is current at that moment. It
 * keeps no state of its own, so settings are written to and read from that world's system.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
// Looked up on each call rather than stored, so a change of current world takes effect at once and
// no reference to an old system is left behind.
PhysicsSystem& System() {
    return World::Current().GetSystem<PhysicsSystem>();
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return System().Raycast(ray, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The null pointer asks for the yes or no answer alone; the query is otherwise the same as in
    // the overload that fills a hit.
    return System().Raycast(ray, nullptr, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return System().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return System().OverlapSphere(center, radius, layerMask, triggers);
}

Vector3 Physics::GetGravity() {
    return System().GetGravity();
}
void Physics::SetGravity(Vector3 gravity) {
    System().SetGravity(gravity);
}
// Passing false for ignore undoes an earlier call for the same two layers.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    System().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return System().GetIgnoreLayerCollision(layerA, layerB);
}
bool Physics::GetQueriesHitTriggers() {
    return System().GetQueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    System().SetQueriesHitTriggers(hit);
}

}  // namespace engine
