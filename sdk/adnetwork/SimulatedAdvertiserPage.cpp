/*
 * Builds a full-screen page with a title, the advertiser's name and a back button, and keeps at
 * most one up at a time through current_. Open sets that reference, and Back clears it, destroys
 * the page and calls the owner's callback.
 */
#include "sdk/adnetwork/SimulatedAdvertiserPage.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::adnetwork {

SimulatedAdvertiserPage* SimulatedAdvertiserPage::Open(const std::string& advertiser,
                                                       std::function<void()> onBack) {
    // With a page already up, the caller gets null and its onBack is never called.
    if (current_) return nullptr;
    engine::RectTransform* rt = engine::RectTransform::Create(kObjectName, StandInLayer::Root());
    rt->Stretch();
    engine::GameObject* object = rt->GetGameObject();
    // The page takes every press meant for the game below.
    object->AddComponent<engine::Image>()->SetColor({0.93f, 0.95f, 0.98f, 1});
    auto* page = object->AddComponent<SimulatedAdvertiserPage>();
    page->onBack_ = std::move(onBack);
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Sizes follow the shorter side of the screen: 1080 by 1920 gives a unit of 54 and a title
    // size of 64.8.
    const float unit = std::fmin(w, h) / 20.0f;
    engine::Transform* root = object->GetTransform();
    StandInLayer::MakeLabel("AdvertiserPageTitle", root, kTitle, {0, h * 0.6f}, {w, unit * 2}, unit * 1.2f)
        ->SetColor({0.12f, 0.14f, 0.24f, 1});
    StandInLayer::MakeLabel("AdvertiserPageName", root, advertiser, {0, h * 0.52f}, {w, unit * 1.6f}, unit)
        ->SetColor({0.3f, 0.34f, 0.5f, 1});
    engine::GameObject* back = StandInLayer::MakePanel(kBackButtonName, root, {w * 0.25f, h * 0.3f},
                                                       {w * 0.5f, unit * 2.4f}, {0.2f, 0.45f, 0.9f, 1});
    back->GetComponent<engine::Image>()->SetSprite("btn");
    back->AddComponent<engine::Button>()->OnClick().AddListener(*page, [page] { page->Back(); });
    StandInLayer::MakeLabel("AdvertiserPageBackLabel", back->GetTransform(), "Back to game", {0, 0},
                            {w * 0.5f, unit * 2.4f}, unit);
    current_ = page;
    return page;
}

SimulatedAdvertiserPage* SimulatedAdvertiserPage::Current() {
    return current_.Get();
}

void SimulatedAdvertiserPage::Back() {
    // A second press finds that the page is no longer current, so onBack runs once at most.
    if (current_.Get() != this) return;
    current_ = nullptr;
    // The callback is moved out before the page is destroyed, and current_ is already clear, so
    // onBack may open a new page.
    auto onBack = std::move(onBack_);
    engine::Destroy(GetGameObject());
    if (onBack) onBack();
}

}  // namespace sdk::adnetwork
