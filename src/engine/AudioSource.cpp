/*
 * Turns play requests into start records for the current frame, which the audio front end reads;
 * no sound is made here.
 */
#include "engine/AudioSource.h"

namespace harbour::engine {

void AudioSource::Play() {
    playing_ = true;
    Record(clip, volume, false);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    // A volume of 0.5 and a scale of 0.5 record 0.25.
    Record(oneShotClip, volume * volumeScale, true);
}

void AudioSource::Record(const std::string& name, float startVolume, bool oneShot) {
    if (name.empty()) return;
    Start& entry = started_.Add();
    entry.clip = name;
    entry.volume = startVolume;
    entry.oneShot = oneShot;
}

}  // namespace harbour::engine
