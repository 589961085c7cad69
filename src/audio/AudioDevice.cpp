#include "audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <span>

#include "audio/ClipSynth.h"
#include "engine/Log.h"

namespace harbour::audio {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints its own complaints to the terminal (ten lines on a machine without a
// sound card) before SDL reports the failure, which the one warning line of Open says. SDL
// loads the library itself; dlopen hands it the same one, which stays loaded with the handler.
void QuietAlsa() {
    static const bool quiet = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
        if (alsa == nullptr) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler != nullptr && setHandler(&IgnoreAlsaError) == 0;
    }();
    static_cast<void>(quiet);
}

}  // namespace

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    if (isOpen()) return true;
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning("no audio device, running silent ({})", SDL_GetError());
        return false;
    }
    if (clips_.clips().empty()) clips_ = SynthesizeClips();
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        engine::Log::Warning("no audio device, running silent ({})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Update(const engine::Scene& scene) {
    if (!isOpen()) return;
    SDL_LockAudioDevice(device_);
    sources_.Sync(scene, mixer_);
    SDL_UnlockAudioDevice(device_);
}

void AudioDevice::SetMasterVolume(float volume) {
    // While closed there is no callback to hold off, and the mixer keeps the level for a later
    // Open.
    if (isOpen()) SDL_LockAudioDevice(device_);
    mixer_.SetMasterVolume(volume);
    if (isOpen()) SDL_UnlockAudioDevice(device_);
}

void AudioDevice::SetGroupVolumes(float music, float sound) {
    if (isOpen()) SDL_LockAudioDevice(device_);
    mixer_.SetGroupVolumes(music, sound);
    if (isOpen()) SDL_UnlockAudioDevice(device_);
}

void AudioDevice::Close() {
    if (!isOpen()) return;
    // SDL lets a running callback finish before this returns, so Fill no longer touches the object
    // afterwards.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void AudioDevice::Fill(void* self, std::uint8_t* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    // SDL gives the length in bytes: 4096 bytes are 1024 mono floats.
    device->mixer_.Render(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}

}  // namespace harbour::audio
