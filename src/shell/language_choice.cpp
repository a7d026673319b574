/*
 * Maps the environment or Windows UI language to a Language, and picks the command line's choice,
 * then the setting, then the system's.
 */
#include "shell/language_choice.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

Language languageOfLocale(std::string_view locale) {
    // The "C." prefix catches C.UTF-8 and the like; "ja" also covers ja_JP and ja-JP.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
        locale.starts_with("ja"))
        return Language::Japanese;
    return Language::English;
}

std::string messagesLocale(const char* (*environment)(const char*)) {
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG; an empty value counts
    // as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value && *value) return value;
    }
    return "";
}

Language systemLanguage() {
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese
                                                                      : Language::English;
#else
    return languageOfLocale(
        messagesLocale([](const char* name) -> const char* { return std::getenv(name); }));
#endif
}

Language chooseLanguage(std::optional<Language> option, std::optional<Language> setting,
                        Language system) {
    if (option) return *option;
    if (setting) return *setting;
    return system;
}
