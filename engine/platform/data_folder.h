#pragma once
// The persistent data folder: where the game keeps its saves (preferences,
// outfit, blog and unlock files, pictures). A setting of the runtime; by
// default $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.
//
// Every file the game rewrites goes through WriteFileAtomically (or its XML
// form), so a crash or a power cut leaves either the old file or the new
// one, never half of one. A save that cannot be read is moved aside with
// SetAsideDamaged, which never replaces an earlier damaged copy.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {

std::filesystem::path DefaultDataFolder();
// Creates the folder (and parents) when missing; logs and answers false on failure.
bool EnsureFolder(const std::filesystem::path& folder);

// ---- Rewriting a file -----------------------------------------------------------
// Writes `bytes` to a uniquely named temporary file beside `path` (created
// exclusively, so no other writer or link can be in its way), flushes it to
// the disk, renames it over `path` and flushes the folder. Answers false
// (and logs) on failure, leaving any previous file untouched and no
// temporary file behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The same for a file that must not exist yet: the name is taken only if
// it is free at the moment the complete file is put in place (no earlier
// file is ever replaced, not even by a writer racing for the same name).
enum class NewFile { Written, Taken, Failed };
NewFile WriteNewFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The same for an XML document: UTF-8 without a byte-order mark, indented
// by two spaces. Creates the parent folder when missing.
bool WriteXmlAtomically(const std::filesystem::path& path, const pugi::xml_document& doc);
// Whether `name` is a temporary file that WriteFileAtomically left behind
// when the program was stopped during a write.
bool IsWriteTemporary(std::string_view name);
// Removes such leftovers below `folder` (links are not followed); answers
// how many were removed. Only safe while this process owns the folder.
int RemoveWriteTemporaries(const std::filesystem::path& folder);

// ---- Damaged saves ----------------------------------------------------------------
// Moves a file that cannot be read out of the way as "<name>.damaged", or
// "<name>.2.damaged", "<name>.3.damaged", ... when earlier copies are kept.
// Answers where it went, or nothing (with the reason in `why`) when it
// could not be moved.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file,
                                                     std::string& why);

// ---- One process per data folder -----------------------------------------------------
// A lock on a data folder, held for as long as the object lives (and
// released by the system if the process dies). The lock file
// "velmora.lock" names its holder: its process id and what it runs.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  enum class State {
    Held,        // this process owns the folder
    InUse,       // another process holds the lock
    Unavailable  // no lock file can be made (a read-only folder): nobody can write there
  };

  // Takes the lock on `folder` (created when missing) for `holder`, a short
  // description such as "velmora play". When it is not taken, `why` says
  // why, naming the holding process's id and description when it is in use.
  static DataFolderLock Acquire(const std::filesystem::path& folder, std::string_view holder,
                                std::string& why);

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  static constexpr const char* kFileName = "velmora.lock";

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace engine
