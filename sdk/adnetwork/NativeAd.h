#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/adnetwork/AdNetworkTypes.h"
#include "sdk/adnetwork/AdValue.h"
#include "sdk/adnetwork/ResponseInfo.h"
#include "sdk/common/SdkEvent.h"

namespace engine {
class GameObject;
}

namespace sdk::adnetwork {

// A loaded native ad: its texts and pictures, and the scene objects the game registers as its parts.
// A tap on a registered part is a click on the ad. Its paid event comes on the main thread.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    SdkEvent<const AdValue&> OnPaidEvent;

    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual std::optional<Texture> GetIconTexture() const = 0;
    virtual std::optional<Texture> GetAdChoicesLogoTexture() const = 0;
    // Entries may be absent.
    virtual std::vector<std::optional<Texture>> GetImageTextures() const = 0;
    virtual const ResponseInfo* GetResponseInfo() const = 0;

    // Each returns whether the object was taken (none is refused).
    virtual int RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects) = 0;
    virtual bool RegisterIconImageGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterAdChoicesLogoGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterHeadlineTextGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterCallToActionTextGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterAdvertiserTextGameObject(engine::GameObject* object) = 0;
};

}  // namespace sdk::adnetwork
