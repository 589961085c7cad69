/*
 * Plays one-shot effects and looping music through one AudioSource. Clip maps a type to its clip
 * name for PlayAudio, and both music methods go through PlayBgm.
 */
#include "view/AudioManage.h"

#include "engine/AudioSource.h"

namespace harbour {

void AudioManage::Start() {
    PlayNormalBgm();
}

void AudioManage::PlayAudio(AudioType audioType) {
    if (const std::string* clip = Clip(audioType)) audioSource->PlayOneShot(*clip);
}

void AudioManage::PlayNormalBgm() {
    PlayBgm(bgm);
}

void AudioManage::PlayQuickBgm() {
    PlayBgm(bgm1);
}

void AudioManage::PlayBgm(const std::string& music) {
    // There is a single music slot, so setting the clip replaces the other track. Clip and loop
    // are set before Play so that it starts with them.
    audioSource->clip = music;
    audioSource->loop = true;
    audioSource->Play();
}

const std::string* AudioManage::Clip(AudioType audioType) const {
    switch (audioType) {
        case AudioType::Cashregister1:
            return &cashregister1;
        case AudioType::Cashregister2:
            return &cashregister2;
        case AudioType::Cashregister3:
            return &cashregister3;
        case AudioType::Cashregister4:
            return &cashregister4;
        case AudioType::Train:
            return &train;
        case AudioType::Gold:
            return &gold;
        case AudioType::Build:
            return &build;
        case AudioType::Evolution:
            return &evolution;
        case AudioType::Upgrade:
            return &upgrade;
        case AudioType::Click:
            return &click;
        case AudioType::Close:
            return &close;
        case AudioType::Extension:
            return &extension;
    }
    // An enum class can hold a number without an enumerator, for instance after a cast; PlayAudio
    // skips the null.
    return nullptr;
}

}  // namespace harbour
