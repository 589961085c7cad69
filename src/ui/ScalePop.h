#pragma once

namespace harbour {

namespace engine {
class Transform;
}

// A short pop of an element: it jumps to `scale` times its size, stays so for `hold` seconds and
// eases back to its own size over `seconds`, in real time (it plays on while a talk stops the
// game). A pop in progress starts over.
void ScalePop(engine::Transform& target, float scale, float seconds, float hold = 0.0f);

}  // namespace harbour
