/*
 * Puts a camera and the tutorial into the interface test town, and offers short ways to write
 * script steps and measure the mask. The constructor fills the script, a test may then replace
 * chapters, and StartTeach builds everything from the result; `teach` and `mask` are null until
 * then.
 */
#include "tutorial/TeachFixture.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tutorial/MaskController.h"
#include "tutorial/NewPlayerTeachController.h"
#include "tutorial/TeachInterfaceBuilder.h"

namespace harbour::test {

namespace {

engine::RectTransform* RectOf(engine::Image* image) {
    return static_cast<engine::RectTransform*>(image->gameObject()->transform());
}

}  // namespace

TeachFixture::TeachFixture() {
    // Each table entry holds a pointer to a chapter's member, so a chapter added to the table gets
    // its default step here too.
    for (const auto& chapter : kNewPlayerTeachChapters) config.NewPlayerTeach.*chapter.second = {Talk()};
}

TeachFixture::~TeachFixture() {
    // The time scale is global, and a test may end on a step that stopped the game; the next test
    // would start frozen.
    engine::Time::SetTimeScale(1.0f);
}

void TeachFixture::StartTeach(int level) {
    status.newPlayerTeachLevel = level;
    // Comes first because the scene, controller and widgets used below belong to the running
    // interface.
    StartInterface();
    runner->scene()->Build([this](engine::Scene& scene) {
        engine::GameObject* eye = scene.CreateGameObject("MainCamera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        // Above the origin and pitched by 90 degrees, so the world origin falls on the middle of
        // the screen.
        eye->transform()->SetPosition({0.0f, 100.0f, 0.0f});
        eye->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
        eye->AddComponent<engine::Camera>()->orthographicSize = 50.0f;
        teach = BuildTeachInterface(scene, *controller, ui);
    });
    mask = teach->mask;
}

ProccessConfig TeachFixture::Script(std::string type, std::string event, std::string disappear, bool stop,
                                    std::vector<int32_t> finger) {
    ProccessConfig step;
    step.type = std::move(type);
    step.Event = std::move(event);
    step.disappearEvent = std::move(disappear);
    step.isStopGame = stop;
    step.fingerPos = std::move(finger);
    step.talk = "Hello";
    return step;
}

ProccessConfig TeachFixture::Talk(std::string disappear, bool stop) {
    return Script("talk", "Auto", std::move(disappear), stop);
}

engine::Vector2 TeachFixture::HoleCentre() const {
    const engine::Vector2 left = RectOf(mask->leftMask)->anchoredPosition();
    const engine::Vector2 right = RectOf(mask->rightMask)->anchoredPosition();
    const engine::Vector2 up = RectOf(mask->upMask)->anchoredPosition();
    const engine::Vector2 bottom = RectOf(mask->bottomMask)->anchoredPosition();
    // Left at -40 and right at 60 give x = 10; up at 50 and bottom at -10 give y = 20.
    return {(left.x + right.x) * 0.5f, (up.y + bottom.y) * 0.5f};
}

engine::Vector2 TeachFixture::HoleSize() const {
    // With the same positions: 60 - (-40) = 100 wide and 50 - (-10) = 60 high.
    return {RectOf(mask->rightMask)->anchoredPosition().x - RectOf(mask->leftMask)->anchoredPosition().x,
            RectOf(mask->upMask)->anchoredPosition().y - RectOf(mask->bottomMask)->anchoredPosition().y};
}

}  // namespace harbour::test
