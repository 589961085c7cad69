#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Language.h"

namespace harbour {

// The player's settings (not progress): sound, the frame-rate readout, the window, how
// numbers are shown and the language.
struct Settings {
    float musicVolume = 0.7f;
    float soundVolume = 1.0f;
    bool muted = false;
    bool showFrameRate = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Large numbers as "1.23e15" instead of unit letters ("1.23T").
    bool scientificNumbers = false;
    // What moves only to delight holds still (engine::Motion).
    bool reducedMotion = false;
    // The interface's size in percent of its size for the window: one of kInterfaceScales.
    int interfaceScale = 100;
    // The interface's language; none follows the system's locale ("auto" in the file).
    std::optional<engine::Language> language;

    static constexpr int kInterfaceScales[] = {100, 125, 150};

    bool operator==(const Settings&) const = default;

    // Lenient: text that is not a JSON object gives the defaults; an unknown key is ignored, and
    // a value of the wrong type or out of range keeps its default; each with a log line.
    static Settings FromJson(std::string_view text);
    std::string ToJson() const;
    // The language chosen, else the locale's.
    engine::Language languageInUse() const;
};

// The live settings, kept in kFileName in the data folder.
class SettingsMgr {
public:
    static constexpr const char* kFileName = "settings.json";

    static SettingsMgr& Instance();

    // Reads "<dataFolder>/settings.json" (the defaults when it is missing or unreadable) and
    // keeps the folder for Change. An empty folder: the defaults, kept nowhere. The language in
    // use (engine::Translation) follows the settings loaded, and each Change.
    void Load(const std::filesystem::path& dataFolder);
    const Settings& settings() const { return settings_; }
    // Makes `next` the live settings, writes them (atomically: a crash leaves the old file or
    // the new one; a failure is logged and the change still holds) and raises changedEvent.
    void Change(const Settings& next);
    // Applies `change` to a copy of the live settings and Changes to it when it differs.
    template <class F>
    void Edit(F&& change) {
        Settings next = settings_;
        change(next);
        if (next != settings_) Change(next);
    }

    engine::Event<> changedEvent;

private:
    std::filesystem::path file_;
    Settings settings_;
};

}  // namespace harbour
