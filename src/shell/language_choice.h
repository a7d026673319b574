// Which language the game shows: the command line's --language, then the
// settings file's "language = ", then the system's (the locale on the
// desktop, the user's display language on Windows, the browser's languages
// in the browser). Japanese is the game's own language and the default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "room/language.h"

// The language of a locale name or language tag: "ja", "ja_JP.UTF-8", "ja-JP"
// give Japanese, and so do an empty name, "C" and "POSIX" (no language set:
// the game's own); any other gives English.
Language languageOfLocale(std::string_view locale);

// The locale that names the language of messages on the desktop: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty, or "".
// `environment` answers a variable's value or null (getenv, or a test's).
std::string messagesLocale(const char* (*environment)(const char*));

// The system's language: on Windows the user's display language, elsewhere
// the locale of messages.
Language systemLanguage();

// The first given of the option, the setting and the system's language.
Language chooseLanguage(std::optional<Language> option, std::optional<Language> setting,
                        Language system);
