#pragma once

#include "offers/OfferDialog.h"

namespace harbour {

namespace engine {
class Text;
}
struct AdverstItem;
class GameController;

// The quick-service offer: accepting it makes every shop serve at top speed for 120 s.
class QuickServiceDialog : public OfferDialog {
public:
    engine::Text* rewardDescribe = nullptr;
    GameController* gameController = nullptr;
    // The QuickService record; its ContinueTime feeds only the text.
    const AdverstItem* adverstItem = nullptr;

    void SetGameController(GameController* controller, const AdverstItem* item);
    void Open();
    void GetReward();
};

}  // namespace harbour
