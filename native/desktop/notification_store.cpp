/*
 * Keeps the reminders in an XML file with no copy in memory: each query or change starts from
 * Load, and changes hand the whole remaining list to Write. Load drops unusable and repeated
 * entries, so the other methods work on distinct ids. A change is a read followed by a write, so
 * two changes must not overlap.
 */
#include "native/desktop/notification_store.h"

#include <algorithm>
#include <pugixml.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/data_folder.h"

namespace velmora {
namespace {

void SetAside(const std::filesystem::path& file, const std::string& fault) {
  std::string why;
  if (const auto aside = engine::SetAsideDamaged(file, why))
    engine::LogWarning(file.string() + " is damaged (" + fault + "); set aside as " +
                       aside->filename().string() + ", reminders start afresh");
  else
    engine::LogError(file.string() + " is damaged (" + fault +
                     ") and could not be set aside: " + why);
}

}  // namespace

// Although const, this can move a damaged file away on disk. Entries it drops stay in the file
// until the next change rewrites it, so their warnings repeat on each load.
std::vector<NotificationStore::Entry> NotificationStore::Load() const {
  std::vector<Entry> out;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return out;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(file_.c_str());
  if (!parsed) {
    SetAside(file_, parsed.description());
    return out;
  }
  const pugi::xml_node root = doc.child("notifications");
  if (!root) {
    SetAside(file_, "no <notifications> element");
    return out;
  }
  const std::string name = file_.filename().string();
  for (pugi::xml_node n : root.children("notification")) {
    // pugixml gives an empty string for a missing attribute, so no separate test for its presence
    // is made.
    const auto id = engine::ParseInteger<std::int32_t>(n.attribute("id").value());
    const auto dueSeconds = ParseUtcSeconds(n.attribute("due").value());
    if (!id || !dueSeconds) {
      engine::LogWarning(name + ": a reminder without a usable id or due time was dropped");
      continue;
    }
    const auto due = ToUtcClock(*dueSeconds);
    if (!due) {
      engine::LogWarning(name + ": reminder " + std::to_string(*id) + " is due at " +
                         n.attribute("due").value() +
                         ", outside the years the clock can hold; it was dropped");
      continue;
    }
    // One reminder per id: the later entry is the one scheduled last.
    const auto same =
        std::find_if(out.begin(), out.end(), [&](const Entry& e) { return e.id == *id; });
    if (same != out.end()) {
      engine::LogWarning(name + ": reminder " + std::to_string(*id) +
                         " appears more than once; the later one is kept");
      // The survivor takes the later position: ids 1, 2, 1 load as 2, 1.
      out.erase(same);
    }
    out.push_back({*id, n.text().get(), *due});
  }
  return out;
}

// Only looks, leaving the file's reminders in place, unlike TakeDue. An entry due exactly at now
// is included.
std::vector<NotificationStore::Entry> NotificationStore::Due(UtcClock::time_point now) const {
  std::vector<Entry> due = Load();
  std::erase_if(due, [now](const Entry& e) { return e.due > now; });
  return due;
}

// A rescheduled id moves to the end of the file.
bool NotificationStore::Schedule(const Entry& entry) {
  std::vector<Entry> entries = Load();
  std::erase_if(entries, [&](const Entry& e) { return e.id == entry.id; });
  entries.push_back(entry);
  return Write(entries);
}

bool NotificationStore::Cancel(std::int32_t id) {
  std::vector<Entry> entries = Load();
  const auto removed = std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
  // An unknown id leaves the file unwritten.
  if (removed == 0) return false;
  return Write(entries);
}

std::vector<NotificationStore::Entry> NotificationStore::TakeDue(UtcClock::time_point now) {
  std::vector<Entry> entries = Load();
  std::vector<Entry> due;
  // The predicate also copies each due entry out before erase_if discards it.
  std::erase_if(entries, [&](const Entry& e) {
    if (e.due > now) return false;
    due.push_back(e);
    return true;
  });
  // Writing only when something came due keeps the regular polling to reads. The due entries are
  // returned even if this write fails.
  if (!due.empty() && !Write(entries))
    engine::LogWarning(file_.filename().string() +
                       ": the reminders that came due could not be taken out; they may come again");
  return due;
}

// Builds a new document from the entries, so anything else the old file held, such as comments, is
// not carried over.
bool NotificationStore::Write(const std::vector<Entry>& entries) const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("notifications");
  for (const Entry& e : entries) {
    pugi::xml_node n = root.append_child("notification");
    n.append_attribute("id") = e.id;
    n.append_attribute("due") = FormatUtc(e.due).c_str();
    n.text() = e.text.c_str();
  }
  return engine::WriteXmlAtomically(file_, doc);
}

}  // namespace velmora
