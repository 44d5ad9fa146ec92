/*
 * Builds two popups, the rating prompt and the offline notice. Both start alike: a panel with its
 * content rectangle, a dim layer, the scale animation, then a frame that holds the controls.
 * Controls the panel needs are stored in its fields, and the buttons are wrapped in Pressable for
 * the press effect. The rating prompt also gets a review client, created beside the panel under
 * the canvas.
 */
#include "game/content/RatingPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/PanelNoInternet.h"
#include "game/ui/RatingPanel.h"
#include "game/ui/ReviewClient.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr int kStars = 5;

}  // namespace

RatingPanel* RatingPanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<RatingPanel>("RatingPanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    // Above the middle: the medium rectangle ad takes the lower part of the screen.
    engine::RectTransform* frame = ScreenKit::Frame(content, {1000, 800}, "RATE US", UiKit::Palette::Gold);
    // The frame is 800 high, so with its centre raised by 260 it reaches from -140 to 660 around
    // the middle of the content.
    frame->SetAnchoredPosition({0, 260});
    panel->_panel = frame;
    panel->_btnClose = ScreenKit::Pressable(ScreenKit::CloseButton("BtnClose", frame));
    ScreenKit::Caption("Question", frame, {0, 220}, {860, 140},
                       "Do you enjoy the game?\nTell us with a rating!", 50, ScreenKit::Colors::Ink);

    // A filled star on a round gold badge; an empty one on a square grey-gold tile.
    panel->_goldStar = "disc_star_gold";
    // Both sprite names are kept on the panel, and the loop below reads _goldStar for the buttons,
    // so they must be set before it.
    panel->_silverStar = "star_silver";
    for (int i = 0; i < kStars; ++i) {
        // For i from 0 to 4 this gives -340, -170, 0, 170 and 340, leaving 20 between stars 150
        // wide. The 2 is the middle index of five stars, so it must change together with kStars.
        const float x = static_cast<float>(i - 2) * 170;
        engine::Button* star =
            ScreenKit::Pressable(UiKit::ButtonWith("BtnStar" + std::to_string(i), frame, kCentre, {x, 20},
                                                   {150, 150}, panel->_goldStar, UiKit::Palette::Gold));
        // The last argument, false, keeps Caption from wrapping the glyph in bold tags.
        ScreenKit::Caption("Glyph", star->GetTransform(), {0, 4}, {150, 150}, "\xE2\x98\x85", 110,
                           UiKit::Palette::Cream, false);
        // The button's own image. Buttons and images are added in step, so one index means the
        // same star in both arrays.
        engine::Image* image = star->GetGameObject()->GetComponent<engine::Image>();
        panel->_btnArray.emplace_back(star);
        panel->_imgArray.emplace_back(image);
    }

    panel->_btnRate = ScreenKit::Pressable(ScreenKit::TextButton(
        "BtnRate", frame, kCentre, {0, -250}, {460, 160}, UiKit::Palette::Reward, "RATE", 72));

    // Its own object: a review goes on after the prompt has closed.
    engine::GameObject* clientObject = engine::GameObject::Create("ReviewClient", canvas);
    panel->_reviewClient = clientObject->AddComponent<ReviewClient>();
    return panel;
}

PanelNoInternet* RatingPanelBuilder::BuildNoInternet(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<PanelNoInternet>("PanelNoInternet", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame =
        ScreenKit::Frame(content, {1000, 900}, "NO INTERNET", ScreenKit::Colors::Badge);
    panel->_btnClose = ScreenKit::Pressable(ScreenKit::CloseButton("BtnClose", frame));
    // A Wi-Fi sign: three arcs over a dot.
    for (int i = 0; i < 3; ++i) {
        // Sizes 300, 210 and 120, the largest first. The order matters: each arc brings a disc
        // that paints over its inside, and a larger one drawn later would hide the smaller arcs.
        const float size = 300 - static_cast<float>(i) * 90;
        engine::Image* arc = ScreenKit::Decor("Arc" + std::to_string(i), frame, kCentre, {0, 170},
                                              {size, size}, "circle_arc", ScreenKit::Colors::Locked);
        // A fill of 0.25 starting at the top is a 90 degree wedge; turning it by half of that, 45
        // degrees, centres it on the upward direction.
        arc->SetType(engine::Image::Type::Filled);
        arc->SetFillMethod(engine::Image::FillMethod::Radial360);
        arc->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
        arc->SetFillAmount(0.25f);
        arc->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        // A disc in the frame's colour, 50 smaller across, covers the inside of the wedge and
        // leaves a rim 25 wide. The next arc's radius is 45 smaller, so 20 stays clear between the
        // rims.
        ScreenKit::Decor("Gap", arc->GetTransform(), kCentre, {0, 0}, {size - 50, size - 50}, "circle",
                         ScreenKit::Colors::Frame);
    }
    // Drawn after the arcs, because their discs cover this same centre. Its 44 fits inside the
    // innermost disc, which is 70 across.
    ScreenKit::Decor("Dot", frame, kCentre, {0, 170}, {44, 44}, "circle", ScreenKit::Colors::Locked);
    ScreenKit::Caption("Message", frame, {0, -90}, {860, 150},
                       "No internet connection.\nPlease check your network settings.", 48,
                       ScreenKit::Colors::Ink);
    panel->_btnOk = ScreenKit::Pressable(ScreenKit::TextButton("BtnOk", frame, kCentre, {0, -290}, {460, 160},
                                                               UiKit::Palette::Melee, "SETTINGS", 64));
    return panel;
}
