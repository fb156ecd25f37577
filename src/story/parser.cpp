// Readers of the story book and the scene files.
//
// Documents are parsed in place on a buffer the reader owns; element texts
// and attribute values are copied once into the model. An authoring error
// (a missing attribute or element, a non-integer where an integer is
// required, a repeated key) is logged with the file's name and ends the
// read; what was added before stays.

#include "src/story/parser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/resources.h"
#include "src/story/read_problems.h"
#include "src/story/word_count.h"

namespace velmora {

std::string Parser::sceneName;
std::string Parser::bookProblem;
std::string Parser::sceneProblem;
// While this is 0 the builders attach the scene-start action to what they build, so BeginScene has
// to reset it before each scene, and code that calls a builder directly depends on its current
// value.
int Parser::storyItemNum = 0;
int Parser::test_sceneNumWord = 0;

namespace {

// The text asset at `path` in the source's content; nothing without content.
std::optional<std::string> LoadText(const StorySource& source, std::string_view path) {
  if (source.resources == nullptr) return std::nullopt;
  return source.resources->LoadText(path);
}

// pugixml options for the story files: entities, end-of-line and attribute
// whitespace as any XML reader would; no declaration, doctype or comment nodes.
constexpr unsigned kParseOptions = pugi::parse_default;

// The file being read, for the error lines of the builders.
std::string& CurrentFile() {
  static std::string file;
  return file;
}

// The first fault of the read under way ("file: what is wrong"), kept to
// tell the player; cleared when a read begins.
std::string& FirstFault() {
  static std::string fault;
  return fault;
}

void NoteFault(std::string fault) {
  if (FirstFault().empty()) FirstFault() = std::move(fault);
}

// Element and attribute names are short: comparing them inline is cheaper
// than the library's named lookups, which call strcmp on every sibling.
bool NameIs(const char* name, std::string_view expected) {
  // A name shorter than the expected one fails inside the loop, as its terminating zero differs
  // from the next expected character, so nothing is read past its end. The final test rejects
  // longer names: "lines" passes the loop for "line" but stops at the 's'.
  for (char c : expected) {
    if (*name != c) return false;
    ++name;
  }
  return *name == '\0';
}

// Tests the given node itself before moving on, so a search that continues after a match must
// start from that match's next sibling or it finds the same node again. Yields a null node when
// the siblings run out.
pugi::xml_node NextNamed(pugi::xml_node node, std::string_view name) {
  for (; node; node = node.next_sibling()) {
    if (NameIs(node.name(), name)) return node;
  }
  return {};
}

// The first child named `name`; continue with NextNamed(child.next_sibling(), name).
pugi::xml_node FirstNamed(const pugi::xml_node& parent, std::string_view name) {
  return NextNamed(parent.first_child(), name);
}

// The children named `name`, in document order:
//   for (pugi::xml_node line : Children(item, "line")) ...
class Children {
 public:
  Children(const pugi::xml_node& parent, std::string_view name)
      : first_(FirstNamed(parent, name)), name_(name) {}

  struct Iterator {
    pugi::xml_node node;
    std::string_view name;
    pugi::xml_node operator*() const { return node; }
    Iterator& operator++() {
      node = NextNamed(node.next_sibling(), name);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return node != other.node; }
  };
  Iterator begin() const { return {first_, name_}; }
  Iterator end() const { return {pugi::xml_node(), name_}; }

 private:
  pugi::xml_node first_;
  std::string_view name_;
};

pugi::xml_attribute FindAttribute(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (NameIs(a.name(), name)) return a;
  }
  return {};
}

void ReportError(std::string_view detail, const pugi::xml_node& node = {}) {
  std::string message = "Parser: ";
  message.append(CurrentFile()).append(": ").append(detail);
  if (node) {
    message.append(" (<").append(node.name()).append("> at offset ");
    message.append(std::to_string(node.offset_debug())).append(")");
  }
  engine::LogError(message);
  NoteFault(message.substr(std::string_view("Parser: ").size()));
}

// A required attribute's value, or null after an error line.
const char* Require(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = FindAttribute(node, name);
  if (!attribute) {
    ReportError(std::string("missing attribute \"") + name + "\"", node);
    return nullptr;
  }
  // The pointer refers to the parsed document's memory and dies with it, so text that is kept must
  // be copied into a string. An attribute that is present but empty comes back as "" and counts as
  // found.
  return attribute.value();
}

std::optional<int> RequireInt(const pugi::xml_node& node, const char* name) {
  const char* value = Require(node, name);
  if (value == nullptr) return std::nullopt;
  std::optional<int> number = engine::ParseInteger(value);
  if (!number)
    ReportError(std::string("attribute \"") + name + "\" is no integer: \"" + value + "\"", node);
  return number;
}

// A required child element, or null after an error line.
pugi::xml_node RequireChild(const pugi::xml_node& node, const char* name) {
  pugi::xml_node child = FirstNamed(node, name);
  if (!child) ReportError(std::string("missing element <") + name + ">", node);
  return child;
}

// All text inside an element, in document order (one text node is the
// common case and takes no extra work).
std::string InnerText(const pugi::xml_node& node) {
  pugi::xml_node first = node.first_child();
  if (!first) return {};
  if (!first.next_sibling() &&
      (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
    return first.value();
  }
  std::string text;
  struct Collector : pugi::xml_tree_walker {
    std::string* out = nullptr;
    bool for_each(pugi::xml_node& n) override {
      if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out->append(n.value());
      return true;
    }
  } collector;
  collector.out = &text;
  pugi::xml_node walked = node;
  walked.traverse(collector);
  return text;
}

std::size_t CountChildren(const pugi::xml_node& node, std::string_view name) {
  std::size_t n = 0;
  for (pugi::xml_node c = FirstNamed(node, name); c; c = NextNamed(c.next_sibling(), name)) ++n;
  return n;
}

// Appends one action per "#"-separated piece of `text`.
void AppendActions(std::string_view text, std::vector<ActionStory>& actions) {
  actions.reserve(actions.size() +
                  static_cast<std::size_t>(std::count(text.begin(), text.end(), '#')) + 1);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('#', start);
    ActionStory& action = actions.emplace_back();
    action.SetAction(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// The action that reports the start of a scene to analytics.
ActionStory SceneStartAction() {
  ActionStory action;
  action.SetAction("AnalitcStoryItem_" + Parser::sceneName + "_" +
                   std::to_string(Parser::storyItemNum));
  return action;
}

// Logs `prefix` followed by `count` in decimal.
void LogCount(std::string_view prefix, std::size_t count) {
  char text[64];
  // Caps the prefix at 40 of the 64 bytes. The remaining 24 hold the 20 digits of the largest
  // 64-bit count, so to_chars does not run out of room; a longer prefix is cut, not refused.
  const std::size_t size = std::min(prefix.size(), sizeof text - 24);
  std::memcpy(text, prefix.data(), size);
  const auto end = std::to_chars(text + size, text + sizeof text, count).ptr;
  engine::Log(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// The children named `name`, collected once so that the list they fill can
// be sized first. The storage is reused from call to call (the readers run
// on one thread and do not nest a collection inside another of its depth).
std::span<const pugi::xml_node> Collect(const pugi::xml_node& parent, std::string_view name,
                                        int depth) {
  thread_local std::vector<pugi::xml_node> storage[3];
  std::vector<pugi::xml_node>& nodes = storage[depth];
  nodes.clear();
  for (pugi::xml_node child : Children(parent, name)) nodes.push_back(child);
  return nodes;
}

// Reads every <line> child into `lines`; false after an authoring error.
bool ReadLines(const pugi::xml_node& node, std::vector<Line>& lines) {
  const std::span<const pugi::xml_node> xmlLines = Collect(node, "line", 2);
  lines.reserve(lines.size() + xmlLines.size());
  for (const pugi::xml_node& xmlLine : xmlLines) {
    std::optional<Line> line = Parser::GetLine(xmlLine);
    if (!line) return false;
    lines.push_back(std::move(*line));
  }
  return true;
}

template <class Item>
std::unique_ptr<Item> ReadLineItem(const pugi::xml_node& node, std::string_view finishedLog) {
  auto item = std::make_unique<Item>();
  if (!ReadLines(node, item->listLines)) return nullptr;
  // Only the first item of a scene gets the start action, placed after the actions its first line
  // already has. The emptiness test guards front(), so an item without lines gets none.
  if (Parser::storyItemNum == 0 && !item->listLines.empty()) {
    item->listLines.front().actions.push_back(SceneStartAction());
  }
  LogCount(finishedLog, item->listLines.size());
  return item;
}

}  // namespace

// ---- Builders ------------------------------------------------------------------

std::optional<Line> Parser::GetLine(const pugi::xml_node& xmlLine) {
  // One walk over the attributes; the first of a repeated name counts.
  const char* actor = nullptr;
  const char* emotion = nullptr;
  const char* action = nullptr;
  for (pugi::xml_attribute a = xmlLine.first_attribute(); a; a = a.next_attribute()) {
    const char* name = a.name();
    if (actor == nullptr && NameIs(name, "actor")) {
      actor = a.value();
    } else if (emotion == nullptr && NameIs(name, "emotion")) {
      emotion = a.value();
    } else if (action == nullptr && NameIs(name, "action")) {
      action = a.value();
    }
  }
  if (actor == nullptr || emotion == nullptr) {
    ReportError(
        std::string("missing attribute \"") + (actor == nullptr ? "actor" : "emotion") + "\"",
        xmlLine);
    return std::nullopt;
  }
  Line line;
  line.actor = actor;
  line.emotion = static_cast<ActorEmotion>(GlobalEnum::GetEnumType<ActorEmotion>(emotion));
  if (action != nullptr) AppendActions(action, line.actions);
  line.textLine = InnerText(xmlLine);
  test_sceneNumWord += CountStoryWords(line.textLine);
  return line;
}

std::optional<Answer> Parser::GetAnswer(const pugi::xml_node& xmlAnswer) {
  std::optional<int> id = RequireInt(xmlAnswer, "idResponse");
  if (!id) return std::nullopt;
  Answer answer;
  answer.idResponse = *id;
  if (const pugi::xml_attribute action = FindAttribute(xmlAnswer, "action"))
    AppendActions(action.value(), answer.actions);
  answer.textAnswer = InnerText(xmlAnswer);
  return answer;
}

std::unique_ptr<Response> Parser::GetResponse(const pugi::xml_node& xmlResponse) {
  std::optional<int> index = RequireInt(xmlResponse, "index");
  if (!index) return nullptr;
  auto response = std::make_unique<Response>();
  response->index = *index;
  // A fault in any line drops the whole response and, through GetChoices, the whole item, so no
  // half-read choice reaches the scene.
  if (!ReadLines(xmlResponse, response->listLines)) return nullptr;
  return response;
}

std::unique_ptr<Narator> Parser::GetNarator(const pugi::xml_node& xmlNarator) {
  return ReadLineItem<Narator>(xmlNarator, "\t+ Finished Narator + ");
}

std::unique_ptr<StoryLine> Parser::GetStoryLine(const pugi::xml_node& xmlStoryLine) {
  return ReadLineItem<StoryLine>(xmlStoryLine, "\t+ Finished StoryLine + ");
}

std::unique_ptr<Choices> Parser::GetChoices(const pugi::xml_node& xmlChoices) {
  const pugi::xml_node xmlQuestion = RequireChild(xmlChoices, "question");
  if (!xmlQuestion) return nullptr;
  std::optional<Line> question = GetLine(xmlQuestion);
  if (!question) return nullptr;
  auto choices = std::make_unique<Choices>();
  choices->question = std::move(*question);
  if (storyItemNum == 0) choices->question.actions.push_back(SceneStartAction());

  const std::span<const pugi::xml_node> xmlResponses = Collect(xmlChoices, "storyItem", 0);
  choices->listResponses.reserve(xmlResponses.size());
  for (const pugi::xml_node& xml : xmlResponses) {
    std::unique_ptr<Response> response = GetResponse(xml);
    if (!response) return nullptr;
    choices->listResponses.push_back(std::move(*response));
  }
  const std::span<const pugi::xml_node> xmlAnswers = Collect(xmlChoices, "answer", 1);
  choices->listAnswers.reserve(xmlAnswers.size());
  for (const pugi::xml_node& xml : xmlAnswers) {
    std::optional<Answer> answer = GetAnswer(xml);
    if (!answer) return nullptr;
    if (answer->idResponse < 0 ||
        answer->idResponse >= static_cast<int>(choices->listResponses.size())) {
      engine::LogError("Ne postoji responese: " + std::to_string(answer->idResponse));
    }
    choices->listAnswers.push_back(std::move(*answer));
  }
  std::string text = "\t+ Finished Choices + ";
  text.append(std::to_string(choices->listAnswers.size())).append(" : ");
  engine::Log(text.append(std::to_string(choices->listResponses.size())));
  return choices;
}

// ---- Story book ------------------------------------------------------------------

namespace {

// Parses `bytes` in place; the document's root element, or null after an
// error line naming the file.
pugi::xml_node ParseDocument(pugi::xml_document& doc, char* bytes, std::size_t size) {
  const pugi::xml_parse_result result = doc.load_buffer_inplace(bytes, size, kParseOptions);
  if (!result) {
    ReportError(std::string("malformed XML: ") + result.description() + " at offset " +
                std::to_string(result.offset));
    return {};
  }
  pugi::xml_node root = doc.document_element();
  if (!root) ReportError("no root element");
  return root;
}

// The translations of a <lang langauge="code">text</lang> list into `table`.
bool ReadTranslations(const pugi::xml_node& parent, std::map<std::string, std::string>& table) {
  for (pugi::xml_node lang : Children(parent, "lang")) {
    const char* code = Require(lang, "langauge");
    if (code == nullptr) return false;
    if (!table.emplace(code, InnerText(lang)).second) {
      ReportError(std::string("repeated language \"") + code + "\"", lang);
      return false;
    }
  }
  return true;
}

// How many scenes at the end of a chapter are alternative endings, from the
// last letter of the last scene's name.
std::size_t EndingScenes(const std::string& lastSceneName) {
  switch (lastSceneName.empty() ? '\0' : lastSceneName.back()) {
    case 'd':
      return 4;
    case 'c':
      return 3;
    case 'b':
      return 2;
    default:
      return 1;
  }
}

bool ReadChapter(StoryBook& book, const pugi::xml_node& xml,
                 const SavedChapterStatus& savedStatus) {
  const char* name = Require(xml, "name");
  const char* stateName = name == nullptr ? nullptr : Require(xml, "state");
  if (stateName == nullptr) return false;

  StoryChapter chapter;
  chapter.name = name;
  ChapterStatus fileState =
      static_cast<ChapterStatus>(GlobalEnum::GetEnumType<ChapterStatus>(stateName));
  if (!GlobalEnum::IsMember(fileState)) {
    ReportError(std::string("chapter \"") + name + "\" has an unknown state \"" + stateName +
                    "\", read as Lock",
                xml);
    fileState = ChapterStatus::Lock;
  }
  const pugi::xml_node names = RequireChild(xml, "nameLanguages");
  if (!names || !ReadTranslations(names, chapter.dicNameLanguages)) return false;

  if (fileState == ChapterStatus::Promotion) {
    chapter.state = ChapterStatus::Promotion;
    const pugi::xml_node gp = RequireChild(xml, "linkgp");
    const char* gpUrl = gp ? Require(gp, "url") : nullptr;
    const pugi::xml_node ios = gpUrl == nullptr ? pugi::xml_node() : RequireChild(xml, "linkios");
    const char* iosUrl = ios ? Require(ios, "url") : nullptr;
    if (iosUrl == nullptr) return false;
    chapter.linkgp = gpUrl;
    chapter.linkios = iosUrl;
    book.listChapter.push_back(std::move(chapter));
    return true;
  }

  const std::optional<int> number = engine::ParseInteger(name);
  if (!number) {
    ReportError(std::string("chapter name is no integer: \"") + name + "\"", xml);
    return false;
  }
  // The saved status sits under the chapter's index, its number less one;
  // the lowest number has no index to look under.
  int saved = -1;
  if (*number == std::numeric_limits<int>::min())
    engine::LogWarning(std::string("Parser: chapter \"") + name +
                       "\" has no index below it; its saved status is not read");
  else if (savedStatus)
    saved = savedStatus(*number - 1);
  chapter.state = fileState;
  if (saved != -1) {
    if (GlobalEnum::IsMember(static_cast<ChapterStatus>(saved))) {
      chapter.state = static_cast<ChapterStatus>(saved);
    } else {
      engine::LogWarning("Parser: saved status " + std::to_string(saved) + " of chapter " + name +
                         " is unknown; the book's state is used");
    }
  }

  const std::span<const pugi::xml_node> xmlScenes = Collect(xml, "scene", 0);
  chapter.listStoryScene.reserve(xmlScenes.size());
  for (const pugi::xml_node& xmlScene : xmlScenes) {
    const char* sceneName = Require(xmlScene, "name");
    if (sceneName == nullptr) return false;
    StoryScene& scene = chapter.listStoryScene.emplace_back();
    scene.nameChapter = chapter.name;
    scene.nameScene = sceneName;
  }

  if (fileState != ChapterStatus::End) {
    auto& scenes = chapter.listStoryScene;
    const std::size_t endings = scenes.empty() ? 1 : EndingScenes(scenes.back().nameScene);
    if (scenes.size() < endings) {
      ReportError(
          "chapter \"" + chapter.name + "\" needs at least " + std::to_string(endings) + " scenes",
          xml);
      return false;
    }
    book.numberOfStoryChapter += 1;
    for (std::size_t i = scenes.size() - endings; i < scenes.size(); ++i) scenes[i].isLast = true;
    scenes.front().isFirst = true;
  }
  book.listChapter.push_back(std::move(chapter));
  return true;
}

// One cast entry; nothing after an authoring error (a missing attribute, a
// flag that is no integer, a repeated emotion or language).
std::optional<ActorData> BuildActor(const pugi::xml_node& xml, bool withTranslations) {
  const char* name = Require(xml, "name");
  const char* texture = name == nullptr ? nullptr : Require(xml, "texture");
  if (texture == nullptr) return std::nullopt;
  const std::optional<int> anima2D = RequireInt(xml, "isAnima2D");
  if (!anima2D) return std::nullopt;
  const std::optional<int> textOnMe = RequireInt(xml, "isTextOnMe");
  if (!textOnMe) return std::nullopt;

  ActorData actor(name, texture, *anima2D, *textOnMe);
  for (pugi::xml_node emotion : Children(xml, "emotion")) {
    const char* emotionName = Require(emotion, "name");
    if (emotionName == nullptr) return std::nullopt;
    std::vector<std::string> layers;
    layers.reserve(CountChildren(emotion, "layer"));
    for (pugi::xml_node layer : Children(emotion, "layer")) {
      const char* layerName = Require(layer, "name");
      if (layerName == nullptr) return std::nullopt;
      layers.emplace_back(layerName);
    }
    if (!actor.dicEmoParameter.emplace(emotionName, std::move(layers)).second) {
      ReportError(std::string("actor \"") + name + "\" repeats emotion \"" + emotionName + "\"",
                  emotion);
      return std::nullopt;
    }
  }
  if (withTranslations && !ReadTranslations(xml, actor.dicNames)) return std::nullopt;
  return actor;
}

bool ReadActor(StoryBook& book, const pugi::xml_node& xml) {
  std::optional<ActorData> actor = BuildActor(xml, true);
  if (!actor) return false;
  const std::string name = actor->name;
  if (!book.dicActorsData.emplace(name, std::move(*actor)).second) {
    ReportError("repeated actor \"" + name + "\"", xml);
    return false;
  }
  return true;
}

// Reads the book from `bytes`, parsed in place (CurrentFile names it).
void ReadBook(StoryBook& book, char* bytes, std::size_t size, const SavedChapterStatus& saved);

}  // namespace

void Parser::ReadXMLBook(StoryBook& book, const StorySource& source) {
  const std::string path = source.projectName + "/XML/StoryBook";
  bookProblem.clear();
  FirstFault().clear();
  std::optional<std::string> text = LoadText(source, path);
  if (!text) {
    engine::LogError("Parser: missing story book file " + path);
    NoteFault(path + ": the file is missing");
  } else {
    CurrentFile() = path;
    ReadBook(book, text->data(), text->size(), source.savedChapterStatus);
  }
  if (FirstFault().empty()) return;
  bookProblem = FirstFault();
  ReadProblems::Report((book.listChapter.empty() ? "The story cannot be read: "
                                                 : "The story cannot be read to its end: ") +
                       bookProblem);
}

void Parser::ReadXMLBook(StoryBook& book, std::string bytes, std::string_view fileName,
                         const SavedChapterStatus& savedChapterStatus) {
  CurrentFile().assign(fileName);
  ReadBook(book, bytes.data(), bytes.size(), savedChapterStatus);
}

std::unique_ptr<ActorData> Parser::ReadTestActor(const StorySource& source, const StoryBook* book) {
  // Read by the book's own cast reader, so the two agree on what an
  // authoring error is; a test actor carries no translations.
  const std::string path = source.projectName + "/XML/CharacterEmotions";
  std::optional<std::string> text = LoadText(source, path);
  pugi::xml_document doc;
  pugi::xml_node xml;
  if (!text) {
    engine::LogError("Parser: " + path + ": the file is missing");
  } else {
    CurrentFile() = path;
    if (const pugi::xml_node root = ParseDocument(doc, text->data(), text->size()))
      xml = FirstNamed(root, "actor");
  }
  if (!xml) {
    engine::Log("+ Number of Story chapter + " +
                std::to_string(book ? book->numberOfStoryChapter : 0));
    engine::Log("+ Finished ReadXMLBook + " + std::to_string(book ? book->listChapter.size() : 0) +
                " : " + std::to_string(book ? book->dicActorsData.size() : 0));
    return nullptr;
  }
  std::optional<ActorData> actor = BuildActor(xml, false);
  return actor ? std::make_unique<ActorData>(std::move(*actor)) : nullptr;
}

namespace {

void ReadBook(StoryBook& book, char* bytes, std::size_t size, const SavedChapterStatus& saved) {
  pugi::xml_document doc;
  const pugi::xml_node root = ParseDocument(doc, bytes, size);
  if (!root) return;
  book.listChapter.reserve(book.listChapter.size() + CountChildren(root, "chapter"));
  for (pugi::xml_node xml : Children(root, "chapter")) {
    if (!ReadChapter(book, xml, saved)) return;
  }
  for (pugi::xml_node xml : Children(root, "actor")) {
    if (!ReadActor(book, xml)) return;
  }
  engine::Log("+ Number of Story chapter + " + std::to_string(book.numberOfStoryChapter));
  engine::Log("+ Finished ReadXMLBook + " + std::to_string(book.listChapter.size()) + " : " +
              std::to_string(book.dicActorsData.size()));
}

}  // namespace

// ---- Scene files -------------------------------------------------------------------

namespace {

// Stories are written in this language first; a scene missing in another
// one is read in it.
constexpr std::string_view kFirstLanguage = "_usa";

enum class Begin { Read, Skip, Fault };

void ResetReaderState(const StoryScene& scene) {
  Parser::test_sceneNumWord = 0;
  Parser::storyItemNum = 0;
  Parser::sceneName = scene.nameScene.substr(6);
}

// The checks and reader state before a scene is parsed: Skip when the scene
// is not to be read (a blog scene, one already read), Fault when it cannot be.
Begin BeginScene(const StoryScene& scene) {
  FirstFault().clear();
  Parser::sceneProblem.clear();
  if (scene.nameScene.starts_with("Blog")) return Begin::Skip;
  if (!scene.listStoryItems.empty()) {
    engine::LogError("lista je puna " + std::to_string(scene.listStoryItems.size()));
    return Begin::Skip;
  }
  if (scene.nameScene.size() < 6) {
    engine::LogError("Parser: scene name \"" + scene.nameScene +
                     "\" is shorter than its \"scene_\" prefix");
    NoteFault("the scene name \"" + scene.nameScene + "\" is shorter than its \"scene_\" prefix");
    return Begin::Fault;
  }
  ResetReaderState(scene);
  engine::Log("---------- parsiramo : " + scene.nameScene);
  return Begin::Read;
}

bool CheckName(std::string_view what, const std::string& name) {
  if (engine::Resources::IsSafeName(name)) return true;
  engine::LogError("Parser: refused " + std::string(what) + " \"" + name +
                   "\": not a safe file name");
  NoteFault("refused " + std::string(what) + " \"" + name + "\": not a safe file name");
  return false;
}

// Reads the scene's items from `bytes`; false after an authoring error
// (what was read before it stays).
bool ParseScene(StoryScene& scene, char* bytes, std::size_t size) {
  pugi::xml_document doc;
  const pugi::xml_node root = ParseDocument(doc, bytes, size);
  if (!root) return false;
  scene.listStoryItems.reserve(CountChildren(root, "storyItem"));
  for (pugi::xml_node xml : Children(root, "storyItem")) {
    const char* typeName = Require(xml, "type");
    if (typeName == nullptr) return false;
    const auto type = static_cast<StoryItemType>(GlobalEnum::GetEnumType<StoryItemType>(typeName));
    std::unique_ptr<StoryItem> item;
    switch (type) {
      case StoryItemType::Narator:
        item = Parser::GetNarator(xml);
        break;
      case StoryItemType::StoryLine:
        item = Parser::GetStoryLine(xml);
        break;
      case StoryItemType::Choices:
      case StoryItemType::ChoicesQuest:
        item = Parser::GetChoices(xml);
        if (item) item->type = type;
        break;
      case StoryItemType::TheEnd:
        engine::Log("Preskacemo THE END, sekciju, ipak nam nije potrebna");
        continue;
      default:
        engine::LogError(std::string("Nije ni jedan od tipova: ") + typeName);
        NoteFault(CurrentFile() + ": a story item of the unknown type \"" + typeName + "\"");
        return false;
    }
    if (!item) return false;  // the builder logged the authoring error
    scene.listStoryItems.push_back(std::move(item));
    Parser::storyItemNum += 1;
  }
  const std::string dashes(70, '-');
  engine::Log("+ Finished ReadXMLScene + " + std::to_string(scene.listStoryItems.size()));
  engine::Log(dashes);
  engine::Log("--------------------   " + Parser::sceneName + "   ---------------");
  engine::Log(dashes);
  engine::Log("+ Num of words = " + std::to_string(Parser::test_sceneNumWord));
  return true;
}

// Reads the scene's file in `language`; false when it is missing or has an
// authoring error (FirstFault says which). A missing file is logged only in
// the first language: elsewhere the fall-back line says it.
bool ReadSceneFile(StoryScene& scene, const StorySource& source, const std::string& language) {
  const std::string path =
      source.projectName + "/XML/" + scene.nameChapter + "/" + language + "/" + scene.nameScene;
  std::optional<std::string> text = LoadText(source, path);
  if (!text) {
    if (language == kFirstLanguage) engine::LogError("Parser: missing scene file " + path);
    NoteFault(path + ": the file is missing");
    return false;
  }
  CurrentFile() = path;
  return ParseScene(scene, text->data(), text->size());
}

// A scene that cannot be read: told to the player, and false.
bool Unreadable(const StoryScene& scene) {
  Parser::sceneProblem = FirstFault();
  ReadProblems::Report("The story cannot go on: " + scene.nameScene + " of chapter " +
                       scene.nameChapter + " cannot be read (" + Parser::sceneProblem + ")");
  return false;
}

}  // namespace

bool Parser::ReadXMLScene(StoryScene& tempScene, const StorySource& source) {
  switch (BeginScene(tempScene)) {
    case Begin::Skip:
      return true;
    case Begin::Fault:
      return Unreadable(tempScene);
    case Begin::Read:
      break;
  }
  if (!CheckName("chapter name", tempScene.nameChapter) ||
      !CheckName("scene name", tempScene.nameScene))
    return Unreadable(tempScene);
  const std::string& language = source.language;
  if (CheckName("language code", language) && ReadSceneFile(tempScene, source, language))
    return true;
  if (language != kFirstLanguage) {
    // An untranslated (or broken) scene is read in the language the story
    // is written in, rather than skipped: skipping would carry the reader
    // past it and save a place beyond it.
    engine::LogWarning("Parser: " + tempScene.nameScene + " of chapter " + tempScene.nameChapter +
                       " cannot be read in \"" + language + "\" (" + FirstFault() +
                       "); it is read in \"" + std::string(kFirstLanguage) + "\"");
    tempScene.listStoryItems.clear();
    ResetReaderState(tempScene);
    FirstFault().clear();
    if (ReadSceneFile(tempScene, source, std::string(kFirstLanguage))) return true;
  }
  // Part of a scene can be played; only a scene with nothing in it stops the story.
  if (!tempScene.listStoryItems.empty()) return true;
  return Unreadable(tempScene);
}

bool Parser::ReadXMLScene(StoryScene& tempScene, std::string bytes, std::string_view fileName) {
  switch (BeginScene(tempScene)) {
    case Begin::Skip:
      return true;
    case Begin::Fault:
      Parser::sceneProblem = FirstFault();
      return false;
    case Begin::Read:
      break;
  }
  CurrentFile().assign(fileName);
  if (ParseScene(tempScene, bytes.data(), bytes.size()) || !tempScene.listStoryItems.empty())
    return true;
  Parser::sceneProblem = FirstFault();
  return false;
}

}  // namespace velmora
