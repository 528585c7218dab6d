/*
 * Turns script text into a flat list of commands, each tagged with the file and line it came from.
 * loadScript() fetches the text and hands it to parseScript(), and parseInto() splits it and calls
 * itself for each include, so included commands land exactly where the include stood. The first
 * error stops the reading and stays in the Script beside the lines read so far, so check `error`
 * before running them.
 */
#include "hosts/driver/script.h"

#include <fmt/format.h>

#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/assets/files.h"

namespace hosts {
namespace {

constexpr int kDeepestInclude = 16;

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

void parseInto(Script& script, const std::string& text, const std::string& name, const std::filesystem::path& folder,
               int depth) {
    std::istringstream in(text);
    std::string raw;
    // A failed include leaves its error in the shared script, and this condition then ends the
    // loop of each including file in turn.
    for (int number = 1; std::getline(in, raw) && !script.error; ++number) {
        // A "#" starts a comment only at the start of a word, so that "NAME#2" stays whole.
        std::string line;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) break;
            line += raw[i];
        }
        // "tap OK#2 # again" has become "tap OK#2 " by now. Trimming also drops the "\r" of a file
        // with Windows line ends.
        line = trim(line);
        if (line.empty()) continue;

        ScriptLine parsed;
        parsed.origin = fmt::format("{}:{}", name, number);
        const auto blank = line.find_first_of(" \t");
        parsed.command = line.substr(0, blank);
        if (blank != std::string::npos) parsed.rest = trim(line.substr(blank));
        std::istringstream words(parsed.rest);
        for (std::string word; words >> word;) parsed.words.push_back(word);

        if (parsed.command != "include") {
            script.lines.push_back(std::move(parsed));
            continue;
        }
        if (parsed.rest.empty()) {
            script.error = parsed.origin + ": include needs a file";
            return;
        }
        // The top script has depth 0, so includes may nest 16 deep; an include inside the
        // sixteenth is refused. This is what ends a script that includes itself.
        if (depth >= kDeepestInclude) {
            script.error = parsed.origin + ": includes nest too deep (one includes itself?)";
            return;
        }
        // The whole rest is the path, so a file name may hold blanks. An absolute path replaces
        // the folder.
        const std::filesystem::path file = folder / parsed.rest;
        const auto body = engine::Files::readAt(file);
        if (!body) {
            script.error = fmt::format("{}: cannot read {}", parsed.origin, file.string());
            return;
        }
        parseInto(script, *body, file.filename().string(), file.parent_path(), depth + 1);
    }
}

}  // namespace

Script parseScript(const std::string& text, const std::string& name, const std::filesystem::path& folder) {
    Script script;
    parseInto(script, text, name, folder, 0);
    return script;
}

std::vector<ScriptLine> takeSetup(Script& script) {
    std::vector<ScriptLine> setup;
    auto line = script.lines.begin();
    for (; line != script.lines.end() && line->command == "setup"; ++line) setup.push_back(*line);
    script.lines.erase(script.lines.begin(), line);
    // Includes are already flattened here, so a late `setup` is caught whichever file it came
    // from. An earlier error is kept, not overwritten.
    for (const ScriptLine& later : script.lines) {
        if (later.command == "setup" && !script.error) {
            script.error = later.origin + ": setup belongs before the first command, when the game has not started";
        }
    }
    return setup;
}

Script loadScript(const std::filesystem::path& file) {
    if (file == "-") {
        const std::string text(std::istreambuf_iterator<char>(std::cin), {});
        return parseScript(text, "stdin", std::filesystem::current_path());
    }
    const auto body = engine::Files::readAt(file);
    if (!body) {
        Script script;
        script.error = "cannot read " + file.string();
        return script;
    }
    return parseScript(*body, file.filename().string(), file.parent_path());
}

}  // namespace hosts
