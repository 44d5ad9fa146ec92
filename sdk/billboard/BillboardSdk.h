#pragma once

#include <memory>

#include "sdk/billboard/IBillboard.h"

namespace sdk::billboard {

// The installed billboard platform (a LocalBillboard until one is installed).
class BillboardSdk {
public:
    static IBillboard& Get();
    static void Install(std::shared_ptr<IBillboard> backend);
};

}  // namespace sdk::billboard
