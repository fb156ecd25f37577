#pragma once
// NotificationStore: the reminders the desktop activity keeps for a front
// end to show when they are due, in "notifications.xml" in the data folder:
//
//   <notifications>
//     <notification id="1112333" due="2024-05-01T12:01:00Z">Chapter unlocked.</notification>
//   </notifications>
//
// One reminder per id (scheduling an id again replaces it). Every change
// rewrites the file atomically. A damaged file is set aside as
// "notifications.xml.damaged" (with a log line) and the store starts empty;
// entries without a usable id or due time are dropped with a log line.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "native/desktop/utc_time.h"

namespace velmora {

class NotificationStore {
 public:
  struct Entry {
    std::int32_t id = 0;
    std::string text;
    UtcClock::time_point due;
  };

  explicit NotificationStore(std::filesystem::path file) : file_(std::move(file)) {}

  // ---- Reading -----------------------------------------------------------------
  // The stored reminders in file order (empty when there is no file).
  std::vector<Entry> Load() const;
  // The reminders due at `now`.
  std::vector<Entry> Due(UtcClock::time_point now) const;

  // ---- Changing ------------------------------------------------------------------
  // Answers false (and logs) when the file could not be written.
  bool Schedule(const Entry& entry);
  // Removes the reminder with `id`; answers whether it was there.
  bool Cancel(std::int32_t id);
  // The reminders due at `now`, removed from the store (each comes due once).
  std::vector<Entry> TakeDue(UtcClock::time_point now);

  const std::filesystem::path& file() const { return file_; }

 private:
  bool Write(const std::vector<Entry>& entries) const;

  std::filesystem::path file_;
};

}  // namespace velmora
