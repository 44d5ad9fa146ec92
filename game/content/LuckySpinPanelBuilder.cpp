/*
 * Draws the wheel from a list of pieces and wires the spin popup around it. The pieces must be in
 * the SpinWheel before DrawPiece runs, because DrawPiece takes the data, the angle and the sweep
 * from the wheel. Each piece has a root turned to its direction, so its slice, icon and texts are
 * laid out as if the piece stood at the top. The prize pop-up and its target hang on the content,
 * outside the frame.
 */
#include "game/content/LuckySpinPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/LuckySpinPanel.h"
#include "game/ui/WheelSpinPiece.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kWheelSize = 800;
constexpr Color kSliceColors[] = {UiKit::Palette::Gold,   UiKit::Palette::Melee,  UiKit::Palette::Reward,
                                  UiKit::Palette::Ranged, UiKit::Palette::Violet, UiKit::Palette::Fight};

// Piece i: a slice centred on the piece's direction, its texts along it, read from the rim inwards.
void DrawPiece(engine::SpinWheel& wheel, engine::Transform* container, size_t index) {
    const engine::SpinWheelPiece& data = wheel.Pieces[index];
    engine::RectTransform* root =
        UiKit::Rect("Piece" + std::to_string(index), container, kCentre, {0, 0}, {kWheelSize, kWheelSize});
    // The angle is negated because the pieces run clockwise while a positive z rotation turns
    // counter-clockwise.
    root->SetLocalEulerAngles({0, 0, -wheel.PieceAngle(index)});
    auto* piece = root->GetGameObject()->AddComponent<WheelSpinPiece>();

    // The colours repeat after six pieces, so index 6 takes the first one again.
    const Color color = kSliceColors[index % std::size(kSliceColors)];
    // Starts as a full disc of the wheel's size, which the radial fill below cuts down to a wedge.
    // Even indexes are lightened by 35 percent towards white and odd ones keep the full colour, so
    // light and strong slices alternate.
    engine::Image* slice =
        ScreenKit::Decor("Slice", root, kCentre, {0, 0}, {kWheelSize, kWheelSize}, "circle",
                         index % 2 ? color : Color::Lerp(color, Color::White(), 0.35f));
    slice->SetType(engine::Image::Type::Filled);
    slice->SetFillMethod(engine::Image::FillMethod::Radial360);
    slice->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    slice->SetFillClockwise(true);
    // The size cannot be 0 here, since this runs once per piece. Eight pieces give 0.125, a wedge
    // of 45 degrees.
    slice->SetFillAmount(1.0f / static_cast<float>(wheel.Pieces.size()));
    // The fill starts at the top and runs clockwise, so turning it back by half a sweep centres it
    // on the piece's direction. A sweep of 45 degrees then covers -22.5 to 22.5 instead of 0 to
    // 45.
    slice->GetTransform()->SetLocalEulerAngles({0, 0, wheel.PieceSweep() * 0.5f});

    // Any label other than the coin label gets the card picture.
    if (data.Label == LuckySpinPanel::kCoinLabel)
        ScreenKit::CoinIcon("Icon", root, kCentre, {0, 190}, 80);
    else
        ScreenKit::Decor("Icon", root, kCentre, {0, 190}, {64, 84}, "card_prize", ScreenKit::Colors::Card);
    // On the piece's axis the label lies 310 from the hub, the icon 190 and the amount 110, all
    // within the wheel's radius of 400.
    piece->labelTxt =
        ScreenKit::Caption("Label", root, {0, 310}, {200, 50}, data.Label, 36, ScreenKit::Colors::Ink);
    piece->amountTxt = ScreenKit::Caption("Amount", root, {0, 110}, {220, 70}, std::to_string(data.Amount),
                                          54, ScreenKit::Colors::Ink);
}

}  // namespace

LuckySpinPanel* LuckySpinPanelBuilder::Build(engine::Transform* canvas,
                                             const std::vector<engine::SpinWheelPiece>& pieces) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<LuckySpinPanel>("LuckySpinPanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    // Above the middle: the medium rectangle ad takes the lower part of the screen.
    engine::RectTransform* frame =
        ScreenKit::Frame(content, {1000, 1260}, "LUCKY SPIN", UiKit::Palette::Violet);
    frame->SetAnchoredPosition({0, 230});
    panel->_btnClose = ScreenKit::Pressable(ScreenKit::CloseButton("BtnClose", frame));

    // Placed so that the rim ends at y = 90 - 430 = -340, above the spin button's top edge at
    // -400.
    engine::RectTransform* wheelRoot =
        UiKit::Rect("SpinWheel", frame, kCentre, {0, 90}, {kWheelSize, kWheelSize});
    // It is 60 wider than the wheel and lies under the slices, so a ring of 30 stays visible
    // around them.
    ScreenKit::Decor("Rim", wheelRoot, kCentre, {0, 0}, {kWheelSize + 60, kWheelSize + 60}, "circle_rim",
                     ScreenKit::Colors::FrameEdge);
    auto* wheel = wheelRoot->GetGameObject()->AddComponent<engine::SpinWheel>();
    wheel->Pieces = pieces;
    engine::RectTransform* container =
        UiKit::Rect("Pieces", wheelRoot, kCentre, {0, 0}, {kWheelSize, kWheelSize});
    // Only the pieces are in the container. Rim, hub and pointer are children of the wheel's root,
    // so turning the container leaves them still.
    wheel->PieceContainer = container;
    for (size_t i = 0; i < pieces.size(); ++i) DrawPiece(*wheel, container, i);
    // Created after the pieces so that it covers the point where the wedges meet.
    ScreenKit::Decor("Hub", wheelRoot, kCentre, {0, 0}, {90, 90}, "circle_hub", UiKit::Palette::Gold);
    // Centred 420 above the hub, 20 beyond the slices' edge, so its box reaches from the slices
    // across the rim.
    ScreenKit::Caption("Pointer", wheelRoot, {0, kWheelSize / 2 + 20}, {120, 120}, "\xE2\x96\xBC", 110,
                       ScreenKit::Colors::Badge, false);
    panel->_spinWheel = wheel;

    engine::Button* spin = ScreenKit::Pressable(UiKit::ButtonWith(
        "BtnSpin", frame, kCentre, {0, -480}, {460, 160}, "btn_spin", UiKit::Palette::Reward));
    // The panel gets both sprite names and, below, the button's image, which is what it needs to
    // swap between the two looks. The button starts with the normal one.
    panel->_spinNormalSpr = "btn_spin_free";
    panel->_spinAdsSpr = "bar_spin_ads";
    engine::Image* model = spin->GetGameObject()->GetComponent<engine::Image>();
    model->SetSprite(panel->_spinNormalSpr);
    panel->_btnSpinModel = model;
    ScreenKit::Caption("Label", spin->GetTransform(), {0, 4}, {400, 150}, "SPIN", 72, UiKit::Palette::Cream);
    panel->_btnSpin = spin;

    // Where the prize flies: the coin counter's corner of the home screen.
    panel->_endCoinTarget = UiKit::Rect("EndCoinTarget", content, {1, 1}, {-360, -110}, {10, 10});
    engine::RectTransform* item = UiKit::Rect("ItemClaimed", content, kCentre, {0, 0}, {300, 300});
    panel->_coinSpr = "coin_prize";
    panel->_cardSpr = "card_prize";
    // Reads the sprite and its size from the panel, so _coinSpr must be set before this line.
    panel->_itemClaimedImg = ScreenKit::Decor("Image", item, kCentre, {0, 30}, panel->_coinSprSize,
                                              panel->_coinSpr, Color::White());
    panel->_itemClaimedAmountTmp =
        ScreenKit::Caption("Amount", item, {0, -110}, {300, 80}, "0", 64, UiKit::Palette::Cream);
    // Zero scale keeps the prize invisible while its object stays active; it has to be scaled up
    // to be seen.
    item->SetLocalScale({0, 0, 0});
    panel->_itemClaimedObj = item;
    return panel;
}
