#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// What an editor's prefab is here: a named builder that makes a fresh object tree under a parent.
class ObjectTemplate {
public:
    using BuildFn = std::function<GameObject*(Transform* parent)>;
    ObjectTemplate(std::string name, BuildFn build) : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& Name() const { return name_; }
    const BuildFn& Builder() const { return build_; }

private:
    std::string name_;
    BuildFn build_;
};

}  // namespace engine
