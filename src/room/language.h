// The language of the shown text: Japanese, the game's own, or English
// subtitles under the same Japanese voices. Chosen once at start-up by the
// shell (shell/language_choice.h); the remarks, the hints, the title's and
// the ending's texts and the message line's font read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Language : std::uint8_t { Japanese, English };
constexpr int LanguageCount = 2;

// Japanese unless the shell chose English.
extern Language shownLanguage;

// "ja" and "en", the names of the command line, the settings and the replay.
constexpr std::string_view languageName(Language language) {
    return language == Language::English ? "en" : "ja";
}
constexpr std::optional<Language> languageNamed(std::string_view name) {
    if (name == "ja") return Language::Japanese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

// One text in each language, indexed by Language.
struct Bilingual {
    std::string_view japanese;
    std::string_view english;
    constexpr std::string_view in(Language language) const {
        return language == Language::English ? english : japanese;
    }
    std::string_view shown() const { return in(shownLanguage); }
    constexpr bool operator==(const Bilingual&) const = default;
};
