#pragma once
// MissingChapterChecker: a one-time repair of old saves, run when its
// screen starts. A player who reached any of the scenes 65a, 65b or 65c
// ("NextScene_scene_65a", ...) without chapter 11 being marked finished
// gets "Finished_11" (and the log line "Uspesno postavljanje zaostalog
// chaptera"); otherwise it logs "Nema potrebe za postavljanjem zaostalog
// chaptera".

#include "engine/core/component.h"

namespace velmora {

class MissingChapterChecker : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace velmora
