/*
 * Builds the loading screen's object tree in code: a canvas, a background over the whole of it,
 * and a progress bar, logo, title and status text hung from one shared anchor point. A
 * LoadGameData behaviour is then added and handed the bar, the status text and the callbacks, so
 * the control flow from there on is its own. If it offers save choices, the callback set here
 * swaps the logo, title and bar for a column of buttons. A tap on one brings the bar back and
 * passes the chosen index to the loader.
 */
#include "scenes/BootScene.h"

#include <string>
#include <utility>
#include <vector>

#include "art/pictures/GeneratedSprites.h"
#include "core/LoadGameData.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Translation.h"
#include "scenes/TownLayout.h"

namespace harbour {

namespace {

using engine::RectTransform;
using engine::Vector2;

// A child element of `parent` anchored at a point of it (fractions of its size).
RectTransform* Element(engine::Scene& scene, std::string name, engine::Transform* parent, Vector2 anchor,
                       Vector2 size, Vector2 offset = {0.0f, 0.0f}) {
    // The object is created with a RectTransform as its transform, which is what makes this cast
    // valid.
    auto* rect = static_cast<RectTransform*>(
        scene.CreateGameObject<RectTransform>(std::move(name), parent)->transform());
    // With both anchors on one point, sizeDelta is the element's own size and the offset is
    // measured from that point. An anchor of {0.5, 0.3} on a canvas 1920 units high lies 576 units
    // up.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(offset);
    return rect;
}

// Hangs the text from the same point as the progress bar, so `offset` reads as a distance above
// (positive) or below the bar.
engine::Text* Label(engine::Scene& scene, std::string name, engine::Transform* parent, Vector2 offset,
                    int fontSize) {
    RectTransform* rect = Element(scene, std::move(name), parent, {0.5f, 0.3f}, {900.0f, 160.0f}, offset);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

}  // namespace

void BootScene::Build(engine::Scene& scene, std::function<void()> loadTownLayout) {
    engine::GameObject* root = scene.CreateGameObject<RectTransform>("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1080.0f, 1920.0f};
    canvas->matchWidthOrHeight = 0.5f;

    auto* background = static_cast<RectTransform*>(
        scene.CreateGameObject<RectTransform>("Background", root->transform())->transform());
    // Anchors on opposite corners with a zero sizeDelta make the background follow the canvas to
    // any screen shape.
    background->anchorMin = {0.0f, 0.0f};
    background->anchorMax = {1.0f, 1.0f};
    background->sizeDelta = {0.0f, 0.0f};
    background->gameObject()->AddComponent<engine::Image>()->color = {0.35f, 0.72f, 0.93f, 1.0f};

    RectTransform* bar = Element(scene, "ProgressBar", root->transform(), {0.5f, 0.3f}, {800.0f, 48.0f});
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();

    // The logo and the game's name above the bar; the bar alone shows the progress.
    RectTransform* logo =
        Element(scene, "Logo", root->transform(), {0.5f, 0.3f}, {440.0f, 440.0f}, {0.0f, 470.0f});
    auto* picture = logo->gameObject()->AddComponent<engine::Image>();
    picture->sprite = engine::Resources::LoadSprite(art::kLogoPath);
    picture->raycastTarget = false;
    // A logo that did not load leaves a null sprite; the image is then switched off and the boot
    // goes on without it.
    picture->SetEnabled(picture->sprite != nullptr);
    engine::Text* title = Label(scene, "Title", root->transform(), {0.0f, 150.0f}, 104);
    title->text = engine::Tr("Harbour Town");

    auto* loader = scene.CreateGameObject("LoadGameData")->AddComponent<LoadGameData>();
    loader->progressSlide = slider;
    loader->bug = Label(scene, "StatusText", root->transform(), {0.0f, -130.0f}, 32);
    engine::Transform* canvasTransform = root->transform();
    // Runs later than Build, so it captures the scene by reference and the objects by pointer; all
    // of them must still exist when the loader calls it.
    loader->OfferChoices = [&scene, canvasTransform, loader, logo, title,
                            bar](const std::vector<LoadGameData::SaveChoice>& choices) {
        // What could not be read takes the logo's place, the choices the bar's until one is taken.
        logo->gameObject()->SetActive(false);
        title->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(false);
        auto* status = static_cast<RectTransform*>(loader->bug->gameObject()->transform());
        // The message gets a taller box, and moves up from -130 to 360 to clear the rows, which
        // start at -40 and go down.
        status->sizeDelta = {1000.0f, 560.0f};
        status->SetAnchoredPosition({0.0f, 360.0f});
        engine::GameObject* list = scene.CreateGameObject<RectTransform>(kChoices, canvasTransform);
        auto* area = static_cast<RectTransform*>(list->transform());
        area->anchorMin = {0.0f, 0.0f};
        area->anchorMax = {1.0f, 1.0f};
        area->sizeDelta = {0.0f, 0.0f};
        for (size_t i = 0; i < choices.size(); ++i) {
            // Rows are 100 units apart and 80 high, which leaves gaps of 20: choice 0 sits at -40,
            // choice 1 at -140, choice 2 at -240.
            RectTransform* rect =
                Element(scene, "Choice" + std::to_string(i), list->transform(), {0.5f, 0.3f}, {820.0f, 80.0f},
                        {0.0f, -40.0f - 100.0f * static_cast<float>(i)});
            rect->gameObject()->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.92f};
            RectTransform* caption = Element(scene, "Label", rect, {0.5f, 0.5f}, {800.0f, 80.0f});
            auto* text = caption->gameObject()->AddComponent<engine::Text>();
            text->text = choices[i].label;
            text->fontSize = 30;
            text->color = {0.1f, 0.2f, 0.3f, 1.0f};
            text->alignment = engine::TextAnchor::MiddleCenter;
            // Keeps the index and not the choice, because `choices` is only a reference passed to
            // the call. The index must stay the position in that vector, as Choose receives it
            // unchanged.
            rect->gameObject()->AddComponent<engine::Button>()->onClick.Add([list, loader, bar, i] {
                list->SetActive(false);
                bar->gameObject()->SetActive(true);
                loader->Choose(i);
            });
        }
    };
    loader->LoadTownLayout = std::move(loadTownLayout);
    loader->TownLayoutFileName = TownLayout::kResourcePath;
}

}  // namespace harbour
