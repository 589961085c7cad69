#pragma once

namespace harbour::engine {

// Whether this build starts threads of its own. The web build has none: the four places that
// hand work to a thread (the runtime check, the interface's pictures, the navigation builds and
// the background save) do it in place there.
#ifdef __EMSCRIPTEN__
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace harbour::engine
