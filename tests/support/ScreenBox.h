#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace harbour::test {

// A screen size in pixels: the parameter of tests run on several screens.
struct ScreenSize {
    int width;
    int height;
};

inline void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

// "720x1280": a test's name for its screen.
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Where an interface element lies on the screen, in pixels.
struct Box {
    float left, bottom, right, top;

    float width() const { return right - left; }
    bool Contains(const Box& inner) const {
        constexpr float kSlack = 0.5f;
        return inner.left >= left - kSlack && inner.bottom >= bottom - kSlack &&
               inner.right <= right + kSlack && inner.top <= top + kSlack;
    }
    bool Overlaps(const Box& other) const {
        return std::min(right, other.right) > std::max(left, other.left) &&
               std::min(top, other.top) > std::max(bottom, other.bottom);
    }
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.bottom << ")-(" << box.right << ", " << box.top << ")";
}

inline Box BoxOf(const engine::GameObject& object) {
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform*>(object.transform())->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

}  // namespace harbour::test
