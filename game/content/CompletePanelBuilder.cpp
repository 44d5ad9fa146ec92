/*
 * Assembles the win screen's object tree and hands the panel the parts it has to reach later.
 * Build makes the panel and its framed content from top to bottom, and MultiplierBar fills in the
 * middle section and stores the arrow in the panel. Texts that will show amounts start as "0", and
 * no button gets a click handler here. Positions are offsets within the direct parent, so moving
 * the frame carries along everything but the coin counter, which hangs on the content.
 */
#include "game/content/CompletePanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/CoinCounterBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/CompletePanel.h"

using engine::Color;
using engine::Vector2;

namespace {

// One painted stretch of the bar. Both ends are x positions in the track's own units, measured
// from its middle, the same units the arrow is placed in.
struct Zone {
    float from, to;
    const char* label;
    Color color;
};

// The painted zones match the multiplier table from the arrow's left end to its right end.
void MultiplierBar(CompletePanel* panel, engine::Transform* frame) {
    // The zones cover -240 to 240 of a track reaching from -270 to 270, which leaves a 30-unit rim
    // at either end.
    engine::Image* track = ScreenKit::Decor("MultiplierBar", frame, {0.5f, 0.5f}, {0, 90}, {540, 124},
                                            "bar_track", UiKit::Palette::Navy);
    // Drawn larger than the arrow's range of units.
    track->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
    // Neighbouring zones share their border value, so the list has no gap. A change to a border
    // must be made in both rows and in the multiplier table.
    const Zone zones[] = {
        {-240, -140, "x2", ScreenKit::Colors::Teal}, {-140, -39, "x3", UiKit::Palette::Violet},
        {-39, 30, "x5", UiKit::Palette::Gold},       {30, 132, "x3", UiKit::Palette::Violet},
        {132, 240, "x2", ScreenKit::Colors::Teal},
    };
    // The box is placed by its middle and drawn 4 units narrower to leave a seam: -240 to -140
    // gives a middle of -190 and a width of 96. Names repeat, as there are two x2 and two x3
    // zones, so a name does not identify one zone.
    for (const Zone& z : zones) {
        const float width = z.to - z.from;
        engine::Image* zone =
            ScreenKit::Decor(std::string("Zone") + z.label, track->GetTransform(), {0.5f, 0.5f},
                             {(z.from + z.to) * 0.5f, 0}, {width - 4, 92}, "rect", z.color);
        ScreenKit::Caption("Label", zone->GetTransform(), {0, 2}, {width, 92}, z.label, 44,
                           UiKit::Palette::Cream);
    }
    // A child of the track, so the 1.5 scale stretches the arrow's path and the zones alike and
    // they stay lined up.
    engine::RectTransform* arrow =
        UiKit::Rect("Arrow", track->GetTransform(), {0.5f, 0.5f}, {CompletePanel::kArrowMinX, 8}, {40, 130});
    // The -8 cancels the arrow's own height of 8, which centres the needle on the track.
    ScreenKit::Decor("Needle", arrow, {0.5f, 0.5f}, {0, -8}, {12, 112}, "needle", Color{1, 1, 1, 0.95f});
    ScreenKit::Decor("Knob", arrow, {0.5f, 1}, {0, -10}, {40, 40}, "knob_circle", UiKit::Palette::Fight);
    panel->_rectArrow = arrow;
}

}  // namespace

CompletePanel* CompletePanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<CompletePanel>("CompletePanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame = ScreenKit::Frame(content, {900, 1160}, "VICTORY!", UiKit::Palette::Gold);
    frame->SetAnchoredPosition({0, -60});

    ScreenKit::Caption("WonCaption", frame, {0, 420}, {700, 70}, "Coins won", 46, ScreenKit::Colors::Ink,
                       false);
    ScreenKit::Decor("WonCoin", frame, {0.5f, 0.5f}, {-150, 320}, {130, 130}, "coin", Color::White());
    panel->_tmpCoinWin =
        ScreenKit::Caption("CoinWin", frame, {60, 322}, {300, 130}, "0", 100, ScreenKit::Colors::Ink);

    MultiplierBar(panel, frame);

    panel->_btnClaimBonus = UiKit::ButtonWith("BtnClaimBonus", frame, {0.5f, 0.5f}, {0, -140}, {640, 180},
                                              "btn_claim_bonus", UiKit::Palette::Reward);
    // The label, coin and amount are children of the button and so move with it.
    engine::Transform* claim = panel->_btnClaimBonus->GetTransform();
    ScreenKit::Caption("Label", claim, {-170, 8}, {240, 120}, "CLAIM", 60, UiKit::Palette::Cream);
    ScreenKit::Decor("Coin", claim, {0.5f, 0.5f}, {20, 8}, {84, 84}, "coin", Color::White());
    panel->_tmpBonusCoin =
        ScreenKit::Caption("BonusCoin", claim, {170, 8}, {240, 120}, "0", 60, UiKit::Palette::Cream);
    engine::Image* adTag =
        ScreenKit::Decor("AdTag", claim, {1, 1}, {-20, -10}, {110, 56}, "tag_ad", UiKit::Palette::Gold);
    ScreenKit::Caption("Label", adTag->GetTransform(), {0, 2}, {110, 56}, "AD", 34, ScreenKit::Colors::Ink);

    panel->_btnNoThanks = ScreenKit::TextButton("BtnNoThanks", frame, {0.5f, 0.5f}, {0, -380}, {380, 110},
                                                UiKit::Palette::NavySoft, "No, thanks", 44);
    // Starts hidden; the panel holds the button and can switch it on later.
    panel->_btnNoThanks->GetGameObject()->SetActive(false);

    // Parented to the content, not the frame, so the frame's shift of -60 does not move it.
    panel->_coinUI = CoinCounterBuilder::Build("CoinCounter", content, {0.5f, 1}, {0, -110}, content);
    return panel;
}
