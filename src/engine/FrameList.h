#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Time.h"

namespace harbour::engine {

// Items recorded during one frame (Time::frameCount) for a front end to read after it. The
// list empties by itself when the next frame records or is read; its storage is reused, so
// the steady state does not allocate.
template <class T>
class FrameList {
public:
    // A slot for a new item of the current frame; it may hold an earlier frame's values.
    T& Add() {
        if (frame_ != Time::frameCount()) {
            count_ = 0;
            frame_ = Time::frameCount();
        }
        if (count_ == items_.size()) items_.emplace_back();
        return items_[count_++];
    }

    std::span<const T> current() const {
        if (frame_ != Time::frameCount()) return {};
        return {items_.data(), count_};
    }

private:
    int frame_ = -1;
    std::size_t count_ = 0;
    std::vector<T> items_;
};

}  // namespace harbour::engine
