/*
 * Builds time-based names for pictures and writes each one under the first free name. Whether a
 * name is free is decided by the write itself, not by a check beforehand.
 */
#include "src/services/picture_files.h"

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace velmora::PictureFiles {

std::string TimeStem(std::string_view prefix, const engine::LocalTime& t) {
  std::string out(prefix);
  // The length equals the prefix's only before the first number, so "scr_" becomes "scr_2024" and
  // then "scr_2024_6".
  for (int v : {t.year, t.month, t.day, t.hour, t.minute, t.second})
    out += (out.size() == prefix.size() ? "" : "_") + std::to_string(v);
  return out;
}

std::optional<std::filesystem::path> WriteNew(const std::filesystem::path& folder,
                                              const std::string& stem, std::string_view bytes) {
  constexpr int kMostTries = 1000;
  if (!engine::EnsureFolder(folder)) return std::nullopt;
  for (int n = 1; n <= kMostTries; ++n) {
    const std::filesystem::path file =
        folder / (stem + (n == 1 ? std::string() : "_" + std::to_string(n)) + ".png");
    // Only a taken name leads to another try; a failed write ends the search at once, since
    // another number would not help.
    switch (engine::WriteNewFileAtomically(file, bytes)) {
      case engine::NewFile::Written:
        return file;
      case engine::NewFile::Taken:
        continue;
      case engine::NewFile::Failed:
        return std::nullopt;
    }
  }
  engine::LogError("Pictures: " + std::to_string(kMostTries) + " pictures named " + stem +
                   " already; nothing written");
  return std::nullopt;
}

}  // namespace velmora::PictureFiles
