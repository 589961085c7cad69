#pragma once

#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/FrameList.h"

namespace harbour::engine {

// A sound player as state for the audio front end: one current clip (music, say) that Play
// starts from its beginning, plus one-shot clips that overlap it and each other. Clips are
// named; the front end knows their sounds.
class AudioSource : public Component {
public:
    struct Start {
        std::string clip;
        float volume = 1.0f;
        bool oneShot = false;
    };

    std::string clip;
    bool loop = false;
    // 0 to 1.
    float volume = 1.0f;

    // Between Play and Stop. A clip that does not loop ends in the front end on its own.
    bool isPlaying() const { return playing_; }
    void Play();
    void Stop() { playing_ = false; }
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);

    // The clips started in the current frame (Time::frameCount), in the order they started; the
    // list empties by itself when the next frame begins. An empty clip name starts nothing.
    std::span<const Start> startedThisFrame() const { return started_.current(); }

private:
    void Record(const std::string& name, float startVolume, bool oneShot);

    bool playing_ = false;
    FrameList<Start> started_;
};

}  // namespace harbour::engine
