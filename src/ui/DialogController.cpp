/*
 * Routes the game controller's dialog events to the dialog objects and closes the top dialog on
 * Escape. OpenDialog and the message handler pass a dialog its argument and call Show, which
 * activates the object and puts it last in opened_. Closing leaves opened_ as it is, so the list
 * tells the order of opening and not what is visible; TopDialog therefore checks each entry's
 * object. The text dialog takes no part in closing or in the search for the top dialog.
 */
#include "ui/DialogController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "offers/OfferDialog.h"
#include "ui/BuildListDialog.h"
#include "ui/DiamondDialog.h"
#include "ui/ShopInfoDialog.h"
#include "ui/TextDialog.h"
#include "world/GameController.h"

namespace harbour {

namespace {

// A field that is not wired gives null, so callers can treat it like a dialog without an object.
engine::GameObject* ObjectOf(const engine::Behaviour* behaviour) {
    return behaviour != nullptr ? behaviour->gameObject() : nullptr;
}

bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// The dialogs wired as plain scene objects.
constexpr std::pair<Dialog, engine::GameObject * DialogController::*> kObjectDialogs[] = {
    {Dialog::BuildListDialog, &DialogController::buildListDialog},
    {Dialog::ParkingInfoDialog, &DialogController::parkingInfoDialog},
    {Dialog::MoreShopperDialog, &DialogController::moreShopperDialog},
    {Dialog::QuickServiceDialog, &DialogController::quickServiceDialog},
    {Dialog::DoubleOnlineDialog, &DialogController::doubleOnlineDialog},
    {Dialog::OutlineDialog, &DialogController::outlineDialog},
    {Dialog::VIPHotBallDialog, &DialogController::vipHotBallDialog},
    {Dialog::TaskDialog, &DialogController::taskDialog},
};

}  // namespace

void DialogController::Awake() {
    Listen(gameController->OpenDialogEvent,
           [this](Dialog dialog, int32_t arg1) { OpenDialog(dialog, arg1); });
    Listen(gameController->CloseDialogEvent, [this](Dialog dialog) { CloseDialog(dialog); });
    Listen(gameController->CloseAllDialogEvent, [this] { ColoseAll(); });
    Listen(gameController->MessageEvent, [this](std::string_view text) {
        if (textDialog == nullptr) return;
        textDialog->Open(std::string(text));
        Show(Dialog::TextDialog);
    });
}

engine::GameObject* DialogController::DialogObject(Dialog dialog) const {
    switch (dialog) {
        case Dialog::ShopInfoDialog:
            return ObjectOf(shopInfoDialog);
        case Dialog::DiamondDialog:
            return ObjectOf(diamondDialog);
        case Dialog::TextDialog:
            return ObjectOf(textDialog);
        default:
            break;
    }
    // Dialogs held as components were answered by the switch; the others are read through member
    // pointers, and an id found in neither place gives null.
    for (const auto& [id, field] : kObjectDialogs)
        if (id == dialog) return this->*field;
    return nullptr;
}

void DialogController::Show(Dialog dialog) {
    engine::GameObject* object = DialogObject(dialog);
    if (object == nullptr) return;
    // Dropping the earlier entry keeps a dialog in the list once: after opening A, B and A again,
    // the order is B, A.
    std::erase(opened_, dialog);
    opened_.push_back(dialog);
    object->SetActive(true);
}

void DialogController::OpenDialog(Dialog dialog, int32_t arg1) {
    switch (dialog) {
        case Dialog::ShopInfoDialog:
            if (shopInfoDialog == nullptr) return;
            gameController->ClickUI();
            // Set before Show, so that the dialog already has its shop when its object is
            // activated.
            shopInfoDialog->SetShopType(static_cast<ShopType>(arg1));
            Show(dialog);
            return;
        case Dialog::ParkingInfoDialog:
            if (parkingInfoDialog == nullptr) return;
            gameController->ClickUI();
            Show(dialog);
            return;
        case Dialog::DiamondDialog:
            if (diamondDialog == nullptr) return;
            // Unlike the text dialog, this one is activated first and given its argument
            // afterwards, so code that runs on its activation cannot count on arg1.
            Show(dialog);
            diamondDialog->Open(arg1);
            return;
        case Dialog::TextDialog:
            if (textDialog == nullptr) return;
            textDialog->Open(arg1);
            Show(dialog);
            return;
        case Dialog::BuildListDialog:
            if (buildListDialog == nullptr) return;
            // The list reads showShop in OnEnable, so it has to be set before Show. The HUD
            // button's argument 0 is TouristWharf, which leaves the scroll position alone.
            if (auto* list = buildListDialog->GetComponent<BuildListDialog>())
                list->showShop = static_cast<ShopType>(arg1);
            Show(dialog);
            return;
        default:
            // The task dialog and the offers' dialogs fill themselves.
            Show(dialog);
            return;
    }
}

void DialogController::CloseDialog(Dialog dialog) {
    // Applies to ColoseAll as well, so a message stays up when the other dialogs are closed.
    if (dialog == Dialog::TextDialog) return;
    engine::GameObject* object = DialogObject(dialog);
    if (object == nullptr) return;
    // A shown offer goes through its own Cancel and is not deactivated here. The check for being
    // shown keeps ColoseAll from cancelling offers that are not open.
    if (auto* own = object->GetComponent<OfferDialog>(); own != nullptr && Shown(object)) {
        own->Cancel();
        return;
    }
    object->SetActive(false);
}

void DialogController::ColoseAll() {
    for (Dialog dialog : kAllDialogs) CloseDialog(dialog);
}

bool DialogController::TopDialog(Dialog& dialog) const {
    // Searches from the newest entry back: with A, B and C opened and C hidden since, the result
    // is B.
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
        if (*it != Dialog::TextDialog && Shown(DialogObject(*it))) {
            dialog = *it;
            return true;
        }
    }
    // Dialogs that their owners show without the router (the offers) count as the oldest.
    for (auto it = std::rbegin(kAllDialogs); it != std::rend(kAllDialogs); ++it) {
        if (*it != Dialog::TextDialog && Shown(DialogObject(*it))) {
            dialog = *it;
            return true;
        }
    }
    return false;
}

// Expects a dialog that TopDialog has just found shown, which is why the pointers are used without
// a null check. Two dialogs close through their own Close, the others through the game controller,
// and CloseUI follows in each case.
void DialogController::CloseByPlayer(Dialog dialog) {
    switch (dialog) {
        case Dialog::ShopInfoDialog:
            shopInfoDialog->Close();
            break;
        case Dialog::DiamondDialog:
            diamondDialog->Close();
            break;
        default:
            gameController->CloseDialog(dialog);
            break;
    }
    gameController->CloseUI();
}

void DialogController::Update() {
    // One press of Escape closes one dialog, so stacked dialogs go one at a time, newest first.
    if (!escapeCloses || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    Dialog top{};
    if (TopDialog(top)) CloseByPlayer(top);
}

}  // namespace harbour
