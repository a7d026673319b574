#include "shell/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\r";
    std::size_t first = text.find_first_not_of(Space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::optional<bool> yesNo(std::string_view value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

std::optional<int> side(std::string_view digits) {
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < MinWindowSide || value > MaxWindowSide) return std::nullopt;
    return value;
}

// Applies one "key = value" line; false when the value does not fit the key.
bool applyLine(Settings& settings, std::string_view key, std::string_view value) {
    if (key == "fullscreen" || key == "mute") {
        std::optional<bool> on = yesNo(value);
        if (!on) return false;
        (key == "fullscreen" ? settings.fullscreen : settings.mute) = *on;
        return true;
    }
    if (key == "hints") {
        if (value != "on" && value != "off") return false;
        settings.hints = value == "on";
        return true;
    }
    if (key == "window") {
        std::size_t x = value.find('x');
        if (x == value.npos) return false;
        std::optional<int> w = side(value.substr(0, x));
        std::optional<int> h = side(value.substr(x + 1));
        if (!w || !h) return false;
        settings.windowWidth = *w;
        settings.windowHeight = *h;
        return true;
    }
    return true;  // a key of a later version
}

}  // namespace

SettingsRead parseSettings(std::string_view text) {
    SettingsRead read;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text = end == text.npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        std::size_t equals = line.find('=');
        bool fits = equals != line.npos && !trimmed(line.substr(0, equals)).empty() &&
                    applyLine(read.settings, trimmed(line.substr(0, equals)),
                              trimmed(line.substr(equals + 1)));
        if (!fits) {
            return {Settings{}, "line " + std::to_string(number) + " is not understood: '" +
                                    std::string(line) + "'; using the default settings"};
        }
    }
    return read;
}

std::string formatSettings(const Settings& settings) {
    std::ostringstream text;
    text << "# Kept by the game; fullscreen and mute are yes or no.\n"
         << "fullscreen = " << (settings.fullscreen ? "yes" : "no") << '\n'
         << "mute = " << (settings.mute ? "yes" : "no") << '\n'
         << "window = " << settings.windowWidth << 'x' << settings.windowHeight << '\n';
    if (!settings.hints) text << "hints = off\n";
    return text.str();
}

SettingsRead readSettingsFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return {};
    std::ifstream file(path, std::ios::binary);
    std::string text;
    bool folder = std::filesystem::is_directory(path, ec);
    if (file.is_open() && !folder) text.assign(std::istreambuf_iterator<char>(file), {});
    if (!file.is_open() || file.bad() || folder) {
        return {Settings{}, path + ": cannot be read; using the default settings"};
    }
    SettingsRead read = parseSettings(text);
    if (!read.warning.empty()) read.warning = path + ": " + read.warning;
    return read;
}

std::string writeSettingsFile(const std::string& path, const Settings& settings) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return folder.string() + ": " + ec.message();
    }
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return temporary + ": " + std::strerror(errno);
    const std::string text = formatSettings(settings);
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    int error = written == text.size() ? 0 : (errno ? errno : EIO);
    if (!error && fchmod(fd, 0644) != 0) error = errno;
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        unlink(temporary.c_str());
        return path + ": " + std::strerror(error);
    }
    return "";
}

Settings settingsToKeep(const Settings& inFile, const Settings& atStart, const Settings& atEnd) {
    Settings kept = inFile;
    if (atEnd.fullscreen != atStart.fullscreen) kept.fullscreen = atEnd.fullscreen;
    if (atEnd.mute != atStart.mute) kept.mute = atEnd.mute;
    if (atEnd.windowWidth != atStart.windowWidth || atEnd.windowHeight != atStart.windowHeight) {
        kept.windowWidth = atEnd.windowWidth;
        kept.windowHeight = atEnd.windowHeight;
    }
    return kept;
}
