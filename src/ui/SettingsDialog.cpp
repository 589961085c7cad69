/*
 * Shows the player's settings and sends each change to SettingsMgr, which holds the values; the
 * widgets are only a view of them. The setters edit a setting and touch no widget: changedEvent
 * leads to Fill, which rewrites the whole view. filling_ keeps Fill's own writes to the toggles
 * from being taken for the player's. Export, import and new game work on the save instead and
 * catch exceptions at this level, so that a failure ends in the log and, for the first two, in
 * transferText.
 */
#include "ui/SettingsDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "core/ArchiveMgr.h"
#include "core/GameMgr.h"
#include "core/NewGame.h"
#include "core/Settings.h"
#include "core/TownTransfer.h"
#include "engine/Clipboard.h"
#include "engine/DurableFile.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Translation.h"
#include "ui/Palette.h"
#include "ui/StatisticsKeeper.h"

namespace harbour {

namespace {

// A volume moved by `delta`, kept on the steps' grid (no 0.30000001 after three steps).
float Step(float volume, float delta) {
    // Rounds to a whole number of steps before scaling back: 0.74 moved by 0.1 is 8.4 steps, so 8,
    // giving 0.8. The clamp then holds the ends, so stepping up from 1 stays at 1.
    const float steps = std::round((volume + delta) / SettingsDialog::kVolumeStep);
    return std::clamp(steps * SettingsDialog::kVolumeStep, 0.0f, 1.0f);
}

}  // namespace

void SettingsDialog::Awake() {
    // Changes made while the dialog is hidden are skipped here; OnEnable fills it when it is next
    // shown.
    Listen(SettingsMgr::Instance().changedEvent, [this] {
        if (gameObject()->activeSelf()) Fill();
    });
    // Each toggle is paired with the setter its event calls, so a new on/off setting needs a row
    // here and a line in Fill. A toggle the dialog lacks is passed over.
    for (auto [toggle, set] : {std::pair{muteToggle, &SettingsDialog::SetMuted},
                               std::pair{frameRateToggle, &SettingsDialog::SetShowFrameRate},
                               std::pair{fullscreenToggle, &SettingsDialog::SetFullscreen},
                               std::pair{scientificToggle, &SettingsDialog::SetScientificNumbers},
                               std::pair{reducedMotionToggle, &SettingsDialog::SetReducedMotion}}) {
        if (toggle != nullptr)
            Listen(toggle->onValueChanged, [this, set = set](bool on) {
                // Without this check, refilling the toggles after a change could send the values
                // straight back as new edits.
                if (!filling_) (this->*set)(on);
            });
    }
}

void SettingsDialog::OnEnable() {
    // Panels left open when the dialog was last hidden would otherwise greet the player again, as
    // would the result of an old export or import.
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
    if (statisticsPanel != nullptr) statisticsPanel->SetActive(false);
    if (transferText != nullptr) transferText->text.clear();
    Fill();
}

void SettingsDialog::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // One press closes one layer. The confirmation is asked first, so with both panels open the
    // statistics stay until the next press.
    if (confirmPanel != nullptr && confirmPanel->activeSelf()) {
        CancelNewGame();
    } else if (statisticsPanel != nullptr && statisticsPanel->activeSelf()) {
        statisticsPanel->SetActive(false);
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
    // Has to be set before the first toggle is written and cleared after the last. Widgets are
    // tested for null one by one, so a dialog with only some of them still works; the entries of
    // scaleChoices are not tested and must be valid.
    filling_ = true;
    if (musicSlider != nullptr) musicSlider->SetValue(settings.musicVolume);
    if (soundSlider != nullptr) soundSlider->SetValue(settings.soundVolume);
    if (musicText != nullptr) musicText->text = fmt::format("{:.0f}%", settings.musicVolume * 100.0f);
    if (soundText != nullptr) soundText->text = fmt::format("{:.0f}%", settings.soundVolume * 100.0f);
    if (muteToggle != nullptr) muteToggle->SetIsOn(settings.muted);
    if (frameRateToggle != nullptr) frameRateToggle->SetIsOn(settings.showFrameRate);
    if (fullscreenToggle != nullptr) fullscreenToggle->SetIsOn(settings.fullscreen);
    if (scientificToggle != nullptr) scientificToggle->SetIsOn(settings.scientificNumbers);
    if (reducedMotionToggle != nullptr) reducedMotionToggle->SetIsOn(settings.reducedMotion);
    // Stops at the shorter of the two lists. Buttons match the scales by position, so their order
    // must be that of kInterfaceScales; a scale that is not in the list lights no button.
    for (size_t i = 0; i < scaleChoices.size() && i < std::size(Settings::kInterfaceScales); ++i)
        scaleChoices[i]->color =
            Settings::kInterfaceScales[i] == settings.interfaceScale ? Palette::kGo : Palette::kHeader;
    if (languageText != nullptr) {
        // TRANSLATORS: the language setting: follow the system's language
        const std::string system = engine::Tr("As the system");
        languageText->text = settings.language ? engine::Translation::NameOf(*settings.language) : system;
    }
    filling_ = false;
}

void SettingsDialog::ChangeMusic(float delta) {
    // The slider and the percentage are not updated here but by Fill, as with the other setters.
    // Stepping from the stored volume, not from the slider, keeps the setting the one source.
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

void SettingsDialog::SetReducedMotion(bool reduced) {
    SettingsMgr::Instance().Edit([reduced](Settings& s) { s.reducedMotion = reduced; });
}

void SettingsDialog::SetInterfaceScale(int percent) {
    SettingsMgr::Instance().Edit([percent](Settings& s) { s.interfaceScale = percent; });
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

void SettingsDialog::ShowStatistics() {
    if (statisticsPanel != nullptr) statisticsPanel->SetActive(true);
}

void SettingsDialog::ExportTown() {
    GameMgr& game = GameMgr::Instance();
    const std::filesystem::path folder = game.dataFolder();
    std::string said;
    try {
        // Thrown so that a game without a data folder takes the same path to the message as any
        // other failure.
        if (folder.empty()) throw std::runtime_error("this game keeps no save");
        // Export is given the save file's path, not the running game, so progress has to be
        // written out first.
        game.SaveArchive();
        // kSaveFile is appended as plain text with no separator added, unlike the export file,
        // which is joined as a path.
        const std::string text = TownTransfer::Export(folder.string() + ArchiveMgr::kSaveFile);
        engine::Clipboard::SetText(text);
        engine::DurableFile::Replace(folder / TownTransfer::kExportFile,
                                     std::as_bytes(std::span(text.data(), text.size())));
        said = engine::TrFormat("Copied to the clipboard and saved as {0}", TownTransfer::kExportFile);
    } catch (const std::exception& error) {
        engine::Log::Error("export: {}", error.what());
        said = engine::Tr("Export failed: ") + error.what();
    }
    if (transferText != nullptr) transferText->text = said;
}

void SettingsDialog::ImportTown() {
    GameMgr& game = GameMgr::Instance();
    const std::filesystem::path folder = game.dataFolder();
    std::string said;
    try {
        if (folder.empty()) throw std::runtime_error("this game keeps no save");
        std::string text = engine::Clipboard::GetText();
        // The clipboard wins whenever the marker appears anywhere in it; the file is tried only
        // when it does not.
        const bool fromFile = text.find(TownTransfer::kMagic) == std::string::npos;
        if (fromFile) {
            const auto bytes = engine::DurableFile::Read(folder / kImportFile, ArchiveMgr::kMaxSaveBytes * 2);
            // Nothing has been changed yet at this point, so the player is told what to do and the
            // town plays on.
            if (!bytes) {
                said = engine::TrFormat("Copy an exported town first, or put it in {0}", kImportFile);
                if (transferText != nullptr) transferText->text = said;
                return;
            }
            text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        }
        // No save of the town as it is may land after the imported one.
        game.FlushSaves();
        // Throws on a text it refuses, which skips everything below: the running town stays and
        // the import file keeps its name for another try.
        TownTransfer::Imported imported = TownTransfer::Import(folder.string() + ArchiveMgr::kSaveFile, text);
        // Imported once: a later Import with an empty clipboard does not bring it back over newer play.
        if (fromFile)
            engine::DurableFile::Rename(folder / kImportFile,
                                        folder / (std::string(kImportFile) + ".imported"));
        // The imported state is handed over before the scene loads, so the town is built from it
        // and not from the old one. The return skips the message, as this dialog's scene is being
        // replaced.
        game.SetGameStatus(std::move(imported.status));
        scene().LoadScene(GameMgr::kTownScene);
        return;
    } catch (const std::exception& error) {
        engine::Log::Error("import refused: {}", error.what());
        said = engine::Tr("Import refused: ") + error.what();
    }
    if (transferText != nullptr) transferText->text = said;
}

void SettingsDialog::AskNewGame() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(true);
}

void SettingsDialog::CancelNewGame() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
}

void SettingsDialog::ConfirmNewGame() {
    // Hidden first, so the question is gone even when starting the new game fails; that failure is
    // only logged.
    CancelNewGame();
    try {
        const std::string save = ArchiveMgr().savePath();
        // Comes before the statistics are reset because its result names their backup, and because
        // a throw here must leave them untouched.
        const std::filesystem::path backup = StartNewGame(scene(), save);
        // The old town's statistics under its save backup's suffix.
        if (statistics != nullptr)
            statistics->StartOver(backup.empty() ? ".before-new-game" : backup.string().substr(save.size()));
    } catch (const std::exception& error) {
        engine::Log::Error("new game refused: {}", error.what());
    }
}

}  // namespace harbour
