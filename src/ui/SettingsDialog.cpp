#include "ui/SettingsDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/NewGame.h"
#include "core/Settings.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Translation.h"

namespace harbour {

namespace {

// A volume moved by `delta`, kept on the steps' grid (no 0.30000001 after three steps).
float Step(float volume, float delta) {
    const float steps = std::round((volume + delta) / SettingsDialog::kVolumeStep);
    return std::clamp(steps * SettingsDialog::kVolumeStep, 0.0f, 1.0f);
}

}  // namespace

void SettingsDialog::Awake() {
    Listen(SettingsMgr::Instance().changedEvent, [this] {
        if (gameObject()->activeSelf()) Fill();
    });
    for (auto [toggle, set] : {std::pair{muteToggle, &SettingsDialog::SetMuted},
                               std::pair{frameRateToggle, &SettingsDialog::SetShowFrameRate},
                               std::pair{fullscreenToggle, &SettingsDialog::SetFullscreen},
                               std::pair{scientificToggle, &SettingsDialog::SetScientificNumbers}}) {
        if (toggle != nullptr)
            Listen(toggle->onValueChanged, [this, set = set](bool on) {
                if (!filling_) (this->*set)(on);
            });
    }
}

void SettingsDialog::OnEnable() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
    Fill();
}

void SettingsDialog::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (confirmPanel != nullptr && confirmPanel->activeSelf()) {
        CancelNewGame();
    } else {
        Close();
    }
}

void SettingsDialog::Open() {
    gameObject()->SetActive(true);
}

void SettingsDialog::Close() {
    gameObject()->SetActive(false);
}

void SettingsDialog::Fill() {
    const Settings& settings = SettingsMgr::Instance().settings();
    filling_ = true;
    if (musicSlider != nullptr) musicSlider->SetValue(settings.musicVolume);
    if (soundSlider != nullptr) soundSlider->SetValue(settings.soundVolume);
    if (musicText != nullptr) musicText->text = fmt::format("{:.0f}%", settings.musicVolume * 100.0f);
    if (soundText != nullptr) soundText->text = fmt::format("{:.0f}%", settings.soundVolume * 100.0f);
    if (muteToggle != nullptr) muteToggle->SetIsOn(settings.muted);
    if (frameRateToggle != nullptr) frameRateToggle->SetIsOn(settings.showFrameRate);
    if (fullscreenToggle != nullptr) fullscreenToggle->SetIsOn(settings.fullscreen);
    if (scientificToggle != nullptr) scientificToggle->SetIsOn(settings.scientificNumbers);
    if (languageText != nullptr) {
        // TRANSLATORS: the language setting: follow the system's language
        const std::string system = engine::Tr("As the system");
        languageText->text = settings.language ? engine::Translation::NameOf(*settings.language) : system;
    }
    filling_ = false;
}

void SettingsDialog::ChangeMusic(float delta) {
    SettingsMgr::Instance().Edit([delta](Settings& s) { s.musicVolume = Step(s.musicVolume, delta); });
}

void SettingsDialog::ChangeSound(float delta) {
    SettingsMgr::Instance().Edit([delta](Settings& s) { s.soundVolume = Step(s.soundVolume, delta); });
}

void SettingsDialog::SetMuted(bool muted) {
    SettingsMgr::Instance().Edit([muted](Settings& s) { s.muted = muted; });
}

void SettingsDialog::SetShowFrameRate(bool shown) {
    SettingsMgr::Instance().Edit([shown](Settings& s) { s.showFrameRate = shown; });
}

void SettingsDialog::SetFullscreen(bool fullscreen) {
    SettingsMgr::Instance().Edit([fullscreen](Settings& s) { s.fullscreen = fullscreen; });
}

void SettingsDialog::SetScientificNumbers(bool scientific) {
    SettingsMgr::Instance().Edit([scientific](Settings& s) { s.scientificNumbers = scientific; });
}

void SettingsDialog::NextLanguage() {
    const std::vector<engine::Language> languages = engine::Translation::Available();
    SettingsMgr::Instance().Edit([&languages](Settings& s) {
        const auto next =
            s.language ? std::find(languages.begin(), languages.end(), *s.language) + 1 : languages.begin();
        if (next == languages.end()) {
            s.language.reset();
        } else {
            s.language = *next;
        }
    });
}

void SettingsDialog::AskNewGame() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(true);
}

void SettingsDialog::CancelNewGame() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
}

void SettingsDialog::ConfirmNewGame() {
    CancelNewGame();
    try {
        StartNewGame(scene(), ArchiveMgr().savePath());
    } catch (const std::exception& error) {
        engine::Log::Error("new game refused: {}", error.what());
    }
}

}  // namespace harbour
