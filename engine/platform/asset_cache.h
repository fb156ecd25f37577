#pragma once
// AssetCache: the loaded assets a Resources service keeps, so loading the
// same path twice shares one copy (a character's sprite sheet is asked for
// on every line). An asset stays until UnloadUnused finds that nothing but
// the cache holds it any more; screens call that when they open.
//
// Only immutable assets are cached (sprites, audio clips): a shared copy
// can never be changed under another holder. Main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetCache {
 public:
  // The asset stored under `key` with this type, or null.
  template <class T>
  std::shared_ptr<T> Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second.asset);
  }
  // Stores `asset` under `key` (replacing what was there). `inUse` answers
  // whether anything outside the cache still refers to it; by default, a
  // second owner of the asset itself.
  template <class T>
  void Store(std::string key, std::shared_ptr<T> asset, std::function<bool()> inUse = {}) {
    if (!inUse) {
      std::weak_ptr<T> weak = asset;
      inUse = [weak] { return weak.use_count() > 1; };
    }
    entries_[std::move(key)] =
        Entry{std::shared_ptr<const void>(std::move(asset)), std::move(inUse)};
  }

  // Drops every asset nothing else refers to; answers how many.
  std::size_t UnloadUnused();
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool Contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

 private:
  struct Entry {
    std::shared_ptr<const void> asset;
    std::function<bool()> inUse;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
