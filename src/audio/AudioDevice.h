#pragma once

#include <cstdint>

#include "audio/ClipLibrary.h"
#include "audio/Mixer.h"
#include "audio/SceneAudio.h"

namespace harbour::engine {
class Scene;
}

namespace harbour::audio {

// The sound output of the window front end: SDL's default audio device, fed by a mixer of
// the synthesized clips from SDL's audio thread. Without a device (no sound card, an unknown
// SDL_AUDIODRIVER) the game runs silent. Open it once, Update it after every frame, Close it
// at the end.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Opens the device and starts the output, synthesizing the clips the first time SDL's
    // audio starts. When it cannot start, logs "no audio device, running silent" with SDL's
    // reason and returns false. True when already open.
    bool Open();
    bool isOpen() const { return device_ != 0; }
    // Once per frame, after the engine's frame: plays what the scene's audio sources started
    // and stops what they stopped. Does nothing while closed.
    void Update(const engine::Scene& scene);
    // From 0 to 1.
    void SetMasterVolume(float volume);
    float masterVolume() const { return mixer_.masterVolume(); }
    // The music's and the sounds' levels (Mixer::SetGroupVolumes).
    void SetGroupVolumes(float music, float sound);
    // Stops the output; a later Open carries on. Call it (or destroy the device) before SDL_Quit.
    void Close();

private:
    // SDL's audio callback.
    static void Fill(void* self, std::uint8_t* stream, int length);

    ClipLibrary clips_;
    Mixer mixer_{clips_};
    SceneAudio sources_;
    std::uint32_t device_ = 0;
};

}  // namespace harbour::audio
