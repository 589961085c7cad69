#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "audio/AudioClip.h"

namespace harbour::audio {

// The sounds by the names that AudioSource clips carry.
class ClipLibrary {
public:
    using Clips = std::map<std::string, AudioClip, std::less<>>;

    // Adds or replaces the clip of `name`.
    void Add(std::string name, AudioClip clip) { clips_[std::move(name)] = std::move(clip); }
    // The clip of `name`, or nullptr.
    const AudioClip* Find(std::string_view name) const {
        const auto found = clips_.find(name);
        return found == clips_.end() ? nullptr : &found->second;
    }
    const Clips& clips() const { return clips_; }

private:
    Clips clips_;
};

}  // namespace harbour::audio
