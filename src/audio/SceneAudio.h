#pragma once

#include <string>
#include <vector>

#include "audio/Mixer.h"

namespace harbour::engine {
class Scene;
}

namespace harbour::audio {

// Plays a scene's audio sources through a mixer. Read once after each frame: the one-shots
// each source started in the frame, and its current clip as the source's track, which starts
// on Play, follows the source's volume and fades out when the source stops or its object is
// hidden or destroyed. A looping clip that plays without a track (its Play fell before the
// first frame, or its object was shown again) starts over. A clip started as a one-shot several
// times in one frame (ten levels bought with one press) plays once.
class SceneAudio {
public:
    void Sync(const engine::Scene& scene, Mixer& mixer);

private:
    // The sources that had a track after the last Sync, and the ones of this Sync.
    std::vector<Mixer::TrackKey> playing_;
    std::vector<Mixer::TrackKey> seen_;
    // The one-shot clips of this Sync.
    std::vector<std::string> oneShots_;
};

}  // namespace harbour::audio
