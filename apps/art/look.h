#pragma once
// A look for the heroine, as the editor would set it: catalog ids of her
// hair, colours, outfit (ready-made or five custom parts with colours),
// jewellery and emotion; and a headless stage that builds characters on the
// shipped content to draw them.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/offscreen.h"

namespace art {

struct Look {
  std::string hair = "0", hair2;  // hair style, second colour ("" = as the first)
  std::string hairColour = "0";
  std::string skin = "0", eyes = "0", eyes2 = "0", lips = "0", shade = "0", brows = "0";
  std::string outfit;                       // a ready-made outfit id, or "" for the parts
  std::array<int, 5> parts{0, 0, 0, 0, 0};  // dress, jacket, top, bottom, scarf
  std::array<std::string, 5> colours{"0", "0", "0", "0", "0"};  // clothes palette ids
  std::string earrings = "0", glasses = "0", necklace = "0", accessory = "0";
  std::string emotion = "Neutral";
};

// A runtime on the content root with the story book and catalog read.
class Stage {
 public:
  explicit Stage(std::filesystem::path contentRoot);
  ~Stage();
  engine::Runtime& runtime() { return *runtime_; }
  // Builds the prefab ("Me", "Theo_Coat", ...) in a fresh slot; null when unknown.
  engine::GameObject* Build(const std::string& prefab);
  // Dresses the heroine and sets the emotion (any character), then lets the
  // rig settle.
  void Wear(engine::GameObject& actor, const Look& look);
  void SetEmotion(engine::GameObject& actor, const std::string& emotion);
  // Removes what Build made.
  void Clear();
  // An offscreen renderer of this size, kept so its pictures stay rasterised.
  engine::Offscreen& Offscreen(int width, int height);

 private:
  std::map<std::pair<int, int>, std::unique_ptr<engine::Offscreen>> offscreens_;
  std::filesystem::path data_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::GameObject* slot_ = nullptr;
};

}  // namespace art
