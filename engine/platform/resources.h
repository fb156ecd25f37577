#pragma once
// Resources by path below the content root ("Velmora/XML/StoryBook").
// A path without an extension finds its ".xml" or ".txt" file (in that
// order). A path that could leave the content root (absolute, "..", a
// backslash, an empty segment), or a symbolic link below the root that
// leads outside it, is refused with an error log line and treated as
// missing; links that stay inside the root are followed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/asset_cache.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The text of a text asset, or nothing when it is missing or refused.
  std::optional<std::string> LoadText(std::string_view path) const;
  // The bytes of a file with one of the given extensions (".png", ...), or
  // of the exact path when it has an extension of its own.
  std::optional<std::string> LoadBytes(std::string_view path,
                                       const std::vector<std::string>& extensions) const;
  // The file a path resolves to, or nothing.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               const std::vector<std::string>& extensions) const;
  bool Exists(std::string_view path) const { return Resolve(path, {".xml", ".txt"}).has_value(); }
  // Resource paths of the files directly inside a folder (without extension), sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // A relative path of safe segments: no "..", ".", empty segment,
  // backslash, NUL or leading "/".
  static bool IsSafePath(std::string_view path);
  // One path segment (a chapter, scene or language name that becomes part
  // of a path): not empty, not "." or "..", no "/" or "\\" or NUL.
  static bool IsSafeName(std::string_view name);
  // Whether `path` lies inside `folder` once the links of both are
  // resolved (false when either does not exist).
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

  // ---- Loaded assets ---------------------------------------------------------
  // Where the loaders (sprite sheets, audio clips) keep what they loaded.
  AssetCache& cache() const { return cache_; }
  // Releases the loaded assets that nothing refers to any more; answers
  // how many were released.
  std::size_t UnloadUnusedAssets() const { return cache_.UnloadUnused(); }

 private:
  bool CheckPath(std::string_view path) const;
  // Whether `file` (which exists) is inside the root once every link is resolved.
  bool InsideRoot(const std::filesystem::path& file) const;
  bool CheckInside(const std::filesystem::path& file) const;
  std::filesystem::path root_;
  mutable std::filesystem::path realRoot_;  // the root with its links resolved, once known
  mutable AssetCache cache_;
};

}  // namespace engine
