/*
 * Turns the player's settings into JSON text and back, and holds the one live copy. On load, the
 * file's bytes go to FromJson, which starts from the defaults and overwrites a field only with an
 * acceptable value, so a bad entry costs that entry alone. On a change, the new settings go live
 * first, then to disk through ToJson, then the language is set, and last the event is raised. Load
 * has to come before a Change that should be saved, since it sets the file path.
 */
#include "core/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Translation.h"

namespace harbour {

namespace {

using json = nlohmann::json;

// Far larger than any settings file; a bigger one is not read.
constexpr std::size_t kLargestFile = 64 * 1024;
constexpr int kSmallestWindow = 320;
constexpr int kLargestWindow = 16384;

// Like the readers for flags, sizes and scales, this one gets `into` holding the default and
// writes it only once the check has passed, so the warning can print the value that stays in use.
void ReadVolume(const json& value, const std::string& key, float& into) {
    // The type test stands first because get<double>() throws on a string or null. The range is
    // checked before the value is narrowed to float.
    if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0 &&
        value.get<double>() <= 1.0) {
        into = value.get<float>();
    } else {
        engine::Log::Warning("settings: \"{}\" is {}, not a volume from 0 to 1; using {}", key, value.dump(),
                             into);
    }
}

void ReadFlag(const json& value, const std::string& key, bool& into) {
    if (value.is_boolean()) {
        into = value.get<bool>();
    } else {
        engine::Log::Warning("settings: \"{}\" is {}, not true or false; using {}", key, value.dump(), into);
    }
}

void ReadSize(const json& value, const std::string& key, int& into) {
    // Compared as long long, so that a number too large for int is refused: 4294968576 would
    // otherwise wrap to 1280 in get<int>() and pass for a good size.
    if (value.is_number_integer() && value.get<long long>() >= kSmallestWindow &&
        value.get<long long>() <= kLargestWindow) {
        into = value.get<int>();
    } else {
        engine::Log::Warning("settings: \"{}\" is {}, not a size from {} to {} pixels; using {}", key,
                             value.dump(), kSmallestWindow, kLargestWindow, into);
    }
}

void ReadInterfaceScale(const json& value, const std::string& key, int& into) {
    const auto& scales = Settings::kInterfaceScales;
    if (value.is_number_integer() &&
        std::find(std::begin(scales), std::end(scales), value.get<long long>()) != std::end(scales)) {
        into = value.get<int>();
    } else {
        engine::Log::Warning("settings: \"{}\" is {}, not 100, 125 or 150 (percent); using {}", key,
                             value.dump(), into);
    }
}

constexpr const char* kAutoLanguage = "auto";

// Unlike the other readers, this one clears `into` when it refuses a value, because the empty
// optional is what means the system's language.
void ReadLanguage(const json& value, const std::string& key, std::optional<engine::Language>& into) {
    const std::vector<engine::Language> available = engine::Translation::Available();
    const auto found =
        std::find_if(available.begin(), available.end(), [&value](const engine::Language& each) {
            return value.is_string() && value.get<std::string>() == each.code;
        });
    if (value == kAutoLanguage) {
        into.reset();
    } else if (found != available.end()) {
        into = *found;
    } else {
        std::string codes;
        for (const engine::Language& language : available) codes += fmt::format(", \"{}\"", language.code);
        engine::Log::Warning("settings: \"{}\" is {}, not \"{}\"{}; following the system", key, value.dump(),
                             kAutoLanguage, codes);
        into.reset();
    }
}

// A volume as the file shows it: 0.6, not the float's 0.6000000238418579.
double Rounded(float volume) {
    // 0.7f is about 0.69999999; times 1000 it rounds to 700, which gives 0.7 again. Anything finer
    // than a thousandth is lost: 0.1234 is written as 0.123.
    return std::round(static_cast<double>(volume) * 1000.0) / 1000.0;
}

}  // namespace

Settings Settings::FromJson(std::string_view text) {
    Settings settings;
    // The last argument turns parse exceptions off. Broken text then gives a discarded value,
    // which is not an object, so the one test below covers it along with arrays and plain numbers.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Warning("settings: the file is not a JSON object; using the defaults");
        return settings;
    }
    // Keys the file leaves out are not visited, so their fields keep the defaults. A new setting
    // needs a branch here and the same key in ToJson.
    for (const auto& [key, value] : root.items()) {
        if (key == "musicVolume") {
            ReadVolume(value, key, settings.musicVolume);
        } else if (key == "soundVolume") {
            ReadVolume(value, key, settings.soundVolume);
        } else if (key == "muted") {
            ReadFlag(value, key, settings.muted);
        } else if (key == "showFrameRate") {
            ReadFlag(value, key, settings.showFrameRate);
        } else if (key == "fullscreen") {
            ReadFlag(value, key, settings.fullscreen);
        } else if (key == "scientificNumbers") {
            ReadFlag(value, key, settings.scientificNumbers);
        } else if (key == "reducedMotion") {
            ReadFlag(value, key, settings.reducedMotion);
        } else if (key == "interfaceScale") {
            ReadInterfaceScale(value, key, settings.interfaceScale);
        } else if (key == "windowWidth") {
            ReadSize(value, key, settings.windowWidth);
        } else if (key == "windowHeight") {
            ReadSize(value, key, settings.windowHeight);
        } else if (key == "language") {
            ReadLanguage(value, key, settings.language);
        } else {
            engine::Log::Warning("settings: unknown setting \"{}\" ignored", key);
        }
    }
    return settings;
}

std::string Settings::ToJson() const {
    // nlohmann::json sorts an object's keys, so the file lists them alphabetically whatever the
    // order here.
    return json{{"musicVolume", Rounded(musicVolume)},
                {"soundVolume", Rounded(soundVolume)},
                {"muted", muted},
                {"showFrameRate", showFrameRate},
                {"windowWidth", windowWidth},
                {"windowHeight", windowHeight},
                {"fullscreen", fullscreen},
                {"scientificNumbers", scientificNumbers},
                {"reducedMotion", reducedMotion},
                {"interfaceScale", interfaceScale},
                {"language", language ? language->code : kAutoLanguage}}
               .dump(2) +
           "\n";
}

engine::Language Settings::languageInUse() const {
    // value_or evaluates its argument first, so the environment is asked even when a language is
    // chosen.
    return language.value_or(engine::Translation::FromEnvironment());
}

SettingsMgr& SettingsMgr::Instance() {
    // Made on the first call. Until Load has run, it has the defaults and an empty path, so a
    // Change takes effect but is not written.
    static SettingsMgr instance;
    return instance;
}

void SettingsMgr::Load(const std::filesystem::path& dataFolder) {
    file_ = dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName;
    // Reset before reading, so that a failed read leaves the defaults and not the settings of an
    // earlier Load.
    settings_ = Settings();
    if (!file_.empty()) {
        try {
            if (const auto bytes = engine::DurableFile::Read(file_, kLargestFile)) {
                settings_ = Settings::FromJson(
                    std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
            }
        } catch (const std::system_error& error) {
            engine::Log::Warning("settings: {}; using the defaults", error.what());
        }
    }
    // Outside the branch, so that the language is also set for an empty folder or a failed read.
    // changedEvent is not raised here.
    engine::Translation::Use(settings_.languageInUse());
}

void SettingsMgr::Change(const Settings& next) {
    settings_ = next;
    if (!file_.empty()) {
        const std::string text = settings_.ToJson();
        try {
            engine::DurableFile::Replace(file_, std::as_bytes(std::span(text.data(), text.size())));
        } catch (const std::system_error& error) {
            engine::Log::Error("settings: {}", error.what());
        }
    }
    // Comes before the event, so that a listener that renews its texts finds the new language
    // already in use.
    engine::Translation::Use(settings_.languageInUse());
    changedEvent.Invoke();
}

}  // namespace harbour
