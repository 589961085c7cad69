/*
 * Keeps the playing voices in a list, oldest first, and sums them sample by sample. The Play calls
 * look a clip up and append a voice. A track is found again through its non-null key, which is
 * cleared as soon as the voice begins to fade out, so later calls reach only the current one.
 * Render mixes the voices, drops those marked done, then scales and limits the sum.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace harbour::audio {
namespace {

// Linear up to the knee, then bending smoothly toward full scale.
float Limit(float sample) {
    constexpr float kKnee = 0.8f;
    const float size = std::abs(sample);
    if (size <= kKnee) return sample;
    // The curve meets the straight part at the knee with the same slope, so there is no audible
    // corner. A sum of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    return std::copysign(kKnee + (1 - kKnee) * std::tanh((size - kKnee) / (1 - kKnee)), sample);
}

float FadeStep(float seconds) {
    return 1.0f / (seconds * AudioClip::kSampleRate);
}

}  // namespace

Mixer::Mixer(const ClipLibrary& clips) : clips_(clips) {
    voices_.reserve(kMaxVoices);
}

void Mixer::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetGroupVolumes(float music, float sound) {
    music_ = std::clamp(music, 0.0f, 1.0f);
    sound_ = std::clamp(sound, 0.0f, 1.0f);
}

void Mixer::PlayOneShot(std::string_view clip, float volume) {
    if (const AudioClip* found = Find(clip)) Add({.clip = found, .volume = volume});
}

void Mixer::PlayTrack(TrackKey key, std::string_view clip, float volume, bool loop) {
    Voice* old = Track(key);
    if (old != nullptr) {
        FadeOut(*old, kCrossFadeSeconds);
        // Clearing the key lets Add evict the old voice and keeps SetTrackVolume from touching its
        // fade. This happens before the lookup, so an unknown clip still ends the current track.
        old->key = nullptr;
    }
    const AudioClip* found = Find(clip);
    if (found == nullptr) return;
    Voice voice{.clip = found, .volume = volume, .loop = loop, .music = true, .key = key};
    if (old != nullptr) {
        voice.fade = 0;
        voice.fadeStep = FadeStep(kCrossFadeSeconds);
    }
    Add(voice);
}

void Mixer::SetTrackVolume(TrackKey key, float volume) {
    if (Voice* voice = Track(key)) voice->volume = volume;
}

void Mixer::StopTrack(TrackKey key) {
    if (Voice* voice = Track(key)) {
        FadeOut(*voice, kStopFadeSeconds);
        voice->key = nullptr;
    }
}

bool Mixer::HasTrack(TrackKey key) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [key](const Voice& voice) { return voice.key == key && !voice.done; });
}

void Mixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    // The flag decides the level, not the key, so a track fading out without a key keeps the
    // music's level.
    for (Voice& voice : voices_) Mix(voice, voice.music ? music_ : sound_, out);
    std::erase_if(voices_, [](const Voice& voice) { return voice.done; });
    for (float& sample : out) sample = Limit(sample * master_);
}

const AudioClip* Mixer::Find(std::string_view clip) {
    const AudioClip* found = clips_.Find(clip);
    // An empty clip counts as missing because Mix reads a sample before it compares the position
    // with the size.
    if (found != nullptr && !found->samples.empty()) return found;
    if (missing_.emplace(clip).second) engine::Log::Warning("no sound for the audio clip \"{}\"", clip);
    return nullptr;
}

void Mixer::Add(const Voice& voice) {
    if (voices_.size() == kMaxVoices) {
        // New voices go to the end and erasing keeps the order, so the first match is the oldest.
        const auto spare = std::find_if(voices_.begin(), voices_.end(),
                                        [](const Voice& playing) { return playing.key == nullptr; });
        if (spare == voices_.end()) return;
        voices_.erase(spare);
    }
    voices_.push_back(voice);
}

Mixer::Voice* Mixer::Track(TrackKey key) {
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [key](const Voice& voice) { return voice.key == key && !voice.done; });
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::FadeOut(Voice& voice, float seconds) {
    // From the voice's level to silence in `seconds`.
    if (voice.fade <= 0) {
        // A voice still at level 0 would get a step of 0 here and play on in silence, so it ends
        // at once.
        voice.done = true;
    } else {
        // The step is scaled by the present level: a voice caught at 0.5 halfway through fading in
        // falls half as fast and still reaches 0 after `seconds`.
        voice.fadeStep = -voice.fade * FadeStep(seconds);
    }
}

void Mixer::Mix(Voice& voice, float level, std::span<float> out) {
    const std::vector<float>& samples = voice.clip->samples;
    for (float& sample : out) {
        if (voice.done) return;
        sample += samples[voice.position] * voice.volume * level * voice.fade;
        if (++voice.position == samples.size()) {
            if (voice.loop) {
                voice.position = 0;
            } else {
                voice.done = true;
            }
        }
        if (voice.fadeStep != 0) {
            voice.fade += voice.fadeStep;
            if (voice.fade >= 1) {
                voice.fade = 1;
                voice.fadeStep = 0;
            } else if (voice.fade <= 0) {
                voice.done = true;
            }
        }
    }
}

}  // namespace harbour::audio
