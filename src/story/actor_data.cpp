/*
 * Builds a cast member from its file values; a flag of 2 or -1 reads as false.
 */
#include "src/story/actor_data.h"

#include <utility>

namespace velmora {

ActorData::ActorData(std::string actorName, std::string actorTexture, int anima2D, int textOnMe)
    : name(std::move(actorName)),
      texture(std::move(actorTexture)),
      isAnima2D(anima2D == 1),
      isTextOnMe(textOnMe == 1) {}

}  // namespace velmora
