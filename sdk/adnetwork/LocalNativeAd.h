#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/adnetwork/NativeAd.h"
#include "sdk/adnetwork/NativeContent.h"

namespace sdk::adnetwork {

// A native ad of the local network. Its first registered part counts as its impression (the paid
// event follows once); a tap on a registered part is a click, which opens the simulated advertiser
// page and tells the loader, and "Back to game" there tells it the ad closed.
class LocalNativeAd : public NativeAd, public std::enable_shared_from_this<LocalNativeAd> {
public:
    struct Links {
        std::function<void()> onClicked;  // the loader's clicked event, through the queue
        std::function<void()> onClosed;   // the loader's closed event, through the queue
    };
    LocalNativeAd(NativeContent content, ResponseInfo info, AdValue paid, Links links);
    ~LocalNativeAd() override;

    std::string GetHeadlineText() const override { return content_.Headline; }
    std::string GetAdvertiserText() const override { return content_.Advertiser; }
    std::string GetCallToActionText() const override { return content_.CallToAction; }
    std::optional<Texture> GetIconTexture() const override { return content_.Icon; }
    std::optional<Texture> GetAdChoicesLogoTexture() const override { return content_.AdChoicesLogo; }
    std::vector<std::optional<Texture>> GetImageTextures() const override { return content_.Images; }
    const ResponseInfo* GetResponseInfo() const override { return &info_; }

    int RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects) override;
    bool RegisterIconImageGameObject(engine::GameObject* object) override { return Register(object); }
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* object) override { return Register(object); }
    bool RegisterHeadlineTextGameObject(engine::GameObject* object) override { return Register(object); }
    bool RegisterCallToActionTextGameObject(engine::GameObject* object) override { return Register(object); }
    bool RegisterAdvertiserTextGameObject(engine::GameObject* object) override { return Register(object); }

    // As a tap on a registered part does.
    void Click();
    int Impressions() const { return impressions_; }

private:
    bool Register(engine::GameObject* object);

    NativeContent content_;
    ResponseInfo info_;
    AdValue paid_;
    Links links_;
    int impressions_ = 0;
};

}  // namespace sdk::adnetwork
