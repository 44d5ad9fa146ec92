#pragma once

namespace Zelk::Service {

// Where a banner or medium rectangle goes; Collapsible is the collapsible MREC overlay.
enum class AdPosition { Top = 0, Bottom = 1, Center = 2, Custom = 3, Collapsible = 4 };

}  // namespace Zelk::Service
