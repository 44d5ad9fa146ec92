/*
 * Builds a coin counter in two separate branches: the purse with its icon and number under parent,
 * and a holder with hidden coins under flightParent. The CoinUI on the purse is what ties them
 * together, since it holds the number, the landing target and the coins.
 */
#include "game/content/CoinCounterBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/CoinUI.h"

using engine::Vector2;

CoinUI* CoinCounterBuilder::Build(const std::string& name, engine::Transform* parent, Vector2 anchor,
                                  Vector2 position, engine::Transform* flightParent) {
    engine::Image* purse =
        ScreenKit::Decor(name, parent, anchor, position, {360, 104}, "bar_purse", UiKit::Palette::NavySoft);
    auto* coins = purse->GetGameObject()->AddComponent<CoinUI>();
    engine::Image* icon = ScreenKit::Decor("CoinIcon", purse->GetTransform(), {0, 0.5f}, {50, 0}, {112, 112},
                                           "coin", engine::Color::White());
    engine::Text* count =
        UiKit::Label("Count", purse->GetTransform(), {40, 2}, {250, 100}, "0", 56, UiKit::Palette::Cream);
    count->SetAlignment(engine::TextAlignment::Center);
    coins->_tmpCoin = count;
    // The target and the flying coins have different parents, so their local positions cannot be
    // compared directly; a flight has to work in a common space.
    coins->_target = icon->GetTransform();

    // Not a child of the purse, so hiding or moving the purse does not by itself affect the coins
    // in flight.
    engine::RectTransform* flight =
        UiKit::Rect(name + "Flight", flightParent, {0.5f, 0.5f}, {0, 0}, {10, 10});
    coins->_coinParent = flight;
    // The coins are made once, hidden, and kept in a list for reuse; kFlyingCoins is therefore the
    // number on hand for one flight.
    for (int i = 0; i < kFlyingCoins; ++i) {
        engine::Image* coin = ScreenKit::Decor("FlyingCoin", flight, {0.5f, 0.5f}, {0, 0}, {84, 84}, "coin",
                                               engine::Color::White());
        coin->GetGameObject()->SetActive(false);
        coins->_transCoins.push_back(engine::Ref<engine::RectTransform>(coin->GetRectTransform()));
    }
    return coins;
}
