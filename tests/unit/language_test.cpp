// The choice of the shown language: the command line, then the settings
// file, then the locale; and what each of them refuses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/language_choice.h"
#include "shell/options.h"
#include "shell/settings.h"

namespace {

// The environment a case runs in: the locale variables it sets.
std::map<std::string, std::string> environment;

const char* fromEnvironment(const char* name) {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

// What the desktop game does at start: the option, the settings file's line,
// then the locale.
Language chosen(std::vector<const char*> args, const std::string& settingsText) {
    args.insert(args.begin(), "pomurin-escape");
    const CommandLine line = parseCommandLine(static_cast<int>(args.size()), args.data());
    const SettingsRead read = parseSettings(settingsText);
    return chooseLanguage(line.language, read.settings.language,
                          languageOfLocale(messagesLocale(fromEnvironment)));
}

constexpr Language Ja = Language::Japanese;
constexpr Language En = Language::English;

}  // namespace

TEST(Language, TheOptionThenTheSettingsThenTheLocaleChoose) {
    const struct {
        std::vector<const char*> args;
        std::string settings;
        std::map<std::string, std::string> environment;
        Language expected;
    } cases[] = {
        // Nothing set anywhere: the game's own language.
        {{}, "", {}, Ja},
        {{}, "", {{"LANG", "C"}}, Ja},
        {{}, "", {{"LANG", "POSIX"}}, Ja},
        {{}, "", {{"LANG", "C.UTF-8"}}, Ja},
        {{}, "", {{"LANG", "ja_JP.UTF-8"}}, Ja},
        {{}, "", {{"LANG", "en_GB.UTF-8"}}, En},
        {{}, "", {{"LANG", "fr_FR.UTF-8"}}, En},
        // LC_ALL, then LC_MESSAGES, then LANG; an empty one does not count.
        {{}, "", {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "ja_JP"}}, En},
        {{}, "", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Ja},
        {{}, "", {{"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP.UTF-8"}}, En},
        {{}, "", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US"}}, En},
        {{}, "", {{"LC_ALL", ""}, {"LANG", ""}}, Ja},
        // The settings file over the locale.
        {{}, "language = en\n", {{"LANG", "ja_JP.UTF-8"}}, En},
        {{}, "language = ja\n", {{"LANG", "en_US.UTF-8"}}, Ja},
        // A line not understood leaves the choice to the locale.
        {{}, "language = fr\n", {{"LANG", "en_US.UTF-8"}}, En},
        // The option over both; the last one given wins.
        {{"--language", "ja"}, "language = en\n", {{"LANG", "en_US.UTF-8"}}, Ja},
        {{"--language=en"}, "language = ja\n", {{"LC_ALL", "ja_JP.UTF-8"}}, En},
        {{"--language", "ja", "--language", "en"}, "", {}, En},
    };
    for (const auto& c : cases) {
        environment = c.environment;
        std::string shown = c.settings;
        for (const char* arg : c.args) shown += std::string(" ") + arg;
        for (const auto& [name, value] : c.environment) shown += " " + name + "=" + value;
        EXPECT_EQ(chosen(c.args, c.settings), c.expected) << shown;
    }
    environment.clear();
}

TEST(Language, BrowserTagsCountAsLocales) {
    EXPECT_EQ(languageOfLocale("ja-JP"), Ja);
    EXPECT_EQ(languageOfLocale("ja"), Ja);
    EXPECT_EQ(languageOfLocale("en-US"), En);
    EXPECT_EQ(languageOfLocale("zh-CN"), En);
}

TEST(Language, OnlyEnOrJaIsTakenAndTheSettingIsWrittenOnlyWhenChosen) {
    const char* args[] = {"pomurin-escape", "--language", "fr"};
    const CommandLine line = parseCommandLine(3, args);
    EXPECT_EQ(line.action, CommandAction::Misuse);
    EXPECT_EQ(line.error, "option '--language' takes en or ja, not 'fr'");

    const SettingsRead read = parseSettings("language = English\n");
    EXPECT_FALSE(read.settings.language.has_value());
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_NE(read.warnings[0].find("language stays unset"), std::string::npos) << read.warnings[0];

    Settings english;
    english.language = En;
    EXPECT_NE(formatSettings(english).find("language = en\n"), std::string::npos);
    EXPECT_EQ(parseSettings(formatSettings(english)).settings, english);
    EXPECT_EQ(formatSettings(Settings{}).find("language"), std::string::npos);
}
