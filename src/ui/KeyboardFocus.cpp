/*
 * Turns key presses into focus moves, presses and scrolling, and draws a ring around whatever
 * holds the focus. The ordered list from Items() is the base for all of this: it is rebuilt on
 * each use, so a dialog that opens or closes changes what the keys reach without any notification.
 * Update() changes the shared focused_ and hasFocus_ or acts on them, then LateUpdate() checks
 * them against a new list and moves the ring. The ring, its parent, the chip, the HUD and the game
 * controller must be set before the first frame, since the code uses them without null checks.
 */
#include "ui/KeyboardFocus.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "ui/ContinueClickBtn.h"
#include "ui/ScrollList.h"
#include "world/GameController.h"
#include "world/ShopController.h"
#include "world/TouristWharfController.h"

namespace harbour {

namespace {

using engine::Input;
using engine::KeyCode;

// Canvas units the ring stands out around its control.
constexpr float kRingMargin = 6.0f;

}  // namespace

std::vector<KeyboardFocus::Item> KeyboardFocus::Items() const {
    engine::Transform* root = nullptr;
    for (engine::Transform* layer : layers) {
        // Counts down so that the last sibling, drawn over the earlier ones, wins. A shown child
        // without a Selectable is passed over and does not block what lies below it.
        for (size_t k = layer->childCount(); k-- > 0 && root == nullptr;) {
            engine::Transform* child = layer->GetChild(k);
            if (child->gameObject()->activeInHierarchy() &&
                child->gameObject()->GetComponentInChildren<engine::Selectable>() != nullptr)
                root = child;
        }
        if (root != nullptr) break;
    }
    // Buildings join the list only when no layer supplied a root, so an open dialog keeps the
    // focus off the town behind it.
    const bool town = root == nullptr;
    if (town) root = hud;
    std::vector<Item> items;
    for (engine::Selectable* control : root->gameObject()->GetComponentsInChildren<engine::Selectable>()) {
        if (control->interactable && control->isActiveAndEnabled() && OnScreen(*control))
            items.push_back({.control = control});
    }
    if (!town) return items;
    for (ShopController* shop : gameController->shops) {
        if (shop->isBuilded() && shop->isActiveAndEnabled()) items.push_back({.building = shop});
    }
    if (gameController->touristWharf != nullptr && gameController->touristWharf->isActiveAndEnabled())
        items.push_back({.wharf = true});
    return items;
}

// The element must be a RectTransform, because the cast is unchecked. Corners 0 and 2 are diagonal
// opposites; taking the minimum and the absolute difference keeps the size positive even if a
// mirrored scale swaps them.
engine::Rect KeyboardFocus::InCanvas(const engine::Transform& element) const {
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform&>(element).GetWorldCorners(corners);
    const engine::Transform* root = ring->parent();
    const engine::Vector3 a = root->InverseTransformPoint(corners[0]);
    const engine::Vector3 b = root->InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool KeyboardFocus::OnScreen(const engine::Selectable& control) const {
    // Parts slid off the screen (bubbles waiting for their offer) are out of reach.
    const engine::Rect shown = InCanvas(*control.transform());
    const engine::Rect screen = static_cast<const engine::RectTransform*>(ring->parent())->rect();
    // A partial overlap is enough, while merely touching an edge is not: on a screen from x = 0 to
    // 1280, a control at x = -50 counts with width 60 but not with width 50.
    return shown.x + shown.width > screen.x && shown.x < screen.x + screen.width &&
           shown.y + shown.height > screen.y && shown.y < screen.y + screen.height;
}

std::string KeyboardFocus::FocusedName() const {
    if (!hasFocus_) return {};
    if (focused_.control != nullptr) return focused_.control->gameObject()->name();
    if (focused_.building != nullptr) return focused_.building->gameObject()->name();
    // An item with neither control nor building is the wharf, the one remaining kind that Items()
    // makes.
    return gameController->touristWharf->gameObject()->name();
}

void KeyboardFocus::Update() {
    if (Input::GetKeyDown(KeyCode::Tab)) Move(1);
    if (Input::GetKeyDown(KeyCode::BackTab)) Move(-1);
    // Runs after the Tab handling, so Tab and Return in the same frame press the newly focused
    // item.
    if (hasFocus_ && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)))
        Press(focused_);
    if (Input::GetKeyDown(KeyCode::Up)) Scroll(-1.0f, false);
    if (Input::GetKeyDown(KeyCode::Down)) Scroll(1.0f, false);
    if (Input::GetKeyDown(KeyCode::PageUp)) Scroll(-1.0f, true);
    if (Input::GetKeyDown(KeyCode::PageDown)) Scroll(1.0f, true);
}

void KeyboardFocus::Move(int step) {
    const std::vector<Item> items = Items();
    if (items.empty()) {
        hasFocus_ = false;
        return;
    }
    const auto at = hasFocus_ ? std::find(items.begin(), items.end(), focused_) : items.end();
    const auto count = static_cast<long>(items.size());
    long index = 0;
    if (at != items.end()) {
        // Adding count keeps the remainder from going negative: with 5 items, stepping back from
        // index 0 gives (0 - 1 + 5) % 5 = 4. Without a current focus, Tab starts at the first item
        // and Shift+Tab at the last.
        index = ((at - items.begin()) + step + count) % count;
    } else if (step < 0) {
        index = count - 1;
    }
    focused_ = items[static_cast<size_t>(index)];
    hasFocus_ = true;
}

void KeyboardFocus::Press(const Item& item) {
    if (item.control != nullptr) {
        // A hold-to-repeat button clicks only through its repetition: one click for one key.
        if (auto* repeat = dynamic_cast<ContinueClickBtn*>(item.control)) {
            repeat->onClick.Invoke();
            return;
        }
        // What a tap does: pressed, let go over it, clicked.
        item.control->OnPointerDown();
        item.control->OnPointerUp();
        item.control->OnPointerClick();
    } else if (item.building != nullptr) {
        item.building->OnPointerClick();
    } else if (item.wharf) {
        gameController->touristWharf->OnPointerClick();
    }
}

// Finds the list by climbing from each reachable control to its ancestors, and scrolls only the
// first one found. A list with no reachable control inside it therefore does not respond.
void KeyboardFocus::Scroll(float rows, bool pages) {
    const std::vector<Item> items = Items();
    for (const Item& item : items) {
        if (item.control == nullptr) continue;
        ScrollList* list = nullptr;
        for (engine::Transform* up = item.control->transform(); up != nullptr && list == nullptr;
             up = up->parent())
            list = up->gameObject()->GetComponent<ScrollList>();
        if (list == nullptr) continue;
        // A page keeps one row of overlap but never moves less than a row: with rows of 100, a
        // viewport of 400 moves 300 and one of 150 moves 100.
        const float step = pages
                               ? std::max(list->viewport->rect().height - list->rowPitch(), list->rowPitch())
                               : list->rowPitch();
        list->SetOffset(list->offset() + rows * step);
        return;
    }
}

void KeyboardFocus::LateUpdate() {
    // The focus stays only while its control or building is still one the keys reach.
    if (hasFocus_) {
        const std::vector<Item> items = Items();
        // Items compare by all their fields, so the focus survives a change in its position in the
        // list.
        hasFocus_ = std::find(items.begin(), items.end(), focused_) != items.end();
    }
    Show();
}

void KeyboardFocus::Show() {
    const bool onControl = hasFocus_ && focused_.control != nullptr;
    const bool onBuilding = hasFocus_ && focused_.control == nullptr;
    // The chip is shown before the ring is placed, since for a building the ring is measured from
    // the chip.
    buildingChip->SetActive(onBuilding);
    if (onBuilding) {
        buildingName->text = focused_.building != nullptr
                                 ? engine::TrConfig(focused_.building->shopCionfig->id)
                                 : engine::Tr("Tourist Wharf");
    }
    ring->gameObject()->SetActive(hasFocus_);
    if (!hasFocus_) return;
    // Laid over the control (or the chip) in the canvas root's space.
    const engine::Rect shown =
        InCanvas(onControl ? *focused_.control->transform() : *buildingChip->transform());
    const engine::Rect space = static_cast<const engine::RectTransform*>(ring->parent())->rect();
    // The offset runs from the parent's centre to the element's centre. In a parent spanning x =
    // -640 to 640, an element at x = 100 and 80 wide gives 140 - 0 = 140, and the ring becomes 80
    // + 2 * 6 = 92 wide.
    const engine::Vector2 centre{shown.x + shown.width * 0.5f - (space.x + space.width * 0.5f),
                                 shown.y + shown.height * 0.5f - (space.y + space.height * 0.5f)};
    ring->Relayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                   {shown.width + 2.0f * kRingMargin, shown.height + 2.0f * kRingMargin}, centre);
}

}  // namespace harbour
