#pragma once

namespace app {

// A small board with fighters, labels and a gate: something to look at in the window before the
// game's own scenes are wired in, and what the window test photographs.
void BuildDemoScene();

}  // namespace app
