// The driver's scripts: one command a line, "#" starts a comment, and `include FILE` takes in another script in place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hosts {

struct ScriptLine {
    std::string origin;  // "file:line", for messages
    std::string command;
    std::string rest;                // everything after the command, trimmed
    std::vector<std::string> words;  // `rest` split at blanks
};

struct Script {
    std::vector<ScriptLine> lines;
    // Why it could not be read: a missing file, an include that loops.
    std::optional<std::string> error;
};

// Takes out the `setup` lines at the head of a script: what the driver does before the game starts. Sets `error`
// when one comes after another command.
std::vector<ScriptLine> takeSetup(Script& script);

// "-" reads the standard input. An included file's name is relative to the script that includes it.
Script loadScript(const std::filesystem::path& file);
// For tests and for the standard input: `name` only labels the lines.
Script parseScript(const std::string& text, const std::string& name, const std::filesystem::path& folder);

}  // namespace hosts
