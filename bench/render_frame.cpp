// Cost of a frame of the gameplay screen mid-line, drawn offscreen by the
// software renderer: the shipped chapter 1 played to a line Ines speaks
// (scripts/screenshots/gameplay.script), with every character prefab of
// the cast built on the stage and all but the speaker out of frame.
//
//   BM_Frame/W/H          a whole frame: the draw list and its painting
//   BM_DrawList           the tree walk, projection and culling alone
//   BM_Paint/W/H          painting a ready draw list (pictures cached)
//   BM_ZoomFrame          frames of a camera zoom in and out (the game's step
//                         included): the stage's SVG pieces are rasterised
//                         again at each new size step
//   BM_GameStep           the game's own frame (Runtime::Step), no drawing
//
// Counters: "items" drawn and "culled" stage pieces.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "apps/velmora/game_session.h"
#include "apps/velmora/script_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/render/canvas_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "src/playback/camera_controller.h"
#include "src/playback/scene_container.h"
#include "src/screens/actor_prefabs.h"

namespace {

const std::filesystem::path kSource = VELMORA_SOURCE_DIR;

// The game on the shipped story, played to the benchmark's line once.
class Stage {
 public:
  static Stage& Get() {
    static Stage stage;
    return stage;
  }
  engine::Runtime& rt() { return *runtime_; }

 private:
  Stage() : data_(std::filesystem::temp_directory_path() / "velmora-bench-render") {
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::SetStderrSinkEnabled(false);
    velmora::app::Options options;
    options.content = kSource / "content";
    options.data = data_;
    options.seed = 1;
    runtime_ = velmora::app::MakeRuntime(options, std::make_unique<engine::MemoryPreferences>());
    std::string why;
    if (!velmora::app::StartGame(*runtime_, "Gameplay", why)) throw std::runtime_error(why);
    std::ifstream script(kSource / "scripts" / "screenshots" / "gameplay.script");
    std::ostringstream out;
    velmora::app::ScriptRunner runner(*runtime_, out);
    for (std::string line; std::getline(script, line);)
      if (line.rfind("shot", 0) != 0 && !runner.Execute(line))
        throw std::runtime_error("the script stopped: " + out.str());
    BuildTheWholeCast();
  }
  ~Stage() {
    runtime_.reset();
    std::filesystem::remove_all(data_);
  }

  // Every character prefab not on stage yet, in a slot out of frame.
  void BuildTheWholeCast() {
    engine::GameObject* actors = runtime_->Find("Actors", true);
    for (const std::string& name : velmora::ActorPrefabs::Names()) {
      bool present = false;
      for (int i = 0; i < actors->childCount(); ++i)
        present = present || actors->GetChild(i)->Find(name, true) != nullptr;
      if (present) continue;
      engine::GameObject* slot = velmora::Prefabs::Instantiate("EmptyObject", actors);
      slot->SetName("Bench_" + name);
      slot->transform().localPosition = {0, 50, 0};
      velmora::Prefabs::Instantiate(name, slot);
    }
    runtime_->Step(1.0 / 60);
  }

  std::filesystem::path data_;
  std::unique_ptr<engine::Runtime> runtime_;
};

void Count(benchmark::State& state, const engine::DrawList& list) {
  state.counters["items"] = static_cast<double>(list.items.size());
  state.counters["culled"] = list.culled;
}

void BM_Frame(benchmark::State& state) {
  engine::Runtime& rt = Stage::Get().rt();
  engine::Offscreen shot(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         rt.resources());
  shot.Draw(rt);  // pictures rasterised and cached
  for (auto _ : state) shot.Draw(rt);
  Count(state, shot.lastList());
}
BENCHMARK(BM_Frame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_DrawList(benchmark::State& state) {
  engine::Runtime& rt = Stage::Get().rt();
  engine::DrawList list;
  for (auto _ : state) {
    engine::BuildDrawList(rt, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  Count(state, list);
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

void BM_Paint(benchmark::State& state) {
  engine::Runtime& rt = Stage::Get().rt();
  engine::Offscreen shot(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         rt.resources());
  const engine::DrawList list = engine::BuildDrawList(rt);
  shot.Draw(list);
  for (auto _ : state) shot.Draw(list);
  Count(state, list);
}
BENCHMARK(BM_Paint)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_ZoomFrame(benchmark::State& state) {
  engine::Runtime& rt = Stage::Get().rt();
  auto* zoom = rt.Find("Actor Camera")->GetComponent<velmora::CameraController>();
  engine::Offscreen shot(540, 960, rt.resources());
  bool in = true;
  zoom->Zoom(in);
  for (auto _ : state) {
    if (!zoom->zoom) zoom->Zoom(in = !in);  // arrived: back the other way
    rt.Step(1.0 / 60);
    shot.Draw(rt);
  }
  zoom->Zoom(false);
  for (int i = 0; i < 600 && zoom->zoom; ++i) rt.Step(1.0 / 60);
  Count(state, shot.lastList());
}
BENCHMARK(BM_ZoomFrame)->Unit(benchmark::kMillisecond);

void BM_GameStep(benchmark::State& state) {
  engine::Runtime& rt = Stage::Get().rt();
  for (auto _ : state) rt.Step(1.0 / 60);
}
BENCHMARK(BM_GameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
