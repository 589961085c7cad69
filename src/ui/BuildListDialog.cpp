#include "ui/BuildListDialog.h"

#include "engine/GameObject.h"
#include "ui/BuildListItem.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TeachSignal.h"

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
    gameController->newPlayerTeachUpdate.Invoke(TeachSignal::OpenBuildDialog);
}

void BuildListDialog::Close() {
    gameController->CloseDialog(Dialog::BuildListDialog);
}

}  // namespace harbour
