/*
 * Turns a replay script's text into a list of checked commands, and prints and compares field
 * values for the runner. parseScript cuts the text into lines, tokenize splits each line into
 * words and quoted texts, and parseCommand dispatches on the first word, with parseField and
 * parseValue reading the field and value of until, expect and set. The first error stops parsing
 * and is returned with its line number, keeping only the commands read before it. The name tables
 * let enumerator values be written and printed as names or numbers, and quoted renders offending
 * words for error lines.
 */
#include "script.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <utility>

#include "platform/utf8.h"
#include "presentation/speech.h"
#include "room/game_fields.h"
#include "room/game_state.h"

namespace {

// --- Enumerator names --------------------------------------------------------

struct Name {
    std::string_view text;
    std::int64_t number;
};

// A name stands for the number the field holds, so parsing and printing go through the same table
// in opposite directions.
constexpr std::array sceneNames{Name{"Title", 0}, Name{"Play", 1}, Name{"Ending", 2}};
constexpr std::array phaseNames{Name{"FadeIn", -1}, Name{"Active", 0}, Name{"FadeOut", 1}};
constexpr std::array itemStateNames{Name{"UsedUp", -1}, Name{"None", 0}, Name{"Held", 1},
                                    Name{"Stage2", 2}, Name{"Stage3", 3}};
// NoItem, then every item by its name in the game record's table.
constexpr auto itemNames = [] {
    // One slot more than ItemCount for NoItem; itemFacts entry i takes slot i + 1 with number i,
    // so the first item is names[1] with number 0.
    std::array<Name, 1 + ItemCount> names{};
    names[0] = {"NoItem", -1};
    for (std::size_t i = 0; i < itemFacts.size(); ++i)
        names[i + 1] = {itemFacts[i].name, static_cast<std::int64_t>(i)};
    return names;
}();

// The names a format knows; empty for formats written as numbers only.
std::span<const Name> namesOf(Format format) {
    switch (format) {
        case Format::Scene:
            return sceneNames;
        case Format::Phase:
            return phaseNames;
        case Format::Item:
            return itemNames;
        case Format::ItemState:
            return itemStateNames;
        default:
            // Formats without names get an empty span, so numberOfName finds nothing for them and
            // describe lists no names.
            return {};
    }
}

// A linear search in table order, where the first entry with the text wins; an empty span or an
// unknown text gives nullopt.
std::optional<std::int64_t> numberOfName(std::span<const Name> names, std::string_view text) {
    for (const Name& n : names)
        if (n.text == text) return n.number;
    return std::nullopt;
}

// --- Tokens ------------------------------------------------------------------

struct Token {
    std::string text;
    // Set for double-quoted texts, so `"5"` or `"wait"` is never read as a number, name, field or
    // command.
    bool quoted = false;
};

// Counting '\r' as blank lets a file with CR LF line ends tokenize as one with LF ends.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Every byte sequence a UTF-8 decoder accepts, and nothing else.
bool isUtf8(std::string_view s) { return utf8::isValid(s); }

// Splits a line into words and double-quoted texts, up to a `#` outside a
// text. Inside a text, \" is a quote and \\ a backslash.
std::optional<std::string> tokenize(std::string_view line, std::vector<Token>& tokens) {
    // Returns an error message or nullopt, appending tokens as it goes: `set x "a b" # note` gives
    // `set`, `x` and the quoted `a b`.
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            Token t{"", true};
            ++i;
            for (;;) {
                // The text has to close on the same line, since parseScript hands over one line at
                // a time.
                if (i >= line.size()) return "the text has no closing quote";
                char c = line[i++];
                if (c == '"') break;
                if (c == '\\') {
                    // A backslash at the end of the line or before any other byte is an error, so
                    // `\n` inside a text is refused rather than read as a line end.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                        return "only \\\" and \\\\ may follow a backslash in a text";
                    c = line[i++];
                }
                t.text += c;
            }
            // `"a"b` is refused, while `"a"#c` is accepted because `#` starts the comment.
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                return "a text must be followed by a space";
            // Checked after unescaping, on the bytes the command will use.
            if (!isUtf8(t.text)) return "the text is not UTF-8";
            tokens.push_back(std::move(t));
        } else {
            Token t;
            // A word ends at a blank or `#`, so `wait 5#x` reads as `wait 5`.
            while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') return "a quote inside a word";
                t.text += line[i++];
            }
            tokens.push_back(std::move(t));
        }
    }
    return std::nullopt;
}

// A word as an error line shows it: at most QuoteLimit characters, with the
// bytes that would not show or would upset a terminal written as \xNN.
constexpr std::size_t QuoteLimit = 40;

// Code points that would not show on an error line or could change how a terminal lays out the
// text; quoted writes their bytes in hex instead.
bool isInvisible(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

// Steps through the word one UTF-8 sequence at a time, each counting as one shown character, and
// appends "..." once 40 have been shown. For example, the bytes a, 0x01, b give 'a\x01b'.
std::string quoted(std::string_view word) {
    std::string s = "'";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < word.size(); ++shown) {
        if (shown == QuoteLimit) {
            s += "...";
            break;
        }
        auto c = static_cast<unsigned char>(word[i]);
        // The length comes from the lead byte: 0xxxxxxx one byte, 110xxxxx two, 1110xxxx three,
        // anything else four; substr clamps at the end of the word.
        std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        std::string_view sequence = word.substr(i, length);
        std::uint32_t code = c;
        if (length > 1 && isUtf8(sequence)) {
            // Keeps the lead byte's payload bits: for length 2, 0x7F >> 2 = 0x1F keeps five bits;
            // for 3, 0x0F keeps four; for 4, 0x07 keeps three. Each continuation byte then adds
            // six bits.
            code = c & (0x7Fu >> length);
            for (char d : sequence.substr(1))
                code = (code << 6) | (static_cast<unsigned char>(d) & 0x3Fu);
        } else {
            // An invalid or cut-off sequence falls back to its first byte alone, and the next byte
            // is examined afresh on the next pass.
            sequence = word.substr(i, 1);
        }
        // A single byte of 0x80 or above is never valid UTF-8 on its own, so it is written as \xNN
        // like the invisible code points.
        if (isInvisible(code) || (c >= 0x80 && sequence.size() == 1)) {
            for (char b : sequence) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(b));
                s += hex;
            }
        } else if (c == '\\') {
            // Doubling backslashes keeps a literal `\x` in the word apart from the hex escapes
            // written above.
            s += "\\\\";
        } else {
            s += sequence;
        }
        i += sequence.size();
    }
    return s + "'";
}

// --- Values --------------------------------------------------------------------

std::optional<std::int64_t> parseNumber(const Token& t) {
    // A quoted token is never a number, so `"5"` is refused where a number is wanted.
    if (t.quoted) return std::nullopt;
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), n);
    // from_chars must take the whole token: `12ab`, `+5` and an empty word fail, and so does a
    // value outside the int64 range.
    if (ec != std::errc{} || end != t.text.data() + t.text.size()) return std::nullopt;
    return n;
}

std::optional<std::int64_t> parseColour(const Token& t) {
    // Exactly six characters: `FF00FF` gives 0xFF00FF, with either letter case accepted in base
    // 16.
    if (t.quoted || t.text.size() != 6) return std::nullopt;
    // Unsigned, so that six hex digits are all it takes: no "-6DAD6".
    std::uint32_t n = 0;
    auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + 6, n, 16);
    if (ec != std::errc{} || end != t.text.data() + 6) return std::nullopt;
    return n;
}

// Builds the "expected ..." part of an error: a named format lists its names and then the range,
// giving "Title, Play, Ending, or a number MIN..MAX" for a Scene row.
std::string describe(const FieldRow& row) {
    auto range = [&] { return std::to_string(row.min) + ".." + std::to_string(row.max); };
    std::string names;
    for (const Name& n : namesOf(row.format)) names += std::string(n.text) + ", ";
    switch (row.format) {
        case Format::Dials:
            return "four numbers " + range();
        case Format::Text:
            return "a double-quoted text";
        case Format::Colour:
            return "RRGGBB and an optional tolerance 0..255";
        case Format::Number:
            return "a number " + range();
        default:
            return names + "or a number " + range();
    }
}

// Reads the value of `row` from tokens[pos...], moving pos past it. A colour
// takes a tolerance when a word follows it.
std::optional<std::string> parseValue(const FieldRow& row, const std::vector<Token>& tokens,
                                      std::size_t& pos, Value& value) {
    // Gives messages such as "bad value 'x' for FIELD: expected a number MIN..MAX".
    auto bad = [&](const std::string& what) {
        return "bad value " + what + " for " + std::string(row.name) + ": expected " +
               describe(row);
    };
    if (pos >= tokens.size()) return "missing value for " + std::string(row.name);
    const Token& first = tokens[pos];
    switch (row.format) {
        case Format::Text: {
            if (!first.quoted) return bad(quoted(first.text));
            // A text as long as speech.messageText or longer is refused, so at least one byte of
            // that array stays free.
            if (first.text.size() >= sizeof speech.messageText)
                return "the text is too long for " + std::string(row.name);
            value.text = first.text;
            ++pos;
            return std::nullopt;
        }
        case Format::Colour: {
            auto colour = parseColour(first);
            if (!colour) return bad(quoted(first.text));
            value.numbers[0] = *colour;
            ++pos;
            // Any word after the colour is taken as its tolerance, so `FF0000 junk` fails here on
            // the tolerance rather than as an unexpected word.
            if (pos < tokens.size()) {
                auto tolerance = parseNumber(tokens[pos]);
                if (!tolerance || *tolerance < 0 || *tolerance > 255)
                    return bad(quoted(tokens[pos].text) + " as tolerance");
                value.numbers[1] = *tolerance;
                ++pos;
            }
            return std::nullopt;
        }
        case Format::Dials: {
            // The subtraction cannot wrap because pos < tokens.size() was checked above.
            if (tokens.size() - pos < 4) return bad("(four numbers needed)");
            for (std::size_t i = 0; i < 4; ++i) {
                auto n = parseNumber(tokens[pos]);
                // Each of the four dials is checked against the same row range.
                if (!n || *n < row.min || *n > row.max) return bad(quoted(tokens[pos].text));
                value.numbers[i] = *n;
                ++pos;
            }
            return std::nullopt;
        }
        default: {
            auto n = parseNumber(first);
            // Digits are tried first and names only for unquoted words; both then pass the same
            // range check, so a name whose number lies outside MIN..MAX is refused.
            if (!n && !first.quoted) n = numberOfName(namesOf(row.format), first.text);
            if (!n || *n < row.min || *n > row.max) return bad(quoted(first.text));
            value.numbers[0] = *n;
            ++pos;
            return std::nullopt;
        }
    }
}

// Reads a field name (and the point of `pixel`) from tokens[pos...].
std::optional<std::string> parseField(const std::vector<Token>& tokens, std::size_t& pos,
                                      FieldRef& field) {
    if (pos >= tokens.size()) return "missing field";
    const Token& t = tokens[pos];
    std::string_view name = t.text;
    constexpr std::string_view itemPrefix = "itemState[";
    // `itemState[Cup]` is split at the brackets; NoItem has number -1 and is refused, as is any
    // text not in the table.
    if (!t.quoted && name.starts_with(itemPrefix) && name.ends_with("]")) {
        auto item = numberOfName(
            itemNames, name.substr(itemPrefix.size(), name.size() - itemPrefix.size() - 1));
        if (!item || *item < 0) return "unknown item in field " + quoted(t.text);
        field.row = findField("itemState");
        field.args.item = static_cast<int>(*item);
    } else {
        // itemState is always named with its item: itemState[Cup].
        field.row = t.quoted ? nullptr : findField(name);
        // A field that takes an item can be named only through the bracket form above, so its bare
        // name is reported as unknown.
        if (!field.row || field.row->params == FieldParams::Item)
            return "unknown field " + quoted(t.text);
    }
    // spelling keeps the name as written, with the point added below, such as `pixel 10 20`.
    field.spelling = t.text;
    ++pos;
    if (field.row->params == FieldParams::Point) {
        // pos is at most tokens.size() here, so the difference cannot wrap.
        if (tokens.size() - pos < 2) return std::string(field.row->name) + " needs X and Y";
        auto x = parseNumber(tokens[pos]);
        auto y = parseNumber(tokens[pos + 1]);
        if (!x || !y || *x < -100000 || *x > 100000 || *y < -100000 || *y > 100000)
            return "bad point for " + std::string(field.row->name);
        field.args.x = static_cast<int>(*x);
        field.args.y = static_cast<int>(*y);
        field.spelling += " " + std::to_string(*x) + " " + std::to_string(*y);
        pos += 2;
    }
    return std::nullopt;
}

// A shot's name becomes a file in the shots folder and nowhere else.
bool isPlainFileName(std::string_view name) {
    // Refuses an empty name, a name over 100 bytes and one starting with '.', which covers `.` and
    // `..`; the allowed characters leave out '/'.
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

struct CommandName {
    std::string_view text;
    CommandKind kind;
};

constexpr std::array commandNames{
    CommandName{"wait", CommandKind::Wait},         CommandName{"move", CommandKind::Move},
    CommandName{"click", CommandKind::Click},       CommandName{"press", CommandKind::Press},
    CommandName{"release", CommandKind::Release},   CommandName{"until", CommandKind::Until},
    CommandName{"expect", CommandKind::Expect},     CommandName{"set", CommandKind::Set},
    CommandName{"shot", CommandKind::Shot},         CommandName{"close", CommandKind::Close},
    CommandName{"saving", CommandKind::Saving},     CommandName{"restart", CommandKind::Restart},
    CommandName{"savefile", CommandKind::SaveFile}, CommandName{"key", CommandKind::Key},
    CommandName{"tap", CommandKind::Tap},           CommandName{"hold", CommandKind::Hold},
    CommandName{"arrive", CommandKind::Arrive},
};

// A file of the game's data as the game names it: under img/ or sound/,
// plain names between the slashes.
bool isDataPath(std::string_view path) {
    // Each part between slashes must be a plain file name: `img/view/011.jpg` checks img, view and
    // 011.jpg, while `img//a.png`, `img/../a` and a trailing slash fail.
    if (!path.starts_with("img/") && !path.starts_with("sound/")) return false;
    std::size_t at = 0;
    while (at <= path.size()) {
        // find gives npos after the last slash; min clamps it to the end so the last part is
        // checked too, and `at` then passes the size and ends the loop.
        std::size_t slash = std::min(path.find('/', at), path.size());
        if (!isPlainFileName(path.substr(at, slash - at))) return false;
        at = slash + 1;
    }
    return true;
}

std::string badPasses(const Token& t) {
    return "bad number of passes " + quoted(t.text) + ": 0.." + std::to_string(MaxPasses) +
           " (10 minutes of game time)";
}

// The largest coordinate a script may give the pointer.
constexpr std::int64_t PointerLimit = 100000;

std::optional<std::string> parseCommand(const std::vector<Token>& tokens, Command& cmd) {
    const std::string& word = tokens[0].text;
    const CommandName* found = nullptr;
    for (const CommandName& c : commandNames)
        if (!tokens[0].quoted && c.text == word) found = &c;
    if (!found) return "unknown command " + quoted(word);
    cmd.kind = found->kind;
    // parseScript passes only non-empty token lists, so tokens[0] exists and argc counts the
    // arguments after the command word.
    std::size_t argc = tokens.size() - 1;
    auto usage = [&](std::string_view form) { return "usage: " + std::string(form); };

    switch (cmd.kind) {
        case CommandKind::Wait: {
            if (argc != 1) return usage("wait N");
            auto n = parseNumber(tokens[1]);
            if (!n || *n < 0 || *n > MaxPasses) return badPasses(tokens[1]);
            cmd.x = *n;
            return std::nullopt;
        }
        case CommandKind::Key: {
            if (argc != 1) return usage("key NAME");
            for (std::size_t i = 0; i < keyNames.size(); ++i)
                if (!tokens[1].quoted && keyNames[i] == tokens[1].text) {
                    // Stored as index + 1: the static_assert allows exactly one PlayerKey besides
                    // these names, and the +1 skips it, so Tab is 1.
                    cmd.x = static_cast<std::int64_t>(i) + 1;
                    return std::nullopt;
                }
            return "unknown key " + quoted(tokens[1].text) + " (Tab, Enter, Left, 0..9, PadA, ...)";
        }
        case CommandKind::Move:
        case CommandKind::Click:
        case CommandKind::Tap:
        case CommandKind::Press: {
            if (argc != 2) return usage(word + " X Y");
            auto x = parseNumber(tokens[1]);
            auto y = parseNumber(tokens[2]);
            if (!x || !y || *x < -PointerLimit || *x > PointerLimit || *y < -PointerLimit ||
                *y > PointerLimit)
                return "bad point " + quoted(tokens[1].text) + " " + quoted(tokens[2].text);
            cmd.x = *x;
            cmd.y = *y;
            return std::nullopt;
        }
        case CommandKind::Hold:
        case CommandKind::Arrive:
            if (argc != 1) return usage(word + " PATH");
            if (tokens[1].quoted || !isDataPath(tokens[1].text))
                return "bad file " + quoted(tokens[1].text) +
                       ": a path under img/ or sound/ (\"img/view/011.jpg\")";
            cmd.name = tokens[1].text;
            return std::nullopt;
        case CommandKind::Release:
        case CommandKind::Close:
        case CommandKind::Restart:
            if (argc != 0) return usage(word);
            return std::nullopt;
        case CommandKind::Shot:
            if (argc != 1) return usage("shot NAME");
            if (tokens[1].quoted || !isPlainFileName(tokens[1].text))
                return "bad shot name " + quoted(tokens[1].text) +
                       ": letters, digits, '_', '-' and '.', not starting with '.'";
            cmd.name = tokens[1].text;
            return std::nullopt;
        case CommandKind::Saving:
            if (argc != 1) return usage("saving FOLDER");
            if (tokens[1].quoted || !isPlainFileName(tokens[1].text))
                return "bad folder name " + quoted(tokens[1].text) +
                       ": letters, digits, '_', '-' and '.', not starting with '.'";
            cmd.name = tokens[1].text;
            return std::nullopt;
        case CommandKind::SaveFile: {
            // A missing or quoted first argument becomes an empty name, which matches no form and
            // ends at the usage line.
            const std::string what = argc >= 1 && !tokens[1].quoted ? tokens[1].text : "";
            cmd.name = what;
            if ((what == "present" || what == "absent") && argc == 1) return std::nullopt;
            // `write` wants its text quoted, so `savefile write abc` gives the usage line.
            if (what == "write" && argc == 2 && tokens[2].quoted) {
                cmd.value.text = tokens[2].text;
                return std::nullopt;
            }
            if (what == "cut" && argc == 2) {
                auto n = parseNumber(tokens[2]);
                // `cut 0` empties the file; the size is limited to 0..100000.
                if (!n || *n < 0 || *n > 100000) return "bad size " + quoted(tokens[2].text);
                cmd.x = *n;
                return std::nullopt;
            }
            return usage(
                "savefile present | savefile absent | savefile write \"TEXT\" | "
                "savefile cut N");
        }
        case CommandKind::Until:
        case CommandKind::Expect:
        case CommandKind::Set: {
            std::size_t pos = 1;
            if (auto e = parseField(tokens, pos, cmd.field)) return e;
            // `set` on a field without write is refused before its value is read.
            if (cmd.kind == CommandKind::Set && !cmd.field.row->write)
                return "field " + std::string(cmd.field.row->name) + " cannot be set";
            if (auto e = parseValue(*cmd.field.row, tokens, pos, cmd.value)) return e;
            // Every field command gets the default count in x, and only `until` may replace it:
            // `until FIELD VALUE 600` waits at most 600 passes.
            cmd.x = DefaultUntilPasses;
            if (cmd.kind == CommandKind::Until && pos < tokens.size()) {
                auto max = parseNumber(tokens[pos]);
                if (!max || *max < 0 || *max > MaxPasses) return badPasses(tokens[pos]);
                cmd.x = *max;
                ++pos;
            }
            // Any word left after the value is an error, including one after an until's MAX.
            if (pos != tokens.size())
                return "unexpected " + quoted(tokens[pos].text) + " after the value";
            return std::nullopt;
        }
    }
    return "unknown command " + quoted(word);
}

}  // namespace

Script parseScript(std::string_view text) {
    Script script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Lines are counted from 1, blank and comment lines included, so errors name the line of the
    // file.
    int line = 0;
    bool closed = false;
    while (!text.empty()) {
        ++line;
        std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        // A last line without a newline is still read, and a final newline adds no empty line
        // because the loop stops on empty text.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        std::vector<Token> tokens;
        if (auto e = tokenize(content, tokens)) {
            script.error = ScriptError{line, *e};
            return script;
        }
        // Blank and comment-only lines change neither `closed` nor the order that hold needs.
        if (tokens.empty()) continue;
        // Nothing after `close` would run, so an expectation there would be
        // silently skipped.
        if (closed) {
            script.error = ScriptError{line, "nothing may follow close"};
            return script;
        }
        Command cmd;
        cmd.line = line;
        if (auto e = parseCommand(tokens, cmd)) {
            script.error = ScriptError{line, *e};
            return script;
        }
        closed = cmd.kind == CommandKind::Close;
        // What is on its way is so from the start: the game loads it then.
        if (cmd.kind == CommandKind::Hold && !script.commands.empty() &&
            script.commands.back().kind != CommandKind::Hold) {
            script.error = ScriptError{line, "hold comes before every other command"};
            return script;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

// Writes a value in the form parseValue reads, so a failure message can show the expected and
// actual values in the script's own terms.
std::string printValue(Format format, const Value& value) {
    switch (format) {
        case Format::Dials: {
            std::string s;
            // Dials are joined by single spaces, such as `6 3 7 5`.
            for (std::int64_t n : value.numbers) s += (s.empty() ? "" : " ") + std::to_string(n);
            return s;
        }
        case Format::Text: {
            std::string s = "\"";
            for (char c : value.text) {
                // Quotes and backslashes get a backslash, the two escapes tokenize accepts.
                if (c == '"' || c == '\\') s += '\\';
                s += c;
            }
            return s + "\"";
        }
        case Format::Colour: {
            // Six hex digits and the terminator fit; the mask keeps the colour to 24 bits, and
            // %06X pads it, so 0xFF prints as 0000FF.
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06X",
                          static_cast<unsigned>(value.numbers[0] & 0xFFFFFF));
            std::string s = hex;
            // A tolerance of zero is left out, giving `FFFFFF` as against `FFFFFF 8`.
            if (value.numbers[1] != 0) s += " " + std::to_string(value.numbers[1]);
            return s;
        }
        default: {
            for (const Name& n : namesOf(format))
                if (n.number == value.numbers[0]) return std::string(n.text);
            return std::to_string(value.numbers[0]);
        }
    }
}

bool valueMatches(Format format, const Value& expected, const Value& actual) {
    // All formats but Colour compare the whole Value with ==.
    if (format != Format::Colour) return expected == actual;
    // The tolerance comes from the expected value and applies to red, green and blue apart: FF0000
    // with tolerance 8 matches F80500 (differences 7, 5 and 0) but not F00000 (difference 15).
    std::int64_t tolerance = expected.numbers[1];
    for (int shift : {16, 8, 0}) {
        std::int64_t e = (expected.numbers[0] >> shift) & 0xFF;
        std::int64_t a = (actual.numbers[0] >> shift) & 0xFF;
        if (e - a > tolerance || a - e > tolerance) return false;
    }
    return true;
}
