/*
 * Turns a scene's canvases into quads for one batch: each component that is drawn adds quads
 * through a Frame, which maps its rectangle's units to world or pixel space. Prepare has to come
 * first, since it collects the canvas list that both passes walk and starts the atlas's frame; it
 * also gathers the overlay once as a trial to learn which area that covers. DrawWorld then draws
 * particles with the depth test and world canvases without it, and DrawOverlay gathers the overlay
 * again for drawing. The atlas and sprite textures belong to the renderer.
 */
#include "render/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "render/FrameStats.h"

namespace harbour::render {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Corner radius of panels and buttons, in canvas units.
constexpr float kCornerRadius = 16.0f;
// Immediate-mode labels: pixel size of their text.
constexpr float kLabelFontSize = 16.0f;

// Half the shorter side is the limit, so corners of a small rectangle cannot overlap: 100 by 20
// units gets a radius of 10, not 16.
float Radius(const Rect& area) {
    return std::min(kCornerRadius, 0.5f * std::min(area.width, area.height));
}

// The weights add up to 1, so white gives 1 and a grey gives its own level. The shadow threshold
// in DrawTextIn counts on that range.
float Luminance(const Color& color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// The canvases of `scene` that no other canvas contains, in drawing order: by sorting order,
// then in the order they were created.
void OuterCanvases(const engine::Scene& scene, std::vector<const engine::Canvas*>& out) {
    out.clear();
    for (const engine::Canvas* canvas : engine::Canvas::outer()) {
        const engine::GameObject& object = *canvas->gameObject();
        if (&object.scene() == &scene && !object.destroyed() && canvas->isActiveAndEnabled())
            out.push_back(canvas);
    }
    // The sort must be stable: among canvases of equal sorting order the position in the list
    // decides which one covers the other.
    std::stable_sort(out.begin(), out.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

const engine::Canvas* CanvasAbove(const engine::GameObject& object) {
    return object.GetComponentInParent<engine::Canvas>();
}

}  // namespace

CanvasRenderer::CanvasRenderer() : atlas_(fonts_) {
    glGenTextures(1, &atlasTexture_);
    // Laying out text may add glyphs while quads are being gathered, so the texture is brought up
    // to date when the batch is about to draw. The hook captures `this`, so the renderer must stay
    // at its address.
    batch_.beforeDraw = [this](QuadBatch& batch) {
        UploadAtlas();
        batch.SetAtlas(atlasTexture_, atlasTextureSize_);
    };
}

CanvasRenderer::~CanvasRenderer() {
    glDeleteTextures(1, &atlasTexture_);
    // Sprites that could not be uploaded hold texture 0, which glDeleteTextures ignores. The GL
    // context must still be current here.
    for (auto& [key, entry] : sprites_) glDeleteTextures(1, &entry.texture);
}

void CanvasRenderer::UploadAtlas() {
    if (!atlas_.dirty()) return;
    // The atlas is bound on unit 1, and unit 0 is made active again at the end because TextureOf
    // binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are one byte per pixel and tightly packed; the default alignment of 4 would misread
    // widths that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A changed size needs new storage. Otherwise the pixels are replaced in place.
    if (atlas_.grown() || atlasTextureSize_ != atlas_.size()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels().data());
        // No mipmaps are supplied, and the default minifying filter needs them: without this
        // setting the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasTextureSize_ = atlas_.size();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas_.size(), atlas_.size(), GL_RED, GL_UNSIGNED_BYTE,
                        atlas_.pixels().data());
    }
    glActiveTexture(GL_TEXTURE0);
    atlas_.MarkUploaded();
}

void CanvasRenderer::BeginPass(const glm::mat4& matrix, bool depthTest, FrameStats& stats) {
    // The address is kept because DrawParticles counts through it, so the caller's stats must
    // outlive the pass.
    stats_ = &stats;
    batch_.Begin(matrix, depthTest, stats);
}

// Returns the part of the screen that the overlay fully covers, in device coordinates, or nothing
// when the trial finds none. The world passes can be limited to what remains visible.
std::optional<Area> CanvasRenderer::Prepare(const engine::Scene& scene, const View& view) {
    // Every pass walks the same canvases; nothing adds or removes one while drawing.
    OuterCanvases(scene, canvases_);
    atlas_.BeginFrame();
    // The overlay is gathered once ahead of the world, as it will be drawn, and nothing of it
    // is drawn or counted.
    FrameStats untold;
    // DrawParticles writes through stats_ during the trial too, so it needs a target, here a
    // throwaway one.
    stats_ = &untold;
    const glm::mat4 pixels = OverlayMatrix(view);
    batch_.BeginTrial(pixels);
    GatherOverlay(view);
    const std::optional<Area> covered = batch_.EndTrial();
    // `untold` ends with this function, so the pointer to it must not remain.
    stats_ = nullptr;
    if (!covered) return std::nullopt;
    // The overlay matrix takes pixels to the range -1 to 1: in a view 800 wide, x = 400 becomes 0
    // and x = 600 becomes 0.5.
    auto device = [&pixels](engine::Vector2 at) {
        return engine::Vector2(pixels * glm::vec4(at, 0.0f, 1.0f));
    };
    return Area{device(covered->low), device(covered->high)};
}

void CanvasRenderer::Draw(const engine::Scene& scene, const View& view, FrameStats& stats) {
    // The world goes first so that the overlay, drawn without a depth test, lands on top of it.
    DrawWorld(scene, view, stats);
    DrawOverlay(view, stats);
}

void CanvasRenderer::DrawWorld(const engine::Scene& scene, const View& view, FrameStats& stats) {
    // Bursts in the world hide behind buildings; labels in the world stay readable on top.
    BeginPass(view.viewProjection, true, stats);
    scene.ForEach<engine::ParticleSystem>([&](const engine::ParticleSystem& system) {
        const engine::Canvas* canvas = CanvasAbove(*system.gameObject());
        // Bursts under a screen-space canvas are left out here because Visit draws them in their
        // place among the overlay's elements. Visit in turn skips bursts under world canvases, so
        // none is drawn twice.
        if (canvas == nullptr || canvas->renderMode == engine::Canvas::RenderMode::WorldSpace)
            DrawParticles(system, view.right, view.up);
    });
    batch_.End();

    bool any = false;
    for (const engine::Canvas* canvas : canvases_) {
        if (canvas->renderMode != engine::Canvas::RenderMode::WorldSpace) continue;
        // The pass is opened at the first world canvas, so a scene without one starts no empty
        // batch.
        if (!any) BeginPass(view.viewProjection, false, stats);
        any = true;
        Visit(*canvas->transform(), false, view);
    }
    if (any) batch_.End();
}

glm::mat4 CanvasRenderer::OverlayMatrix(const View& view) {
    // One unit is one pixel, with the origin at the lower left and y up, which is why DrawLabels
    // has to flip its rectangles.
    return glm::ortho(0.0f, static_cast<float>(view.width), 0.0f, static_cast<float>(view.height));
}

// The trial and the real pass share this walk, so the covered area is worked out from the same
// elements that are drawn later. Labels come last and lie over the canvases.
void CanvasRenderer::GatherOverlay(const View& view) {
    for (const engine::Canvas* canvas : canvases_) {
        if (canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay)
            Visit(*canvas->transform(), true, view);
    }
    DrawLabels(view);
}

void CanvasRenderer::DrawOverlay(const View& view, FrameStats& stats) {
    BeginPass(OverlayMatrix(view), false, stats);
    GatherOverlay(view);
    batch_.End();
}

CanvasRenderer::Frame CanvasRenderer::FrameOf(const engine::RectTransform& rect, bool overlay,
                                              const View& view) const {
    Frame frame;
    // The axes are the images of one local unit along x and y, so they carry the rotation and
    // scale of the whole parent chain. A local point (x, y) lands at origin + xAxis * x + yAxis *
    // y.
    frame.origin = rect.TransformPoint(Vector3(0.0f));
    frame.xAxis = rect.TransformPoint(Vector3(1.0f, 0.0f, 0.0f)) - frame.origin;
    frame.yAxis = rect.TransformPoint(Vector3(0.0f, 1.0f, 0.0f)) - frame.origin;
    // Overlay space is already in pixels, so a scale of 2 means 2 pixels per unit. In the world, a
    // scale of 0.01 in a view of 100 pixels per world unit gives 1.
    frame.pixelsPerUnit = glm::length(frame.yAxis) * (overlay ? 1.0f : view.pixelsPerUnit);
    if (overlay) {
        // One pixel of slack absorbs rounding in the layout: in a view 1080 wide, a rectangle of
        // 1079 pixels still counts as full width.
        const Rect area = rect.rect();
        frame.fullScreen = area.width * glm::length(frame.xAxis) >= static_cast<float>(view.width) - 1.0f &&
                           area.height * glm::length(frame.yAxis) >= static_cast<float>(view.height) - 1.0f;
    }
    return frame;
}

// Walks depth first, an object before its children and children in order, so later elements cover
// earlier ones. An inactive or destroyed object ends the walk for its whole subtree.
void CanvasRenderer::Visit(const engine::Transform& at, bool overlay, const View& view) {
    const engine::GameObject& object = *at.gameObject();
    if (!object.activeInHierarchy() || object.destroyed()) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&at);
    bool framed = false;
    Frame frame;
    for (const auto& component : object.components()) {
        if (const auto* canvas = dynamic_cast<const engine::Canvas*>(component.get())) {
            if (!canvas->enabled()) return;  // a disabled canvas draws nothing below it
            continue;
        }
        if (overlay) {
            // Tested ahead of the rectangle check below, since a burst needs just a transform. The
            // fixed axes make its particles face the screen.
            if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
                DrawParticles(*system, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
                continue;
            }
        }
        if (rect == nullptr) continue;
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (behaviour == nullptr || !behaviour->enabled()) continue;
        // The frame is worked out once per object, and not at all for objects without an enabled
        // behaviour.
        if (!framed) {
            frame = FrameOf(*rect, overlay, view);
            framed = true;
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(behaviour)) {
            DrawImage(*image, *rect, frame);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(behaviour)) {
            DrawText(*text, *rect, frame);
        } else if (const auto* slider = dynamic_cast<const engine::Slider*>(behaviour)) {
            DrawSlider(*slider, *rect, frame);
        } else if (const auto* toggle = dynamic_cast<const engine::Toggle*>(behaviour)) {
            DrawToggle(*toggle, *rect, frame);
        }
    }
    for (const engine::Transform* child : at.children()) Visit(*child, overlay, view);
}

void CanvasRenderer::AddRect(const Frame& frame, const Rect& area, const Color& color, float radius,
                             QuadBatch::Shape shape) {
    // Written as a negated test so that NaN sizes are rejected along with zero and negative ones.
    // Callers rely on this: an empty slider's fill has width 0 and simply vanishes.
    if (!(area.width > 0.0f && area.height > 0.0f) || color.a <= 0.0f) return;
    QuadBatch::Quad quad;
    auto at = [&frame](float x, float y) { return frame.origin + frame.xAxis * x + frame.yAxis * y; };
    // Corners run lower left, upper left, upper right, lower right; the other quads built here
    // keep the same order.
    quad.corners[0] = at(area.x, area.y);
    quad.corners[1] = at(area.x, area.y + area.height);
    quad.corners[2] = at(area.x + area.width, area.y + area.height);
    quad.corners[3] = at(area.x + area.width, area.y);
    quad.size = area.size();
    quad.color = color;
    quad.radius = radius;
    quad.shape = shape;
    batch_.Add(quad);
}

void CanvasRenderer::DrawImage(const engine::Image& image, const engine::RectTransform& rect,
                               const Frame& frame) {
    Color color = image.color;
    // A control's own image shows its state: pressed darker, not interactable greyed.
    const auto* control = image.GetComponent<engine::Selectable>();
    if (control != nullptr) {
        if (!control->interactable) {
            const float grey = Luminance(color);
            // Three quarters of the way to a lightened grey: pure red has luminance 0.3, so the
            // grey is 0.39 and the result about (0.54, 0.29, 0.29), at 85% of its opacity.
            color = Color(glm::mix(Vector3(color), Vector3(grey * 0.8f + 0.15f), 0.75f), color.a * 0.85f);
        } else if (control->isPressed()) {
            color = Color(Vector3(color) * 0.8f, color.a);
        }
    }
    if (color.a <= 0.0f) return;
    const Rect area = rect.rect();
    if (!(area.width > 0.0f && area.height > 0.0f)) return;

    // The part that a filled image shows, as fractions of its rectangle.
    Vector2 from{0.0f}, to{1.0f};
    if (image.type == engine::Image::Type::Filled) {
        const float amount = image.fillAmount();
        if (amount <= 0.0f) return;
        // The axis is an index into the vectors, 0 for x and 1 for y, so one pair of assignments
        // serves both fill directions.
        const int axis = image.fillMethod == engine::Image::FillMethod::Horizontal ? 0 : 1;
        if (image.fillOrigin == engine::Image::FillOrigin::Start) {
            to[axis] = amount;
        } else {
            // Filling from the far end keeps the upper fractions: an amount of 0.25 shows 0.75 to
            // 1.
            from[axis] = 1.0f - amount;
        }
    }
    QuadBatch::Quad quad;
    auto at = [&](float fx, float fy) {
        return frame.origin + frame.xAxis * (area.x + area.width * fx) +
               frame.yAxis * (area.y + area.height * fy);
    };
    quad.corners[0] = at(from.x, from.y);
    quad.corners[1] = at(from.x, to.y);
    quad.corners[2] = at(to.x, to.y);
    quad.corners[3] = at(to.x, from.y);
    // The size is that of the whole rectangle although the corners span just the filled part.
    // shapeMin and shapeMax say which part that is, so the outline is cut off at the fill instead
    // of being shrunk to it.
    quad.size = area.size();
    quad.shapeMin = from;
    quad.shapeMax = to;
    quad.color = color;

    if (image.sprite != nullptr) {
        const GLuint texture = TextureOf(image.sprite);
        if (texture == 0) {
            DrawPlaceholder(frame, area, color.a, image.sprite->path);
            return;
        }
        // Texture coordinates use the same fractions as the corners, so a partly filled picture is
        // cropped, not squeezed: amount 0.25 from the start samples the first quarter of its
        // width.
        quad.shape = QuadBatch::Shape::Sprite;
        // Sprite rows run from the top, so the texture's v grows downward.
        quad.uvMin = {from.x, 1.0f - from.y};
        quad.uvMax = {to.x, 1.0f - to.y};
        batch_.Add(quad, texture);
        return;
    }
    // A full-screen backdrop has no edge to smooth.
    quad.radius = image.sharpEdges ? QuadBatch::kSharpEdges : frame.fullScreen ? 0.0f : Radius(area);
    if (frame.fullScreen) quad.shape = QuadBatch::Shape::Plain;
    if (control != nullptr && control->interactable && !control->isPressed()) {
        // A soft shadow under buttons that can be pressed.
        QuadBatch::Quad shadow = quad;
        // The drop is 8% of the height, at most 6 units: 4 for a button 50 high, 6 from 75 up. It
        // follows the frame's own y axis, so it turns and scales with the button.
        const Vector3 drop = frame.yAxis * (-std::min(6.0f, area.height * 0.08f));
        for (Vector3& corner : shadow.corners) corner += drop;
        shadow.color = Color(0.05f, 0.1f, 0.2f, 0.25f * color.a);
        // Added before the button's own quad, which then covers all but the edge that sticks out.
        batch_.Add(shadow);
    }
    batch_.Add(quad);
}

void CanvasRenderer::DrawPlaceholder(const Frame& frame, const Rect& area, float alpha,
                                     const std::string& path) {
    // insert reports whether the path is new, so a missing picture is logged once and not again in
    // each frame.
    if (reportedSprites_.insert(path).second)
        engine::Log::Warning("renderer: the sprite \"{}\" has no picture; drawing a placeholder", path);
    AddRect(frame, area, Color(0.80f, 0.81f, 0.84f, alpha), Radius(area));
    // A quarter of the shorter side is left free all round: an area of 100 by 40 has an inset of
    // 10 and a diamond box of 80 by 20.
    const float inset = std::min(area.width, area.height) * 0.25f;
    AddRect(frame, {area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset},
            Color(0.62f, 0.64f, 0.70f, alpha), 0.0f, QuadBatch::Shape::Diamond);
}

GLuint CanvasRenderer::TextureOf(const std::shared_ptr<const engine::Sprite>& sprite) {
    // Failed sprites are found here as well, with texture 0, so their pixels are checked once.
    // Pixels changed after the first use are not uploaded again.
    if (auto found = sprites_.find(sprite.get()); found != sprites_.end()) return found->second.texture;
    GLuint texture = 0;
    // glTexImage2D reads 4 bytes per pixel, so 64 by 32 needs exactly 8192; a shorter buffer would
    // be read past its end. Widening before the multiplication keeps large sizes from overflowing
    // int.
    const bool valid = sprite->width > 0 && sprite->height > 0 &&
                       sprite->pixels.size() == static_cast<std::size_t>(sprite->width) *
                                                    static_cast<std::size_t>(sprite->height) * 4;
    if (valid) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     sprite->pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The entry shares ownership of the sprite. The key is its bare address, which could otherwise
    // be reused by another sprite that would then get this texture.
    sprites_.emplace(sprite.get(), SpriteTexture{sprite, texture});
    return texture;
}

void CanvasRenderer::DrawText(const engine::Text& text, const engine::RectTransform& rect,
                              const Frame& frame) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    TextStyle style;
    style.fontSize = static_cast<float>(text.fontSize);
    style.minFontSize = static_cast<float>(text.minFontSize);
    style.pixelsPerUnit = frame.pixelsPerUnit;
    style.alignment = text.alignment;
    DrawTextIn(text.text, frame, rect.rect(), style, text.color);
}

void CanvasRenderer::DrawTextIn(std::string_view text, const Frame& frame, const Rect& area,
                                const TextStyle& style, const Color& color) {
    glyphs_.clear();
    LayoutText(atlas_, text, area, style, glyphs_);
    // Light text gets a soft shadow one pixel down and right, to stay readable on bright ground.
    const bool shadowed = Luminance(color) > 0.6f;
    // The size of one screen pixel in the frame's units: at 2 pixels per unit it is 0.5, so the
    // shadow shifts by 0.75 units. The lower limit prevents a division by zero when the rectangle
    // is scaled to nothing.
    const float pixel = 1.0f / std::max(style.pixelsPerUnit, 1e-3f);
    // Pass 0 lays down all shadows and pass 1 all letters, so no shadow falls on a neighbouring
    // letter. Darker text starts at pass 1.
    for (int pass = shadowed ? 0 : 1; pass < 2; ++pass) {
        const Vector2 shift = pass == 0 ? Vector2(pixel * 1.5f, -pixel * 1.5f) : Vector2(0.0f);
        const Color tint = pass == 0 ? Color(0.05f, 0.1f, 0.2f, 0.45f * color.a) : color;
        for (const PlacedGlyph& placed : glyphs_) {
            QuadBatch::Quad quad;
            const Vector2 min = placed.min + shift;
            const Vector2 max = placed.max + shift;
            auto at = [&frame](float x, float y) { return frame.origin + frame.xAxis * x + frame.yAxis * y; };
            quad.corners[0] = at(min.x, min.y);
            quad.corners[1] = at(min.x, max.y);
            quad.corners[2] = at(max.x, max.y);
            quad.corners[3] = at(max.x, min.y);
            quad.size = max - min;
            const GlyphAtlas::Glyph& glyph = *placed.glyph;
            // Atlas pixels; rows run from the top, so the top of the quad is the glyph's first row.
            quad.uvMin = {static_cast<float>(glyph.x), static_cast<float>(glyph.y + glyph.height)};
            // The atlas size is supplied through SetAtlas at drawing time, so it is not needed
            // here, where later text may still make the atlas grow.
            quad.uvMax = {static_cast<float>(glyph.x + glyph.width), static_cast<float>(glyph.y)};
            quad.color = tint;
            quad.shape = QuadBatch::Shape::Glyph;
            batch_.Add(quad);
        }
    }
}

void CanvasRenderer::DrawSlider(const engine::Slider& slider, const engine::RectTransform& rect,
                                const Frame& frame) {
    const Rect area = rect.rect();
    AddRect(frame, area, Color(0.08f, 0.2f, 0.38f, 0.45f), Radius(area));
    // A bar 200 by 20 has an inset of 3; at value 0.5 its fill is (200 - 6) * 0.5 = 97 wide and 14
    // high.
    const float inset = std::min(area.height * 0.15f, 6.0f);
    Rect fill{area.x + inset, area.y + inset, (area.width - 2 * inset) * slider.normalizedValue(),
              area.height - 2 * inset};
    // The radius comes from the fill itself, so a nearly empty bar gets corners that fit its
    // narrow width.
    AddRect(frame, fill, Color(1.0f, 0.80f, 0.22f, 1.0f), Radius(fill));
}

void CanvasRenderer::DrawToggle(const engine::Toggle& toggle, const engine::RectTransform& rect,
                                const Frame& frame) {
    const Rect area = rect.rect();
    // A switch at the left of the rectangle: a track and a knob that sits right when on.
    const float height = std::min(area.height, area.width / 1.8f);
    // A rectangle of 100 by 30 gives a track of 54 by 30. One of 36 by 30 is limited by its width
    // to 36 by 20, centred vertically.
    const Rect track{area.x, area.y + (area.height - height) * 0.5f, height * 1.8f, height};
    const float alpha = toggle.interactable ? 1.0f : 0.5f;
    AddRect(frame, track,
            toggle.isOn() ? Color(0.30f, 0.78f, 0.40f, alpha) : Color(0.62f, 0.65f, 0.70f, alpha),
            height * 0.5f);
    const float knob = height * 0.8f;
    const float gap = (height - knob) * 0.5f;
    // For a track of 54 by 30 the knob is 24 and the gap 3, so it starts 3 units in when off and
    // 54 - 3 - 24 = 27 when on.
    const Rect dot{toggle.isOn() ? track.x + track.width - gap - knob : track.x + gap, track.y + gap, knob,
                   knob};
    AddRect(frame, dot, Color(1.0f, 1.0f, 1.0f, alpha), knob * 0.5f);
}

void CanvasRenderer::DrawParticles(const engine::ParticleSystem& system, const Vector3& right,
                                   const Vector3& up) {
    // With reduced motion no burst is drawn, in the world or in the overlay.
    if (engine::Motion::reduced()) return;
    particles_.clear();
    const ParticleLook look = ParticleLook::Of(system);
    CollectParticles(system, look, particles_);
    if (particles_.empty()) return;
    // Particles follow their transform's scale (and its position), not its rotation.
    const engine::Transform& at = *system.transform();
    const Vector3 origin = at.position();
    const Vector3 scale = at.lossyScale();
    // A mirrored transform has a negative x scale, which would give a negative size and turn the
    // corners around.
    const float sizeScale = std::abs(scale.x);
    const bool gem = look.kind == ParticleLook::Kind::Diamond || look.kind == ParticleLook::Kind::Quick;
    for (const Particle& particle : particles_) {
        const Vector3 center = origin + particle.offset * scale;
        const float half = particle.size * sizeScale * 0.5f;
        QuadBatch::Quad quad;
        // `right` and `up` are the view's axes in the world and the screen's in the overlay, so
        // the square faces the viewer whatever the transform's rotation.
        quad.corners[0] = center - right * half - up * half;
        quad.corners[1] = center - right * half + up * half;
        quad.corners[2] = center + right * half + up * half;
        quad.corners[3] = center + right * half - up * half;
        quad.size = Vector2(half * 2.0f);
        // A radius of half the side turns the rounded rectangle into a disc.
        quad.radius = half;
        quad.color = particle.color;
        quad.shape = gem ? QuadBatch::Shape::Diamond : QuadBatch::Shape::RoundedRect;
        batch_.Add(quad);
    }
    // stats_ must be set at this point, by BeginPass or by Prepare's trial.
    stats_->particles += static_cast<int>(particles_.size());
}

void CanvasRenderer::DrawLabels(const View& view) {
    const auto labels = engine::Gui::labels();
    if (labels.empty()) return;
    // An identity frame: one unit is one overlay pixel, so labels are not affected by the scale of
    // a canvas.
    Frame frame;
    frame.origin = Vector3(0.0f);
    frame.xAxis = {1.0f, 0.0f, 0.0f};
    frame.yAxis = {0.0f, 1.0f, 0.0f};
    TextStyle style;
    style.fontSize = kLabelFontSize;
    style.alignment = engine::TextAnchor::UpperLeft;
    // In a view 600 high, a label at y = 10 with height 20 gets its lower edge at 600 - 10 - 20 =
    // 570 and its upper edge at 590.
    for (const engine::Gui::Entry& label : labels) {
        // Label rectangles are measured from the top-left corner, y down.
        const Rect area{label.area.x, static_cast<float>(view.height) - label.area.y - label.area.height,
                        label.area.width, label.area.height};
        DrawTextIn(label.text, frame, area, style, label.color);
    }
}

}  // namespace harbour::render
