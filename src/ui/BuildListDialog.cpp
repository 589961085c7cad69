/*
 * Fills the build list each time it is shown: the rows are created once, then matched with the
 * shops by index, scrolled to a requested shop and announced through DialogShownEvent. A request
 * must be in showShop before the object is enabled, because OnEnable uses it up.
 */
#include "ui/BuildListDialog.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "ui/BuildListItem.h"
#include "ui/Dialog.h"
#include "ui/ScrollList.h"
#include "world/GameController.h"
#include "world/ShopController.h"

namespace harbour {

void BuildListDialog::OnEnable() {
    if (!isAlreadyInit) {
        shops = gameController->shops;
        for (size_t i = 0; i < shops.size(); ++i) {
            engine::GameObject* row = scene().Instantiate(buildListItem, buildList);
            row->GetComponent<BuildListItem>()->gameController = gameController;
        }
        isAlreadyInit = true;
    }
    const std::vector<BuildListItem*> rows =
        buildList->gameObject()->GetComponentsInChildren<BuildListItem>();
    for (size_t k = 0; k < rows.size() && k < shops.size(); ++k) rows[k]->SetData(shops[k]->shopType);
    ScrollToShop();
    gameController->DialogShownEvent.Invoke(Dialog::BuildListDialog, true);
}

void BuildListDialog::ScrollToShop() {
    // Reading the request also clears it, even when no scroll list is found, so it counts for one
    // showing only.
    const ShopType shown = std::exchange(showShop, ShopType::TouristWharf);
    auto* scroll = buildList->parent() != nullptr
                       ? buildList->parent()->gameObject()->GetComponent<ScrollList>()
                       : nullptr;
    if (scroll == nullptr || shown == ShopType::TouristWharf) return;
    for (size_t k = 0; k < shops.size(); ++k) {
        if (shops[k]->shopType != shown) continue;
        // With 2 columns, the shop at index 5 sits in row 5 / 2 = 2; the max keeps a column count
        // of 0 from dividing by zero.
        const size_t row = k / static_cast<size_t>(std::max(scroll->columns, 1));
        scroll->SetOffset(static_cast<float>(row) * scroll->rowPitch());
        return;
    }
}

void BuildListDialog::Close() {
    gameController->CloseDialog(Dialog::BuildListDialog);
}

}  // namespace harbour
