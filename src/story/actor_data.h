#pragma once
// One cast member of the story book.

#include <map>
#include <string>
#include <vector>

#include "src/story/story_enums.h"

namespace velmora {

class ActorData {
 public:
  ActorData() = default;
  // Each flag is true exactly when its integer is 1.
  ActorData(std::string actorName, std::string actorTexture, int anima2D, int textOnMe);

  std::string name = "Me";
  std::string texture = "actor_0";  // picture or rig name
  ActorEmotion emotion = ActorEmotion::Neutral;
  std::string clothes = "Default";
  std::string hair = "Straight";
  bool isAnima2D = false;   // a skinned-mesh rig rather than a flat picture
  bool isTextOnMe = false;  // the text box sits over the actor
  // Emotion name -> ordered layer names making up that emotion.
  std::map<std::string, std::vector<std::string>> dicEmoParameter;
  // Language code -> display name.
  std::map<std::string, std::string> dicNames;
};

}  // namespace velmora
