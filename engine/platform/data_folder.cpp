/*
 * Turns writes into all-or-nothing replacements, clears up after interrupted ones, and keeps a
 * second process out of the data folder. Both file writers funnel into one routine that fills a
 * temporary beside the target, flushes it, puts it in place and then flushes the folder; the XML
 * writer only serialises first. The temporary's name pattern is shared with the cleanup, which
 * recognises leftovers by name alone. Cleanup therefore belongs after the lock has been acquired,
 * since a live writer's temporary looks exactly like an abandoned one.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// The writer and IsWriteTemporary both build on these two constants. After a change here,
// leftovers named the old way are no longer recognised.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryRandom = 6;  // mkostemp's XXXXXX

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Writes all of `bytes`, riding out interruptions and short writes.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      // A signal arrived before any byte was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // After a short write only the rest remains: with 10 bytes left and n = 4, the next round
    // offers the last 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool FsyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Makes a rename inside `folder` durable. File systems that cannot sync a
// folder (EINVAL) have nothing to flush.
bool SyncFolder(const std::filesystem::path& folder) {
  // A bare file name such as "a.xml" has an empty parent path, which open would reject; "." names
  // the same folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = FsyncFd(fd) || errno == EINVAL;
  ::close(fd);
  return ok;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  // A variable that is set but empty counts as unset, otherwise the result would be a path
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "velmora";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "velmora";
  return std::filesystem::current_path() / "velmora-data";
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // An error from this check is not reported: creation is tried next and overwrites `ec` with its
  // own result.
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    LogError("DataFolder: cannot create " + folder.string() + ": " + ec.message());
    return false;
  }
  return true;
}

// ---- Rewriting a file -----------------------------------------------------------------

namespace {

// The write both forms share: a temporary beside `path`, flushed, then put
// in place by rename (replace) or by a hard link that fails when the name
// is taken (a new file).
NewFile WriteThroughTemporary(const std::filesystem::path& path, std::string_view bytes,
                              bool replace) {
  // "a.xml" gives the template "a.xml.tmp-XXXXXX". mkostemp overwrites the X's in place, so from
  // then on `name` holds the real name that the later steps rename, link or unlink. It must stay
  // in the target's folder, because neither rename nor a hard link can cross file systems.
  std::string name = path.string();
  name.append(kTemporaryMark).append(kTemporaryRandom, 'X');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    LogError("DataFolder: cannot write " + path.string() + ": " + ErrnoText(errno));
    return NewFile::Failed;
  }
  // The error number is passed in, because the unlink here may change errno before the message is
  // built.
  const auto fail = [&](const std::string& what, int error) {
    ::unlink(name.c_str());
    LogError("DataFolder: cannot write " + path.string() + ": " + what + ": " + ErrnoText(error));
    return NewFile::Failed;
  };
  if (!WriteAll(fd, bytes) || !FsyncFd(fd)) {
    // Saved before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    return fail("writing the new content failed", error);
  }
  // Some file systems report a failed write only at close, so the file goes in place only after
  // close has succeeded.
  if (::close(fd) != 0) return fail("writing the new content failed", errno);
  if (replace) {
    if (::rename(name.c_str(), path.c_str()) != 0) return fail("it could not be replaced", errno);
  } else {
    // The link gives the finished file a second name; removing the temporary name afterwards
    // leaves the content under `path`.
    if (::link(name.c_str(), path.c_str()) != 0) {
      const int error = errno;
      if (error != EEXIST) return fail("it could not be created", error);
      ::unlink(name.c_str());
      // Not logged, unlike the failures: a taken name is an answer the caller can act on.
      return NewFile::Taken;
    }
    ::unlink(name.c_str());
  }
  // The earlier fsync covered the file's content. The new name is an entry in the folder and needs
  // a flush of its own.
  if (!SyncFolder(path.parent_path())) {
    LogError("DataFolder: cannot write " + path.string() +
             ": the folder could not be flushed: " + ErrnoText(errno));
    return NewFile::Failed;
  }
  return NewFile::Written;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  return WriteThroughTemporary(path, bytes, /*replace=*/true) == NewFile::Written;
}

NewFile WriteNewFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  return WriteThroughTemporary(path, bytes, /*replace=*/false);
}

bool WriteXmlAtomically(const std::filesystem::path& path, const pugi::xml_document& doc) {
  if (!EnsureFolder(path.parent_path())) return false;
  // The whole document is built in memory first, so the file writer receives it as one complete
  // block.
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return WriteFileAtomically(path, out.str());
}

bool IsWriteTemporary(std::string_view name) {
  // Something must come before the mark: ".tmp-Ab12Cd" is 11 characters and is refused,
  // "a.tmp-Ab12Cd" is 12 and can pass.
  if (name.size() <= kTemporaryMark.size() + kTemporaryRandom) return false;
  const std::string_view tail = name.substr(name.size() - kTemporaryRandom);
  const std::string_view mark =
      name.substr(name.size() - kTemporaryRandom - kTemporaryMark.size(), kTemporaryMark.size());
  if (mark != kTemporaryMark) return false;
  for (char c : tail) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

int RemoveWriteTemporaries(const std::filesystem::path& folder) {
  // Paths are collected first and removed after the walk, so the folders do not change under the
  // iterator.
  std::vector<std::filesystem::path> leftovers;
  std::error_code ec;
  // A folder that cannot be opened sets `ec`, which skips the loop and gives 0. An error while
  // stepping ends the walk, but what was found so far is still removed.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    // is_regular_file follows links, so the second test is what keeps a link to a regular file
    // out.
    if (it->is_regular_file(ec) && !it->is_symlink(ec) &&
        IsWriteTemporary(it->path().filename().string()))
      leftovers.push_back(it->path());
  }
  int removed = 0;
  for (const auto& file : leftovers) {
    // Answers false for a file that has already gone, so the count covers only what this call
    // removed.
    if (std::filesystem::remove(file, ec)) {
      Log("DataFolder: removed " + file.string() + ", left by a write that was cut short");
      ++removed;
    }
  }
  return removed;
}

// ---- Damaged saves ----------------------------------------------------------------------

std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file,
                                                     std::string& why) {
  constexpr int kMostCopies = 1000;
  std::error_code ec;
  for (int n = 1; n <= kMostCopies; ++n) {
    std::filesystem::path aside = file;
    // For "a.xml" the names run "a.xml.damaged", "a.xml.2.damaged", "a.xml.3.damaged"; += appends
    // without adding a separator.
    aside += (n == 1 ? std::string() : "." + std::to_string(n)) + ".damaged";
    // symlink_status looks at the link itself, so a dangling link still counts as a taken name. So
    // does a name whose status cannot be read.
    if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found)
      continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      why = ec.message();
      return std::nullopt;
    }
    return aside;
  }
  why = "there are already " + std::to_string(kMostCopies) + " damaged copies";
  return std::nullopt;
}

// ---- One process per data folder -----------------------------------------------------------

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

// The source is left with no descriptor and Unavailable, so exactly one object closes the
// descriptor and reports Held.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Unavailable)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    // A lock this object already holds is released before the other one is taken over. Without the
    // self check above, this would close the very descriptor being kept.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
  }
  return *this;
}

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder, std::string_view holder,
                                       std::string& why) {
  // Starts as Unavailable with no descriptor, which is what the early returns below hand back.
  DataFolderLock lock;
  std::error_code ec;
  // The result is not looked at: if the folder is still missing, the open below fails and supplies
  // the reason.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // The file is never removed: a process that opened it just before a
  // removal could otherwise lock a file that nobody else sees.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    why = "the data folder " + folder.string() + " cannot be locked: " + ErrnoText(errno);
    return lock;
  }
  // The lock belongs to this opening of the file, not to the process, so a second Acquire in the
  // same process also gets InUse. LOCK_NB makes it answer at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK) {
      ::close(fd);
      why = "the data folder " + folder.string() + " cannot be locked: " + ErrnoText(error);
      return lock;
    }
    char text[256] = {};
    // Read without the lock, so the holder may not have written its name yet; the message then
    // leaves the process out. One byte of the buffer is kept back as a terminator.
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    std::string named(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!named.empty() && (named.back() == '\n' || named.back() == ' ')) named.pop_back();
    // "4321 velmora play" becomes "(process 4321, velmora play)"; text without a space is shown
    // whole as the process.
    const auto space = named.find(' ');
    why = "the data folder " + folder.string() + " is in use by another game";
    if (!named.empty())
      why += space == std::string::npos
                 ? " (process " + named + ")"
                 : " (process " + named.substr(0, space) + ", " + named.substr(space + 1) + ")";
    lock.state_ = State::InUse;
    return lock;
  }
  const std::string content = std::to_string(::getpid()) + " " + std::string(holder) + "\n";
  // Done only once the lock is held, so another holder's name is never wiped. Emptying the file
  // first keeps the tail of a longer old text from showing. A failure only warns, because the lock
  // itself, not the text, keeps others out.
  if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, content))
    LogWarning("DataFolder: the lock file " + file.string() + " could not name this process");
  lock.fd_ = fd;
  lock.state_ = State::Held;
  return lock;
}

}  // namespace engine
