/*
 * Turns the state of a scene's sources into mixer calls, first replaying their starts, then
 * matching tracks to what still plays, and last stopping the tracks of sources that the scene no
 * longer visits.
 */
#include "audio/SceneAudio.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Scene.h"

namespace harbour::audio {

void SceneAudio::Sync(const engine::Scene& scene, Mixer& mixer) {
    seen_.clear();
    oneShots_.clear();
    scene.ForEach<engine::AudioSource>([&](const engine::AudioSource& source) {
        for (const engine::AudioSource::Start& start : source.startedThisFrame()) {
            if (start.oneShot) {
                // The list spans all sources, so the first start found sets the clip's volume.
                if (std::find(oneShots_.begin(), oneShots_.end(), start.clip) != oneShots_.end()) continue;
                oneShots_.push_back(start.clip);
                mixer.PlayOneShot(start.clip, start.volume);
            } else {
                mixer.PlayTrack(&source, start.clip, start.volume, source.loop);
            }
        }
        if (!source.isPlaying()) {
            mixer.StopTrack(&source);
            return;
        }
        if (source.loop && !mixer.HasTrack(&source))
            mixer.PlayTrack(&source, source.clip, source.volume, true);
        mixer.SetTrackVolume(&source, source.volume);
        seen_.push_back(&source);
    });
    // Keys are only compared by address here, so this works for a source that no longer exists.
    for (Mixer::TrackKey key : playing_) {
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) mixer.StopTrack(key);
    }
    std::swap(playing_, seen_);
}

}  // namespace harbour::audio
