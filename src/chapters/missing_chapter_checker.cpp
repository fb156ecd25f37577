/*
 * Decides from key presence alone, without reading the stored scene values, whether chapter 11
 * still has to be marked finished.
 */
#include "src/chapters/missing_chapter_checker.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "src/state/global_variables.h"

namespace velmora {

void MissingChapterChecker::Start() {
  const engine::Preferences& prefs = runtime().prefs();
  const bool reached = prefs.HasKey("NextScene_scene_65a") || prefs.HasKey("NextScene_scene_65b") ||
                       prefs.HasKey("NextScene_scene_65c");
  // A save that already has the key takes the else branch, so repeated starts change nothing.
  if (reached && !prefs.HasKey("Finished_11")) {
    GlobalVariables::SetFinished("11");
    engine::Log("Uspesno postavljanje zaostalog chaptera");
  } else {
    engine::Log("Nema potrebe za postavljanjem zaostalog chaptera");
  }
}

}  // namespace velmora
