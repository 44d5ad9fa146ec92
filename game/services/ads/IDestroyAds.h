#pragma once

namespace Zelk::Service {

// A format that holds a loaded ad it can release.
class IDestroyAds {
  public:
    virtual ~IDestroyAds() = default;
    virtual void DestroyAd() = 0;
};

}  // namespace Zelk::Service
