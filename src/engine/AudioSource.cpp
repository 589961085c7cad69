#include "engine/AudioSource.h"

#include "engine/Time.h"

namespace harbour::engine {

void AudioSource::Play() {
    playing_ = true;
    Record(clip, volume, false);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    Record(oneShotClip, volume * volumeScale, true);
}

std::span<const AudioSource::Start> AudioSource::startedThisFrame() const {
    if (frame_ != Time::frameCount()) return {};
    return {started_.data(), count_};
}

void AudioSource::Record(const std::string& name, float startVolume, bool oneShot) {
    if (name.empty()) return;
    if (frame_ != Time::frameCount()) {
        count_ = 0;
        frame_ = Time::frameCount();
    }
    if (count_ == started_.size()) started_.emplace_back();
    Start& entry = started_[count_++];
    entry.clip = name;
    entry.volume = startVolume;
    entry.oneShot = oneShot;
}

}  // namespace harbour::engine
