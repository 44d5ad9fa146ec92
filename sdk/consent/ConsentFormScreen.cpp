/*
 * Builds a modal form from panels, labels and two buttons on its own canvas, and passes the
 * pressed answer to a single callback. Open creates the object, stores the form kind and the
 * callback, and only then builds the children. A button press reaches Choose, which takes the
 * callback out, has the object destroyed and reports the answer. A static reference remembers the
 * latest screen, so that the next Open can close it.
 */
#include "sdk/consent/ConsentFormScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::consent {

ConsentFormScreen* ConsentFormScreen::Open(ConsentForm form, std::function<void(ConsentAnswer)> done) {
    // The earlier form goes before the new one is made, so the two never share the object name and
    // sorting order. Its callback is dropped uncalled.
    if (ConsentFormScreen* open = current_.Get()) engine::DestroyImmediate(open->GetGameObject());
    engine::RectTransform* rt = engine::RectTransform::Create(kObjectName);
    rt->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* canvas = rt->GetGameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    canvas->Refresh();
    engine::DontDestroyOnLoad(rt->GetGameObject());
    auto* screen = rt->GetGameObject()->AddComponent<ConsentFormScreen>();
    // Build picks the title from form_, so the form must be stored before Build runs.
    screen->form_ = form;
    screen->done_ = std::move(done);
    screen->Build();
    current_ = screen;
    return screen;
}

ConsentFormScreen* ConsentFormScreen::Current() {
    return current_.Get();
}

LocalConsent::FormPresenter ConsentFormScreen::Presenter() {
    return [](ConsentForm form, std::function<void(ConsentAnswer)> done) { Open(form, std::move(done)); };
}

void ConsentFormScreen::Choose(ConsentAnswer answer) {
    // The callback is moved to a local so that it no longer depends on this component, which is
    // about to be destroyed. A second press before the object is gone finds done_ empty and
    // reports nothing. The explicit null matters because a moved-from std::function has an
    // unspecified state.
    auto done = std::move(done_);
    done_ = nullptr;
    engine::Destroy(GetGameObject());
    if (done) done(answer);
}

void ConsentFormScreen::Build() {
    engine::Transform* root = GetTransform();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Text and row heights scale with a twentieth of the shorter screen side, so they fit in
    // portrait and landscape. On a 1080 by 1920 screen unit is 54, which makes the title size
    // 70.2.
    const float unit = std::fmin(w, h) / 20.0f;
    // The veil takes the presses meant for everything below.
    StandInLayer::MakePanel(kVeilName, root, {0, 0}, {w, h}, {0.02f, 0.03f, 0.08f, 0.8f});
    engine::GameObject* card = StandInLayer::MakePanel("ConsentCard", root, {w * 0.06f, h * 0.24f},
                                                       {w * 0.88f, h * 0.52f}, {0.97f, 0.96f, 0.93f, 1});
    card->GetComponent<engine::Image>()->SetSprite("panel");
    const engine::Color ink{0.14f, 0.16f, 0.3f, 1};
    const bool privacy = form_ == ConsentForm::PrivacyOptions;
    StandInLayer::MakeLabel("ConsentTitle", root, privacy ? "Privacy options" : "Your privacy matters",
                            {w * 0.06f, h * 0.64f}, {w * 0.88f, unit * 2}, unit * 1.3f)
        ->SetColor(ink);
    StandInLayer::MakeLabel("ConsentSimulated", root, "SIMULATED CONSENT FORM", {w * 0.06f, h * 0.6f},
                            {w * 0.88f, unit * 1.2f}, unit * 0.7f)
        ->SetColor({0.85f, 0.3f, 0.25f, 1});
    StandInLayer::MakeLabel("ConsentText", root,
                            "This game and its partners would like to use data about your device to show "
                            "ads picked for you and to measure them. You can change your choice later.",
                            {w * 0.12f, h * 0.42f}, {w * 0.76f, h * 0.16f}, unit * 0.85f)
        ->SetColor(ink);
    struct Choice {
        const char* name;
        const char* label;
        float x;
        engine::Color color;
        ConsentAnswer answer;
    };
    // The x values are fractions of the screen width. Decline covers 0.10 to 0.48 and Accept 0.52
    // to 0.90, which leaves a gap of 0.04 between them and equal margins outside.
    for (const Choice& c :
         {Choice{kDeclineButtonName, "Decline", 0.1f, {0.78f, 0.8f, 0.86f, 1}, ConsentAnswer::Declined},
          Choice{kAcceptButtonName, "Accept", 0.52f, {0.3f, 0.74f, 0.38f, 1}, ConsentAnswer::Accepted}}) {
        engine::GameObject* button =
            StandInLayer::MakePanel(c.name, root, {w * c.x, h * 0.28f}, {w * 0.38f, unit * 2.6f}, c.color);
        button->GetComponent<engine::Image>()->SetSprite("btn");
        // The answer is captured by value because c is gone by the time a button is pressed.
        button->AddComponent<engine::Button>()->OnClick().AddListener(
            *this, [this, answer = c.answer] { Choose(answer); });
        StandInLayer::MakeLabel(std::string(c.name) + "Label", button->GetTransform(), c.label, {0, 0},
                                {w * 0.38f, unit * 2.6f}, unit * 1.1f)
            ->SetColor(ink);
    }
}

}  // namespace sdk::consent
