#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/ParticleLook.h"
#include "render/QuadBatch.h"
#include "render/TextLayout.h"
#include "render/View.h"

namespace harbour::engine {
class Canvas;
class Image;
class ParticleSystem;
class RectTransform;
class Scene;
class Slider;
class Text;
class Toggle;
class Transform;
struct Sprite;
}  // namespace harbour::engine

namespace harbour::render {

struct FrameStats;

// Draws the interface: canvases with their images (rounded panels, sprites, fill amounts,
// button looks), texts, sliders and toggles; particle bursts as flat quads; and the frame's
// immediate-mode labels. World-space canvases and bursts in the world are drawn through the
// camera after the town; screen-space canvases over everything, in sorting order.
class CanvasRenderer {
public:
    CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;
    ~CanvasRenderer();

    // Starts a frame of `scene`: where its overlay will cover the screen with opaque colour
    // whatever lies below, in normalised device coordinates, if anywhere. Draw follows.
    std::optional<Area> Prepare(const engine::Scene& scene, const View& view);
    void Draw(const engine::Scene& scene, const View& view, FrameStats& stats);

private:
    static glm::mat4 OverlayMatrix(const View& view);
    void GatherOverlay(const View& view);
    void DrawWorld(const engine::Scene& scene, const View& view, FrameStats& stats);
    void DrawOverlay(const View& view, FrameStats& stats);
    // Where an element's local points land in the world: origin + x * xAxis + y * yAxis.
    struct Frame {
        engine::Vector3 origin;
        engine::Vector3 xAxis;
        engine::Vector3 yAxis;
        // Screen pixels per local unit.
        float pixelsPerUnit = 1.0f;
        // The element covers the whole screen (drawn without rounded corners).
        bool fullScreen = false;
    };

    void BeginPass(const glm::mat4& matrix, bool depthTest, FrameStats& stats);
    void Visit(const engine::Transform& at, bool overlay, const View& view);
    Frame FrameOf(const engine::RectTransform& rect, bool overlay, const View& view) const;
    void AddRect(const Frame& frame, const engine::Rect& area, const engine::Color& color, float radius,
                 QuadBatch::Shape shape = QuadBatch::Shape::RoundedRect);
    void DrawImage(const engine::Image& image, const engine::RectTransform& rect, const Frame& frame);
    void DrawPlaceholder(const Frame& frame, const engine::Rect& area, float alpha, const std::string& path);
    void DrawText(const engine::Text& text, const engine::RectTransform& rect, const Frame& frame);
    void DrawTextIn(std::string_view text, const Frame& frame, const engine::Rect& area,
                    const TextStyle& style, const engine::Color& color);
    void DrawSlider(const engine::Slider& slider, const engine::RectTransform& rect, const Frame& frame);
    void DrawToggle(const engine::Toggle& toggle, const engine::RectTransform& rect, const Frame& frame);
    void DrawParticles(const engine::ParticleSystem& system, const engine::Vector3& right,
                       const engine::Vector3& up);
    void DrawLabels(const View& view);
    GLuint TextureOf(const std::shared_ptr<const engine::Sprite>& sprite);
    void UploadAtlas();

    FontSet fonts_;
    GlyphAtlas atlas_;
    GLuint atlasTexture_ = 0;
    int atlasTextureSize_ = 0;
    QuadBatch batch_;
    struct SpriteTexture {
        std::shared_ptr<const engine::Sprite> sprite;
        GLuint texture = 0;
    };
    std::unordered_map<const engine::Sprite*, SpriteTexture> sprites_;
    std::set<std::string> reportedSprites_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Particle> particles_;
    std::vector<const engine::Canvas*> canvases_;
    FrameStats* stats_ = nullptr;
};

}  // namespace harbour::render
