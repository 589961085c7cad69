/*
 * Builds the interface tree in code and wires it to the game. BuildInterface makes the canvas, the
 * HUD, the town's dialogs, the popups and the router; BuildOffers then adds the offer dialogs,
 * buttons and bubbles to the Interface it returned, and BuildEdgeMarker hangs a mark on the same
 * HUD, so both must run after it. Small helpers place, paint and caption widgets, and the dialog
 * builders store them in the dialogs' fields and tie clicks to their methods. Click handlers hold
 * plain pointers and references to dialogs, reward manager and game controller, which must outlive
 * the buttons.
 */
#include "ui/InterfaceBuilder.h"

#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/Settings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Translation.h"
#include "offers/Bubble.h"
#include "offers/BubbleQueue.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/DoubleOnlineOffer.h"
#include "offers/HotBallController.h"
#include "offers/HotBallOffer.h"
#include "offers/IntervalOffer.h"
#include "offers/MorePeopleDialog.h"
#include "offers/OfflineIncomeOffer.h"
#include "offers/OutlineDialog.h"
#include "offers/QuickServeController.h"
#include "offers/QuickServiceDialog.h"
#include "offers/RewardManager.h"
#include "offers/RewardType.h"
#include "offers/VipShopperDialog.h"
#include "ui/BalanceLine.h"
#include "ui/BtnController.h"
#include "ui/BuildListDialog.h"
#include "ui/BuildListItem.h"
#include "ui/BuyAmountToggle.h"
#include "ui/CanvasFit.h"
#include "ui/CoinFlight.h"
#include "ui/ContinueClickBtn.h"
#include "ui/DialogController.h"
#include "ui/DialogInputGuard.h"
#include "ui/DiamondDialog.h"
#include "ui/EdgeMarker.h"
#include "ui/KeyboardFocus.h"
#include "ui/NextGoalBar.h"
#include "ui/Palette.h"
#include "ui/ParkingInfoDialog.h"
#include "ui/PortraitLayout.h"
#include "ui/Relabel.h"
#include "ui/SaveNotice.h"
#include "ui/ScalePop.h"
#include "ui/ScrollList.h"
#include "ui/SettingsDialog.h"
#include "ui/ShopInfoDialog.h"
#include "ui/SpriteLoader.h"
#include "ui/StatisticsKeeper.h"
#include "ui/StatisticsView.h"
#include "ui/TaskDialog.h"
#include "ui/TextDialog.h"
#include "ui/UIController.h"
#include "ui/Widgets.h"
#include "world/GameController.h"

namespace harbour {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// The drawn coin and diamond icons.
constexpr const char* kCoinIcon = "UI/Icon/Coin";
constexpr const char* kDiamondIcon = "UI/Icon/Diamond";
// A pressed button's scale, how long it stays down and how long it takes to spring back.
constexpr float kPressedScale = 0.93f;
constexpr float kPressedSeconds = 0.08f;
constexpr float kSpringSeconds = 0.16f;
// Coins in the air at most.
constexpr int kFlyingCoins = 8;

using namespace Palette;

// An element placed from its parent's top-left corner: x to the right, y down.
RectTransform* TopLeft(Scene& scene, std::string name, Transform* parent, float x, float y, float width,
                       float height) {
    // Both anchors and the pivot sit at the parent's top-left corner, so the size is fixed and
    // does not follow the parent. The engine's y axis points up, hence the minus. The shop
    // dialog's left card, at (24, 104) and 512 high, gets the position (24, -104) and ends 616
    // units below the panel's top.
    return Place(scene, std::move(name), parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {width, height},
                 {x, -y});
}

engine::Text* Label(Scene& scene, std::string name, Transform* parent, float x, float y, float width,
                    float height, std::string text, int fontSize, Color color,
                    TextAnchor alignment = TextAnchor::MiddleLeft) {
    // The alignment works inside the box given by width and height, so a right-aligned label ends
    // at x + width. Callers that line up two labels on one row rely on this.
    return Write(TopLeft(scene, std::move(name), parent, x, y, width, height), std::move(text), fontSize,
                 color, alignment);
}

// A button of type T (a Button or a ContinueClickBtn) with its face colour. A press pushes it
// down and it springs back at once (a press may hide it before it is let go); while held it
// shows the pressed look.
template <class T = engine::Button>
T* MakeButton(RectTransform* rect, Color color, bool interactable = true) {
    // Paint comes first because it gives the rect the image that shows the face colour and catches
    // presses. BuildSettingsDialog later fetches that same image from the button's object to keep
    // it as a scale choice.
    Paint(rect, color);
    T* button = rect->gameObject()->AddComponent<T>();
    button->interactable = interactable;
    // The spring hangs on the press and the callers' actions on the click, so the two do not
    // replace each other. The handler keeps the bare rect pointer, which is fine because the
    // button is a component of that rect's own object.
    button->onPress.Add([rect] { ScalePop(*rect, kPressedScale, kSpringSeconds, kPressedSeconds); });
    return button;
}

// A text filling the whole of a new child of `parent`.
engine::Text* Caption(Scene& scene, std::string name, Transform* parent, std::string text, int fontSize,
                      Color color = kWhite) {
    return Write(Inset(scene, std::move(name), parent), std::move(text), fontSize, color,
                 TextAnchor::MiddleCenter);
}

// The slider gets no handler and no value. The builders store it in a field, and whoever owns that
// field sets what the bar shows.
engine::Slider* MakeSlider(Scene& scene, std::string name, Transform* parent, float x, float y, float width,
                           float height) {
    return TopLeft(scene, std::move(name), parent, x, y, width, height)
        ->gameObject()
        ->AddComponent<engine::Slider>();
}

// A priced pair: the price is the first child of each button, under it the button's caption.
struct PricedPair {
    // The three faces lie on one rectangle and are left active by the builder. Which of them is to
    // be seen is not decided in this code: the pointers go to the dialog's own members through
    // Bind.
    GameObject* active = nullptr;
    GameObject* inactive = nullptr;
    GameObject* maxMarker = nullptr;
    // The button of the active face. The inactive face has a button too, but one that is not
    // interactable and gets no click handler, so this is the sole pointer that Bind needs for the
    // clicks.
    ContinueClickBtn* button = nullptr;
};

// The price label must be created before the caption, because the order of creation makes it the
// first child. On the screen it stands lower: for a height of 92 the caption takes 5.5 to 38.6 and
// the price 36.8 to 88.3. The size is read from sizeDelta, which equals the real size only for a
// rect with coinciding anchors, as TopLeft makes.
GameObject* PriceFace(Scene& scene, RectTransform* rect, const std::string& caption) {
    const float height = rect->sizeDelta.y;
    Label(scene, "Price", rect, 0.0f, height * 0.40f, rect->sizeDelta.x, height * 0.56f, "", 28, kWhite,
          TextAnchor::MiddleCenter);
    Label(scene, "Caption", rect, 0.0f, height * 0.06f, rect->sizeDelta.x, height * 0.36f, caption, 18,
          kWhite, TextAnchor::MiddleCenter);
    return rect->gameObject();
}

PricedPair MakePricedPair(Scene& scene, Transform* parent, const std::string& activeName,
                          const std::string& inactiveName, const std::string& markerName,
                          const std::string& caption, float x, float y) {
    // The dialogs place the pair at the card's width less 210, which leaves 20 units between these
    // 190 and the card's right edge. MakeBuyAmountToggle repeats the 190, so a new width has to be
    // changed there and in those offsets too.
    constexpr float kWidth = 190.0f;
    constexpr float kHeight = 92.0f;
    PricedPair pair;
    RectTransform* active = TopLeft(scene, activeName, parent, x, y, kWidth, kHeight);
    pair.button = MakeButton<ContinueClickBtn>(active, kGo);
    pair.active = PriceFace(scene, active, caption);
    RectTransform* inactive = TopLeft(scene, inactiveName, parent, x, y, kWidth, kHeight);
    // The greyed face is a real button that is not interactable, so it has the same shape, price
    // and caption as the active one while a click on it does nothing.
    MakeButton(inactive, kOff, false);
    pair.inactive = PriceFace(scene, inactive, caption);
    // The marker is created last and therefore lies over both faces. It has no price label, just
    // the one caption over its full area.
    RectTransform* marker = TopLeft(scene, markerName, parent, x, y, kWidth, kHeight);
    Paint(marker, kGold);
    // TRANSLATORS: on an upgrade button once the building has reached its highest level
    Caption(scene, "Max", marker, engine::N_("MAX"), 34, kInk);
    pair.maxMarker = marker->gameObject();
    return pair;
}

// The x1 / x10 / x100 / Max switch above an Upgrade button, as wide as the button.
BuyAmountToggle* MakeBuyAmountToggle(Scene& scene, Transform* parent, float x, float y,
                                     std::function<void()> action) {
    // The switch is 30 units high and has to fit above its button. In the shop dialog it stands at
    // 6 and ends at 36, with the button from 40; in the wharf dialog it stands at 24 and ends at
    // 54, with the button from 66.
    RectTransform* rect = TopLeft(scene, "buyAmount", parent, x, y, 190.0f, 30.0f);
    engine::Button* button = MakeButton(rect, kHeader);
    auto* toggle = rect->gameObject()->AddComponent<BuyAmountToggle>();
    // The caption starts empty and is handed to the toggle component, which is the one to write
    // the chosen amount. The click action belongs to the dialog, so the toggle itself is not asked
    // to handle the press.
    toggle->label = Caption(scene, "Amount", rect, "", 20);
    button->onClick.Add(std::move(action));
    return toggle;
}

// A dialog: a backdrop over the whole screen that catches every tap behind the dialog, and a
// panel with a title bar and a close button. Returns the panel; the dialog's root is its parent.
struct DialogFrame {
    // The root carries the dialog's component and the backdrop, and it is the object that is
    // switched on and off. The panel is the part that gets the content, so builders add their
    // widgets there and not to the root.
    GameObject* root = nullptr;
    RectTransform* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;
};

// Dresses a bare panel as a dialog. The panel must already have its backdrop as parent, because
// the root is taken from there and renamed from its placeholder to the dialog's name. The dialog's
// own component is added afterwards by the caller, which knows its type. The header's name
// matters, since AddBalance looks it up.
DialogFrame MakeDialog(Scene& scene, const std::string& name, RectTransform* panel,
                       const std::string& title) {
    DialogFrame frame;
    frame.root = panel->parent()->gameObject();
    frame.root->SetName(name);
    frame.panel = panel;
    Paint(panel, kPanel);
    // Anchored to both top corners with no extra width, the header is as wide as the panel at any
    // size, and 84 units high. Panels laid over a dialog's rows, such as the statistics and the
    // new-game question, start at 84 for that reason, and the cards start at 104.
    RectTransform* header =
        Place(scene, "Header", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 84.0f}, {0.0f, 0.0f});
    Paint(header, kHeader);
    // The title keeps 100 units free at its right, where the close button takes 60 and stands 14
    // from the edge.
    frame.title = Write(Inset(scene, "Title", header, 32.0f, 0.0f, 100.0f, 0.0f), title, 36, kWhite);
    // A long building name from a modded configuration shrinks to stay in the header.
    frame.title->minFontSize = 20;
    RectTransform* close = Anchored(scene, "Close", header, {1.0f, 0.5f}, {-14.0f, 0.0f}, {60.0f, 60.0f});
    frame.close = MakeButton(close, kClose);
    Caption(scene, "Cross", close, "X", 32);
    // Over the panel: presses are held off for a moment after the dialog opens.
    auto* guard = frame.root->AddComponent<DialogInputGuard>();
    // The shield must stay the root's last child to lie over the panel. It does, because the
    // builders put what they create later under the panel and not under the root. The component is
    // added before its shield is set, which its OnEnable allows for by testing for null.
    guard->shield = Paint(Inset(scene, "inputGuard", frame.root->transform()), kClear)->gameObject();
    return frame;
}

// A dialog's panel stays on the screen at any interface scale.
void BoundPanel(CanvasFit& fit, const engine::Behaviour& dialog) {
    // The panel is found by name as a child of the dialog's object, and the result is cast
    // unchecked. A dialog passed in must therefore have a child called "Panel", as CentredPanel
    // creates it, and the component must sit on the backdrop.
    fit.Bound(static_cast<RectTransform*>(dialog.transform()->Find("Panel")));
}

// The coin balance on a dialog's title bar, left of its close button.
void AddBalance(Scene& scene, const DialogFrame& frame, GameController& gameController) {
    // The header exists only after MakeDialog has run, so this has to be called on a finished
    // frame. The line's offset of 90 clears the close button, which reaches 74 units in from the
    // right edge.
    RectTransform* header = static_cast<RectTransform*>(frame.panel->Find("Header"));
    RectTransform* line = Anchored(scene, "Balance", header, {1.0f, 0.5f}, {-90.0f, 0.0f}, {190.0f, 44.0f});
    Paint(TopLeft(scene, "BalanceIcon", line, 0.0f, 4.0f, 36.0f, 36.0f), kWhite, false)->sprite =
        SpriteLoader::Load(kCoinIcon);
    // The icon takes 36 units, the text starts at 40 and is 150 wide, which fills the line's 190.
    // The component gets the controller and the label, so each dialog with a balance has its own
    // line to keep up to date.
    auto* balance = line->gameObject()->AddComponent<BalanceLine>();
    balance->gameController = &gameController;
    balance->coinText = Label(scene, "BalanceCoin", line, 40.0f, 0.0f, 150.0f, 44.0f, "", 26, kWhite,
                              TextAnchor::MiddleRight);
}

// A dialog's root (the backdrop) and a centred panel of the given size.
RectTransform* CentredPanel(Scene& scene, Transform* parent, float width, float height) {
    // The backdrop fills the parent and is painted so that it catches taps, which keeps them from
    // the town and the HUD. The panel is what is returned; callers reach the backdrop as its
    // parent, and MakeDialog gives it its final name.
    RectTransform* root = Inset(scene, "Dialog", parent);
    Paint(root, kBackdrop);
    return Anchored(scene, "Panel", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {width, height});
}

RectTransform* Card(Scene& scene, std::string name, Transform* parent, float x, float y, float width,
                    float height) {
    // The colour is painted on the card itself, so widgets created under it afterwards are drawn
    // over it. Their positions count from the card's corner, not from the panel's.
    RectTransform* card = TopLeft(scene, std::move(name), parent, x, y, width, height);
    Paint(card, kCard);
    return card;
}

// A caption on the left of a card line and its value on the right.
engine::Text* StatLine(Scene& scene, Transform* card, const std::string& name, const std::string& caption,
                       float y, float width) {
    // On a card 430 wide the caption's box runs from 24 to 239 and the value's from 193.5 to 406,
    // which leaves the same margin of 24 at the right. The boxes overlap by 45 units, so the line
    // reads well only while one of its two texts is short.
    Label(scene, name + "Caption", card, 24.0f, y, width * 0.5f, 36.0f, caption, 20, kMutedInk);
    return Label(scene, name, card, width * 0.45f, y, width * 0.55f - 24.0f, 36.0f, "", 24, kInk,
                 TextAnchor::MiddleRight);
}

// Adds a handler beside those already there and replaces none, so calling it twice on one button
// runs both actions. The button has to be one that can be clicked; the greyed faces are never
// passed in.
void OnClick(engine::Button* button, std::function<void()> action) {
    button->onClick.Add(std::move(action));
}

// Hands a priced pair's faces to a dialog's members and its button's clicks to `action`.
void Bind(const PricedPair& pair, GameObject*& active, GameObject*& inactive, GameObject*& maxMarker,
          std::function<void()> action) {
    // The members are taken as references to pointers, so the dialog's own fields are written.
    // Mixing up two of the arguments compiles without a complaint, because the three have the same
    // type.
    active = pair.active;
    inactive = pair.inactive;
    maxMarker = pair.maxMarker;
    OnClick(pair.button, std::move(action));
}

// Close controls run the dialog's close action and play the close sound.
void OnClose(const DialogFrame& frame, GameController& gameController, std::function<void()> close) {
    // The dialog's action runs before the controller is told. The action is moved into the
    // handler, which keeps it as long as the button exists, while the controller is held by
    // reference and must live at least as long.
    OnClick(frame.close, [&gameController, close = std::move(close)] {
        close();
        gameController.CloseUI();
    });
}

// Two columns under the header: facts at the left, three purchases at the right. The left card
// runs from 24 to 454, the right ones from 478 to 1076, which leaves 24 units to the panel's edge
// at 1100. The frame's title is passed empty, because the shop's name is written there when the
// dialog is shown for a building.
ShopInfoDialog* BuildShopInfoDialog(Scene& scene, Transform* parent, GameController& gameController) {
    constexpr float kWidth = 1100.0f;
    constexpr float kHeight = 640.0f;
    const DialogFrame frame =
        MakeDialog(scene, "shopInfoDialog", CentredPanel(scene, parent, kWidth, kHeight), "");
    auto* dialog = frame.root->AddComponent<ShopInfoDialog>();
    AddBalance(scene, frame, gameController);
    dialog->gameController = &gameController;
    dialog->shopName = frame.title;
    // The title label doubles as the shop's name and takes the field's name, so in this dialog no
    // object is called "Title" any more.
    frame.title->gameObject()->SetName("shopName");
    RectTransform* panel = frame.panel;

    // What the shop is and sells.
    constexpr float kLeft = 430.0f;
    RectTransform* about = Card(scene, "About", panel, 24.0f, 104.0f, kLeft, 512.0f);
    // The texts beside the picture start at 164, which is its left edge of 24 plus its 120 units
    // and a gap of 20.
    dialog->shopImg = Paint(TopLeft(scene, "shopImg", about, 24.0f, 20.0f, 120.0f, 120.0f), kWhite);
    Label(scene, "GoodsCaption", about, 164.0f, 20.0f, 240.0f, 26.0f, engine::N_("Now selling"), 18,
          kMutedInk);
    dialog->currentGoodName =
        Label(scene, "currentGoodName", about, 164.0f, 44.0f, 250.0f, 40.0f, "", 26, kInk);
    Label(scene, "LevelCaption", about, 164.0f, 88.0f, 120.0f, 26.0f, engine::N_("Level"), 18, kMutedInk);
    dialog->shopLevel = Label(scene, "shopLevel", about, 164.0f, 106.0f, 250.0f, 44.0f, "", 38, kInk);
    // The stat lines follow at steps of 38 units, from 160 to 350, and a line is 36 high. The last
    // one ends at 386, just above the caption of the next goods at 392, so another line would need
    // the lower block moved.
    dialog->goodPrice = StatLine(scene, about, "goodPrice", engine::N_("Sell price"), 160.0f, kLeft);
    dialog->basePrice = StatLine(scene, about, "basePrice", engine::N_("Base price"), 198.0f, kLeft);
    dialog->salemanCountText =
        StatLine(scene, about, "salemanCountText", engine::N_("Salesmen"), 236.0f, kLeft);
    dialog->processTime = StatLine(scene, about, "processTime", engine::N_("Time per sale"), 274.0f, kLeft);
    dialog->serviceSpeed =
        StatLine(scene, about, "serviceSpeed", engine::N_("Sales per minute"), 312.0f, kLeft);
    dialog->busyText = StatLine(scene, about, "busyText", engine::N_("Salesmen busy"), 350.0f, kLeft);
    Label(scene, "NextCaption", about, 24.0f, 392.0f, 220.0f, 30.0f, engine::N_("Next goods at"), 20,
          kMutedInk);
    dialog->nextGoodLevel = Label(scene, "nextGoodLevel", about, 24.0f, 420.0f, 220.0f, 40.0f, "", 26, kInk);
    // TRANSLATORS: the shop dialog: what the next goods multiply the price by, above "x2"
    Label(scene, "MultiplierCaption", about, 250.0f, 392.0f, 156.0f, 30.0f, engine::N_("Price"), 20,
          kMutedInk, TextAnchor::MiddleRight);
    dialog->nextGoodMuti = Label(scene, "nextGoodMuti", about, 250.0f, 416.0f, 156.0f, 48.0f, "", 36, kHeader,
                                 TextAnchor::MiddleRight);
    dialog->nextGoodProccess =
        MakeSlider(scene, "nextGoodProccess", about, 24.0f, 474.0f, kLeft - 48.0f, 26.0f);

    // The three improvements, each titled on one line ("Upgrade Harbour Restaurant" is the longest).
    constexpr int kSectionTitle = 20;
    // The width of the right column comes to 1100 - 430 - 72 = 598: the 72 are the two outer
    // margins and the gap between the columns, 24 each.
    constexpr float kRight = 1100.0f - kLeft - 72.0f;
    constexpr float kSection = 160.0f;
    // The room for texts beside a button: 598 - 236 = 362. A text starts at 20 and ends at 382,
    // and the button starts at 598 - 210 = 388.
    constexpr float kDetail = kRight - 236.0f;
    const float x = kLeft + 48.0f;
    RectTransform* upgrade = Card(scene, "Upgrade", panel, x, 104.0f, kRight, kSection);
    dialog->upLevelDescribeText =
        Label(scene, "upLevelDescribeText", upgrade, 20.0f, 12.0f, kDetail, 32.0f, "", kSectionTitle, kInk);
    // The title holds a building's name, so its length varies. It may shrink from 20 down to 12 to
    // stay on its one line, as the description begins right below at 46.
    dialog->upLevelDescribeText->minFontSize = 12;
    dialog->uplevelDetailDescribe = Label(scene, "uplevelDetailDescribe", upgrade, 20.0f, 46.0f, kDetail,
                                          52.0f, "", 18, kMutedInk, TextAnchor::UpperLeft);
    dialog->upgradeGainText = Label(scene, "upgradeGainText", upgrade, 20.0f, 100.0f, kDetail, 52.0f, "", 17,
                                    kHeader, TextAnchor::UpperLeft);
    // The pair stands at 40 and not at 34 as in the two cards below, because this card has the
    // amount switch above the button.
    PricedPair level = MakePricedPair(scene, upgrade, "upLevelBtn", "noLevelBtn", "isMaxLevel",
                                      engine::N_("Upgrade"), kRight - 210.0f, 40.0f);
    // The handler captures the dialog's pointer, which is valid as long as the button, since both
    // belong to the same dialog tree. The purchase itself is left to the dialog's method.
    Bind(level, dialog->upLevelBtn, dialog->noLevelBtn, dialog->isMaxLevel,
         [dialog] { dialog->OnClickUpShopLevelBtn(); });
    dialog->buyAmount =
        MakeBuyAmountToggle(scene, upgrade, kRight - 210.0f, 6.0f, [dialog] { dialog->OnClickBuyAmount(); });

    // The cards follow each other at 160 + 12 = 172 units: 104, 276 and 448. The third ends at
    // 608, above the panel's lower edge at 640.
    RectTransform* hire = Card(scene, "Hire", panel, x, 104.0f + kSection + 12.0f, kRight, kSection);
    Label(scene, "HireCaption", hire, 20.0f, 12.0f, kDetail, 32.0f, engine::N_("Salesmen"), kSectionTitle,
          kInk);
    dialog->employeeDetailDescribe = Label(scene, "employeeDetailDescribe", hire, 20.0f, 52.0f, kDetail,
                                           96.0f, "", 18, kMutedInk, TextAnchor::UpperLeft);
    PricedPair employ = MakePricedPair(scene, hire, "employeeBtn", "noEmployeeBtn", "isMaxCount",
                                       engine::N_("Hire"), kRight - 210.0f, 34.0f);
    Bind(employ, dialog->employeeBtn, dialog->noEmployeeBtn, dialog->isMaxCount,
         [dialog] { dialog->OnClickEmployeeBtn(); });

    RectTransform* salary =
        Card(scene, "Salary", panel, x, 104.0f + 2.0f * (kSection + 12.0f), kRight, kSection);
    dialog->addSalaryDescribeText =
        Label(scene, "addSalaryDescribeText", salary, 20.0f, 12.0f, kDetail, 32.0f, "", kSectionTitle, kInk);
    dialog->addSalaryDescribeText->minFontSize = 12;
    // The description ends at 52 + 60 = 112, because the line with the level, the bar and the
    // bonus starts at 116. The hire card has no such line and gives its description 96 units.
    dialog->addSalaryDetailDescribe = Label(scene, "addSalaryDetailDescribe", salary, 20.0f, 52.0f, kDetail,
                                            60.0f, "", 18, kMutedInk, TextAnchor::UpperLeft);
    // Salary level, a bar of the levels and the speed bonus on one line.
    // TRANSLATORS: short for "level", before a salary level's number
    // A translation wider than its room is drawn smaller rather than wrapped a character a line.
    Label(scene, "SalaryLevelCaption", salary, 20.0f, 116.0f, 36.0f, 32.0f, engine::N_("Lv."), 18, kMutedInk)
        ->minFontSize = 12;
    dialog->salaryLevelText =
        Label(scene, "salaryLevelText", salary, 56.0f, 116.0f, 40.0f, 32.0f, "", 24, kHeader);
    // The bar starts at 100, after the level's number, and is 362 - 170 = 192 units long, so it
    // ends at 292. What is left up to the button belongs to the bonus.
    dialog->salaryAddScale =
        MakeSlider(scene, "salaryAddScale", salary, 100.0f, 123.0f, kDetail - 170.0f, 18.0f);
    // The bonus hangs on the slider's right edge, so it moves along when the slider is moved or
    // resized. Its pointer is not stored in the dialog: code that fills it has to find it under
    // the slider, so its name and its place there must be kept.
    Write(Anchored(scene, "SpeedBonus", dialog->salaryAddScale->transform(), {1.0f, 0.5f}, {80.0f, 0.0f},
                   {72.0f, 30.0f}),
          "", 20, kGo, TextAnchor::MiddleRight);
    // Like the other two pairs, this one is named after the dialog's fields, which makes the
    // objects in the tree easy to match with the members that Bind fills.
    PricedPair raise = MakePricedPair(scene, salary, "addSalaryLevelBtn", "noAddSalaryLevelBtn",
                                      "isSalaryMaxLevel", engine::N_("Raise pay"), kRight - 210.0f, 34.0f);
    Bind(raise, dialog->addSalaryLevelBtn, dialog->noAddSalaryLevelBtn, dialog->isSalaryMaxLevel,
         [dialog] { dialog->OnClickAddSalaryBtn(); });

    OnClose(frame, gameController, [dialog] { dialog->Close(); });
    return dialog;
}

// The wharf has the same two-column plan as the shop dialog but a fixed title and two purchases.
// The cards at the right are 226 high with a gap of 20, so the second ends at 104 + 226 + 20 + 226
// = 576, level with the left card, 104 + 472.
ParkingInfoDialog* BuildParkingInfoDialog(Scene& scene, Transform* parent, GameController& gameController) {
    constexpr float kWidth = 1040.0f;
    constexpr float kHeight = 600.0f;
    const DialogFrame frame =
        MakeDialog(scene, "parkingInfoDialog", CentredPanel(scene, parent, kWidth, kHeight),
                   engine::N_("Tourist Wharf"));
    auto* dialog = frame.root->AddComponent<ParkingInfoDialog>();
    AddBalance(scene, frame, gameController);
    dialog->gameController = &gameController;
    RectTransform* panel = frame.panel;

    constexpr float kLeft = 400.0f;
    RectTransform* about = Card(scene, "About", panel, 24.0f, 104.0f, kLeft, 472.0f);
    Label(scene, "LevelCaption", about, 24.0f, 20.0f, 200.0f, 28.0f, engine::N_("Wharf level"), 20,
          kMutedInk);
    dialog->shopLevel = Label(scene, "shopLevel", about, 24.0f, 48.0f, 200.0f, 56.0f, "", 44, kInk);
    // The berths get a full-width line of their own, without a caption from this builder, so the
    // text written there has to say what its number means.
    dialog->berthCountText =
        Label(scene, "berthCountText", about, 24.0f, 124.0f, kLeft - 48.0f, 44.0f, "", 30, kInk);
    dialog->serviceSpeed = StatLine(scene, about, "serviceSpeed", engine::N_("Boats"), 196.0f, kLeft);
    dialog->usePersent = StatLine(scene, about, "usePersent", engine::N_("Berths in use"), 240.0f, kLeft);

    // The right column is 1040 - 400 - 72 = 568 wide and its text room 568 - 250 = 318. Texts run
    // from 20 to 338 and the buttons start at 358.
    constexpr float kRight = kWidth - kLeft - 72.0f;
    constexpr float kSection = 226.0f;
    constexpr float kDetail = kRight - 250.0f;
    const float x = kLeft + 48.0f;
    RectTransform* expansion = Card(scene, "Expansion", panel, x, 104.0f, kRight, kSection);
    Label(scene, "ExpansionCaption", expansion, 20.0f, 12.0f, kDetail, 36.0f, engine::N_("Expansion"), 26,
          kInk);
    dialog->expansionDescribeText = Label(scene, "expansionDescribeText", expansion, 20.0f, 56.0f, kDetail,
                                          110.0f, "", 20, kMutedInk, TextAnchor::UpperLeft);
    dialog->expansionGainText =
        Label(scene, "expansionGainText", expansion, 20.0f, 176.0f, kDetail, 34.0f, "", 18, kHeader);
    PricedPair level = MakePricedPair(scene, expansion, "upLevelBtn", "noLevelBtn", "isMaxLevel",
                                      engine::N_("Expand"), kRight - 210.0f, 66.0f);
    Bind(level, dialog->upLevelBtn, dialog->noLevelBtn, dialog->isMaxLevel,
         [dialog] { dialog->OnClickUpLevelWharf(); });

    RectTransform* advertising =
        Card(scene, "Advertising", panel, x, 104.0f + kSection + 20.0f, kRight, kSection);
    // The caption gives up 90 units of the text room for the level at its right: "Lv." takes 258
    // to 298 and the number 300 to 340, which still stays clear of the button at 358.
    Label(scene, "AdvertisingCaption", advertising, 20.0f, 12.0f, kDetail - 90.0f, 36.0f,
          engine::N_("Advertising"), 26, kInk);
    Label(scene, "AdvertisingLevelCaption", advertising, kDetail - 60.0f, 12.0f, 40.0f, 36.0f,
          engine::N_("Lv."), 18, kMutedInk, TextAnchor::MiddleRight)
        ->minFontSize = 12;
    dialog->advertisingLevelText = Label(scene, "advertisingLevelText", advertising, kDetail - 18.0f, 12.0f,
                                         40.0f, 36.0f, "", 26, kHeader, TextAnchor::MiddleRight);
    dialog->adverstingDescribeText = Label(scene, "adverstingDescribeText", advertising, 20.0f, 56.0f,
                                           kDetail, 88.0f, "", 20, kMutedInk, TextAnchor::UpperLeft);
    dialog->advertisingGainText =
        Label(scene, "advertisingGainText", advertising, 20.0f, 148.0f, kDetail, 32.0f, "", 18, kHeader);
    // The bar closes the text column: the gain ends at 180, the bar runs from 186 to 208, and the
    // card ends at 226.
    dialog->advertisingLevelSlide =
        MakeSlider(scene, "advertisingLevelSlide", advertising, 20.0f, 186.0f, kDetail, 22.0f);
    PricedPair advert =
        MakePricedPair(scene, advertising, "upAdvertisingLevelBtn", "noUpAdvertisingLevelBtn",
                       "advertisingIsMaxLevel", engine::N_("Advertise"), kRight - 210.0f, 66.0f);
    // The advertising purchase goes to its own method of the dialog. The amount switch built next
    // is stored once in the dialog, so a single chosen amount serves this button and the
    // expansion's.
    Bind(advert, dialog->upAdvertisingLevelBtn, dialog->noUpAdvertisingLevelBtn,
         dialog->advertisingIsMaxLevel, [dialog] { dialog->OnClickAddAdvertisingLevel(); });
    // One switch for both buttons, above the upper one.
    dialog->buyAmount = MakeBuyAmountToggle(scene, expansion, kRight - 210.0f, 24.0f,
                                            [dialog] { dialog->OnClickBuyAmount(); });

    OnClose(frame, gameController, [dialog] { dialog->Close(); });
    return dialog;
}

// One row of the build list. Its texts stretch and its button keeps to the right edge, so the
// row may be resized to the list's cells.
GameObject* BuildRow(Scene& scene, Transform* parent, const Vector2& size) {
    RectTransform* row = Anchored(scene, "BuildListItem", parent, {0.5f, 1.0f}, {0.0f, 0.0f}, size);
    Paint(row, kCard);
    auto* item = row->gameObject()->AddComponent<BuildListItem>();
    // The picture is a square as high as the row less 12 units above and below: 92 for a row of
    // 116. It follows the row's height, but only at the time the row is built.
    item->shopImg =
        Paint(TopLeft(scene, "shopImg", row, 12.0f, 12.0f, size.y - 24.0f, size.y - 24.0f), kWhite);
    // The texts begin at the row's height, because the square picture at the left ends 12 units
    // before that.
    const float textX = size.y;
    // Anchors at both sides make the width follow the row: it is the row's width less textX and
    // 160. A row 560 wide and 116 high gives 560 - 276 = 284 units, from 116 to 400, and the
    // button starts at 410. The lambda captures by reference and is used only while this function
    // runs.
    const auto stretched = [&](std::string name, float y, float height) {
        return Place(scene, std::move(name), row, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f},
                     {-textX - 160.0f, height}, {textX, -y});
    };
    item->shopName = Write(stretched("shopName", 8.0f, 36.0f), "", 24, BuildListItem::kNormalColor);
    item->shopName->minFontSize = 12;  // a long name stays in its line, clear of the description
    item->buildDescribe = Write(stretched("buildDescribe", 44.0f, size.y - 50.0f), "", 17,
                                BuildListItem::kNormalColor, TextAnchor::UpperLeft);
    // The offset counts from the row's top-right corner to the button's top-left one: 150 to the
    // left with a width of 138 leaves 12 units at the edge. The vertical part centres the 76 units
    // of the button, which gives 20 for a row of 116.
    const Vector2 buttonAt{-150.0f, -(size.y - 76.0f) * 0.5f};
    const auto rightButton = [&](std::string name) {
        return Place(scene, std::move(name), row, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {138.0f, 76.0f},
                     buttonAt);
    };
    // The built mark and the two build faces share one place, so at most one of them should be
    // shown at a time. They are left active here, and the item gets the pointers for switching
    // them.
    RectTransform* built = rightButton("isBuilded");
    Paint(built, kBuilt);
    Caption(scene, "Built", built, engine::N_("Built"), 26, kGo);
    item->isBuilded = built->gameObject();

    RectTransform* build = rightButton("build");
    item->build = MakeButton(build, kGo);
    RectTransform* noBuild = rightButton("noBuild");
    MakeButton(noBuild, kOff, false);
    item->noBuild = noBuild->gameObject();
    // The loop runs over the active face first and the greyed one second, so buildCosts holds
    // their labels in that order. Both show the same cost, and whoever writes it has to go through
    // the whole list.
    for (RectTransform* face : {build, noBuild}) {
        Label(scene, "Caption", face, 0.0f, 4.0f, 138.0f, 30.0f, engine::N_("Build"), 18, kWhite,
              TextAnchor::MiddleCenter);
        item->buildCosts.push_back(Label(scene, "buildCost", face, 0.0f, 30.0f, 138.0f, 42.0f, "", 24, kWhite,
                                         TextAnchor::MiddleCenter));
    }
    // The click is tied to the active face alone. The item is a component of the row, so the
    // pointer held by the handler lives as long as the button.
    OnClick(item->build, [item] { item->OnClickBuild(); });
    return row->gameObject();
}

// This dialog makes its backdrop itself instead of using CentredPanel, because its panel is
// stretched in height. It keeps the same shape, a backdrop with a child named "Panel", since
// MakeDialog takes the root from the panel's parent.
BuildListDialog* BuildBuildListDialog(Scene& scene, Transform* parent, GameController& gameController) {
    // Two columns of 560 with a gap of 16 need 1136 units. The viewport has 1200 - 48 = 1152, so
    // they fit with 16 to spare; a wider cell would need a wider panel.
    constexpr float kWidth = 1200.0f;
    constexpr Vector2 kCell{560.0f, 116.0f};
    RectTransform* root = Inset(scene, "Dialog", parent);
    Paint(root, kBackdrop);
    // As tall as the screen allows: taller screens show more rows.
    RectTransform* panel =
        Place(scene, "Panel", root, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {kWidth, -60.0f}, {0.0f, 0.0f});
    // TRANSLATORS: the title of the list of buildings one can build; the buttons' "Build" is the verb.
    const std::string title = engine::NC_("the build list's title", "Build");
    const DialogFrame frame = MakeDialog(scene, "buildListDialog", panel, title);
    auto* dialog = frame.root->AddComponent<BuildListDialog>();
    AddBalance(scene, frame, gameController);
    dialog->gameController = &gameController;

    // The viewport starts 16 units below the header, at 100, and the rows scroll inside it. The
    // content is a child of the viewport, while the scroll bar is a child of the panel, so it
    // stays in place when the content moves.
    RectTransform* viewport = Inset(scene, "Viewport", panel, 24.0f, 100.0f, 24.0f, 20.0f);
    Paint(viewport, kPanel);
    RectTransform* content = Inset(scene, "buildList", viewport);
    auto* scroll = viewport->gameObject()->AddComponent<ScrollList>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->columns = 2;
    scroll->cellSize = kCell;
    scroll->spacing = {16.0f, 12.0f};
    // The scroll bar, between the rows and the panel's right edge.
    RectTransform* track = Place(scene, "ScrollTrack", panel, {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f},
                                 {8.0f, -120.0f}, {-8.0f, -40.0f});
    // The track and the thumb are painted with false, as the message bar is, so they take no
    // presses: the bar shows the position and is no control of its own.
    Paint(track, kCard, false);
    scroll->scrollTrack = track;
    // The thumb starts out filling the whole track. The list gets the pointer and is the one to
    // size and move it.
    scroll->scrollThumb = Inset(scene, "ScrollThumb", track);
    Paint(scroll->scrollThumb, kMutedInk, false);
    // The dialog puts its rows under the scrolled content, through the factory set next. The
    // factory keeps the list's pointer and reads the cell size at the time of the call, so a later
    // change of kCell's copy in the list takes effect.
    dialog->buildList = content;
    // Rows are made on the first showing, at the cells' size of the screen's shape then.
    dialog->buildListItem = [scroll](Scene& into, Transform* under) {
        return BuildRow(into, under, scroll->cellSize);
    };

    OnClose(frame, gameController, [dialog] { dialog->Close(); });
    return dialog;
}

// The task's texts and bar stand above a reward card. The bar runs from 36 to 556 and its number
// from 570 to 744, which is the panel's width of 780 less the margin of 36.
TaskDialog* BuildTaskDialog(Scene& scene, Transform* parent, GameController& gameController) {
    constexpr float kWidth = 780.0f;
    const DialogFrame frame =
        MakeDialog(scene, "taskDialog", CentredPanel(scene, parent, kWidth, 480.0f), engine::N_("Task"));
    auto* dialog = frame.root->AddComponent<TaskDialog>();
    dialog->gameController = &gameController;
    RectTransform* panel = frame.panel;
    dialog->taskTitleText =
        Label(scene, "taskTitleText", panel, 36.0f, 104.0f, kWidth - 72.0f, 44.0f, "", 32, kInk);
    dialog->taskDescribeText = Label(scene, "taskDescribeText", panel, 36.0f, 152.0f, kWidth - 72.0f, 70.0f,
                                     "", 22, kMutedInk, TextAnchor::UpperLeft);
    dialog->taskProgressSlide = MakeSlider(scene, "taskProgressSlide", panel, 36.0f, 244.0f, 520.0f, 30.0f);
    dialog->taskProgressText = Label(scene, "taskProgressText", panel, 570.0f, 236.0f, kWidth - 606.0f, 46.0f,
                                     "", 26, kInk, TextAnchor::MiddleRight);

    RectTransform* reward = Card(scene, "Reward", panel, 36.0f, 310.0f, kWidth - 72.0f, 140.0f);
    Label(scene, "RewardCaption", reward, 20.0f, 10.0f, 200.0f, 30.0f, engine::N_("Reward"), 20, kMutedInk);
    // The coin and the diamond lie at the same spot, as two looks of one reward. Both are left
    // active here and stored in the dialog, which has the objects for switching between them.
    RectTransform* coin = TopLeft(scene, "coinReward", reward, 20.0f, 50.0f, 64.0f, 64.0f);
    Paint(coin, kWhite)->sprite = SpriteLoader::Load(kCoinIcon);
    dialog->coinReward = coin->gameObject();
    RectTransform* diamond = TopLeft(scene, "diamondReward", reward, 20.0f, 50.0f, 64.0f, 64.0f);
    Paint(diamond, kWhite)->sprite = SpriteLoader::Load(kDiamondIcon);
    dialog->diamondReward = diamond->gameObject();
    dialog->rewardValueText =
        Label(scene, "rewardValueText", reward, 100.0f, 50.0f, 260.0f, 64.0f, "", 38, kInk);

    // The card is 780 - 72 = 708 wide, so the button starts at 468 and, being 220 wide, ends 20
    // units before the card's edge.
    constexpr float kButtonX = kWidth - 72.0f - 240.0f;
    RectTransform* collect = TopLeft(scene, "rewardBtn", reward, kButtonX, 34.0f, 220.0f, 80.0f);
    auto* collectButton = MakeButton(collect, kGo);
    Caption(scene, "Caption", collect, engine::N_("Collect"), 30);
    dialog->rewardBtn = collect->gameObject();
    // Collecting goes straight to the game controller and not through the dialog, unlike the
    // purchases in the shop and wharf dialogs. The dialog gets no word of the click from this
    // handler.
    OnClick(collectButton, [&gameController] { gameController.OnClickTaskReward(); });
    // The greyed copy has the same place, size and caption as the collect button, so that
    // switching between the two changes nothing but the colour and whether it can be clicked.
    RectTransform* notYet = TopLeft(scene, "notRewardBtn", reward, kButtonX, 34.0f, 220.0f, 80.0f);
    MakeButton(notYet, kOff, false);
    Caption(scene, "Caption", notYet, engine::N_("Collect"), 30);
    dialog->notRewardBtn = notYet->gameObject();

    OnClose(frame, gameController, [dialog] { dialog->Close(); });
    return dialog;
}

// This popup is built under the popup layer and not among the dialogs, so it lies over an open
// dialog. Its component has no controller field, which is why the close sound comes from the
// handler made here.
DiamondDialog* BuildDiamondDialog(Scene& scene, Transform* parent, GameController& gameController) {
    constexpr float kWidth = 480.0f;
    const DialogFrame frame = MakeDialog(scene, "diamondDialog", CentredPanel(scene, parent, kWidth, 420.0f),
                                         engine::N_("Diamonds"));
    auto* dialog = frame.root->AddComponent<DiamondDialog>();
    RectTransform* panel = frame.panel;
    // The picture's left edge is half of what remains beside it: (480 - 160) / 2 = 160. No sprite
    // is set, because DiamondDialog::Open chooses one by the amount.
    dialog->diamondImg =
        Paint(TopLeft(scene, "diamondImg", panel, (kWidth - 160.0f) * 0.5f, 100.0f, 160.0f, 160.0f), kWhite);
    dialog->diamondCountText = Label(scene, "diamondCountText", panel, 24.0f, 268.0f, kWidth - 48.0f, 48.0f,
                                     "", 34, kInk, TextAnchor::MiddleCenter);
    RectTransform* ok = TopLeft(scene, "OK", panel, (kWidth - 180.0f) * 0.5f, 330.0f, 180.0f, 66.0f);
    auto* okButton = MakeButton(ok, kGo);
    Caption(scene, "Caption", ok, engine::N_("OK"), 30);
    // One action serves the OK button and the close button. Each of them gets its own copy of the
    // lambda, which holds the dialog's pointer and a reference to the controller.
    auto closeAction = [dialog, &gameController] {
        dialog->Close();
        gameController.CloseUI();
    };
    OnClick(okButton, closeAction);
    OnClick(frame.close, closeAction);
    return dialog;
}

// A short message on the bottom edge of the screen, below the dialogs' panels so that it hides
// nothing the player reads; it lets taps through.
TextDialog* BuildTextDialog(Scene& scene, Transform* parent) {
    // The bar takes the strip from 4 to 44 units above the screen's lower edge. The next-goal bar
    // starts at 52 to leave it free, and BuildInterface has the panels kept clear of this rect.
    RectTransform* toast = Anchored(scene, "textDialog", parent, {0.5f, 0.0f}, {0.0f, 4.0f}, {600.0f, 40.0f});
    Paint(toast, Color(0.08f, 0.14f, 0.28f, 0.92f), false);
    auto* dialog = toast->gameObject()->AddComponent<TextDialog>();
    // The text starts empty and fills the bar. The component sits on the bar itself, so hiding the
    // object hides the message and its background together.
    dialog->contentText = Caption(scene, "contentText", toast, "", 24);
    return dialog;
}

// A dark chip of the HUD.
RectTransform* Chip(Scene& scene, std::string name, Transform* parent, Vector2 anchor, Vector2 offset,
                    Vector2 size, Color color = kChip) {
    // A chip is painted with the tap setting left at its default, unlike the message bar, so it
    // catches taps on its area. One anchor point serves for placing it, and the offset is counted
    // from there, with negative values leading left and down.
    RectTransform* chip = Anchored(scene, std::move(name), parent, anchor, offset, size);
    Paint(chip, color);
    return chip;
}

// Builds the HUD on one root that fills the canvas and is not painted, so it catches no taps
// between its chips. The HUD's controller is returned and the button controller comes back through
// the reference, because both are components of the same root and the caller needs the two.
UIController* BuildHud(Scene& scene, Transform* parent, GameController& gameController,
                       BtnController*& buttons) {
    RectTransform* hudRoot = Inset(scene, "HUD", parent);
    auto* hud = hudRoot->gameObject()->AddComponent<UIController>();
    hud->gameController = &gameController;

    RectTransform* coins = Chip(scene, "CoinPanel", hudRoot, {0.0f, 1.0f}, {16.0f, -16.0f}, {360.0f, 106.0f});
    RectTransform* coinIcon = TopLeft(scene, "CoinIcon", coins, 14.0f, 12.0f, 54.0f, 54.0f);
    Paint(coinIcon, kWhite)->sprite = SpriteLoader::Load(kCoinIcon);
    hud->Coin = Label(scene, "Coin", coins, 76.0f, 6.0f, 270.0f, 56.0f, "", 42, kWhite);
    // The income leaves room at its right for the double-income mark.
    hud->ProfitMinuete = Label(scene, "ProfitMinuete", coins, 76.0f, 62.0f, 196.0f, 36.0f, "", 26, kIncome);
    hud->ProfitMinuete->minFontSize = 16;  // a large town's income stays on its line, drawn smaller

    // The chips along the top keep gaps of 16: the coins run from 16 to 376, the diamonds from 392
    // to 612 and the quick-service chip from 628 to 858. Widening one means moving those after it.
    RectTransform* diamonds =
        Chip(scene, "DiamondPanel", hudRoot, {0.0f, 1.0f}, {392.0f, -16.0f}, {220.0f, 70.0f});
    Paint(TopLeft(scene, "DiamondIcon", diamonds, 10.0f, 8.0f, 54.0f, 54.0f), kWhite)->sprite =
        SpriteLoader::Load(kDiamondIcon);
    hud->diamondText = Label(scene, "diamondText", diamonds, 70.0f, 7.0f, 140.0f, 56.0f, "", 36, kWhite);

    RectTransform* quick =
        Chip(scene, "quickServeObj", hudRoot, {0.0f, 1.0f}, {628.0f, -16.0f}, {230.0f, 70.0f}, kQuick);
    // QuickServeCountdown looks this caption up by its name to make room for the time under it, so
    // the name must not change on one side alone.
    Caption(scene, "QuickCaption", quick, engine::N_("Quick service!"), 26);
    hud->quickServeObj = quick->gameObject();

    // What hangs under this node is hidden together with it: the task panel and the build button,
    // and later the gear, the next-goal bar, the x2 button and the edge marks. Coins, diamonds and
    // the quick-service chip hang on the root and stay visible.
    RectTransform* icons = Inset(scene, "UIIcons", hudRoot);
    hud->UIIcons = icons->gameObject();
    RectTransform* task = Chip(scene, "TaskPanel", icons, {1.0f, 1.0f}, {-16.0f, -16.0f}, {400.0f, 126.0f});
    hud->taskPanel = task;
    hud->taskStateText = Label(scene, "taskStateText", task, 18.0f, 10.0f, 250.0f, 62.0f, "", 22, kWhite);
    // The button ends at 282 + 104 = 386, inside the 400 units of the panel. The task's text stops
    // at 268 to stay clear of it.
    RectTransform* taskButton = TopLeft(scene, "taskBtn", task, 282.0f, 12.0f, 104.0f, 58.0f);
    auto* taskBtn = MakeButton(taskButton, kHeader);
    Caption(scene, "Caption", taskButton, engine::N_("Tasks"), 24);
    // One line, so that no language's words leave a gap between its parts.
    hud->isGeneralManageText =
        Label(scene, "isGeneralManageText", task, 18.0f, 80.0f, 370.0f, 34.0f, "", 20, kIncome);

    RectTransform* buildButton =
        Anchored(scene, "buildBtn", icons, {1.0f, 0.0f}, {-24.0f, 24.0f}, {200.0f, 92.0f});
    auto* buildBtn = MakeButton(buildButton, kGo);
    Caption(scene, "Caption", buildButton, engine::N_("Build"), 36);

    // Under the coins and the task panel, narrow enough to clear the x2 control at the right.
    RectTransform* noticePanel =
        Anchored(scene, "SaveNotice", hudRoot, {0.5f, 1.0f}, {0.0f, -150.0f}, {760.0f, 72.0f});
    // The component sits on the HUD's root and not on the panel it shows. The panel starts hidden,
    // and a component on a hidden object would get no updates to show it again.
    auto* notice = hudRoot->gameObject()->AddComponent<SaveNotice>();
    notice->panel = noticePanel->gameObject();
    // The whole notice is one button, and its text fills it. What a click does is not set here;
    // the component receives the button for that.
    notice->button = MakeButton(noticePanel, kWarning);
    notice->text = Caption(scene, "SaveNoticeText", noticePanel, "", 20);
    noticePanel->gameObject()->SetActive(false);

    // The out parameter is set only here, so the caller's pointer is valid after this function and
    // not before. The two buttons are passed as fields, without click handlers from this builder.
    buttons = hudRoot->gameObject()->AddComponent<BtnController>();
    buttons->gameController = &gameController;
    buttons->buildBtn = buildBtn;
    buttons->taskBtn = taskBtn;
    // The chip starts hidden. QuickServeCountdown later adds its countdown to this same object.
    hud->quickServeObj->SetActive(false);

    // Coins earned in the town fly to the counter, over the HUD and under the dialogs.
    RectTransform* flights = Inset(scene, "CoinFlights", hudRoot);
    // The flight gets the coin icon as the place to fly to and the whole coin panel as the thing
    // that pops. Both were created earlier in this function, so the order of the blocks matters.
    auto* flight = flights->gameObject()->AddComponent<CoinFlight>();
    flight->gameController = &gameController;
    flight->target = coinIcon;
    flight->pop = coins;
    // The coins are made in advance and hidden, so none has to be created while the game runs, and
    // the length of this list is the limit of coins in the air. They are painted with false and
    // take no taps on their way.
    for (int i = 0; i < kFlyingCoins; ++i) {
        RectTransform* coin =
            Anchored(scene, "FlyingCoin", flights, {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
        Paint(coin, kWhite, false)->sprite = SpriteLoader::Load(kCoinIcon);
        coin->gameObject()->SetActive(false);
        flight->coins.push_back(coin);
    }
    return hud;
}

// A row of the settings dialog: its caption on the left.
void SettingsCaption(Scene& scene, Transform* panel, const std::string& name, const std::string& caption,
                     float y) {
    // The caption's object is named after the setting, as "musicCaption" for "music". The box is
    // 52 units high and its text is centred in height, so rows may follow at less than that, as
    // the switches do with 42.
    Label(scene, name + "Caption", panel, 40.0f, y, 380.0f, 52.0f, caption, 26, kInk);
}

// An on/off switch at the right of a settings row; its rect catches the taps.
engine::Toggle* SettingsSwitch(Scene& scene, Transform* panel, const std::string& name,
                               const std::string& caption, float y) {
    SettingsCaption(scene, panel, name, caption, y);
    // Shifted down by 6 and 38 high, the switch has its middle at 25 units below the row's top,
    // next to the caption's middle at 26. Rows 42 apart leave 4 units between two switches.
    RectTransform* rect = TopLeft(scene, name, panel, 460.0f, y + 6.0f, 100.0f, 38.0f);
    Paint(rect, Color(0.0f, 0.0f, 0.0f, 0.0f));
    return rect->gameObject()->AddComponent<engine::Toggle>();
}

// "-", a bar of the volume, "+" and the value on one settings row.
void VolumeRow(Scene& scene, Transform* panel, const std::string& name, const std::string& caption, float y,
               engine::Slider*& slider, engine::Text*& value, std::function<void(float)> change) {
    // The row fills the panel's width step by step: minus from 220 to 276, the bar from 290 to
    // 490, plus from 504 to 560 and the number from 570 to 660. Slider and label are returned
    // through references to the dialog's own fields.
    SettingsCaption(scene, panel, name, caption, y);
    RectTransform* down = TopLeft(scene, name + "Down", panel, 220.0f, y, 56.0f, 56.0f);
    Caption(scene, "Caption", down, "-", 34);
    // Each handler takes its own copy of the change function, since the parameter is gone once the
    // row is built. The two differ just in the step's sign. The bar gets no handler, so the
    // buttons are the way to change the volume.
    OnClick(MakeButton(down, kHeader), [change] { change(-SettingsDialog::kVolumeStep); });
    slider = MakeSlider(scene, name + "Slider", panel, 290.0f, y + 14.0f, 200.0f, 28.0f);
    RectTransform* up = TopLeft(scene, name + "Up", panel, 504.0f, y, 56.0f, 56.0f);
    Caption(scene, "Caption", up, "+", 34);
    OnClick(MakeButton(up, kHeader), [change] { change(SettingsDialog::kVolumeStep); });
    value =
        Label(scene, name + "Text", panel, 570.0f, y, 90.0f, 56.0f, "", 24, kInk, TextAnchor::MiddleRight);
}

// The settings' statistics panel over the rows, with a button back to them.
GameObject* BuildStatisticsPanel(Scene& scene, Transform* panel, StatisticsKeeper* keeper, float width) {
    // Sixteen rows of 30 from 12 end at 492. The panel is 664 - 84 = 580 high, and the back button
    // takes its lowest 68 units, from 512 on. A seventeenth row would end at 522 and run into the
    // button.
    constexpr int kRows = 16;
    constexpr float kRow = 30.0f;
    // The panel starts right under the header and is painted in the dialog's colour, so it covers
    // the settings rows and keeps taps from them while the title and the close button stay in
    // reach.
    RectTransform* rect = Inset(scene, "statisticsPanel", panel, 0.0f, 84.0f, 0.0f, 0.0f);
    Paint(rect, kPanel);
    auto* view = rect->gameObject()->AddComponent<StatisticsView>();
    view->keeper = keeper;
    for (int i = 0; i < kRows; ++i) {
        const float y = 12.0f + kRow * static_cast<float>(i);
        // A caption and a value are added in the same pass, so equal indexes in the two lists mean
        // the same row. Their boxes overlap from 360 to 440, which leaves room for a long caption
        // or a long value, but not for both in one row.
        view->captions.push_back(
            Label(scene, "statCaption", rect, 40.0f, y, 400.0f, kRow, "", 20, kMutedInk));
        view->values.push_back(Label(scene, "statValue", rect, 360.0f, y, width - 400.0f, kRow, "", 22, kInk,
                                     TextAnchor::MiddleRight));
    }
    // On the panel's bottom edge, below the last row.
    RectTransform* back =
        Anchored(scene, "statisticsBack", rect, {0.5f, 0.0f}, {0.0f, 16.0f}, {240.0f, 52.0f});
    GameObject* shown = rect->gameObject();
    // Going back hides this panel and nothing else, which brings the settings rows underneath into
    // view again. The dialog itself stays open.
    OnClick(MakeButton(back, kHeader), [shown] { shown->SetActive(false); });
    Caption(scene, "Caption", back, engine::N_("Back"), 24);
    return shown;
}

// Builds the settings from the top down on a fixed grid: two volume rows, five switches, language,
// interface size, three tools and the new game. The statistics and the question about a new game
// are panels laid over these rows. No controller is passed in, so this dialog has no balance line
// and no close sound from here.
SettingsDialog* BuildSettingsDialog(Scene& scene, Transform* parent, StatisticsKeeper* keeper) {
    constexpr float kWidth = 700.0f;
    // Clear of the message's line on a 720-unit screen.
    constexpr float kHeight = 664.0f;
    const DialogFrame frame = MakeDialog(
        scene, "settingsDialog", CentredPanel(scene, parent, kWidth, kHeight), engine::N_("Settings"));
    auto* dialog = frame.root->AddComponent<SettingsDialog>();
    RectTransform* panel = frame.panel;
    VolumeRow(scene, panel, "music", engine::N_("Music"), 90.0f, dialog->musicSlider, dialog->musicText,
              [dialog](float delta) { dialog->ChangeMusic(delta); });
    VolumeRow(scene, panel, "sound", engine::N_("Sound"), 146.0f, dialog->soundSlider, dialog->soundText,
              [dialog](float delta) { dialog->ChangeSound(delta); });
    constexpr float kSwitchPitch = 42.0f;
    // Row 0 stands at 204, row 1 at 246 and row 4 at 372. The last switch ends at 372 + 44 = 416,
    // just before the language row at 420, so a sixth switch would need the rows below moved.
    const auto switchAt = [](int row) { return 204.0f + kSwitchPitch * static_cast<float>(row); };
    dialog->muteToggle = SettingsSwitch(scene, panel, "muteToggle", engine::N_("Mute"), switchAt(0));
    dialog->frameRateToggle =
        SettingsSwitch(scene, panel, "frameRateToggle", engine::N_("Show frame rate"), switchAt(1));
    dialog->fullscreenToggle =
        SettingsSwitch(scene, panel, "fullscreenToggle", engine::N_("Full screen (F11)"), switchAt(2));
    dialog->scientificToggle =
        SettingsSwitch(scene, panel, "scientificToggle", engine::N_("Numbers as 1.23e15"), switchAt(3));
    dialog->reducedMotionToggle =
        SettingsSwitch(scene, panel, "reducedMotionToggle", engine::N_("Reduced motion"), switchAt(4));
    SettingsCaption(scene, panel, "language", engine::N_("Language"), 420.0f);
    RectTransform* language = TopLeft(scene, "languageBtn", panel, 360.0f, 420.0f, 300.0f, 52.0f);
    OnClick(MakeButton(language, kHeader), [dialog] { dialog->NextLanguage(); });
    // The label starts empty and is stored in the dialog, which writes the name of the language in
    // use. The button around it steps to the next one.
    dialog->languageText = Caption(scene, "Caption", language, "", 26);
    // TRANSLATORS: the settings: how large the interface's texts and controls are (100, 125 or 150 %)
    SettingsCaption(scene, panel, "interfaceScale", engine::N_("Interface size"), 478.0f);
    for (size_t i = 0; i < std::size(Settings::kInterfaceScales); ++i) {
        // The percentage is copied into each handler, so a button keeps its own value after the
        // loop has moved on. With 104 units from one to the next, three buttons stand at 360, 464
        // and 568, and the last ends at 660; a fourth would end at 764, beyond the panel's 700.
        const int percent = Settings::kInterfaceScales[i];
        RectTransform* choice = TopLeft(scene, fmt::format("interfaceScale{}", percent), panel,
                                        360.0f + 104.0f * static_cast<float>(i), 478.0f, 92.0f, 52.0f);
        OnClick(MakeButton(choice, kHeader), [dialog, percent] { dialog->SetInterfaceScale(percent); });
        Caption(scene, "Caption", choice, fmt::format("{}%", percent), 24);
        // The image exists because MakeButton has painted the rect, so this must come after it.
        // The list follows the order of kInterfaceScales, which lets the dialog match an image
        // with its percentage by index.
        dialog->scaleChoices.push_back(choice->GetComponent<engine::Image>());
    }
    // Statistics, and the town carried to another machine.
    const std::pair<const char*, std::function<void()>> tools[] = {
        {engine::N_("Statistics"), [dialog] { dialog->ShowStatistics(); }},
        {engine::N_("Export"), [dialog] { dialog->ExportTown(); }},
        {engine::N_("Import"), [dialog] { dialog->ImportTown(); }},
    };
    // These names go with the entries of the tools by index, so a new tool needs an entry in both
    // arrays at the same place.
    const char* toolNames[] = {"statisticsBtn", "exportBtn", "importBtn"};
    for (size_t i = 0; i < std::size(tools); ++i) {
        // The three buttons start at 40, 252 and 464 and are 196 wide, so the last ends at 660 and
        // leaves the same margin of 40 as the first.
        RectTransform* tool = TopLeft(scene, toolNames[i], panel, 40.0f + 212.0f * static_cast<float>(i),
                                      536.0f, 196.0f, 52.0f);
        // The handler stores its own copy of the function, so it does not depend on the array,
        // which is gone when the builder returns.
        OnClick(MakeButton(tool, kHeader), tools[i].second);
        Caption(scene, "Caption", tool, tools[i].first, 24);
    }
    // The report on an export or import stands right of the new-game button, from 360 to 660, and
    // ends at 592 + 68 = 660, just inside the panel's height of 664.
    dialog->transferText = Label(scene, "transferText", panel, 360.0f, 592.0f, kWidth - 400.0f, 68.0f, "", 17,
                                 kInk, TextAnchor::MiddleLeft);
    RectTransform* newGame = TopLeft(scene, "newGameBtn", panel, 40.0f, 596.0f, 300.0f, 56.0f);
    // This click only asks. The new game itself hangs on the button in the panel built next, so
    // one stray tap does not start it.
    OnClick(MakeButton(newGame, kClose), [dialog] { dialog->AskNewGame(); });
    Caption(scene, "Caption", newGame, engine::N_("Start a new game"), 26);

    // The question covers the area under the header. It is created after the rows and painted, so
    // it lies over them and catches the taps meant for them while it is shown.
    RectTransform* confirm = Inset(scene, "confirmPanel", panel, 0.0f, 84.0f, 0.0f, 0.0f);
    Paint(confirm, kPanel);
    Label(scene, "confirmText", confirm, 40.0f, 60.0f, kWidth - 80.0f, 160.0f,
          engine::N_("Start a new game from the beginning?\nYour town so far is kept as a backup."), 28, kInk,
          TextAnchor::MiddleCenter);
    // The two answers stand level, from 60 to 330 and from 370 to 640, with equal margins.
    // Starting over has the colour of the close buttons, and playing on has that of the accepting
    // ones.
    RectTransform* yes = TopLeft(scene, "confirmYes", confirm, 60.0f, 340.0f, 270.0f, 72.0f);
    OnClick(MakeButton(yes, kClose), [dialog] { dialog->ConfirmNewGame(); });
    Caption(scene, "Caption", yes, engine::N_("Start over"), 28);
    RectTransform* no = TopLeft(scene, "confirmNo", confirm, kWidth - 330.0f, 340.0f, 270.0f, 72.0f);
    OnClick(MakeButton(no, kGo), [dialog] { dialog->CancelNewGame(); });
    Caption(scene, "Caption", no, engine::N_("Keep playing"), 28);
    dialog->confirmPanel = confirm->gameObject();
    // Created after the question, the statistics lie over it in the drawing order. The keeper is
    // passed to the view in this panel and also to the dialog, so both read the same one.
    dialog->statisticsPanel = BuildStatisticsPanel(scene, panel, keeper, kWidth);
    dialog->statistics = keeper;
    // Plain OnClick and not OnClose, because OnClose needs a game controller and this builder has
    // none.
    OnClick(frame.close, [dialog] { dialog->Close(); });
    return dialog;
}

// The gear at the bottom-left of the HUD opens the settings; the tutorial hides it with the icons.
void BuildSettingsGear(Scene& scene, UIController& hud, SettingsDialog* dialog) {
    // The chip gets a bare button component instead of going through MakeButton, which would paint
    // it anew and add the press spring. It hangs under the icons' node, so it disappears when that
    // is hidden.
    RectTransform* gear =
        Chip(scene, "settingsBtn", hud.UIIcons->transform(), {0.0f, 0.0f}, {24.0f, 24.0f}, {84.0f, 84.0f});
    OnClick(gear->gameObject()->AddComponent<engine::Button>(), [dialog] { dialog->Open(); });
    Caption(scene, "Gear", gear, "\u2699", 52);
}

// The next goal between the gear and the build button, above the message line.
NextGoalBar* BuildNextGoalBar(Scene& scene, UIController& hud, GameController& gameController) {
    constexpr Vector2 kSize{520.0f, 60.0f};
    RectTransform* rect =
        Chip(scene, "nextGoalBar", hud.UIIcons->transform(), {0.5f, 0.0f}, {0.0f, 52.0f}, kSize);
    // The bar is 60 units high: the label takes the strip from 22 to 56 above its lower edge and
    // the progress the one from 8 to 22, so they meet without an overlap.
    auto* bar = rect->gameObject()->AddComponent<NextGoalBar>();
    bar->gameController = &gameController;
    bar->label = Write(Place(scene, "nextGoalText", rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                             {-16.0f, 34.0f}, {0.0f, -4.0f}),
                       "", 18, kWhite, TextAnchor::MiddleCenter);
    bar->progress = Place(scene, "nextGoalProgress", rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                          {-28.0f, 14.0f}, {0.0f, 8.0f})
                        ->gameObject()
                        ->AddComponent<engine::Slider>();
    // The click is tied to the whole chip and not to the label or the progress, so a tap on any
    // part of it counts. The component decides what it leads to.
    OnClick(rect->gameObject()->AddComponent<engine::Button>(), [bar] { bar->OnClick(); });
    return bar;
}

// The keyboard's focus ring over everything, and the chip that names a building in focus.
KeyboardFocus* BuildKeyboardFocus(Scene& scene, Transform* root, const Interface& built,
                                  GameController& gameController, RectTransform* popups) {
    // The component sits on the canvas object, which stays active while dialogs come and go. The
    // HUD and the dialogs' layer must already be set in the interface that is passed in.
    auto* focus = root->gameObject()->AddComponent<KeyboardFocus>();
    focus->gameController = &gameController;
    // The popups come first because they are drawn over the dialogs, so the list runs from front
    // to back. The HUD, which lies behind both, is given apart.
    focus->layers = {popups, built.dialogs};
    focus->hud = built.hud->transform();
    // At 124 the chip stands above the next-goal bar, which ends at 52 + 60 = 112.
    RectTransform* chip =
        Chip(scene, "focusBuilding", built.hud->transform(), {0.5f, 0.0f}, {0.0f, 124.0f}, {360.0f, 48.0f});
    focus->buildingChip = chip->gameObject();
    focus->buildingName = Caption(scene, "focusBuildingName", chip, "", 22);
    chip->gameObject()->SetActive(false);
    // The ring is created last under the root and is therefore drawn over the HUD, the dialogs and
    // the popups. Its size of 100 is a starting value.
    RectTransform* ring = Anchored(scene, "focusRing", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    constexpr float kThick = 4.0f;
    // The four sides are fixed to the ring's edges and have a thickness of 4 of their own, so
    // resizing the ring stretches their length and leaves the thickness. They are painted with
    // false, so the control inside the ring still gets its presses.
    Paint(Place(scene, "Top", ring, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kThick}, {}), kFocus,
          false);
    Paint(Place(scene, "Bottom", ring, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kThick}, {}), kFocus,
          false);
    Paint(Place(scene, "Left", ring, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {kThick, 0.0f}, {}), kFocus,
          false);
    Paint(Place(scene, "Right", ring, {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {kThick, 0.0f}, {}), kFocus,
          false);
    focus->ring = ring;
    ring->gameObject()->SetActive(false);
    return focus;
}

}  // namespace

// Creates the canvas and, under it, the layers in drawing order: HUD, dialogs, popups, focus ring.
// The callback fills the result by reference and the function returns it right afterwards, so it
// relies on Build running the callback before it comes back. The result holds pointers to objects
// of the scene.
Interface BuildInterface(Scene& scene, GameController& gameController) {
    Interface built;
    scene.Build([&](Scene& into) {
        GameObject* canvasObject = into.CreateGameObject<RectTransform>("UICanvas");
        built.canvas = canvasObject->AddComponent<engine::Canvas>();
        built.fit = canvasObject->AddComponent<CanvasFit>();
        built.fit->canvas = built.canvas;
        // The helpers sit on the canvas object and not on a dialog, because a dialog's object is
        // switched off for most of the time and would take them with it.
        canvasObject->AddComponent<Relabel>();
        Transform* root = canvasObject->transform();

        // The HUD comes before the dialogs' layer so that it lies behind them, and the later steps
        // that need it, the gear, the goal bar and the focus, find it set.
        built.hud = BuildHud(into, root, gameController, built.buttons);
        built.dialogs = Inset(into, "Dialogs", root);
        built.shopInfoDialog = BuildShopInfoDialog(into, built.dialogs, gameController);
        built.parkingInfoDialog = BuildParkingInfoDialog(into, built.dialogs, gameController);
        built.buildListDialog = BuildBuildListDialog(into, built.dialogs, gameController);
        built.taskDialog = BuildTaskDialog(into, built.dialogs, gameController);
        RectTransform* popups = Inset(into, "Popups", root);
        built.diamondDialog = BuildDiamondDialog(into, popups, gameController);
        // The message has a layer of its own, which the tutorial lifts above its talk box.
        built.textDialog = BuildTextDialog(into, Inset(into, "Messages", popups));
        // The keeper has to exist before the settings dialog, which receives it. It sits on the
        // canvas, so it goes on while the settings are closed. Its reward manager is filled in
        // later by BuildOffers.
        built.statistics = canvasObject->AddComponent<StatisticsKeeper>();
        built.statistics->gameController = &gameController;
        built.settingsDialog = BuildSettingsDialog(into, built.dialogs, built.statistics);
        // The gear opens the settings directly. The router has no field or id for this dialog, so
        // it is not opened through the dialog events as the others are.
        BuildSettingsGear(into, *built.hud, built.settingsDialog);
        built.nextGoal = BuildNextGoalBar(into, *built.hud, gameController);

        // The fields of the five offer dialogs stay null until BuildOffers sets them, and the
        // router skips a dialog that is null. It too sits on the canvas, so closing a dialog does
        // not stop it.
        auto* router = canvasObject->AddComponent<DialogController>();
        router->gameController = &gameController;
        router->shopInfoDialog = built.shopInfoDialog;
        router->buildListDialog = built.buildListDialog->gameObject();
        router->parkingInfoDialog = built.parkingInfoDialog->gameObject();
        router->taskDialog = built.taskDialog->gameObject();
        router->diamondDialog = built.diamondDialog;
        router->textDialog = built.textDialog;
        built.router = router;
        // Comes after the HUD, the layers and the dialogs, because it reads them from the
        // interface built so far and its ring has to be the root's last child.
        built.keyboard = BuildKeyboardFocus(into, root, built, gameController, popups);
        LayOutForPortrait(*built.fit, built);
        // The build list narrows to the canvas (PortraitLayout); the others keep their layout,
        // clear of the message's line.
        built.fit->KeepClearOf(static_cast<RectTransform*>(built.textDialog->transform()));
        for (engine::Behaviour* dialog : std::initializer_list<engine::Behaviour*>{
                 built.shopInfoDialog, built.parkingInfoDialog, built.taskDialog, built.diamondDialog,
                 built.settingsDialog})
            BoundPanel(*built.fit, *dialog);

        // Hiding is the last step, after the layout has been applied and the panels bound. This
        // list has seven entries, two more than the one before: the build list and the message,
        // which also start hidden. A new dialog has to be added here or it shows from the start.
        for (engine::Behaviour* dialog : std::initializer_list<engine::Behaviour*>{
                 built.shopInfoDialog, built.parkingInfoDialog, built.buildListDialog, built.taskDialog,
                 built.diamondDialog, built.textDialog, built.settingsDialog})
            dialog->gameObject()->SetActive(false);
    });
    return built;
}

}  // namespace harbour

namespace harbour {

namespace {

using namespace Palette;

// The accept control of an offer dialog, with its caption.
engine::Button* AcceptButton(Scene& scene, Transform* panel, float x, float y, float width, float height,
                             const std::string& caption) {
    // BuildOutlineDialog and BuildDoubleOnlineDialog find this control by its name "acceptBtn"
    // directly under the panel, so both the name and the parent are fixed.
    RectTransform* accept = TopLeft(scene, "acceptBtn", panel, x, y, width, height);
    engine::Button* button = MakeButton(accept, kGo);
    Caption(scene, "Caption", accept, caption, 30);
    return button;
}

// An offer dialog: the frame, the accept control calling ClickAdBtn with the offer's value and
// the close control calling the dialog's Cancel with the close sound.
template <class T>
T* OfferDialogFrame(Scene& scene, const Interface& ui, GameController& gameController, RewardManager* rewards,
                    const std::string& name, const std::string& title, Vector2 size, RewardType reward,
                    DialogFrame& frame) {
    // The frame comes back through the reference, because the return value is the dialog and the
    // caller still needs the panel for its own widgets.
    frame = MakeDialog(scene, name, CentredPanel(scene, ui.dialogs, size.x, size.y), title);
    T* dialog = frame.root->AddComponent<T>();
    // The control is centred and ends 30 units above the panel's lower edge: for a size of 820 by
    // 620 it stands at (280, 510) and is 80 high. Content of an offer dialog has to end above
    // size.y - 110.
    engine::Button* accept = AcceptButton(scene, frame.panel, (size.x - 260.0f) * 0.5f, size.y - 110.0f,
                                          260.0f, 80.0f, engine::N_("Accept"));
    OnClick(accept, [rewards, reward] { rewards->ClickAdBtn(static_cast<int32_t>(reward)); });
    // Closing must go through Cancel and not just hide the dialog, because refusing can have an
    // effect of its own: the offline income pays its plain amount then. The type T therefore needs
    // a Cancel method.
    OnClose(frame, gameController, [dialog] { dialog->Cancel(); });
    return dialog;
}

// The drawn coin or diamond icon.
GameObject* Mark(Scene& scene, std::string name, Transform* parent, float x, float y, float size,
                 bool diamond) {
    // Painted with false, the icon takes no taps, so it may lie over a button or a card without
    // blocking it. The object is returned for callers that switch the icon on and off.
    RectTransform* mark = TopLeft(scene, std::move(name), parent, x, y, size, size);
    Paint(mark, kWhite, false)->sprite = SpriteLoader::Load(diamond ? kDiamondIcon : kCoinIcon);
    return mark->gameObject();
}

// The welcome-back dialog has two ways to take the earnings with a multiplier, so the accept
// control is moved aside for a second one. It stands at 110 to 370 and the diamond control at 450
// to 710, the same distance from the middle at 410.
OutlineDialog* BuildOutlineDialog(Scene& scene, const Interface& ui, GameController& gameController,
                                  RewardManager* rewards) {
    constexpr Vector2 kSize{820.0f, 620.0f};
    DialogFrame frame;
    auto* dialog = OfferDialogFrame<OutlineDialog>(scene, ui, gameController, rewards, "outlineDialog",
                                                   engine::N_("Welcome back!"), kSize,
                                                   RewardType::Double_OutLine, frame);
    RectTransform* panel = frame.panel;
    Label(scene, "AwayCaption", panel, 40.0f, 104.0f, 500.0f, 34.0f,
          engine::N_("Your town earned while you were away"), 22, kMutedInk);
    RectTransform* card = Card(scene, "Earnings", panel, 40.0f, 146.0f, kSize.x - 80.0f, 130.0f);
    Mark(scene, "CoinIcon", card, 24.0f, 33.0f, 64.0f, false);
    dialog->outlineProfitText =
        Label(scene, "outlineProfitText", card, 108.0f, 20.0f, 580.0f, 90.0f, "", 56, kInk);
    // The bar runs from 40 to 600 and the cap's label from 610 to 780, which is the panel's right
    // margin of 40.
    dialog->outlineTimeSlide =
        MakeSlider(scene, "outlineTimeSlide", panel, 40.0f, 300.0f, kSize.x - 260.0f, 26.0f);
    // One label for the cap, so that its words never part.
    dialog->maxHourText = Label(scene, "maxHourText", panel, kSize.x - 210.0f, 294.0f, 170.0f, 36.0f, "", 22,
                                kInk, TextAnchor::MiddleRight);
    dialog->awayTimeText =
        Label(scene, "awayTimeText", panel, 40.0f, 336.0f, kSize.x - 80.0f, 34.0f, "", 22, kInk);
    Label(scene, "CloseCaption", panel, 40.0f, 376.0f, kSize.x - 80.0f, 30.0f,
          engine::N_("Close to take it as it is"), 18, kMutedInk);

    // The accept control takes the earnings times its multiplier; the diamond control beside it.
    auto* accept = static_cast<RectTransform*>(panel->Find("acceptBtn"));
    // Only x changes, from 280 to 110; y is read back and kept, so the control stays on the line
    // that OfferDialogFrame gave it. The multiplier's label next to this repeats the 170, and the
    // diamond control uses it with the other sign.
    accept->SetAnchoredPosition({accept->anchoredPosition().x - 170.0f, accept->anchoredPosition().y});
    dialog->videoProfitMutiflyText =
        Label(scene, "videoProfitMutiflyText", panel, (kSize.x - 260.0f) * 0.5f - 170.0f, kSize.y - 160.0f,
              260.0f, 44.0f, "", 32, kGo, TextAnchor::MiddleCenter);
    RectTransform* diamond = TopLeft(scene, "diamondBtn", panel, (kSize.x - 260.0f) * 0.5f + 170.0f,
                                     kSize.y - 110.0f, 260.0f, 80.0f);
    dialog->diamondBtn = MakeButton(diamond, kGem);
    // The diamond way calls the dialog itself, while the accept control goes to the reward
    // manager, so the two clicks take different paths from here.
    OnClick(dialog->diamondBtn, [dialog] { dialog->GetDiamondReward(); });
    dialog->diamondCostText = Label(scene, "diamondCostText", diamond, 0.0f, 0.0f, 260.0f, 80.0f, "", 28,
                                    kWhite, TextAnchor::MiddleCenter);
    // What a greyed diamond control lacks, between the caption and its multiplier.
    dialog->diamondShortText =
        Label(scene, "diamondShortText", panel, (kSize.x - 260.0f) * 0.5f + 110.0f, kSize.y - 196.0f, 380.0f,
              28.0f, "", 20, kWarning, TextAnchor::MiddleCenter);
    dialog->diamondProfitMutiflyText =
        Label(scene, "diamondProfitMutiflyText", panel, (kSize.x - 260.0f) * 0.5f + 170.0f, kSize.y - 160.0f,
              260.0f, 44.0f, "", 32, kGem, TextAnchor::MiddleCenter);
    return dialog;
}

// The parameter hudIcons must be the node that has "CoinPanel" as its child, because the mark for
// the running offer is placed in there. BuildOffers passes the HUD's root; the node of the icons
// would not do, since the coin panel is not under it.
DoubleOnlineDialog* BuildDoubleOnlineDialog(Scene& scene, const Interface& ui, GameController& gameController,
                                            RewardManager* rewards, Transform* hudIcons) {
    constexpr Vector2 kSize{820.0f, 580.0f};
    DialogFrame frame;
    auto* dialog = OfferDialogFrame<DoubleOnlineDialog>(scene, ui, gameController, rewards,
                                                        "doubleOnlineDialog", engine::N_("Double income"),
                                                        kSize, RewardType::Double_Online, frame);
    RectTransform* panel = frame.panel;
    Label(scene, "DoubleCaption", panel, 40.0f, 104.0f, kSize.x - 80.0f, 34.0f,
          engine::N_("Every sale pays double while it runs. Claims add up."), 22, kMutedInk);
    RectTransform* period = Card(scene, "Period", panel, 40.0f, 146.0f, kSize.x - 80.0f, 90.0f);
    Label(scene, "RestCaption", period, 24.0f, 0.0f, 260.0f, 90.0f, engine::N_("Double income left"), 22,
          kMutedInk);
    dialog->releavedoubleTimeText = Label(scene, "releavedoubleTimeText", period, 300.0f, 0.0f,
                                          kSize.x - 404.0f, 90.0f, "", 40, kInk, TextAnchor::MiddleRight);

    RectTransform* stage = Card(scene, "Stage", panel, 40.0f, 256.0f, kSize.x - 80.0f, 180.0f);
    dialog->videoProgress = MakeSlider(scene, "videoProgress", stage, 24.0f, 24.0f, kSize.x - 300.0f, 30.0f);
    // The light is created before the diamond icon and so lies behind it. It runs from 570 to 720
    // and the icon from 605 to 685, both with their middle at 645.
    RectTransform* light = TopLeft(scene, "lightObj", stage, kSize.x - 250.0f, 8.0f, 150.0f, 150.0f);
    Paint(light, Color(1.0f, 0.92f, 0.45f, 0.85f), false);
    dialog->lightObj = light->gameObject();
    Mark(scene, "DiamondIcon", stage, kSize.x - 215.0f, 24.0f, 80.0f, true);
    dialog->diamondText = Label(scene, "diamondText", stage, kSize.x - 310.0f, 110.0f, 230.0f, 44.0f, "", 24,
                                kInk, TextAnchor::MiddleCenter);
    // The two notes share one place: the first for an unfinished bar, the second for a finished
    // one. The dialog starts with the first, as the second and the light are hidden below.
    RectTransform* unfinished =
        TopLeft(scene, "FinisishHideObj", stage, 24.0f, 70.0f, kSize.x - 300.0f, 90.0f);
    Write(unfinished, engine::N_("Fill the bar today for a diamond bonus."), 22, kMutedInk,
          TextAnchor::UpperLeft);
    dialog->FinisishHideObj = unfinished->gameObject();
    RectTransform* finished = TopLeft(scene, "FinisishShowObj", stage, 24.0f, 70.0f, kSize.x - 300.0f, 90.0f);
    Write(finished, engine::N_("Today's bonus collected. New claims in"), 22, kGo, TextAnchor::UpperLeft);
    // The time is a child of the finished note, 40 units under its first line, so it is shown and
    // hidden with it and completes its sentence.
    dialog->resetTimeText = Label(scene, "resetTimeText", finished, 0.0f, 40.0f, 300.0f, 44.0f, "", 30, kInk);
    dialog->FinisishShowObj = finished->gameObject();
    dialog->FinisishShowObj->SetActive(false);
    dialog->lightObj->SetActive(false);
    // The button is fetched again from the panel, because OfferDialogFrame does not hand it out.
    // The dialog needs it as a field of its own.
    dialog->acceptBtn = static_cast<RectTransform*>(panel->Find("acceptBtn"))->GetComponent<engine::Button>();

    // The multiplier mark on the HUD, beside the income that it doubles, while the period runs.
    RectTransform* icon =
        TopLeft(scene, "ProfitIcon", hudIcons->Find("CoinPanel"), 276.0f, 62.0f, 72.0f, 36.0f);
    Paint(icon, kOffer);
    dialog->profitMutifly = Caption(scene, "profitMutifly", icon, "", 26);
    // The mark belongs to the dialog as a field but hangs in the coin panel, so it can be seen
    // while the dialog is closed. It takes 276 to 348 in a panel of 360, right after the income,
    // which ends at 272.
    dialog->ProfitIcon = icon->gameObject();
    dialog->ProfitIcon->SetActive(false);
    return dialog;
}

// A dialog of one line of text and an accept control.
template <class T>
T* BuildDescribedDialog(Scene& scene, const Interface& ui, GameController& gameController,
                        RewardManager* rewards, const std::string& name, const std::string& title,
                        RewardType reward) {
    // The type T needs a rewardDescribe field and a Cancel method. The card runs from 110 to 250,
    // and the accept control starts at 290.
    constexpr Vector2 kSize{700.0f, 400.0f};
    DialogFrame frame;
    T* dialog = OfferDialogFrame<T>(scene, ui, gameController, rewards, name, title, kSize, reward, frame);
    RectTransform* card = Card(scene, "Offer", frame.panel, 40.0f, 110.0f, kSize.x - 80.0f, 140.0f);
    dialog->rewardDescribe =
        Write(Inset(scene, "rewardDescribe", card), "", 44, kInk, TextAnchor::MiddleCenter);
    return dialog;
}

// The VIP dialog shows one gift, in coins or diamonds. Both icons stand at the same place in the
// card and the amount's text starts at 170, clear of them, as they end at 140.
VipShopperDialog* BuildVipDialog(Scene& scene, const Interface& ui, GameController& gameController,
                                 RewardManager* rewards) {
    constexpr Vector2 kSize{700.0f, 440.0f};
    DialogFrame frame;
    auto* dialog =
        OfferDialogFrame<VipShopperDialog>(scene, ui, gameController, rewards, "vipHotBallDialog",
                                           engine::N_("A VIP visitor!"), kSize, RewardType::HotBall, frame);
    Label(scene, "GiftCaption", frame.panel, 40.0f, 100.0f, kSize.x - 80.0f, 34.0f,
          engine::N_("The balloon's guest brings a gift"), 22, kMutedInk, TextAnchor::MiddleCenter);
    RectTransform* card = Card(scene, "Gift", frame.panel, 40.0f, 146.0f, kSize.x - 80.0f, 150.0f);
    dialog->coinIcon = Mark(scene, "coinIcon", card, 60.0f, 35.0f, 80.0f, false);
    dialog->diamondIcon = Mark(scene, "diamondIcon", card, 60.0f, 35.0f, 80.0f, true);
    dialog->vipMoneyText =
        Label(scene, "vipMoneyText", card, 170.0f, 25.0f, kSize.x - 330.0f, 100.0f, "", 60, kInk);
    return dialog;
}

// A bubble of the HUD: a button that opens its offer.
engine::Transform* BubbleWidget(Scene& scene, const std::string& name, Transform* parent, Color color,
                                const std::string& caption, RewardManager* rewards, RewardType reward) {
    // A bubble starts 400 units left of the screen's edge, out of sight at its width of 170, and
    // the queue moves it in from there. It needs no hiding for that reason.
    RectTransform* bubble = Anchored(scene, name, parent, {0.0f, 0.5f}, {-400.0f, 0.0f}, {170.0f, 96.0f});
    // The tap opens the offer through the reward manager, with the type as a number. Manager and
    // type are copied into the handler, so the arguments need not last.
    OnClick(MakeButton(bubble, color), [rewards, reward] { rewards->Open(static_cast<int32_t>(reward)); });
    Caption(scene, "Caption", bubble, caption, 26);
    bubble->gameObject()->AddComponent<Bubble>();
    return bubble;
}

// The countdown under the quick-service chip's caption.
void QuickServeCountdown(Scene& scene, UIController& hud, GameController& gameController) {
    // The chip and its caption come from BuildHud, so the HUD must have been built. The caption is
    // found by name and cast unchecked.
    Transform* chip = hud.quickServeObj->transform();
    auto* caption = static_cast<RectTransform*>(chip->Find("QuickCaption"));
    // The caption filled the chip; with its lower anchor raised to 0.45 it keeps the upper 55
    // percent, 38.5 of 70 units. Size and position are set to zero so that the rect follows its
    // anchors exactly. The time takes the lower half, so the two boxes overlap by 3.5 units.
    caption->anchorMin = {0.0f, 0.45f};
    caption->sizeDelta = {0.0f, 0.0f};
    caption->SetAnchoredPosition({0.0f, 0.0f});
    caption->GetComponent<engine::Text>()->fontSize = 22;
    auto* countdown = hud.quickServeObj->AddComponent<QuickServeController>();
    countdown->gameController = &gameController;
    RectTransform* time =
        Place(scene, "timeText", chip, {0.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    countdown->timeText = Write(time, "", 28, kWhite, TextAnchor::MiddleCenter);
}

}  // namespace

// Adds the offers to an interface that BuildInterface has finished: it uses the HUD, the dialogs'
// layer, the fit and the router unchecked. The statistics and the balloon may be null, and just
// the links to them are left out then.
OfferInterface BuildOffers(Scene& scene, GameController& gameController, const Interface& ui,
                           HotBallController* hotBall) {
    OfferInterface built;
    scene.Build([&](Scene& into) {
        // The reward manager gets an object of its own in the scene, outside the canvas. It is
        // created first, because the buttons, the bubbles and the dialogs below capture its
        // pointer.
        auto* rewards = into.CreateGameObject("RewardManager")->AddComponent<RewardManager>();
        rewards->gameController = &gameController;
        built.rewardManager = rewards;
        if (ui.statistics != nullptr) ui.statistics->rewardManager = rewards;
        Transform* hudRoot = ui.hud->transform();
        Transform* icons = ui.hud->UIIcons->transform();

        // The button stands under the task panel: that one ends 16 + 126 = 142 units below the
        // top, and this starts at 158.
        RectTransform* doubleButton =
            Anchored(into, "doubleOnlineBtn", icons, {1.0f, 1.0f}, {-16.0f, -158.0f}, {220.0f, 72.0f});
        OnClick(MakeButton(doubleButton, kOffer),
                [rewards] { rewards->Open(static_cast<int32_t>(RewardType::Double_Online)); });
        // TRANSLATORS: the HUD's button that doubles what sales pay for a while
        Caption(into, "Caption", doubleButton, engine::N_("x2 income"), 28);
        QuickServeCountdown(into, *ui.hud, gameController);

        // The queue sits on the HUD's root, and so do its bubbles, so hiding the icons' node does
        // not hide them. The balloon's pointer is passed on as it is and may be null.
        auto* queue = hudRoot->gameObject()->AddComponent<BubbleQueue>();
        queue->rewardManage = rewards;
        queue->HotBall = hotBall;
        queue->amplitude = 12.0f;
        // The three places are empty rects of one unit that serve as positions only. They share
        // the anchor at the left edge, so the path keeps its distance from that edge on any
        // screen: in from -240, resting at 110, out to -400.
        queue->initPos =
            Anchored(into, "BubbleEnter", hudRoot, {0.0f, 0.5f}, {-240.0f, -60.0f}, {1.0f, 1.0f});
        queue->appearPos =
            Anchored(into, "BubbleSlot", hudRoot, {0.0f, 0.5f}, {110.0f, -60.0f}, {1.0f, 1.0f});
        queue->disAppearPos =
            Anchored(into, "BubbleExit", hudRoot, {0.0f, 0.5f}, {-400.0f, 0.0f}, {1.0f, 1.0f});
        queue->QuickServiceBubble =
            BubbleWidget(into, "QuickServiceBubble", hudRoot, kBubbleQuick, engine::N_("Quick service"),
                         rewards, RewardType::QuickService);
        queue->MoreShopperBubble =
            BubbleWidget(into, "MoreShopperBubble", hudRoot, kBubbleShoppers, engine::N_("More shoppers"),
                         rewards, RewardType::MoreShopper);
        built.bubbleQueue = queue;
        // The link between the manager and the balloon goes both ways round: the queue knows the
        // balloon, and the balloon gets the manager here, if there is one.
        if (hotBall != nullptr) hotBall->rewardManage = rewards;

        // The dialogs are built before the offers are registered below, because each offer is
        // constructed with a reference to its dialog.
        built.outlineDialog = BuildOutlineDialog(into, ui, gameController, rewards);
        built.doubleOnlineDialog = BuildDoubleOnlineDialog(into, ui, gameController, rewards, hudRoot);
        built.quickServiceDialog =
            BuildDescribedDialog<QuickServiceDialog>(into, ui, gameController, rewards, "quickServiceDialog",
                                                     engine::N_("Quick service"), RewardType::QuickService);
        built.morePeopleDialog =
            BuildDescribedDialog<MorePeopleDialog>(into, ui, gameController, rewards, "moreShopperDialog",
                                                   engine::N_("More shoppers"), RewardType::MoreShopper);
        built.vipShopperDialog = BuildVipDialog(into, ui, gameController, rewards);
        // The next quick-service announcement waits out the boost it grants.
        rewards->Add(std::make_unique<IntervalOffer<QuickServiceDialog>>(
            RewardType::QuickService, *built.quickServiceDialog, &AdverstingTable::QuickService,
            static_cast<float>(QuickServeController::kSeconds)));
        // Ownership of each offer passes to the reward manager, while its dialog stays an object
        // of the scene and has to live as long as the offer. Unlike the quick service, this one is
        // given no extra wait.
        rewards->Add(std::make_unique<IntervalOffer<MorePeopleDialog>>(
            RewardType::MoreShopper, *built.morePeopleDialog, &AdverstingTable::MoreShopper));
        rewards->Add(std::make_unique<DoubleOnlineOffer>(*built.doubleOnlineDialog));
        rewards->Add(std::make_unique<OfflineIncomeOffer>(*built.outlineDialog));
        rewards->Add(std::make_unique<HotBallOffer>(*built.vipShopperDialog));

        // Completes the router, whose five offer fields were null until now. From here on it can
        // show and hide these dialogs by id like the others.
        DialogController& router = *ui.router;
        router.quickServiceDialog = built.quickServiceDialog->gameObject();
        router.moreShopperDialog = built.morePeopleDialog->gameObject();
        router.doubleOnlineDialog = built.doubleOnlineDialog->gameObject();
        router.outlineDialog = built.outlineDialog->gameObject();
        router.vipHotBallDialog = built.vipShopperDialog->gameObject();
        LayOutOffersForPortrait(*ui.fit, ui, built);
        for (engine::Behaviour* dialog : std::initializer_list<engine::Behaviour*>{
                 built.quickServiceDialog, built.morePeopleDialog, built.doubleOnlineDialog,
                 built.outlineDialog, built.vipShopperDialog}) {
            // The layout for portrait has been applied before this, so the panels are bound in
            // their final arrangement. Hiding comes last; a new offer dialog needs a place in this
            // list, a field in the router and an offer in the manager.
            BoundPanel(*ui.fit, *dialog);
            dialog->gameObject()->SetActive(false);
        }
    });
    return built;
}

// Makes one mark with its component and returns the component. The pointer is set inside the
// callback and returned after it, so Build has to run the callback before it comes back, and once
// only, since the waiting function is moved out of its parameter there.
EdgeMarker* BuildEdgeMarker(Scene& scene, const Interface& ui, CameraMove& cameraMove, std::string name,
                            Color color, const std::string& caption, std::function<Transform*()> waiting) {
    constexpr float kSize = 84.0f;
    EdgeMarker* marker = nullptr;
    scene.Build([&](Scene& into) {
        // The marker's own object stays shown (hidden with the HUD's icons) so that it can show
        // and hide the mark.
        RectTransform* holder = Inset(into, name + "Holder", ui.hud->UIIcons->transform());
        // The place at the centre is a starting value, as EdgeMarker sets the position itself. The
        // mark is 84 wide, so half of it is 42, and with the default margin of 56 there are 14
        // units left between it and the screen's edge.
        RectTransform* mark = Anchored(into, name, holder, {0.5f, 0.5f}, {0.0f, 0.0f}, {kSize, kSize});
        marker = holder->gameObject()->AddComponent<EdgeMarker>();
        OnClick(MakeButton(mark, color), [marker] { marker->GoThere(); });
        // An empty caption chooses the coin icon, painted so that it takes no taps from the button
        // under it; any other text is written on the mark.
        if (caption.empty()) {
            Paint(Anchored(into, "Icon", mark, {0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}), kWhite, false)
                ->sprite = SpriteLoader::Load(kCoinIcon);
        } else {
            Caption(into, "Caption", mark, caption, 26);
        }
        marker->waiting = std::move(waiting);
        marker->mark = mark;
        marker->canvas = ui.canvas;
        marker->cameraMove = &cameraMove;
        // The mark starts hidden, and EdgeMarker shows it once something waits out of view. Its
        // holder stays active, so the check goes on in the meantime.
        mark->gameObject()->SetActive(false);
    });
    return marker;
}

}  // namespace harbour
