#pragma once

#include "audio/ClipLibrary.h"

namespace harbour::audio {

// Synthesizes the game's sounds: the one-shot clips "cashregister1" to "cashregister4",
// "train", "gold", "build", "evolution", "upgrade", "click", "close" and "extension", and
// the seamless music loops "bgm" (calm) and "bgm1" (quicker, for quick service). The result
// is the same on every call.
ClipLibrary SynthesizeClips();

}  // namespace harbour::audio
