#include "ui/PortraitLayout.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "offers/BubbleQueue.h"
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

// A canvas narrower than the layout's own width (a larger interface scale) gets the HUD closer
// together: the diamonds and the quick-service chip under the coins, the portrait's task panel and
// x2 control lower to clear them, and the bottom line (message, next goal, the building in focus)
// between the gear and the build button while it keeps room there, else above them across the
// screen. Elements keep their designed placement on a canvas as wide as the layout.
constexpr float kLandscapeWidth = 1280.0f;
// Left of the gear and its gap, and right of the build button and its gap.
constexpr float kBesideGear = 120.0f;
constexpr float kBesideBuild = 236.0f;
constexpr float kNarrowestLine = 372.0f;
// Under the coins (16 to 122 from the top).
constexpr float kSecondRow = 130.0f;
constexpr float kBelowSecondRow = 228.0f;
// The quick-service chip right of the diamonds, a little lower to clear the landscape's task panel.
constexpr float kQuickLeft = 252.0f;
constexpr float kQuickRow = 150.0f;
// The save notice under the x2 control (landscape, and portrait where the task panel went lower).
constexpr float kNoticeRow = 238.0f;
constexpr float kNoticeRowPortrait = 452.0f;
// How far the buttons rise over the portrait message's line (4 + 64 + 8 from the bottom), and the
// top of the build button (92 high, 24 from the bottom) then.
constexpr float kRaisedButtons = 52.0f;
constexpr float kRaisedButtonsTop = kRaisedButtons + 24.0f + 92.0f;

bool Narrowed(const CanvasFit& fit, Vector2 canvas) {
    return canvas.x < (fit.portrait() ? kScreenWidth : kLandscapeWidth) - 0.5f;
}

// The room of the bottom line between the gear and the build button, and the offset that centres
// a line there.
float RoomBesideButtons(Vector2 canvas) {
    return canvas.x - kBesideGear - kBesideBuild;
}
constexpr float kBesideButtonsOffset = (kBesideGear - kBesideBuild) * 0.5f;

// A line of the bottom: at `beside` from the bottom between the buttons while there is room,
// else at `above` across the screen (the buttons then stand on the message's line).
void BottomLine(CanvasFit& fit, RectTransform* rect, float beside, float above) {
    fit.Reflow(rect, [&fit, beside, above](const Placement& designed, Vector2 canvas) {
        if (!Narrowed(fit, canvas)) return designed;
        const float room = RoomBesideButtons(canvas);
        if (room >= kNarrowestLine)
            return designed.Sized({std::min(designed.sizeDelta.x, room), designed.sizeDelta.y},
                                  {kBesideButtonsOffset, fit.portrait() ? designed.position.y : beside});
        return designed.Sized({canvas.x - 2.0f * kSideMargin, designed.sizeDelta.y}, {0.0f, above});
    });
}

// The gear and the build button over the message's line where it no longer fits between them.
void OverTheLine(CanvasFit& fit, RectTransform* button, float raise) {
    fit.Reflow(button, [&fit, raise](const Placement& designed, Vector2 canvas) {
        return Narrowed(fit, canvas) && RoomBesideButtons(canvas) < kNarrowestLine
                   ? designed.Moved({0.0f, raise})
                   : designed;
    });
}

// Moved to `at` (from the designed place's anchor) on a narrowed canvas.
void NarrowedAt(CanvasFit& fit, RectTransform* rect, std::function<Vector2(Vector2 canvas)> at) {
    fit.Reflow(rect, [&fit, at = std::move(at)](const Placement& designed, Vector2 canvas) {
        return Narrowed(fit, canvas) ? designed.Sized(designed.sizeDelta, at(canvas)) : designed;
    });
}

void CompactHud(CanvasFit& fit, const Interface& ui) {
    const Transform* hud = ui.hud->transform();
    NarrowedAt(fit, Part(hud, {"DiamondPanel"}), [](Vector2) { return Vector2(kSideMargin, -kSecondRow); });
    RectTransform* quick = RectOf(ui.hud->quickServeObj);
    const float quickWidth = quick->sizeDelta.x;
    NarrowedAt(fit, quick, [quickWidth](Vector2 canvas) {
        return Vector2(std::min(kQuickLeft, canvas.x - CanvasFit::kMargin - quickWidth), -kQuickRow);
    });
    fit.Reflow(Part(ui.hud->taskPanel, {}), [&fit](const Placement& designed, Vector2 canvas) {
        return Narrowed(fit, canvas) && fit.portrait()
                   ? designed.Sized(designed.sizeDelta, {designed.position.x, -kBelowSecondRow})
                   : designed;
    });
    RectTransform* notice = Part(hud, {"SaveNotice"});
    fit.Reflow(notice, [&fit](const Placement& designed, Vector2 canvas) {
        if (!Narrowed(fit, canvas)) return designed;
        return designed.Sized(
            {std::min(designed.sizeDelta.x, canvas.x - 2.0f * kSideMargin), designed.sizeDelta.y},
            {0.0f, -(fit.portrait() ? kNoticeRowPortrait : kNoticeRow)});
    });
    // Where the buttons leave too little room between them: the message along the bottom, the
    // buttons over it, then the next goal and the building in focus.
    RectTransform* message = RectOf(ui.textDialog->gameObject());
    BottomLine(fit, message, 4.0f, 4.0f);
    const Transform* icons = ui.hud->UIIcons->transform();
    for (const char* button : {"settingsBtn", "buildBtn"})
        OverTheLine(fit, Part(icons, {button}), kRaisedButtons);
    BottomLine(fit, RectOf(ui.nextGoal->gameObject()), 52.0f, kRaisedButtonsTop + 12.0f);
    BottomLine(fit, RectOf(ui.keyboard->buildingChip), 124.0f, kRaisedButtonsTop + 84.0f);
}

// The offer bubbles' column stands left of the town's middle. A narrowed canvas leaves no room
// for it there: on a landscape one the bubbles stand in a row above the gear, on a portrait one in
// a closer column between the next goal and the task panel, left of the x2 control. The column's
// bottom slot is the newest bubble's place (their left edge, their middle); with two bubbles the
// older stands two spacing units from it, the newer swaying into the unit between.
constexpr float kBubbleGap = 8.0f;
constexpr float kLandscapeButtonsTop = 24.0f + 92.0f;
constexpr float kRaisedGoalTop = kRaisedButtonsTop + 12.0f + 60.0f;

void BubbleColumn(CanvasFit& fit, BubbleQueue& queue) {
    RectTransform* slot = RectOf(queue.appearPos->gameObject());
    RectTransform* enter = RectOf(queue.initPos->gameObject());
    const Vector2 bubble = RectOf(queue.QuickServiceBubble->gameObject())->sizeDelta;
    const Vector2 designed = slot->anchoredPosition();
    const float designedSpacing = queue.internaldis;
    fit.OnSize([&fit, &queue, slot, enter, bubble, designed, designedSpacing](Vector2 canvas) {
        Vector2 at = designed;
        float spacing = designedSpacing;
        float turn = 0.0f;
        if (Narrowed(fit, canvas)) {
            // Clear of the screen's edge at the far end of the sway.
            at.x = kSideMargin + queue.amplitude;
            const float bottom =
                fit.portrait() ? kRaisedGoalTop + 2.0f * kBubbleGap : kLandscapeButtonsTop + 4.0f;
            at.y = bottom + bubble.y * 0.5f - canvas.y * 0.5f;
            if (fit.portrait()) {
                spacing = (bubble.y + kBubbleGap) * 0.5f;
            } else {
                spacing = (bubble.x + queue.amplitude + kBubbleGap) * 0.5f;
                turn = -90.0f;  // the column grows to the right
            }
        }
        slot->SetAnchoredPosition(at);
        slot->SetLocalEulerAngles({0.0f, 0.0f, turn});
        enter->SetAnchoredPosition({enter->anchoredPosition().x, at.y});
        queue.internaldis = spacing;
        queue.LayOut();
    });
}

void BuildList(CanvasFit& fit, const BuildListDialog& dialog) {
    // Clear of the message at the bottom.
    RectTransform* panel = PanelOf(dialog.gameObject());
    fit.SetPortrait(panel, Placement::Of(*panel).Sized({kWidest, -140.0f}, {0.0f, 40.0f}));
    // On a landscape canvas narrower than the list (a larger interface scale leaves fewer units),
    // one column of rows as wide as the canvas allows; a portrait list, one column already, keeps
    // its rows' width and is bounded instead.
    auto* scroll = dialog.buildList->parent()->gameObject()->GetComponent<ScrollList>();
    const int columns = scroll->columns;
    const Vector2 cell = scroll->cellSize;
    const float landscapeWidth = panel->sizeDelta.x;
    fit.OnSize([&fit, panel, scroll, columns, cell, landscapeWidth](Vector2 canvas) {
        const float width =
            fit.portrait() ? kWidest : std::min(landscapeWidth, canvas.x - 2.0f * kSideMargin);
        panel->Relayout(panel->anchorMin, panel->anchorMax, panel->pivot, {width, panel->sizeDelta.y},
                        panel->anchoredPosition());
        if (!fit.portrait() && width >= landscapeWidth)
            scroll->SetGrid(columns, cell);
        else
            scroll->SetGrid(1, {scroll->viewport->rect().width, cell.y});
    });
    fit.Bound(panel, false);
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
    CompactHud(fit, ui);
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
    RectTransform* doubleIncome = Part(ui.hud->UIIcons->transform(), {"doubleOnlineBtn"});
    Move(fit, doubleIncome, {0.0f, -170.0f});
    // Under the task panel, which a narrowed portrait canvas moves down.
    fit.Reflow(doubleIncome, [&fit](const Placement& designed, Vector2 canvas) {
        return Narrowed(fit, canvas) && fit.portrait() ? designed.Moved({0.0f, -(kBelowSecondRow - 186.0f)})
                                                       : designed;
    });
    BubbleColumn(fit, *offers.bubbleQueue);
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
