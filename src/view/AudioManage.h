#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "view/AudioType.h"

namespace harbour {

namespace engine {
class AudioSource;
}

// The scene's one sound player: the background music and a one-shot clip per AudioType.
class AudioManage : public engine::Behaviour {
public:
    engine::AudioSource* audioSource = nullptr;
    // The clip of each AudioType.
    std::string cashregister1 = "cashregister1";
    std::string cashregister2 = "cashregister2";
    std::string cashregister3 = "cashregister3";
    std::string cashregister4 = "cashregister4";
    std::string train = "train";
    std::string gold = "gold";
    std::string build = "build";
    std::string evolution = "evolution";
    std::string upgrade = "upgrade";
    std::string click = "click";
    std::string close = "close";
    std::string extension = "extension";
    // Normal music, and the music while quick service runs; both loop, and switching starts the
    // new one from its beginning.
    std::string bgm = "bgm";
    std::string bgm1 = "bgm1";

    // The type's clip once, over whatever plays; a value outside AudioType plays nothing.
    void PlayAudio(AudioType audioType);
    void PlayNormalBgm();
    void PlayQuickBgm();

    void Start() override;

private:
    // The clip of a type; null for a value outside AudioType.
    const std::string* Clip(AudioType audioType) const;
    void PlayBgm(const std::string& music);
};

}  // namespace harbour
