#pragma once

namespace Zelk::Service {

// The ad networks the ads configuration can name; only Max and GMA exist, 0 and IronSource mean none.
enum class IAAMediationFlag { None = 0, Max = 1, GMA = 2, IronSource = 4 };

}  // namespace Zelk::Service
