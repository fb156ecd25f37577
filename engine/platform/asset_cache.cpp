/*
 * Drops each entry whose inUse test is missing or answers false, and counts how many went.
 */
#include "engine/platform/asset_cache.h"

namespace engine {

std::size_t AssetCache::UnloadUnused() {
  std::size_t dropped = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.inUse && it->second.inUse()) {
      ++it;
    } else {
      it = entries_.erase(it);
      ++dropped;
    }
  }
  return dropped;
}

}  // namespace engine
