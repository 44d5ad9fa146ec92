#pragma once

namespace com::zelk::extensions::booleans {

class BooleanExtensions {
public:
    // How booleans are stored: 1 for true, 0 for false.
    static constexpr int ToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace com::zelk::extensions::booleans
