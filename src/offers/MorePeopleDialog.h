#pragma once

#include <cstdint>

#include "offers/OfferDialog.h"

namespace harbour {

namespace engine {
class Text;
}
struct AdverstItem;
class GameController;

// The more-shoppers offer: accepting it sends the train in with the extra shoppers drawn when
// the dialog opened.
class MorePeopleDialog : public OfferDialog {
public:
    engine::Text* rewardDescribe = nullptr;
    GameController* gameController = nullptr;
    // The MoreShopper record.
    const AdverstItem* adverstItem = nullptr;
    // The shoppers drawn at the last Open.
    int32_t count = 0;

    void SetGameController(GameController* controller, const AdverstItem* item);
    void Open();
    void GetReward();
};

}  // namespace harbour
