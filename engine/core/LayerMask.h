#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Object layers by name (32 of them, as the phone engine has) and masks made from their names.
// The registry outlives worlds: layers are project settings, registered once at start-up.
// Built in: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // Layers a game adds take the free slots from here up, as in the phone engine.
    static constexpr int kFirstUserLayer = 8;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int value) : value_(value) {}
    constexpr int Value() const { return value_; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value_ & (1 << layer)) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;

    // The layer's index, or -1 for a name that is not registered.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unused index.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names that are not registered add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    // Puts a name at an index. Fails (false, with an error in the log) when the index is out of range,
    // the name is empty, or the index or the name is already taken by another entry.
    static bool RegisterLayer(std::string_view name, int index);
    // Puts a name in the first free user slot and returns its index; a name already registered keeps
    // its index. -1 (with an error in the log) when every slot is taken or the name is empty.
    static int AddLayer(std::string_view name);

private:
    int value_ = 0;
};

}  // namespace engine
