#include "render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Visual.h"
#include "render/FrameStats.h"
#include "render/SharedCorners.h"
#include "render/VertexAttribute.h"
#include "render/ViewVolume.h"

namespace harbour::render {

namespace {

// The sun and the sky on a surface of colour `color` facing `n` (a unit vector).
constexpr const char* kLighting = R"(
uniform vec3 uLight;
vec3 Lit(vec3 color, vec3 n) {
    float sun = max(dot(n, -uLight), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    return color * (0.42 + 0.22 * sky + 0.5 * sun);
}
)";

constexpr const char* kInputs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
uniform float uTime;
)";

// Models that keep still: every face is flat and of one colour, so its light is the same at
// every corner and each triangle is drawn in the colour of its last corner, lit there.
constexpr const char* kFacetedVertex = R"(
flat out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 lit = Lit(aColor.rgb * aTint.rgb, normalize(mat3(aModel) * aNormal));
    vColor = vec4(min(lit, vec3(1.0)), aTint.a);
}
)";

constexpr const char* kFacetedFragment = R"(#version 330 core
flat in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Water: vertices rise and fall with the swell by their share `wave` (the colour's alpha), which
// bends the normal; the light is worked out at the vertices, and a glint runs over the pixels.
constexpr const char* kSwellVertex = R"(
out vec4 vColor;
out vec3 vGlint;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    float wave = aColor.a;
    vec3 normal = mat3(aModel) * aNormal;
    if (wave > 0.0) {
        float a = world.x * 0.35 + world.z * 0.27 + uTime * 1.3;
        float b = world.x * 0.8 - world.z * 0.6 - uTime * 1.9;
        world.y += wave * (0.12 * sin(a) + 0.05 * sin(b));
        normal = vec3(-wave * (0.042 * cos(a) + 0.04 * cos(b)), 1.0, -wave * (0.032 * cos(a) - 0.03 * cos(b)));
    }
    gl_Position = uViewProjection * world;
    vColor = vec4(Lit(aColor.rgb * aTint.rgb, normalize(normal)), aTint.a);
    // The glint's two phases, in turns (linear in the position, so exact when interpolated),
    // and its strength.
    vGlint = vec3(vec2(world.x * 1.7 + uTime * 1.2, world.z * 1.3 - uTime * 0.9) * 0.15915494, wave);
}
)";

constexpr const char* kSwellFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vGlint;
out vec4 fragColor;
// A triangle wave in step with sin(2 pi turns): a few operations instead of a sine.
vec2 Swing(vec2 turns) {
    return 4.0 * abs(fract(turns - 0.25) - 0.5) - 1.0;
}
void main() {
    vec2 swing = Swing(vGlint.xy);
    vec3 color = vColor.rgb + vec3(0.10, 0.12, 0.12) * vGlint.z * max(swing.x * swing.y, 0.0);
    fragColor = vec4(min(color, vec3(1.0)), vColor.a);
}
)";

// Walking shoppers rise and fall this far (a share of their height) this often.
constexpr float kBobHeight = 0.08f;
constexpr float kBobRate = 9.0f;

// How far the swell lifts or lowers a vertex that follows it fully, at most: its two waves'
// heights together (see the vertex shader).
constexpr float kSwellHeight = 0.12f + 0.05f;

glm::mat4 WorldMatrix(const engine::Transform& at, const engine::Vector3& scale) {
    return glm::translate(glm::mat4(1.0f), at.position()) * glm::mat4_cast(at.rotation()) *
           glm::scale(glm::mat4(1.0f), at.lossyScale() * scale);
}

}  // namespace

WorldRenderer::Shading::Shading(const std::string& vertex, const std::string& fragment)
    : program(vertex, fragment),
      viewProjection(program.Uniform("uViewProjection")),
      time(program.Uniform("uTime")) {
    // The light never moves: the program keeps it from here on.
    program.Use();
    glUniform3fv(program.Uniform("uLight"), 1,
                 glm::value_ptr(glm::normalize(engine::Vector3(0.45f, -0.8f, 0.35f))));
}

WorldRenderer::WorldRenderer()
    : faceted_(std::string(kInputs) + kLighting + kFacetedVertex, kFacetedFragment),
      swelling_(std::string(kInputs) + kLighting + kSwellVertex, kSwellFragment) {
    glGenBuffers(1, &instanceBuffer_);
}

WorldRenderer::~WorldRenderer() {
    for (auto& [name, model] : models_) {
        glDeleteBuffers(1, &model.ibo);
        glDeleteBuffers(1, &model.vbo);
        glDeleteVertexArrays(1, &model.vao);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

WorldRenderer::Model& WorldRenderer::ModelOf(const std::string& mesh) {
    auto found = models_.find(mesh);
    if (found != models_.end()) return found->second;
    Model& model = models_[mesh];
    const art::Mesh& library = library_.Get(mesh);
    for (const art::MeshVertex& vertex : library.vertices) model.wave = std::max(model.wave, vertex.wave);
    // Flat-shaded models need no corners of their own for each face.
    const art::Mesh shared = model.wave > 0.0f ? art::Mesh{} : ShareCorners(library);
    const art::Mesh& source = model.wave > 0.0f ? library : shared;
    glGenVertexArrays(1, &model.vao);
    glGenBuffers(1, &model.vbo);
    glGenBuffers(1, &model.ibo);
    glBindVertexArray(model.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, model.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(source.indices.size() * sizeof(std::uint32_t)),
                 source.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, model.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source.vertices.size() * sizeof(art::MeshVertex)),
                 source.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(art::MeshVertex));
    VertexAttribute(0, 3, stride, offsetof(art::MeshVertex, position));
    VertexAttribute(1, 3, stride, offsetof(art::MeshVertex, normal));
    // Colour and swell share one attribute: rgb and wave.
    VertexAttribute(2, 4, stride, offsetof(art::MeshVertex, color));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 3; i <= 7; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    model.indexCount = static_cast<GLsizei>(source.indices.size());
    if (!source.vertices.empty()) {
        engine::Vector3 low = source.vertices.front().position;
        engine::Vector3 high = low;
        for (const art::MeshVertex& vertex : source.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        model.center = (low + high) * 0.5f;
        model.radius = glm::length(high - low) * 0.5f;
    }
    constexpr std::array<const char*, 4> kFloorsFromTheTop = {"lot", "street", "ground", "water"};
    const auto* layer = std::find(kFloorsFromTheTop.begin(), kFloorsFromTheTop.end(), mesh);
    model.floorLayer =
        layer == kFloorsFromTheTop.end() ? 0 : static_cast<int>(layer - kFloorsFromTheTop.begin()) + 1;
    if (mesh.starts_with("shopper") && !mesh.ends_with(art::MeshLibrary::kCoarse)) {
        // The map's elements stay where they are as it grows, so `model` is still good.
        model.coarse = &ModelOf((mesh == "shopper" ? std::string("shopper/0") : mesh) +
                                std::string(art::MeshLibrary::kCoarse));
    }
    return model;
}

void WorldRenderer::Draw(const engine::Scene& scene, const View& view, float time, FrameStats& stats) {
    static_assert(offsetof(art::MeshVertex, wave) == offsetof(art::MeshVertex, color) + 3 * sizeof(float),
                  "colour and swell are read as one vec4");
    for (Model* model : used_) {
        model->solid.clear();
        model->seeThrough.clear();
    }
    used_.clear();
    const ViewVolume seen(view.viewProjection);
    for (const auto& owned : scene.objects()) {
        const engine::GameObject& object = *owned;
        if (object.destroyed() || !object.activeInHierarchy()) continue;
        const auto* visual = object.GetComponent<engine::Visual>();
        if (visual == nullptr || !visual->visible || visual->mesh.starts_with("particle/")) continue;
        Model& fine = ModelOf(visual->mesh);
        Instance instance{WorldMatrix(*object.transform(), visual->scale), visual->color};
        if (visual->mesh.starts_with("shopper")) {
            const auto* animator = object.GetComponentInParent<engine::Animator>();
            if (animator != nullptr && animator->GetBool("IsMoving")) {
                // Each shopper keeps its own step, from where it is in memory.
                const float phase = static_cast<float>(std::hash<const void*>{}(&object) % 628) * 0.01f;
                const float lift = std::abs(std::sin(time * kBobRate + phase)) * kBobHeight;
                instance.model =
                    glm::translate(glm::mat4(1.0f), engine::Vector3(0.0f, lift, 0.0f)) * instance.model;
            }
        }
        // What the camera cannot see, or sees only behind an opaque panel, is not sent to be drawn.
        const float scale =
            std::max({glm::length(glm::vec3(instance.model[0])), glm::length(glm::vec3(instance.model[1])),
                      glm::length(glm::vec3(instance.model[2]))});
        // A shopper whose legs' gap is narrower than a pixel is drawn without it.
        Model& model =
            fine.coarse != nullptr && view.pixelsPerUnit * scale * art::MeshLibrary::kShopperLegGap < 1.0f
                ? *fine.coarse
                : fine;
        const engine::Vector3 center(instance.model * glm::vec4(model.center, 1.0f));
        const float reach = model.radius * scale + model.wave * kSwellHeight;
        if (!seen.MaySee(center, reach) || (view.covered && seen.ShowsOnlyIn(center, reach, *view.covered)))
            continue;
        if (model.solid.empty() && model.seeThrough.empty()) used_.push_back(&model);
        (visual->color.a < 0.999f ? model.seeThrough : model.solid).push_back(instance);
        ++stats.objects;
    }
    if (used_.empty()) return;
    // The large tiles go last, so that what stands on them has already hidden most of their
    // pixels and the depth test skips shading them; among them the upper ones first, so that
    // lots and streets hide the ground and the ground hides the sea.
    std::stable_sort(used_.begin(), used_.end(),
                     [](const Model* a, const Model* b) { return a->floorLayer < b->floorLayer; });

    upload_.clear();
    for (Model* model : used_) {
        model->first = upload_.size();
        upload_.insert(upload_.end(), model->solid.begin(), model->solid.end());
        upload_.insert(upload_.end(), model->seeThrough.begin(), model->seeThrough.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, upload_.data());

    for (const Shading* shading : {&faceted_, &swelling_}) {
        shading->program.Use();
        glUniformMatrix4fv(shading->viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniform1f(shading->time, time);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Faces are wound so that cross(b - a, c - a) points out of the model; in the engine's
    // left-handed world that reads clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    const Shading* current = &swelling_;  // the last one given its uniforms above
    for (Model* model : used_) DrawInstances(*model, model->first, model->solid.size(), current, stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (Model* model : used_)
        DrawInstances(*model, model->first + model->solid.size(), model->seeThrough.size(), current, stats);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void WorldRenderer::DrawInstances(const Model& model, std::size_t first, std::size_t count,
                                  const Shading*& current, FrameStats& stats) {
    if (count == 0) return;
    const Shading& shading = model.wave > 0.0f ? swelling_ : faceted_;
    if (&shading != current) {
        shading.program.Use();
        current = &shading;
    }
    glBindVertexArray(model.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t base = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, model.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<long>(model.indexCount / 3) * static_cast<long>(count);
}

}  // namespace harbour::render
