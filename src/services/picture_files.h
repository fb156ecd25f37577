#pragma once
// Pictures the game writes for the player (outfit captures, tester
// screenshots): named by the local time, taken only when the name is free,
// so two pictures in one second (or two runs with one seed) never
// overwrite each other.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/device_locale.h"

namespace velmora::PictureFiles {

// `prefix` then year, month, day, hour, minute and second joined by "_",
// without leading zeros: "scr_2024_6_3_9_5_0".
std::string TimeStem(std::string_view prefix, const engine::LocalTime& time);

// Writes `bytes` to `folder` / (stem + ".png"), or, when that name is
// taken, stem + "_2.png", "_3.png", ...; the folder is made when missing.
// The file written, or nothing (logged) when none could be.
std::optional<std::filesystem::path> WriteNew(const std::filesystem::path& folder,
                                              const std::string& stem, std::string_view bytes);

}  // namespace velmora::PictureFiles
