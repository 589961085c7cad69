#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace harbour {

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine
struct Settings;
class StatisticsKeeper;

// The settings dialog, opened from the HUD's gear: music and sound volume with mute, the
// frame-rate readout, full screen, scientific numbers, reduced motion, the language, the interface's size,
// the statistics, the town's export and import (through the clipboard or a file in the data folder), and a
// new game behind a confirmation. Every change goes to SettingsMgr at once (the front end applies it); the
// dialog follows changes made elsewhere (F3, F11) while open. Escape closes the confirmation, then the
// dialog.
class SettingsDialog : public engine::Behaviour {
public:
    static constexpr float kVolumeStep = 0.1f;

    engine::Slider* musicSlider = nullptr;
    engine::Text* musicText = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::Text* soundText = nullptr;
    engine::Toggle* muteToggle = nullptr;
    engine::Toggle* frameRateToggle = nullptr;
    engine::Toggle* fullscreenToggle = nullptr;
    engine::Toggle* scientificToggle = nullptr;
    engine::Toggle* reducedMotionToggle = nullptr;
    // The interface scale's buttons, one per Settings::kInterfaceScales, the chosen one lit.
    std::vector<engine::Image*> scaleChoices;
    // The language button's caption: the choice, in its own language.
    engine::Text* languageText = nullptr;
    engine::GameObject* confirmPanel = nullptr;
    // Shown over the settings by the Statistics button; Escape hides it first.
    engine::GameObject* statisticsPanel = nullptr;
    // The town's statistics, which a new game keeps with the old town; none in a bare dialog.
    StatisticsKeeper* statistics = nullptr;
    // What the last export or import did.
    engine::Text* transferText = nullptr;

    // An import that finds no exported town on the clipboard reads this file of the data folder,
    // and renames it "<file>.imported" once imported.
    static constexpr const char* kImportFile = "town-import.txt";

    void Open();
    void Close();
    // Volumes move in steps of kVolumeStep within 0 to 1.
    void ChangeMusic(float delta);
    void ChangeSound(float delta);
    void SetMuted(bool muted);
    void SetShowFrameRate(bool shown);
    void SetFullscreen(bool fullscreen);
    void SetScientificNumbers(bool scientific);
    void SetReducedMotion(bool reduced);
    // One of Settings::kInterfaceScales; the interface takes it at once.
    void SetInterfaceScale(int percent);
    // The system's language (none), English, Simplified Chinese, then round again.
    void NextLanguage();
    void ShowStatistics();
    // Saves, then puts the save as text on the clipboard and in the data folder's town-export.txt.
    void ExportTown();
    // Takes an exported town from the clipboard, else from town-import.txt; a damaged or foreign
    // text is refused with the reason. The current save is kept as a backup and the town reloads.
    void ImportTown();
    void AskNewGame();
    void CancelNewGame();
    // Keeps the current save as a backup, and the statistics with it, and opens a fresh town
    // (StartNewGame).
    void ConfirmNewGame();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Fill();

    bool filling_ = false;
};

}  // namespace harbour
