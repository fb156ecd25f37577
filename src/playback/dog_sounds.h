#pragma once
// DogSounds: the barks of the dog's animations. Messages by method name
// (animation events): "Joy" the bark, "Angry" the growl, "Sad" the crying.

#include <string_view>

#include "engine/core/component.h"

namespace velmora {

class DogSounds : public engine::Component {
 public:
  void Joy();
  void Angry();
  void Sad();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;
};

}  // namespace velmora
