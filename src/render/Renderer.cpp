/*
 * Draws a frame in a fixed order: clear to the camera's background, let the canvases prepare, draw
 * the world, then the canvases. The preparation comes first because it tells which area of the
 * screen the canvases will hide; that area travels in the view and is also stamped into the depth
 * buffer before the world is drawn. Both drawing passes receive the same statistics, which start
 * from zero with each frame.
 */
#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "render/CanvasRenderer.h"
#include "render/View.h"
#include "render/WorldRenderer.h"

namespace harbour::render {

namespace {

// The view of a scene without a main camera: the origin from above and in front, 30 units
// high.
struct DefaultCamera {
    engine::Scene scene{"DefaultView"};
    engine::Camera* camera = nullptr;

    DefaultCamera() {
        engine::GameObject* object = scene.CreateGameObject("DefaultCamera");
        object->transform()->SetPosition({0.0f, 30.0f, -30.0f});
        object->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 15.0f;
    }
};

const engine::Camera& DefaultView() {
    // Built on the first call and kept, so the reference returned stays valid.
    static const DefaultCamera view;
    return *view.camera;
}

// WebGL 2 (OpenGL ES 3.0) has only the float form; OpenGL 3.3 only the double one.
void ClearDepthTo(float depth) {
#ifdef __EMSCRIPTEN__
    glClearDepthf(depth);
#else
    glClearDepth(depth);
#endif
}

}  // namespace

Renderer::Renderer()
    : world_(std::make_unique<WorldRenderer>()), canvases_(std::make_unique<CanvasRenderer>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const engine::Scene* scene, int width, int height, float time) {
    stats_ = {};
    const engine::Camera* camera = scene != nullptr ? engine::Camera::main(*scene) : nullptr;
    if (camera == nullptr) {
        // The insertion reports true only for a name not yet in the set, so the message appears
        // once per scene name and not once per frame.
        if (scene != nullptr && withoutCamera_.insert(scene->name()).second)
            engine::Log::Info(
                "renderer: the scene \"{}\" has no camera tagged {}; showing a default view of the origin",
                scene->name(), engine::Camera::kMainCameraTag);
        camera = &DefaultView();
    }
    View view;
    view.width = width;
    view.height = height;
    view.viewProjection = camera->viewProjectionMatrix();
    view.right = camera->transform()->right();
    view.up = camera->transform()->up();
    // The orthographic size is half the visible height: 720 pixels at size 15 give 720 / 30 = 24
    // pixels per unit. The lower bound keeps a size of zero from dividing by zero.
    view.pixelsPerUnit = static_cast<float>(height) / (2.0f * std::max(camera->orthographicSize, 1e-3f));

    glViewport(0, 0, width, height);
    const engine::Color& sky = camera->backgroundColor;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    // glClear obeys the depth mask, so with writes left off the old depths would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scene == nullptr) return;
    view.covered = canvases_->Prepare(*scene, view);
    if (view.covered) {
        // The nearest depth there: the world's pixels that the panel hides fail the depth test
        // before they are shaded.
        const auto pixel = [](float device, int size) {
            return (device * 0.5f + 0.5f) * static_cast<float>(size);
        };
        // Low edges round up and high edges down, so a pixel covered only in part is still drawn:
        // at width 800, -0.4995 maps to 200.2 and becomes 201.
        const int left = static_cast<int>(std::ceil(pixel(view.covered->low.x, width)));
        const int bottom = static_cast<int>(std::ceil(pixel(view.covered->low.y, height)));
        const int right = static_cast<int>(std::floor(pixel(view.covered->high.x, width)));
        const int top = static_cast<int>(std::floor(pixel(view.covered->high.y, height)));
        if (right > left && top > bottom) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(left, bottom, right - left, top - bottom);
            ClearDepthTo(0.0f);
            glClear(GL_DEPTH_BUFFER_BIT);
            // The clear depth is lasting OpenGL state; the next frame's full clear relies on
            // finding 1 here.
            ClearDepthTo(1.0f);
            glDisable(GL_SCISSOR_TEST);
        }
    }
    world_->Draw(*scene, view, time, stats_);
    canvases_->Draw(*scene, view, stats_);
}

std::vector<std::uint8_t> Renderer::ReadPixels(int width, int height) const {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL hands over the bottom row first: with a height of 3, row 0 of the result is row 2 of
    // what was read.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(
            bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)),
            row, topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // The window is opaque whatever the interface's blending left in the alpha channel.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

}  // namespace harbour::render
