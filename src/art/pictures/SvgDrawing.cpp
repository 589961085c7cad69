/*
 * Builds an SVG document as text. Each drawing call goes to Element, which appends clip
 * definitions, any gradients and the path to body_, so a shape drawn later lies over earlier ones.
 * PaintAttributes returns attribute text but may also write a gradient into body_, so it has to
 * run before the element that uses its result is appended. Clips and gradients draw their ids from
 * the one counter nextId_. Text wraps the body gathered so far in the root element and changes
 * nothing.
 */
#include "art/pictures/SvgDrawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace harbour::art {

namespace {

// Channels are clamped before scaling, so each fits two digits: 0.5 gives 127.5, rounded to 128,
// hence 80, and 1.2 gives ff. Alpha is left out and goes to a separate opacity attribute.
std::string Hex(Color c) {
    const auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

std::string Stop(float offset, Color c) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{:.3g}"/>)", offset, Hex(c), c.a);
}

}  // namespace

SvgDrawing::SvgDrawing(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::string SvgDrawing::PaintAttributes(const char* what, const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid)
        return fmt::format(R"({0}="{1}" {0}-opacity="{2:.3g}")", what, Hex(paint.from), paint.from.a);
    const std::string id = fmt::format("p{}", nextId_++);
    if (paint.kind == Paint::Kind::Linear) {
        body_ += fmt::format(
            R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}">)",
            id, paint.start.x, paint.start.y, paint.end.x, paint.end.y);
        body_ += Stop(0, paint.from) + Stop(1, paint.to) + "</linearGradient>\n";
    } else {
        // The radius is the distance between the two points: start (10, 10) and end (13, 14) give
        // r="5.00".
        body_ += fmt::format(
            R"(<radialGradient id="{}" gradientUnits="userSpaceOnUse" cx="{:.2f}" cy="{:.2f}" r="{:.2f}">)",
            id, paint.start.x, paint.start.y, glm::length(paint.end - paint.start));
        body_ += Stop(0, paint.from) + Stop(1, paint.to) + "</radialGradient>\n";
    }
    return fmt::format(R"x({}="url(#{})")x", what, id);
}

void SvgDrawing::Element(const Shape& shape, const Paint* fill, const Paint* outline, float width) {
    // Each clip opens a group inside the previous one, so the shape shows only where all its clips
    // overlap; the loop at the end closes as many groups.
    const std::vector<std::string> clips = shape.SvgClips();
    for (const std::string& path : clips) {
        const std::string id = fmt::format("c{}", nextId_++);
        body_ += fmt::format(R"(<clipPath id="{}"><path d="{}"/></clipPath>)", id, path) + "\n";
        body_ += fmt::format(R"x(<g clip-path="url(#{})">)x", id);
    }
    if (shape.isPolyline()) {
        // An open path: its area is the path stroked to twice its radius, its outline wider.
        const float area = 2.0f * shape.polylineRadius();
        const auto line = [&](const Paint& paint, float lineWidth) {
            const std::string stroke = PaintAttributes("stroke", paint);
            body_ += fmt::format(
                R"(<path d="{}" fill="none" {} stroke-width="{:.2f}" stroke-linecap="round" stroke-linejoin="round"/>)",
                shape.SvgPath(), stroke, lineWidth);
        };
        // The outline goes first and an opaque fill then covers its middle: radius 3 and width 2
        // give a stroke of 8 under one of 6, so 1 shows on each side.
        if (outline != nullptr) line(*outline, area + width);
        if (fill != nullptr && area > 0.0f) line(*fill, area);
    } else {
        const std::string fillAttributes = fill != nullptr ? PaintAttributes("fill", *fill) : "fill=\"none\"";
        const std::string strokeAttributes =
            outline != nullptr ? fmt::format(R"( {} stroke-width="{:.2f}" stroke-linejoin="round")",
                                             PaintAttributes("stroke", *outline), width)
                               : "";
        body_ += fmt::format(R"(<path d="{}" {}{}/>)", shape.SvgPath(), fillAttributes, strokeAttributes);
    }
    for (std::size_t i = 0; i < clips.size(); ++i) body_ += "</g>";
    body_ += "\n";
}

void SvgDrawing::Fill(const Shape& shape, const Paint& paint) {
    Element(shape, &paint, nullptr, 0.0f);
}

void SvgDrawing::Stroke(const Shape& shape, float width, const Paint& paint) {
    Element(shape, nullptr, &paint, width);
}

void SvgDrawing::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
    const Paint line(outline);
    Element(shape, &paint, &line, width);
}

std::string SvgDrawing::Text() const {
    return fmt::format(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
               width_, height_) +
           "\n" + body_ + "</svg>\n";
}

}  // namespace harbour::art
