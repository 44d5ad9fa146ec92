#pragma once

#include <string>

#include "tests/app/ChildProcess.h"

namespace testing_support {

// A private X server (Xvfb) on a display number it picks itself, so parallel tests never collide.
// Stopped when this goes.
class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    // False with a reason when Xvfb is missing or did not start.
    bool Start(std::string& error);
    const std::string& Name() const { return name_; }  // ":N", for DISPLAY

  private:
    ChildProcess server_;
    std::string name_;
};

}  // namespace testing_support
