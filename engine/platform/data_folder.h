#pragma once
// The persistent data folder: where the game keeps its saves (preferences,
// outfit, blog and unlock files). A setting of the runtime; by default
// $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.

#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path DefaultDataFolder();
// Creates the folder (and parents) when missing; logs and answers false on failure.
bool EnsureFolder(const std::filesystem::path& folder);

// Writes `bytes` to a temporary file beside `path` and renames it into
// place, so a crash never leaves half a file. Answers false (and logs) on
// failure, leaving any previous file untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
