/*
 * Builds the objects that a GmaNativeView fills with an ad, in two layouts: a wide block with
 * picture, texts and button side by side, and a card with them stacked. Both derive their measures
 * from the given size and place the parts from the content's centre. AddView then attaches the
 * view to the holder and hides the content, after which the parts are stored in the view's fields.
 * AddNativeAds takes the block layout and adds the GmaNativeAds component that uses it.
 */
#include "game/content/NativeAdViewBuilder.h"

#include <algorithm>

#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/services/gma/GmaNativeAds.h"

using engine::Color;
using engine::Transform;
using engine::Vector2;
using Zelk::Service::GmaNativeView;

namespace {
constexpr Vector2 kCentre{0.5f, 0.5f};

engine::RawImage* RawPicture(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* raw =
        UiKit::Rect(name, parent, kCentre, position, size)->GetGameObject()->AddComponent<engine::RawImage>();
    // Fully transparent, so an image without a texture shows nothing. Whatever assigns the texture
    // must also set a visible colour.
    raw->SetColor(Color::Clear());
    return raw;
}

// A text the player can tap: a registered part of the ad.
engine::Text* AdText(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                     float fontSize, Color color, engine::TextAlignment alignment) {
    engine::Text* text = UiKit::Label(name, parent, position, size, "", fontSize, color);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(true);
    return text;
}

// The view is attached to the holder, outside the content, so it stays active while the content is
// hidden. The placeholder may be null, as it is for the card.
GmaNativeView* AddView(engine::GameObject* holder, engine::GameObject* content,
                       engine::GameObject* placeholder) {
    auto* view = holder->AddComponent<GmaNativeView>();
    view->_objContent = content;
    view->_objLoading = placeholder;
    content->SetActive(false);
    if (placeholder) placeholder->SetActive(true);
    return view;
}
}  // namespace

GmaNativeView* NativeAdViewBuilder::BuildBlock(engine::GameObject* slot, Vector2 size,
                                               engine::GameObject* placeholder) {
    Transform* content = UiKit::Rect("NativeAdContent", slot->GetTransform(), kCentre, {0, 0}, size);
    // The margin comes from the height. A slot of 1000 by 250, as in the lucky box, gives pad =
    // 20, inner = 210, left = -480 and right = 480.
    const float pad = size.y * 0.08f;
    const float inner = size.y - 2 * pad;
    const float left = -size.x * 0.5f + pad;
    const float right = size.x * 0.5f - pad;

    // In the 1000 by 250 slot this is 336 by 210, centred at x = -480 + 168 = -312.
    const Vector2 imageSize{inner * 1.6f, inner};
    engine::Image* image = UiKit::Picture("NativeBigImage", content, kCentre, {left + imageSize.x * 0.5f, 0},
                                          imageSize, "native_card", Color::White());
    const float icon = inner * 0.42f;
    // The text area begins one pad right of the picture, at x = -124 in the example; the icon
    // takes its upper left corner.
    const float textLeft = left + imageSize.x + pad;
    engine::RawImage* iconImage =
        RawPicture("NativeIcon", content, {textLeft + icon * 0.5f, inner * 0.5f - icon * 0.5f}, {icon, icon});
    // Grows with the slot up to 240, a cap that takes effect from a width of about 1091.
    const Vector2 ctaSize{std::min(size.x * 0.22f, 240.0f), inner * 0.42f};
    engine::Image* cta =
        UiKit::Picture("NativeCta", content, kCentre, {right - ctaSize.x * 0.5f, -inner * 0.18f}, ctaSize,
                       "btn", UiKit::Palette::Reward);
    // What is left between the icon and the button, 265.8 in the example. The slot must be wide
    // enough for this to stay positive: at a height of 250 that takes a width of about 660.
    const float textWidth = (right - ctaSize.x - pad) - (textLeft + icon + pad * 0.5f);
    const float textX = textLeft + icon + pad * 0.5f + textWidth * 0.5f;
    engine::Text* headline =
        AdText("NativeHeadline", content, {textX, inner * 0.5f - icon * 0.5f}, {textWidth, icon},
               inner * 0.2f, ScreenKit::Colors::Ink, engine::TextAlignment::Left);
    // Runs below both the icon and the headline, so its width is the sum of theirs.
    engine::Text* advertiser =
        AdText("NativeAdvertiser", content, {textLeft + (icon + textWidth) * 0.5f, -inner * 0.28f},
               {icon + textWidth, inner * 0.3f}, inner * 0.15f, ScreenKit::Colors::Locked,
               engine::TextAlignment::Left);
    engine::Text* ctaText = AdText("NativeCtaText", cta->GetTransform(), {0, 0}, ctaSize, inner * 0.18f,
                                   UiKit::Palette::Cream, engine::TextAlignment::Center);
    // Placed from the full size and not the padded area, so it sits flush in the top right corner.
    const float choice = size.y * 0.14f;
    engine::RawImage* adChoice =
        RawPicture("NativeAdChoices", content, {size.x * 0.5f - choice * 0.5f, size.y * 0.5f - choice * 0.5f},
                   {choice, choice});

    GmaNativeView* view = AddView(slot, content->GetGameObject(), placeholder);
    // Takes an Image despite the field's name; only the icon and the ad choices mark are
    // RawImages.
    view->_rawBigImage = image;
    view->_rawIcon = iconImage;
    view->_rawAdChoice = adChoice;
    view->_tmpHeadline = headline;
    view->_tmpAdvertiser = advertiser;
    view->_tmpCta = ctaText;
    return view;
}

// Widths, the picture and the icon row follow the card's width, while the button's height follows
// the card's height. The card must therefore be at least about 0.89 times as high as it is wide,
// or the row runs into the button.
GmaNativeView* NativeAdViewBuilder::BuildCard(engine::GameObject* card, Vector2 size) {
    Transform* content = UiKit::Rect("NativeAdContent", card->GetTransform(), kCentre, {0, 0}, size);
    const float pad = size.x * 0.05f;
    const float top = size.y * 0.5f - pad;
    // The height follows from the width at a ratio of 1.91: a card 800 wide has pad = 40 and a
    // picture of 720 by about 377.
    const Vector2 imageSize{size.x - 2 * pad, (size.x - 2 * pad) / 1.91f};
    engine::Image* image = UiKit::Picture("NativeBigImage", content, kCentre, {0, top - imageSize.y * 0.5f},
                                          imageSize, "native_card", Color::White());
    const float icon = size.x * 0.18f;
    // The centre of the icon row, one pad below the picture. For a card of 800 by 1000 it is 460 -
    // 377 - 40 - 72 = -29.
    const float rowY = top - imageSize.y - pad - icon * 0.5f;
    engine::RawImage* iconImage =
        RawPicture("NativeIcon", content, {-size.x * 0.5f + pad + icon * 0.5f, rowY}, {icon, icon});
    // Three pads are taken off: left of the icon, between icon and text, and right of the text. At
    // a width of 800 this leaves 800 - 120 - 144 = 536.
    const float textWidth = size.x - 3 * pad - icon;
    const float textX = -size.x * 0.5f + 2 * pad + icon + textWidth * 0.5f;
    // Headline and advertiser share the icon's height: the headline spans 0.05 below to 0.45 above
    // the row's centre, the advertiser 0.1 to 0.5 below it, in icon heights.
    engine::Text* headline =
        AdText("NativeHeadline", content, {textX, rowY + icon * 0.2f}, {textWidth, icon * 0.5f}, icon * 0.3f,
               ScreenKit::Colors::Ink, engine::TextAlignment::Left);
    engine::Text* advertiser =
        AdText("NativeAdvertiser", content, {textX, rowY - icon * 0.3f}, {textWidth, icon * 0.4f},
               icon * 0.22f, ScreenKit::Colors::Locked, engine::TextAlignment::Left);
    const Vector2 ctaSize{size.x - 2 * pad, size.y * 0.1f};
    engine::Image* cta =
        UiKit::Picture("NativeCta", content, kCentre, {0, -size.y * 0.5f + pad + ctaSize.y * 0.5f}, ctaSize,
                       "btn", UiKit::Palette::Reward);
    engine::Text* ctaText = AdText("NativeCtaText", cta->GetTransform(), {0, 0}, ctaSize, ctaSize.y * 0.42f,
                                   UiKit::Palette::Cream, engine::TextAlignment::Center);
    const float choice = size.x * 0.06f;
    engine::RawImage* adChoice =
        RawPicture("NativeAdChoices", content, {size.x * 0.5f - choice * 0.5f, size.y * 0.5f - choice * 0.5f},
                   {choice, choice});
    // Over the card's parts, so a tap anywhere on the card is a tap on the ad while it is enabled.
    engine::Image* box = UiKit::Picture("BoxClick", content, kCentre, {0, 0}, size, "", Color::Clear());
    // Starts disabled, so the card has no click area of its own until this image is enabled.
    box->SetEnabled(false);

    // Without a placeholder nothing stands in for the hidden content.
    GmaNativeView* view = AddView(card, content->GetGameObject(), nullptr);
    // Set only for the card; a view from BuildBlock keeps its defaults for this flag and for
    // _boxClick.
    view->_isNativeInterstitial = true;
    view->_rawBigImage = image;
    view->_rawIcon = iconImage;
    view->_rawAdChoice = adChoice;
    view->_tmpHeadline = headline;
    view->_tmpAdvertiser = advertiser;
    view->_tmpCta = ctaText;
    view->_boxClick = box;
    return view;
}

void NativeAdViewBuilder::AddNativeAds(engine::GameObject* slot, Vector2 size,
                                       engine::GameObject* placeholder) {
    // The view has to exist first, because the ad component added next to it on the same slot is
    // given a pointer to it.
    GmaNativeView* view = BuildBlock(slot, size, placeholder);
    slot->AddComponent<Zelk::Service::GmaNativeAds>()->_nativeView = view;
}
