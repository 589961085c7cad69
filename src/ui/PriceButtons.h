#pragma once

#include <string>

namespace harbour {

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BigDecimal;
class GameController;

// The looks of one priced improvement: an active button, its inactive twin and a maximum
// marker.
class PriceButtons {
public:
    // The text of the button's first child (null when it has none).
    static engine::Text* FirstChildText(const engine::GameObject& button);
    // The first text on the button or below it, shown or not.
    static engine::Text* FirstText(const engine::GameObject& button);
    // With the marker shown both buttons hide; otherwise the active one shows when the coins
    // cover the price and the inactive one when they do not.
    static void Check(const GameController& gameController, const engine::GameObject& maxMarker,
                      engine::GameObject& active, engine::GameObject& inactive, const BigDecimal& price);
};

}  // namespace harbour
