#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// What a renderer draws with: a name and colour properties by name ("_Color" is the main tint).
// Shared by pointer; a copy is a separate material.
class Material {
public:
    explicit Material(std::string name = "Default") : name_(std::move(name)) {}

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // White for a property never set.
    Color GetColor(const std::string& property) const;
    // The main tint, kept beside the table: renderers read it for every shape of every frame.
    Color GetColor() const { return mainColor_; }
    void SetColor(const std::string& property, Color color) {
        colors_[property] = color;
        if (property == kMainColor) mainColor_ = color;
    }
    void SetColor(Color color) { SetColor(kMainColor, color); }
    bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }

private:
    static constexpr const char* kMainColor = "_Color";
    std::string name_;
    std::map<std::string, Color> colors_;
    Color mainColor_ = Color::White();
};

}  // namespace engine
