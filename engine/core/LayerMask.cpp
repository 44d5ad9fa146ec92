/*
 * Keeps the table of layer names by index and builds bit masks from names, one bit for each index.
 * The table and its mutex sit together in state reached through the current world. The public
 * functions hold the lock from the search to the write, so two threads cannot claim the same slot
 * or name; Find and Table do no locking and rely on their caller for it.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, LayerMask::kLayerCount> names;
    LayerTable() { SetDefaults(); }
    void SetDefaults() {
        // Indexes 3, 6 and 7 stay empty. AddLayer passes over them because it starts at 8, but
        // RegisterLayer can fill them.
        names.fill("");
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
    int Find(std::string_view name) const {
        // Unused slots hold an empty name, so without this test an empty name would match the
        // first of them.
        if (name.empty()) return -1;
        for (int i = 0; i < LayerMask::kLayerCount; ++i)
            if (names[static_cast<size_t>(i)] == name) return i;
        return -1;
    }
};

struct LockedLayerTable {
    std::mutex mutex;
    LayerTable table;
};
LayerTable& Table() { return World::Current().GetState<LockedLayerTable>().table; }
std::mutex& TableMutex() { return World::Current().GetState<LockedLayerTable>().mutex; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    std::lock_guard lock(TableMutex());
    return Table().Find(name);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    std::lock_guard lock(TableMutex());
    // The name is copied while the lock is still held, so later changes to the table do not reach
    // the caller.
    return Table().names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::lock_guard lock(TableMutex());
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = Table().Find(name);
        // "Default" and "UI" give 1 | 32 = 33. The shift is unsigned because layer 31 uses the top
        // bit; a mask with that layer is a negative int.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::RegisterLayer(std::string_view name, int index) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    if (name.empty()) {
        Log::Error("A layer needs a name (index " + std::to_string(index) + ").");
        return false;
    }
    if (index < 0 || index >= kLayerCount) {
        Log::Error("Layer '" + std::string(name) + "' cannot go at index " + std::to_string(index) +
                   ": layers are 0 to 31.");
        return false;
    }
    int existing = table.Find(name);
    // Repeating the same registration succeeds and changes nothing, so set-up code may run twice.
    if (existing == index) return true;
    if (existing >= 0) {
        Log::Error("Layer '" + std::string(name) + "' is already at index " + std::to_string(existing) + ".");
        return false;
    }
    auto& slot = table.names[static_cast<size_t>(index)];
    if (!slot.empty()) {
        Log::Error("Layer index " + std::to_string(index) + " is already taken by '" + slot + "'.");
        return false;
    }
    slot = std::string(name);
    return true;
}

int LayerMask::AddLayer(std::string_view name) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    if (name.empty()) {
        Log::Error("A layer needs a name.");
        return -1;
    }
    // Built-in names count too: adding "UI" returns 5 and takes no user slot.
    if (int existing = table.Find(name); existing >= 0) return existing;
    for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
        auto& slot = table.names[static_cast<size_t>(i)];
        if (slot.empty()) {
            slot = std::string(name);
            return i;
        }
    }
    Log::Error("No free layer left for '" + std::string(name) + "'.");
    return -1;
}

}  // namespace engine
