// Cost of reading an appearance catalog full of faulty entries (each is
// logged with its line number) beside the same catalog with valid entries:
// the reporting must stay in proportion to the file, not to faults x size.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"

namespace {

// A catalog of `entries` skin colours, one a line; each lacks "green" when `faulty`.
std::string Catalog(int entries, bool faulty) {
  std::string xml = "<?xml version=\"1.0\"?>\n<catalog>\n<colorSkin>\n";
  for (int i = 0; i < entries; ++i) {
    xml += "  <color id=\"" + std::to_string(i) + "\" red=\"1\"";
    xml += faulty ? "" : " green=\"2\"";
    xml += " blue=\"3\"/>\n";
  }
  return xml + "</colorSkin>\n</catalog>\n";
}

// Swallows the log lines, so the cost measured is the reader's own.
class Discard : public engine::LogSink {
 public:
  void Write(const engine::LogRecord&) override {}
};

void ReadCatalog(benchmark::State& state, bool faulty) {
  const auto root = std::filesystem::temp_directory_path() /
                    ("velmora_bench_catalog_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Velmora/XML");
  std::filesystem::create_directories(root / "data");
  std::ofstream(root / "Velmora/XML/EditorCharacter.xml", std::ios::binary)
      << Catalog(static_cast<int>(state.range(0)), faulty);
  engine::SetStderrSinkEnabled(false);
  Discard discard;
  engine::AddLogSink(&discard);
  {
    engine::Runtime runtime(engine::RuntimeConfig::ForTests(root, root / "data"));
    for (auto _ : state) {
      velmora::GlobalVariables::storyBook.reset();
      velmora::StoryFiles::ReadEditorCharacter();
    }
    velmora::GlobalVariables::ResetForTests();
  }
  engine::RemoveLogSink(&discard);
  std::filesystem::remove_all(root);
}

void BM_CatalogValid(benchmark::State& state) { ReadCatalog(state, false); }
void BM_CatalogEveryEntryFaulty(benchmark::State& state) { ReadCatalog(state, true); }

BENCHMARK(BM_CatalogValid)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogEveryEntryFaulty)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
