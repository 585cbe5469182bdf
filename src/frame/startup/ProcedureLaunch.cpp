/*
 * Waits a moment after launch, runs the setup once and moves on to the preload when the resources
 * are ready. Init settles the language first, because the resource variant is derived from it.
 * Each step checks the components it uses and leaves out what it cannot do without them.
 */
#include "frame/startup/ProcedureLaunch.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/render/TweenManager.h"
#include "frame/kits/SoundExtension.h"
#include "frame/startup/ProcedurePreload.h"
#include "tov/core/BaseComponent.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/LocalizationManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/platform/BuildDataComponent.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"

namespace Mossvale {

using TovFramework::Game;

namespace {
// Language names the settings may hold besides the supported ones: they
// parse, and then fall back to English.
constexpr std::array<std::string_view, 24> OtherLanguages = {
    "Afrikaans", "Arabic", "Basque",  "Belarusian", "Bulgarian", "Catalan", "ChineseTraditional", "Chinese",
    "Czech",     "Danish", "Dutch",   "Estonian",   "Finnish",   "Greek",   "Hebrew",             "Hungarian",
    "Polish",    "Portuguese", "Romanian", "Russian", "Swedish", "Thai",    "Turkish",            "Ukrainian",
};
}  // namespace

bool ProcedureLaunch::IsSupported(std::string_view language) {
    return std::any_of(Supported.begin(), Supported.end(), [&](const Language& l) { return l.Name == language; });
}

// A language outside the supported table gets DefaultVariant instead of an error.
std::string_view ProcedureLaunch::VariantOf(std::string_view language) {
    for (const auto& l : Supported) {
        if (l.Name == language) return l.Variant;
    }
    return DefaultVariant;
}

bool ProcedureLaunch::ParsesAsLanguage(std::string_view name) {
    return IsSupported(name) || std::find(OtherLanguages.begin(), OtherLanguages.end(), name) != OtherLanguages.end();
}

void ProcedureLaunch::OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float) {
    time += elapseSeconds;
    // inited keeps later updates from repeating the setup. Where Init finishes without waiting for
    // resources, the state changes in this same update.
    if (time > 0.1f && !inited) Init();
    if (m_InitResourcesComplete) procedures.ChangeState<ProcedurePreload>();
}

void ProcedureLaunch::Init() {
    inited = true;
    if (Game::Procedure) Engine::TweenManager::Of(Game::Procedure->GetWorld()).KillAll();
    if (Game::BuildData) Game::BuildData->InitBuildInfo();
    InitLanguageSettings();
    InitCurrentVariant();
    InitQualitySettings();
    InitSoundSettings();
    if (Game::BuildData && Game::Localization) Game::BuildData->InitDefaultDictionary(*Game::Localization);
    if ((Game::Base && Game::Base->EditorResourceMode) || !Game::Resource) {
        m_InitResourcesComplete = true;
        return;
    }
    // The flag checked by OnUpdate is left to the callback, so the procedure stays here until the
    // resource manager answers.
    Game::Resource->InitResources([this] { OnInitResourcesComplete(); });
}

void ProcedureLaunch::InitLanguageSettings() {
    if (!Game::Localization) return;
    // The editor's language is applied as given: it is not checked against the supported table and
    // not saved.
    if (Game::Base && Game::Base->EditorResourceMode && !Game::Base->EditorLanguage.empty()) {
        Game::Localization->SetLanguage(Game::Base->EditorLanguage);
        return;
    }
    std::string language = Game::Localization->SystemLanguage();
    if (Game::Setting && Game::Setting->HasSetting("Setting.Language")) {
        const std::string stored = Game::Setting->GetString("Setting.Language");
        // A stored name that does not parse is ignored and the system language stands. A known but
        // unsupported one, such as "Polish", replaces it and then becomes English below.
        if (ParsesAsLanguage(stored)) language = stored;
    }
    // Only this fallback is written to the settings; a supported system language is used without
    // being stored.
    if (!IsSupported(language)) {
        language = "English";
        if (Game::Setting) {
            Game::Setting->SetString("Setting.Language", language);
            Game::Setting->Save();
        }
    }
    Game::Localization->SetLanguage(language);
}

void ProcedureLaunch::InitCurrentVariant() {
    if ((Game::Base && Game::Base->EditorResourceMode) || !Game::Resource || !Game::Localization) return;
    // Relies on InitLanguageSettings having run, since the variant follows the language now set.
    Game::Resource->SetCurrentVariant(std::string(VariantOf(Game::Localization->Language())));
}

void ProcedureLaunch::InitQualitySettings() {
    if (!Game::Base) return;
    Game::Base->QualityLevel = Game::Setting ? Game::Setting->GetInt("Setting.QualityLevel", DefaultQuality)
                                             : DefaultQuality;
}

void ProcedureLaunch::InitSoundSettings() {
    if (!Game::Sound) return;
    for (const char* group : {"Music", "Sound", "UISound"}) {
        // A group with no stored value, or a run without settings, starts unmuted.
        const bool muted = Game::Setting && Game::Setting->GetBool(std::string("Setting.") + group + "Muted", false);
        SoundExtension::Mute(*Game::Sound, group, muted, true);
        // Wrapping the name in a string_view compares the text; two plain char pointers would
        // compare addresses.
        SoundExtension::SetVolume(*Game::Sound, group, std::string_view(group) == "Music" ? MusicVolume : OtherVolume);
    }
}

}  // namespace Mossvale
