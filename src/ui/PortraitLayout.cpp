#include "ui/PortraitLayout.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/OutlineDialog.h"
#include "ui/BuildListDialog.h"
#include "ui/CanvasFit.h"
#include "ui/InterfaceBuilder.h"
#include "ui/KeyboardFocus.h"
#include "ui/NextGoalBar.h"
#include "ui/ParkingInfoDialog.h"
#include "ui/ScrollList.h"
#include "ui/ShopInfoDialog.h"
#include "ui/TaskDialog.h"
#include "ui/TextDialog.h"
#include "ui/UIController.h"

namespace harbour {

namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using Placement = CanvasFit::Placement;

// The portrait canvas is 720 units wide; panels keep this margin on either side.
constexpr float kScreenWidth = 720.0f;
constexpr float kSideMargin = 16.0f;
constexpr float kWidest = kScreenWidth - 2.0f * kSideMargin;
// Inside a dialog's panel: the header's height and room above it, the margin of its cards.
constexpr float kBelowHeader = 104.0f;
constexpr float kCardMargin = 24.0f;

// The element at `path` below `from`, each name a direct child of the one before.
RectTransform* Part(const Transform* from, const std::vector<std::string_view>& path) {
    std::string walked;
    for (std::string_view name : path) {
        walked += "/" + std::string(name);
        const Transform* next = from->Find(name);
        if (next == nullptr) throw std::logic_error("portrait layout: no element " + walked);
        from = next;
    }
    auto* rect = dynamic_cast<RectTransform*>(const_cast<Transform*>(from));
    if (rect == nullptr)
        throw std::logic_error("portrait layout: " + walked + " is not an interface element");
    return rect;
}

RectTransform* RectOf(const engine::GameObject* object) {
    return Part(object->transform(), {});
}

RectTransform* PanelOf(const engine::GameObject* dialog) {
    return Part(dialog->transform(), {"Panel"});
}

void Resize(CanvasFit& fit, RectTransform* rect, Vector2 size) {
    fit.SetPortrait(rect, Placement::Of(*rect).Sized(size, rect->anchoredPosition()));
}

void Widen(CanvasFit& fit, RectTransform* rect, float by) {
    Resize(fit, rect, rect->sizeDelta + Vector2(by, 0.0f));
}

void Move(CanvasFit& fit, RectTransform* rect, Vector2 by) {
    fit.SetPortrait(rect, Placement::Of(*rect).Moved(by));
}

// An element placed from its parent's top-left corner, placed there anew.
void TopLeftAt(CanvasFit& fit, RectTransform* rect, float x, float y) {
    fit.SetPortrait(rect, Placement::Of(*rect).Sized(rect->sizeDelta, {x, -y}));
}

// A dialog of a card about the building on the left and its improvements stacked on the right:
// in portrait the about card spans the panel above the improvements, its contents centred.
void StackCards(CanvasFit& fit, RectTransform* panel, RectTransform* about,
                std::initializer_list<const char*> improvements, float gap) {
    const float width = Part(panel, {*improvements.begin()})->sizeDelta.x;
    const float shift = (width - about->sizeDelta.x) * 0.5f;
    Resize(fit, about, {width, about->sizeDelta.y});
    for (Transform* child : about->children())
        if (auto* part = dynamic_cast<RectTransform*>(child)) Move(fit, part, {shift, 0.0f});
    float y = kBelowHeader + about->sizeDelta.y;
    for (const char* name : improvements) {
        RectTransform* card = Part(panel, {name});
        y += gap;
        TopLeftAt(fit, card, kCardMargin, y);
        y += card->sizeDelta.y;
    }
    Resize(fit, panel, {width + 2.0f * kCardMargin, y + kCardMargin});
}

void Hud(CanvasFit& fit, const Interface& ui) {
    // The quick-service chip under the diamonds, the task panel under both, on the right.
    Move(fit, RectOf(ui.hud->quickServeObj), {-236.0f, -80.0f});
    Move(fit, Part(ui.hud->taskPanel, {}), {0.0f, -170.0f});
    RectTransform* notice = Part(ui.hud->transform(), {"SaveNotice"});
    fit.SetPortrait(notice, Placement::Of(*notice).Sized({kWidest, 96.0f}, {0.0f, -416.0f}));
    // The message between the gear and the build button.
    RectTransform* message = RectOf(ui.textDialog->gameObject());
    fit.SetPortrait(message, Placement::Of(*message).Sized({372.0f, 64.0f}, {-58.0f, 4.0f}));
    // The next goal over the message.
    RectTransform* goal = RectOf(ui.nextGoal->gameObject());
    fit.SetPortrait(goal, Placement::Of(*goal).Sized({372.0f, 60.0f}, {-58.0f, 76.0f}));
    RectTransform* focusChip = RectOf(ui.keyboard->buildingChip);
    fit.SetPortrait(focusChip, Placement::Of(*focusChip).Sized({360.0f, 48.0f}, {-58.0f, 148.0f}));
}

void BuildList(CanvasFit& fit, const BuildListDialog& dialog) {
    // Clear of the message at the bottom.
    RectTransform* panel = PanelOf(dialog.gameObject());
    fit.SetPortrait(panel, Placement::Of(*panel).Sized({kWidest, -140.0f}, {0.0f, 40.0f}));
    // One column of rows as wide as the list.
    auto* scroll = dialog.buildList->parent()->gameObject()->GetComponent<ScrollList>();
    const int columns = scroll->columns;
    const Vector2 cell = scroll->cellSize;
    fit.OnShape([scroll, columns, cell](bool portrait) {
        if (portrait)
            scroll->SetGrid(1, {scroll->viewport->rect().width, cell.y});
        else
            scroll->SetGrid(columns, cell);
    });
}

void Task(CanvasFit& fit, const TaskDialog& dialog) {
    RectTransform* panel = PanelOf(dialog.gameObject());
    const float narrower = kWidest - panel->sizeDelta.x;
    Resize(fit, panel, {kWidest, panel->sizeDelta.y});
    for (const engine::Text* text : {dialog.taskTitleText, dialog.taskDescribeText})
        Widen(fit, RectOf(text->gameObject()), narrower);
    // The bar gives up what the wider count needs.
    constexpr float kBarShorter = 120.0f;
    Widen(fit, RectOf(dialog.taskProgressSlide->gameObject()), -kBarShorter);
    RectTransform* count = RectOf(dialog.taskProgressText->gameObject());
    fit.SetPortrait(count,
                    Placement::Of(*count).Sized(count->sizeDelta + Vector2(kBarShorter + narrower, 0.0f),
                                                count->anchoredPosition() - Vector2(kBarShorter, 0.0f)));
    Widen(fit, Part(panel, {"Reward"}), narrower);
    for (const engine::GameObject* button : {dialog.rewardBtn, dialog.notRewardBtn})
        Move(fit, RectOf(button), {narrower, 0.0f});
}

// An offer dialog narrowed to the screen: the parts that span it lose the width, those at its
// right edge move with it and those in its middle half as far.
struct Narrowing {
    std::vector<std::vector<std::string_view>> spanning;
    std::vector<std::vector<std::string_view>> right;
    std::vector<std::vector<std::string_view>> middle;
};

void Narrow(CanvasFit& fit, const engine::GameObject* dialog, const Narrowing& parts) {
    RectTransform* panel = PanelOf(dialog);
    const float narrower = kWidest - panel->sizeDelta.x;
    Resize(fit, panel, {kWidest, panel->sizeDelta.y});
    for (const auto& path : parts.spanning) Widen(fit, Part(panel, path), narrower);
    for (const auto& path : parts.right) Move(fit, Part(panel, path), {narrower, 0.0f});
    for (const auto& path : parts.middle) Move(fit, Part(panel, path), {narrower * 0.5f, 0.0f});
}

}  // namespace

void LayOutForPortrait(CanvasFit& fit, const Interface& ui) {
    Hud(fit, ui);
    RectTransform* shop = PanelOf(ui.shopInfoDialog->gameObject());
    StackCards(fit, shop, Part(shop, {"About"}), {"Upgrade", "Hire", "Salary"}, 12.0f);
    RectTransform* wharf = PanelOf(ui.parkingInfoDialog->gameObject());
    StackCards(fit, wharf, Part(wharf, {"About"}), {"Expansion", "Advertising"}, 20.0f);
    BuildList(fit, *ui.buildListDialog);
    Task(fit, *ui.taskDialog);
    // The dialogs with the coin balance on their title bar: a smaller title leaves it room.
    for (engine::Behaviour* dialog : std::initializer_list<engine::Behaviour*>{
             ui.shopInfoDialog, ui.parkingInfoDialog, ui.buildListDialog}) {
        auto* title = Part(PanelOf(dialog->gameObject()), {"Header"})
                          ->GetChild(0)
                          ->gameObject()
                          ->GetComponent<engine::Text>();
        const int size = title->fontSize;
        fit.OnShape([title, size](bool portrait) { title->fontSize = portrait ? size * 3 / 4 : size; });
    }
}

void LayOutOffersForPortrait(CanvasFit& fit, const Interface& ui, const OfferInterface& offers) {
    Move(fit, Part(ui.hud->UIIcons->transform(), {"doubleOnlineBtn"}), {0.0f, -170.0f});
    Narrow(fit, offers.outlineDialog->gameObject(),
           {{{"Earnings"},
             {"Earnings", "outlineProfitText"},
             {"outlineTimeSlide"},
             {"awayTimeText"},
             {"CloseCaption"}},
            {{"maxHourText"}},
            {{"acceptBtn"},
             {"videoProfitMutiflyText"},
             {"diamondBtn"},
             {"diamondProfitMutiflyText"},
             {"diamondShortText"}}});
    Narrow(fit, offers.doubleOnlineDialog->gameObject(),
           {{{"DoubleCaption"},
             {"Period"},
             {"Period", "releavedoubleTimeText"},
             {"Stage"},
             {"Stage", "videoProgress"},
             {"Stage", "FinisishHideObj"},
             {"Stage", "FinisishShowObj"}},
            {{"Stage", "lightObj"}, {"Stage", "DiamondIcon"}, {"Stage", "diamondText"}},
            {{"acceptBtn"}}});
}

}  // namespace harbour
