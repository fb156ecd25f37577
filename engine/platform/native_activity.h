#pragma once
// The device's native side, as the engine sees it: an activity whose methods
// the game calls by name, and which answers with engine messages posted to a
// named object (Runtime::PostMessage). The engine carries the calls and
// knows no method names; the platform side lives in native/.

namespace engine {

class NativeActivity {
 public:
  virtual ~NativeActivity() = default;
};

}  // namespace engine
