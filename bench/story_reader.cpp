// Cost of reading the story: the start-up book read (GlobalVariables::
// SetStoryBook: book, catalog, saved position, profile) on a book of 50
// chapters x 40 scenes and 30 actors, and the scene reader on a 1 MB
// scene file, each beside a bare pugixml parse of the same bytes. Content is
// generated, not the shipped story. The scene's model size (bytes still
// allocated once the read is done) is reported as "model_bytes"; the word
// count the reader logs for a scene is also measured on its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "src/story/word_count.h"

// ---- Allocation counting (this program only) -------------------------------------
// GCC inlines these replacements into callers and then mistakes the size
// header for an out-of-bounds access and a new/free mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Warray-bounds"

namespace {
// Sum of the sizes requested from the operators below and not yet released. Two readings around a
// piece of work give its net growth, since a temporary freed in between adds and subtracts the
// same amount. It is a plain integer without locking, so a second allocating thread would spoil
// the count.
long long g_liveBytes = 0;  // the benchmarks run on one thread
}  // namespace

// Each block carries its requested size in a 16-byte header in front of the caller's memory: a
// request for 100 bytes takes 116 from malloc and returns the address 16 bytes in. Using 16 rather
// than sizeof(std::size_t) preserves the 16-byte alignment malloc gives on common 64-bit
// platforms.
void* operator new(std::size_t size) {
  void* p = std::malloc(size + 16);
  if (p == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = size;
  // Counts what the caller asked for, without the header or malloc's own overhead.
  g_liveBytes += static_cast<long long>(size);
  return static_cast<char*>(p) + 16;
}
// Steps back over the header to the address malloc returned, the only one free may be given.
// Deleting null is legal and there is no header to read, hence the early return.
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  char* base = static_cast<char*>(p) - 16;
  // The size has to be read before free, because the header goes with the block.
  g_liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
  std::free(base);
}
// The sized form must take the same route through the header; its size argument is not needed, as
// the header already holds it.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using velmora::GlobalVariables;
using velmora::StoryFiles;

// ---- Generated content ------------------------------------------------------------

const char* const kWords[] = {
    "harbour", "lantern",  "the",      "a",    "quiet", "morning", "Theo", "said",    "she",
    "never",   "thought",  "bookshop", "****", "salt",  "wind",    "and",  "smiled",  "again",
    "coffee",  "tomorrow", "why",      "you",  "I",     "really",  "door", "letters", "old"};
const char* const kActors[] = {"Me", "Narator", "Theo", "Felix", "Ines", "Nadia", "Puppy"};
const char* const kEmotions[] = {"Neutral", "Smile", "Laugh", "Sad", "Shy", "Surprise", "Angry"};

// Gives 8 to 21 words, as random() % 14 is 0 to 13. The generator comes by reference so that calls
// continue one sequence. The words hold no XML special characters, so the text can go into an
// element unescaped.
std::string Sentence(std::mt19937& random) {
  std::string text;
  const int words = 8 + static_cast<int>(random() % 14);
  for (int i = 0; i < words; ++i) {
    if (i) text += ' ';
    text += kWords[random() % std::size(kWords)];
  }
  return text + ".";
}

// The element name is a parameter so that a choice's question has the same shape as a line. About
// one in four gets an action attribute.
std::string LineXml(std::mt19937& random, const char* element = "line") {
  std::string xml = "    <";
  xml += element;
  xml += " actor=\"";
  xml += kActors[random() % std::size(kActors)];
  xml += "\" emotion=\"";
  xml += kEmotions[random() % std::size(kEmotions)];
  xml += "\"";
  if (random() % 4 == 0) xml += " action=\"SoundOn_Waves#Vibrate_1\"";
  xml += ">" + Sentence(random) + "</" + element + ">\n";
  return xml;
}

// The bytes are the same on every run: the seed is fixed, and the raw generator values are reduced
// with %, whereas the library's distributions may differ between implementations. Items are
// appended whole until minBytes is reached, so the document stays well formed and ends a little
// above that size.
std::string SceneXml(std::size_t minBytes) {
  std::mt19937 random(42);
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<scene>\n";
  while (xml.size() < minBytes) {
    // Of the 20 values, 0 to 2 make a choice, 3 to 7 a narration and 8 to 19 a story line: about
    // 15, 25 and 60 percent.
    const unsigned kind = random() % 20;
    if (kind < 3) {
      xml += "  <storyItem type=\"Choices\">\n" + LineXml(random, "question");
      for (int r = 0; r < 3; ++r) {
        xml += "   <storyItem type=\"Response\" index=\"" + std::to_string(r) + "\">\n";
        // The bound is drawn again at each test. At l = 0 any draw passes, at l = 1 only an odd
        // one, at l = 2 none, so a response has one or two lines. Moving the draw out of the
        // condition would use up fewer generator values and change the rest of the scene.
        for (int l = 0; l < 1 + static_cast<int>(random() % 2); ++l) xml += LineXml(random);
        xml += "   </storyItem>\n";
      }
      // idResponse 0 to 2 repeats the index of the responses above, and the actions come out as
      // NextScene_2a, NextScene_2b and NextScene_2c.
      for (int a = 0; a < 3; ++a)
        xml += "   <answer idResponse=\"" + std::to_string(a) + "\" action=\"NextScene_2" +
               char('a' + a) + "\">" + Sentence(random) + "</answer>\n";
      xml += "  </storyItem>\n";
    } else {
      xml += kind < 8 ? "  <storyItem type=\"Narator\">\n" : "  <storyItem type=\"StoryLine\">\n";
      // Redrawn like the response bound: one to three lines, with chances of about 1/3, 4/9 and
      // 2/9.
      for (int l = 0; l < 1 + static_cast<int>(random() % 3); ++l) xml += LineXml(random);
      xml += "  </storyItem>\n";
    }
  }
  return xml + "</scene>\n";
}

// sceneNumber runs on through the book instead of restarting: with 40 scenes a chapter, chapter 2
// opens with scene_41, and 50 chapters end at scene_2000.
std::string BookXml(int chapters, int scenes, int actors) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<storyBook>\n";
  int sceneNumber = 1;
  for (int c = 1; c <= chapters; ++c) {
    xml += "  <chapter name=\"" + std::to_string(c) + "\" state=\"" + (c == 1 ? "Unlock" : "Lock") +
           "\">\n";
    xml += "    <nameLanguages><lang langauge=\"_usa\">Chapter " + std::to_string(c) +
           "</lang><lang langauge=\"_fr\">Chapitre " + std::to_string(c) +
           "</lang><lang langauge=\"_ar\">فصل " + std::to_string(c) + "</lang></nameLanguages>\n";
    for (int s = 0; s < scenes; ++s)
      xml += "    <scene name=\"scene_" + std::to_string(sceneNumber++) + "\"/>\n";
    xml += "  </chapter>\n";
  }
  // Each actor lists the seven emotions with two layers apiece, so 30 actors make 210 emotion
  // elements and 420 layers.
  for (int a = 0; a < actors; ++a) {
    xml += "  <actor name=\"Actor" + std::to_string(a) + "\" texture=\"actor_" + std::to_string(a) +
           "\" isAnima2D=\"1\" isTextOnMe=\"0\">\n";
    for (const char* emotion : kEmotions)
      xml += std::string("    <emotion name=\"") + emotion + "\"><layer name=\"Face_" + emotion +
             "\"/><layer name=\"Mouth_" + emotion + "\"/></emotion>\n";
    xml += "    <lang langauge=\"_usa\">Actor " + std::to_string(a) +
           "</lang><lang langauge=\"_fr\">Acteur " + std::to_string(a) + "</lang>\n  </actor>\n";
  }
  return xml + "</storyBook>\n";
}

// A content root with the generated book and scene, and a runtime on it.
struct Fixture {
  // The process id in the directory name keeps two simultaneous runs from overwriting or deleting
  // each other's files.
  Fixture() {
    root = std::filesystem::temp_directory_path() /
           ("velmora_bench_story_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Velmora/XML/1/_usa");
    std::filesystem::create_directories(root / "data");
    book = BookXml(50, 40, 30);
    scene = SceneXml(1 << 20);
    // Each temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before a benchmark reads it. The scene's path matches the chapter "1" and scene
    // "scene_1" that the scene benchmarks ask for.
    std::ofstream(root / "Velmora/XML/StoryBook.xml", std::ios::binary) << book;
    std::ofstream(root / "Velmora/XML/1/_usa/scene_1.xml", std::ios::binary) << scene;
    engine::SetStderrSinkEnabled(false);
    runtime =
        std::make_unique<engine::Runtime>(engine::RuntimeConfig::ForTests(root, root / "data"));
    GlobalVariables::ResetForTests();
    velmora::GeneralGlobalVariables::ResetForTests();
  }
  // The global story state is reset while the runtime still exists; the directory goes last, once
  // the runtime opened on it is gone.
  ~Fixture() {
    GlobalVariables::ResetForTests();
    runtime.reset();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  // Both texts stay in memory after being written: the bare parses read them, and the throughput
  // figures use their sizes.
  std::string book;
  std::string scene;
  std::unique_ptr<engine::Runtime> runtime;
};

// Built on the first call and shared until the program exits. The benchmarks call it before their
// loop, because timing starts there and generating the content would otherwise be counted.
Fixture& Content() {
  static Fixture fixture;
  return fixture;
}

// load_buffer parses a copy, so the bytes are unchanged for the next iteration. The document lives
// inside the loop, which means freeing its tree is timed as well.
void BarePugixml(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size()));
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes.size()));
}

// ---- Book ---------------------------------------------------------------------------

void BM_Book_BarePugixml(benchmark::State& state) { BarePugixml(state, Content().book); }

void BM_Book_SetStoryBook(benchmark::State& state) {
  // Called for its side effect: the runtime and the files must exist before the read.
  Content();
  for (auto _ : state) {
    GlobalVariables::SetStoryBook();
    benchmark::DoNotOptimize(GlobalVariables::storyBook.get());
  }
  // Compares with the counts Fixture gave BookXml. Exact sizes are required, so a book that grew
  // with each repeated read would be reported too.
  if (GlobalVariables::storyBook->listChapter.size() != 50 ||
      GlobalVariables::storyBook->dicActorsData.size() != 30)
    state.SkipWithError("the generated book was not read whole");
  state.SetBytesProcessed(static_cast<long long>(state.iterations() * Content().book.size()));
}

void BM_Book_ReadXMLBook(benchmark::State& state) {
  Content();
  for (auto _ : state) {
    // Each read starts from an empty book. The assignment also lets go of the previous one, so
    // that release is part of the measured time.
    GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
    StoryFiles::ReadXMLBook();
    benchmark::DoNotOptimize(GlobalVariables::storyBook.get());
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations() * Content().book.size()));
}

// ---- Scene ----------------------------------------------------------------------------

void BM_Scene_BarePugixml(benchmark::State& state) { BarePugixml(state, Content().scene); }

void BM_Scene_ReadXMLScene(benchmark::State& state) {
  Content();
  long long modelBytes = 0;
  std::size_t items = 0;
  for (auto _ : state) {
    auto scene = std::make_unique<velmora::StoryScene>();
    scene->nameChapter = "1";
    scene->nameScene = "scene_1";
    // Taken after the scene object is allocated, so the model size covers what the read adds to it
    // and not the object itself.
    const long long before = g_liveBytes;
    StoryFiles::ReadXMLScene(*scene);
    modelBytes = g_liveBytes - before;
    items = scene->listStoryItems.size();
    // Size and item count are taken first, since reset() frees the model; the pause keeps that
    // release out of the read's time.
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  if (items == 0) state.SkipWithError("the generated scene was not read");
  state.counters["model_bytes"] = static_cast<double>(modelBytes);
  state.counters["items"] = static_cast<double>(items);
  state.SetBytesProcessed(static_cast<long long>(state.iterations() * Content().scene.size()));
}

// The word count the scene reader logs, alone, over the scene's line texts.
void BM_Scene_WordCountOnly(benchmark::State& state) {
  Content();
  velmora::StoryScene scene;
  scene.nameChapter = "1";
  scene.nameScene = "scene_1";
  StoryFiles::ReadXMLScene(scene);
  // The texts are copied out beforehand so that the timed loop does no tree walk or casts, just
  // the counting.
  std::vector<std::string> texts;
  for (const auto& item : scene.listStoryItems) {
    // An item of any other type adds nothing. From a choice come the question and the response
    // lines, but not the answer texts.
    if (auto* lines = dynamic_cast<velmora::StoryLine*>(item.get())) {
      for (const auto& line : lines->listLines) texts.push_back(line.textLine);
    } else if (auto* choices = dynamic_cast<velmora::Choices*>(item.get())) {
      texts.push_back(choices->question.textLine);
      for (const auto& r : choices->listResponses)
        for (const auto& line : r.listLines) texts.push_back(line.textLine);
    }
  }
  for (auto _ : state) {
    int words = 0;
    for (const std::string& t : texts) words += velmora::CountStoryWords(t);
    // Without a visible use of the sum the compiler could drop the counting.
    benchmark::DoNotOptimize(words);
  }
  state.counters["lines"] = static_cast<double>(texts.size());
}

// Seven repetitions are run and only their aggregates, such as mean and median, are printed. The
// bare parse is registered ahead of the readers it serves as a baseline for.
BENCHMARK(BM_Book_BarePugixml)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Book_SetStoryBook)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Book_ReadXMLBook)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Scene_BarePugixml)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Scene_ReadXMLScene)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Scene_WordCountOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
