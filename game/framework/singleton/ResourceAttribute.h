#pragma once

#include <optional>
#include <string>

namespace com::zelk::pattern::singleton {

// Names the object template a singleton is made from, and whether it survives scene loads.
// A singleton class declares it as `static ResourceAttribute Resource()`.
class ResourceAttribute {
public:
    ResourceAttribute() : _name(std::string()) {}
    explicit ResourceAttribute(std::string name) : _name(std::move(name)) {}
    // A string literal would otherwise pick the bool constructor.
    explicit ResourceAttribute(const char* name) : _name(std::string(name ? name : "")) {}
    ResourceAttribute(const char* name, bool isDontDestroyOnLoad)
        : _isDontDestroyOnLoad(isDontDestroyOnLoad), _name(std::string(name ? name : "")) {}
    explicit ResourceAttribute(bool isDontDestroyOnLoad) : _isDontDestroyOnLoad(isDontDestroyOnLoad) {}
    ResourceAttribute(std::string name, bool isDontDestroyOnLoad)
        : _isDontDestroyOnLoad(isDontDestroyOnLoad), _name(std::move(name)) {}

    bool IsDontDestroyOnLoad() const { return _isDontDestroyOnLoad; }
    // None when made with the flag alone; an empty or absent name loads no template.
    const std::optional<std::string>& Name() const { return _name; }

private:
    bool _isDontDestroyOnLoad = true;
    std::optional<std::string> _name;
};

}  // namespace com::zelk::pattern::singleton
