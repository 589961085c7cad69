/*
 * Fills one row of the build list for a shop and passes the build click on to the game controller.
 * SetData first hides all three state objects and restores the normal colours, then picks the look
 * from the shop's status, requirement and coins, so no trace of an earlier filling remains.
 */
#include "ui/BuildListItem.h"

#include <string>

#include "config/Shop.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "numbers/NumberUnit.h"
#include "ui/SpriteLoader.h"
#include "world/GameController.h"

namespace harbour {

void BuildListItem::SetData(ShopType type) {
    shopType = type;
    // Hands this row's button to the game controller even if the button is hidden further down.
    if (shopType == ShopType::MiscShop)
        gameController->newBuildBtn = dynamic_cast<engine::RectTransform*>(build->transform());
    const Shop& config = *gameController->gameConfig->GetShopConfig(shopType);
    const ShopStatus status = gameController->GetShopStatus(shopType);
    shopName->text = engine::TrConfig(config.id);
    isBuilded->SetActive(false);
    build->gameObject()->SetActive(false);
    noBuild->SetActive(false);
    buildDescribe->text = engine::TrConfig(config.canBuildDescribe());
    buildDescribe->color = kNormalColor;
    shopName->color = kNormalColor;
    shopImg->sprite = SpriteLoader::Load("UI/Architecture/" + config.id);
    shopImg->color = engine::Color(1.0f);
    if (status.isOpen) {
        isBuilded->SetActive(true);
        return;
    }
    const std::string cost = NumberUnit::NumUnitString(config.buildCost(), 2);
    for (engine::Text* text : buildCosts) text->text = cost;
    bool coinEnough = false;
    // The result tells whether the requirement is met, and coinEnough is filled by the call. True
    // with coinEnough false leads to the last branch: the inactive look in normal colours.
    if (!gameController->ShopIsCanBuild(config, coinEnough)) {
        buildDescribe->text = engine::TrConfig(config.noBuildDescribe());
        buildDescribe->color = kMissingColor;
        shopName->color = kLockedNameColor;
        shopImg->color = kLockedPictureColor;
        noBuild->SetActive(true);
    } else if (coinEnough) {
        build->gameObject()->SetActive(true);
    } else {
        noBuild->SetActive(true);
    }
}

void BuildListItem::OnClickBuild() {
    gameController->BuildShop(shopType);
}

}  // namespace harbour
