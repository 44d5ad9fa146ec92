#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// "a::b::C" as "a.b.C": the dotted full name the game's log lines use.
std::string FullTypeName(const std::type_info& type);
// "C": the name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <typename T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace engine
