// The entrance phase: after a tenth of a second it applies the build
// information, the language and its resource variant, the quality and the
// sound settings and the built-in dictionary, starts the resource system and
// moves on to the preload once the resources are ready.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tov/core/ProcedureBase.h"

namespace Mossvale {

class ProcedureLaunch : public TovFramework::ProcedureBase {
public:
    struct Language {
        std::string_view Name;
        std::string_view Variant;
    };
    // The languages the game ships, by the name "Setting.Language" stores.
    static constexpr std::array<Language, 10> Supported = {{
        {"ChineseSimplified", "zh-cn"}, {"English", "en-us"}, {"French", "fr-BE"},   {"German", "de-AT"},
        {"Indonesian", "id-ID"},        {"Italian", "it-IT"}, {"Japanese", "ja-JP"}, {"Korean", "ko-KR"},
        {"Spanish", "es-AR"},           {"Vietnamese", "vi-VN"},
    }};
    static constexpr std::string_view DefaultVariant = "en-us";
    static constexpr float MusicVolume = 0.3f;
    static constexpr float OtherVolume = 1.0f;
    static constexpr int DefaultQuality = 5;

    static bool IsSupported(std::string_view language);
    static std::string_view VariantOf(std::string_view language);
    // A stored language name that names a language at all (supported or not).
    static bool ParsesAsLanguage(std::string_view name);

    void OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float realElapseSeconds) override;
    void OnInitResourcesComplete() { m_InitResourcesComplete = true; }

private:
    void Init();
    static void InitLanguageSettings();
    static void InitCurrentVariant();
    static void InitQualitySettings();
    static void InitSoundSettings();

    bool m_InitResourcesComplete = false;
    bool inited = false;
    float time = 0;
};

}  // namespace Mossvale
