/*
 * Finds, reads and lists files below a content root. A path passes two gates: its text is checked
 * segment by segment before the disk is touched, then the file or folder found is checked again
 * with its links resolved. LoadText and LoadBytes both go through Resolve, while List applies the
 * same two gates itself. Refusals are logged and look like a missing file or an empty folder to
 * the caller.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// The whole file, read straight into the string (its size taken first; a
// file that grew meanwhile is read on to its end).
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // When the size cannot be taken the string starts empty, and the chunk loop below reads the
  // whole file.
  std::string text(ec ? 0 : static_cast<std::size_t>(size), '\0');
  // Cuts the string to what was really read, so a file that shrank leaves no trailing NULs.
  text.resize(std::fread(text.data(), 1, text.size(), in.get()));
  char chunk[4096];
  // End of file is known only after a read runs into it. A file of exactly the expected size
  // therefore takes one more pass, which gets 0 bytes and leaves the loop.
  while (!std::feof(in.get()) && !std::ferror(in.get())) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, in.get());
    if (got == 0) break;
    text.append(chunk, got);
  }
  // A read error discards the partial text, so callers never get half a file.
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

bool IsRegularFile(const std::filesystem::path& p) {
  // The error_code form makes a missing or unreachable path answer false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 keeps the NUL in the searched set; without it the view would end after
  // the backslash.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The `<=` lets a trailing slash produce one last empty segment: for "a/" start becomes 2, the
  // size, and the empty rest is refused. "a//b" fails on its middle segment in the same way.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!IsSafeName(segment)) return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool Resources::CheckPath(std::string_view path) const {
  if (IsSafePath(path)) return true;
  LogError("Resources: refused, it would leave the content root: \"" + std::string(path) + "\"");
  return false;
}

namespace {

// Whether the real path `real` lies inside the real folder `folder`.
bool Contains(const std::filesystem::path& folder, const std::filesystem::path& real) {
  // Compares whole path components, not characters, so "/data/rootkit" is not inside "/data/root".
  // The folder itself counts as inside.
  const auto [folderEnd, at] =
      std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
  (void)at;
  return folderEnd == folder.end();
}

}  // namespace

bool Resources::IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code ec;
  const auto real = std::filesystem::canonical(path, ec);
  if (ec) return false;
  const auto realFolder = std::filesystem::canonical(folder, ec);
  return !ec && Contains(realFolder, real);
}

bool Resources::InsideRoot(const std::filesystem::path& file) const {
  std::error_code ec;
  // The resolved root is kept after the first success; a failure leaves it empty, so the next call
  // tries again.
  if (realRoot_.empty()) {
    realRoot_ = std::filesystem::canonical(root_, ec);
    if (ec) realRoot_.clear();
  }
  const std::filesystem::path real = std::filesystem::canonical(file, ec);
  // The second canonical call overwrites `ec`, so a root that failed to resolve is recognised by
  // realRoot_ being empty.
  return !ec && !realRoot_.empty() && Contains(realRoot_, real);
}

bool Resources::CheckInside(const std::filesystem::path& file) const {
  if (InsideRoot(file)) return true;
  LogError("Resources: refused, a link leads outside the content root: \"" + file.string() + "\"");
  return false;
}

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view path, const std::vector<std::string>& extensions) const {
  if (!CheckPath(path)) return std::nullopt;
  const std::filesystem::path base = root_ / std::filesystem::path(std::string(path));
  std::optional<std::filesystem::path> found;
  for (const std::string& ext : extensions) {
    // `+=` extends the file name, where `/=` would add a component. For "Story.v2" the first
    // candidate of LoadText is "Story.v2.xml".
    std::filesystem::path candidate = base;
    candidate += ext;
    if (IsRegularFile(candidate)) {
      found = std::move(candidate);
      break;
    }
  }
  // The exact path is the last resort and needs an extension of its own; a file named without one
  // is never found.
  if (!found && base.has_extension() && IsRegularFile(base)) found = base;
  // Links are checked only now because canonical needs an existing file.
  if (found && !CheckInside(*found)) return std::nullopt;
  return found;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  auto file = Resolve(path, {".xml", ".txt"});
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::string> Resources::LoadBytes(std::string_view path,
                                                const std::vector<std::string>& extensions) const {
  auto file = Resolve(path, extensions);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::vector<std::string> out;
  if (!CheckPath(folder)) return out;
  std::error_code ec;
  const std::filesystem::path dir = root_ / std::filesystem::path(std::string(folder));
  if (!std::filesystem::is_directory(dir, ec) || !CheckInside(dir)) return out;
  // increment(ec) reports an error instead of throwing, which ends the listing with the names
  // gathered so far.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // is_regular_file follows links, so a link to a file outside the root gets this far and is
    // dropped here.
    if (it->is_symlink(ec) && !CheckInside(it->path())) continue;
    out.push_back(std::string(folder) + "/" + it->path().stem().string());
  }
  std::sort(out.begin(), out.end());
  // Without their extensions "a.xml" and "a.txt" become the same path. unique removes only
  // neighbours, so it relies on the sort before it.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace engine
