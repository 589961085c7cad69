#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audio/ClipLibrary.h"

namespace harbour::audio {

// Mixes clips into mono float samples at AudioClip::kSampleRate, up to kMaxVoices at once:
// one-shots, and tracks, each the current clip of one owner (a key), which may loop.
// Starting a track again, with the same clip or another, cross-fades from the old sound to
// the new one, which starts from its beginning. The sum is scaled by the master volume and
// passes a soft limiter, so the output stays within [-1, 1].
// Not thread-safe: the caller serializes Render against the other calls.
class Mixer {
public:
    using TrackKey = const void*;

    static constexpr std::size_t kMaxVoices = 32;
    static constexpr float kCrossFadeSeconds = 0.3f;
    // The fade that ends a stopped track without a click.
    static constexpr float kStopFadeSeconds = 0.02f;

    // `clips` must outlive the mixer. Clip names it does not hold are logged once each and
    // play nothing.
    explicit Mixer(const ClipLibrary& clips);

    // From 0 to 1 (values outside are clamped).
    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }
    // Levels (0 to 1, clamped) of the tracks (the music) and of the one-shots (the sounds).
    void SetGroupVolumes(float music, float sound);

    // A one-shot of `volume` (0 to 1). When kMaxVoices sound, the oldest voice that is not a
    // current track (a one-shot, or a track fading out) makes room; when there is none, the
    // new sound is dropped. The same holds for PlayTrack.
    void PlayOneShot(std::string_view clip, float volume);
    // Starts `clip` from its beginning as the track of `key`, cross-fading from the key's
    // current track if one sounds, else at full level at once.
    void PlayTrack(TrackKey key, std::string_view clip, float volume, bool loop);
    void SetTrackVolume(TrackKey key, float volume);
    // Fades the key's track out.
    void StopTrack(TrackKey key);
    // Whether the key has a track that is sounding and not fading out: a track without loop
    // ends by itself at its clip's end.
    bool HasTrack(TrackKey key) const;

    // Overwrites `out` with the next samples of the mix.
    void Render(std::span<float> out);

private:
    struct Voice {
        const AudioClip* clip;
        std::size_t position = 0;
        float volume;
        // Fade level, moving by `fadeStep` per sample toward 1 (fading in) or 0 (fading out).
        float fade = 1;
        float fadeStep = 0;
        bool loop = false;
        // Started as a track: the music's level applies, else the sounds'.
        bool music = false;
        // Null for one-shots and for tracks fading out after a restart or a stop.
        TrackKey key = nullptr;
        bool done = false;
    };

    const AudioClip* Find(std::string_view clip);
    // Adds a voice, making room as PlayOneShot says.
    void Add(const Voice& voice);
    Voice* Track(TrackKey key);
    static void FadeOut(Voice& voice, float seconds);
    static void Mix(Voice& voice, float level, std::span<float> out);

    const ClipLibrary& clips_;
    float master_ = 1;
    float music_ = 1;
    float sound_ = 1;
    std::vector<Voice> voices_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace harbour::audio
