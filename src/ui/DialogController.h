#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "ui/Dialog.h"

namespace harbour {

namespace engine {
class GameObject;
}
class DiamondDialog;
class GameController;
class ShopInfoDialog;
class TextDialog;

// The dialog router: shows and hides the scene's dialogs by id on the game controller's dialog
// events. A dialog that is not wired (null) is skipped. Escape closes the dialog opened last
// that is still shown, through that dialog's own close action, with the close sound.
class DialogController : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    ShopInfoDialog* shopInfoDialog = nullptr;
    engine::GameObject* buildListDialog = nullptr;
    engine::GameObject* parkingInfoDialog = nullptr;
    engine::GameObject* moreShopperDialog = nullptr;
    engine::GameObject* quickServiceDialog = nullptr;
    engine::GameObject* doubleOnlineDialog = nullptr;
    engine::GameObject* outlineDialog = nullptr;
    engine::GameObject* vipHotBallDialog = nullptr;
    engine::GameObject* taskDialog = nullptr;
    DiamondDialog* diamondDialog = nullptr;
    TextDialog* textDialog = nullptr;
    // Escape closes the top dialog; the tutorial turns it off while it shows a step.
    bool escapeCloses = true;

    // Every value of Dialog, in increasing order.
    static constexpr Dialog kAllDialogs[] = {
        Dialog::ShopInfoDialog,    Dialog::BuildListDialog,    Dialog::ParkingInfoDialog,
        Dialog::MoreShopperDialog, Dialog::QuickServiceDialog, Dialog::DoubleOnlineDialog,
        Dialog::OutlineDialog,     Dialog::VIPHotBallDialog,   Dialog::DiamondDialog,
        Dialog::TaskDialog,        Dialog::TextDialog,
    };

    void OpenDialog(Dialog dialog, int32_t arg1);
    // Every dialog but the message popup, which hides itself. A shown offer dialog closes
    // itself (its Cancel: the offline income pays its plain amount).
    void CloseDialog(Dialog dialog);
    void ColoseAll();
    // The scene object of a dialog, or null for a value outside the table or a dialog not wired.
    engine::GameObject* DialogObject(Dialog dialog) const;
    // The dialog opened last that is still shown (the message popup aside), if any.
    bool TopDialog(Dialog& dialog) const;

    void Awake() override;
    void Update() override;

private:
    void Show(Dialog dialog);
    // The dialog's own close action: what its close control does.
    void CloseByPlayer(Dialog dialog);

    // Dialogs in the order they were last shown, oldest first.
    std::vector<Dialog> opened_;
};

}  // namespace harbour
