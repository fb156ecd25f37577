/*
 * Checks how one scene file becomes a list of story items, which log lines the read leaves, and
 * how the words of its lines are counted. File-based tests name a chapter and a scene, and
 * StoryFiles finds the file by project, chapter and language; the others hand inline XML straight
 * to Parser. A scene has to be empty before it is read, and a fault keeps the items completed
 * before it. The word count is compared with a slow reference made of plain replacements, on
 * random text from fixed seeds. The last test feeds damaged bytes to both readers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/word_count.h"
#include "tests/story/story_fixture.h"

namespace velmora::testing {
namespace {

// Sets only the two names that lead to the file. The item list stays empty, which the reader
// requires.
StoryScene SceneNamed(const std::string& chapter, const std::string& name) {
  StoryScene scene;
  scene.nameChapter = chapter;
  scene.nameScene = name;
  return scene;
}

// The reference points into the item, so it is valid only while the scene still owns that item.
// EXPECT is used because ASSERT needs a function that returns void.
template <class T>
T& As(const std::unique_ptr<StoryItem>& item) {
  auto* t = dynamic_cast<T*>(item.get());
  EXPECT_NE(t, nullptr);
  return *t;
}

// Actions that report a scene's start, over every line and question of a scene.
int CountSceneStartActions(const StoryScene& scene) {
  // The comparison below adds 1 or 0 for each action. The callers expect a total of exactly 1,
  // since only the first line or question of a scene carries the start action.
  int n = 0;
  auto count = [&](const Line& line) {
    for (const ActionStory& a : line.actions) n += a.function == "AnalitcStoryItem";
  };
  for (const auto& item : scene.listStoryItems) {
    if (auto* lines = dynamic_cast<StoryLine*>(item.get())) {
      for (const Line& l : lines->listLines) count(l);
    } else if (auto* choices = dynamic_cast<Choices*>(item.get())) {
      // A choice holds lines in two places, its question and its responses, and both are searched.
      // The actions of its answers are not counted.
      count(choices->question);
      for (const Response& r : choices->listResponses)
        for (const Line& l : r.listLines) count(l);
    }
  }
  return n;
}

TEST_F(StoryTest, ReadsEveryItemKindFromTheLanguageFolder) {
  StoryScene scene = SceneNamed("1", "scene_1");
  StoryFiles::ReadXMLScene(scene);
  ASSERT_EQ(scene.listStoryItems.size(), 5u);  // the closing card in the middle is skipped
  EXPECT_EQ(scene.listStoryItems[0]->type, StoryItemType::Narator);
  EXPECT_EQ(scene.listStoryItems[1]->type, StoryItemType::StoryLine);
  EXPECT_EQ(scene.listStoryItems[2]->type, StoryItemType::Choices);
  EXPECT_EQ(scene.listStoryItems[3]->type, StoryItemType::ChoicesQuest);
  EXPECT_EQ(scene.listStoryItems[4]->type, StoryItemType::StoryLine);

  const Narator& narration = As<Narator>(scene.listStoryItems[0]);
  ASSERT_EQ(narration.listLines.size(), 2u);
  const Line& opening = narration.listLines[0];
  EXPECT_EQ(opening.actor, "Narator");
  EXPECT_EQ(opening.textLine, "The harbour at dawn.");
  ASSERT_EQ(opening.actions.size(), 3u);
  EXPECT_EQ(opening.actions[0].function, "ShowChapterName");
  EXPECT_EQ(opening.actions[1].function, "SoundOn");
  EXPECT_EQ(opening.actions[1].listParameter, std::vector<std::string>{"Waves"});
  // The start action is added after those written in the file, so it comes last. Its first
  // parameter is the scene name without "scene_".
  EXPECT_EQ(opening.actions[2].function, "AnalitcStoryItem");
  EXPECT_EQ(opening.actions[2].listParameter, (std::vector<std::string>{"1", "0"}));
  // The text arrives decoded: in XML an ampersand has to be written as an entity.
  EXPECT_EQ(narration.listLines[1].textLine, "Gulls & salt.");

  const StoryLine& thought = As<StoryLine>(scene.listStoryItems[1]);
  EXPECT_EQ(thought.listLines[0].emotion, ActorEmotion::Smile);
  // The hash marks stay in the text; only the word count leaves them out.
  EXPECT_EQ(thought.listLines[0].textLine, "#Same old lighthouse.#");

  const Choices& choice = As<Choices>(scene.listStoryItems[2]);
  EXPECT_EQ(choice.question.textLine, "Coffee or tea?");
  EXPECT_EQ(choice.question.emotion, ActorEmotion::Shy);
  // This choice is not the first item, so its question gets no start action. In scene_2 a choice
  // does come first and has one.
  EXPECT_TRUE(choice.question.actions.empty());
  ASSERT_EQ(choice.listResponses.size(), 2u);
  // The index is kept as the file gives it, 7, although this response is the first in the list.
  EXPECT_EQ(choice.listResponses[0].index, 7);
  EXPECT_EQ(choice.listResponses[0].listLines[1].textLine, "Good answer.");
  ASSERT_EQ(choice.listAnswers.size(), 2u);
  EXPECT_EQ(choice.listAnswers[0].textAnswer, "Tea");
  EXPECT_EQ(choice.listAnswers[0].idResponse, 1);
  ASSERT_EQ(choice.listAnswers[1].actions.size(), 2u);
  EXPECT_EQ(choice.listAnswers[1].actions[0].listParameter, std::vector<std::string>{"3a"});
  // Reading selects nothing; no answer is chosen yet.
  EXPECT_EQ(choice.selectedAnswer, nullptr);

  // An emotion that is no member is kept as "unknown" and the read goes on.
  EXPECT_EQ(static_cast<int>(As<StoryLine>(scene.listStoryItems[4]).listLines[0].emotion), 27);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GetEnumType : _Grumpy_"));
  EXPECT_EQ(CountSceneStartActions(scene), 1);
}

TEST_F(StoryTest, SceneLogLinesInOrder) {
  StoryScene scene = SceneNamed("1", "scene_1");
  StoryFiles::ReadXMLScene(scene);
  // The skipped closing card has a line of its own between the items but is not part of the final
  // 5. The ChoicesQuest item logs under the same "Choices" wording, here with 1 : 1.
  const std::vector<std::string> expected = {
      "---------- parsiramo : scene_1",
      "\t+ Finished Narator + 2",
      "\t+ Finished StoryLine + 1",
      "Preskacemo THE END, sekciju, ipak nam nije potrebna",
      "\t+ Finished Choices + 2 : 2",
      "\t+ Finished Choices + 1 : 1",
      "\t+ Finished StoryLine + 1",
      "+ Finished ReadXMLScene + 5",
      std::string(70, '-'),
      "--------------------   1   ---------------",
      std::string(70, '-'),
  };
  // Only Info records are compared. The scene also logs an error for an unknown emotion, which
  // would otherwise break the sequence.
  std::vector<std::string> info;
  for (const engine::LogRecord& r : log.Records())
    if (r.level == engine::LogLevel::Info) info.push_back(r.text);
  // One more than the list, because the word count line follows it. This also keeps the iterator
  // range and the index below within bounds.
  ASSERT_GE(info.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(info.begin(), info.begin() + expected.size()), expected);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test that
  // leaves the number open.
  EXPECT_EQ(info[expected.size()].rfind("+ Num of words = ", 0), 0u);
  EXPECT_EQ(Parser::sceneName, "1");
  EXPECT_EQ(Parser::storyItemNum, 5);
}

TEST_F(StoryTest, LanguageSelectsTheSceneFolder) {
  GeneralGlobalVariables::strMyLanguage = "_fr";
  StoryScene scene = SceneNamed("1", "scene_1");
  StoryFiles::ReadXMLScene(scene);
  // The French file has one item and the "_usa" file five, so the size alone tells which was read.
  ASSERT_EQ(scene.listStoryItems.size(), 1u);
  EXPECT_EQ(As<Narator>(scene.listStoryItems[0]).listLines[0].textLine, "Le port à l'aube.");
}

TEST_F(StoryTest, ASceneNotTranslatedIsReadInTheFirstLanguageWithOneWarning) {
  GeneralGlobalVariables::strMyLanguage = "_fr";  // scene_2 has no "_fr" file
  StoryScene scene = SceneNamed("1", "scene_2");
  EXPECT_TRUE(StoryFiles::ReadXMLScene(scene));
  EXPECT_EQ(scene.listStoryItems.size(), 2u) << "the \"_usa\" scene, as read in English";
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Warning, "Parser: scene_2 of chapter 1 cannot be read in \"_fr\""));
  EXPECT_FALSE(log.Has(engine::LogLevel::Error, "Parser: missing scene file"))
      << "a translation that is missing is no authoring error";
  // The fallback gave the player a scene, so no problem is recorded.
  EXPECT_TRUE(Parser::sceneProblem.empty());
}

TEST_F(StoryTest, FirstItemChoiceCarriesTheStartActionAndAMisplacedResponseStopsTheRead) {
  StoryScene scene = SceneNamed("1", "scene_2");
  StoryFiles::ReadXMLScene(scene);
  ASSERT_EQ(scene.listStoryItems.size(), 2u);  // the rest after the misplaced "Response" is ignored
  const Choices& choice = As<Choices>(scene.listStoryItems[0]);
  // With a choice as the first item, its question takes the start action that a first line would
  // otherwise carry.
  ASSERT_EQ(choice.question.actions.size(), 1u);
  EXPECT_EQ(choice.question.actions[0].listParameter, (std::vector<std::string>{"2", "0"}));
  EXPECT_EQ(choice.listAnswers.size(), 2u);  // the bad answer is kept
  // An answer that points to a response that does not exist is logged and kept. The "Response"
  // outside a choice is the error that ends the read.
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Ne postoji responese: 3"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Nije ni jedan od tipova: Response"));
  EXPECT_FALSE(log.Contains("+ Finished ReadXMLScene + "));
  EXPECT_EQ(CountSceneStartActions(scene), 1);
}

TEST_F(StoryTest, SecondReadWithoutClearingKeepsTheItems) {
  StoryScene scene = SceneNamed("1", "scene_1");
  StoryFiles::ReadXMLScene(scene);
  // Remembers the address, so that the check at the end can tell items left alone from equal items
  // built again.
  const StoryItem* first = scene.listStoryItems[0].get();
  StoryFiles::ReadXMLScene(scene);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "lista je puna 5"));
  ASSERT_EQ(scene.listStoryItems.size(), 5u);
  EXPECT_EQ(scene.listStoryItems[0].get(), first);
}

TEST_F(StoryTest, BlogScenesStayEmptyAndSilent) {
  StoryScene scene = SceneNamed("1", "Blog_3");
  StoryFiles::ReadXMLScene(scene);
  EXPECT_TRUE(scene.listStoryItems.empty());
  // Not even the opening log line of a scene may appear, so the name has to be recognised before
  // anything is logged.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoryTest, CurrentSceneIsReadThroughTheBook) {
  StoryFiles::ReadXMLBook();
  // No chapter or scene was chosen, so the current scene is the first one of the first chapter.
  book().ReadCurrentScene();
  EXPECT_EQ(book().listChapter[0].listStoryScene[0].listStoryItems.size(), 5u);
  EXPECT_EQ(book().GetCurrentLine()->textLine, "The harbour at dawn.");
}

// Chapter, language and scene names become parts of a path, so one that could lead out of the
// folder is refused. A refused language still leaves the first language to read, while a refused
// chapter or scene name leaves nothing.
TEST_F(StoryTest, UnsafeNamesAreRefusedAsMissingFiles) {
  struct Case {
    std::string chapter, language, scene, refused;
    bool readInFirstLanguage;  // only the language was refused
  };
  const std::vector<Case> cases = {
      {"..", "_usa", "scene_1", "chapter name \"..\"", false},
      {"1", "../..", "scene_1", "language code \"../..\"", true},
      {"1", "_usa", "scene_/../../StoryBook", "scene name \"scene_/../../StoryBook\"", false},
      {"1", "", "scene_1", "language code \"\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    engine::LogCapture caseLog;
    GeneralGlobalVariables::strMyLanguage = c.language;
    StoryScene scene = SceneNamed(c.chapter, c.scene);
    // The return value says whether a scene was read at all, so it is true after the fallback even
    // though the refusal was logged as an error.
    EXPECT_EQ(StoryFiles::ReadXMLScene(scene), c.readInFirstLanguage);
    EXPECT_EQ(scene.listStoryItems.empty(), !c.readInFirstLanguage);
    EXPECT_TRUE(caseLog.Has(engine::LogLevel::Error,
                            "Parser: refused " + c.refused + ": not a safe file name"));
    if (!c.readInFirstLanguage) {
      EXPECT_NE(Parser::sceneProblem.find("refused"), std::string::npos);
    }
  }
}

TEST_F(StoryTest, MissingSceneFileAndShortNames) {
  StoryScene missing = SceneNamed("1", "scene_99");
  StoryFiles::ReadXMLScene(missing);
  EXPECT_TRUE(missing.listStoryItems.empty());
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Error, "Parser: missing scene file Velmora/XML/1/_usa/scene_99"));
  // "s1" has two characters and "scene_" has six, so the prefix cannot be cut off; the length has
  // to be checked first.
  StoryScene shortName = SceneNamed("1", "s1");
  StoryFiles::ReadXMLScene(shortName);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                      "Parser: scene name \"s1\" is shorter than its \"scene_\" prefix"));
}

// A faulty scene and how many items must survive. An item that fails part way is dropped whole,
// not kept with the lines read so far.
struct BadScene {
  std::string name;
  std::string xml;
  std::size_t itemsKept;
  std::string error;
};

// A complete item. Before the fault it should be kept; after the fault it must not be read.
const std::string kItem =
    "<storyItem type='Narator'><line actor='N' emotion='Neutral'>ok</line></storyItem>";

// "truncated" keeps nothing although a complete item comes first, because malformed XML is found
// before items are taken. The other faults are met while walking a well-formed document, so the
// item before them stays.
TEST_F(StoryTest, SceneAuthoringErrorsKeepTheItemsBefore) {
  const std::vector<BadScene> cases = {
      {"truncated", "<scene>" + kItem + "<storyItem type='Narator'><line", 0, "malformed XML"},
      {"missing type", "<scene>" + kItem + "<storyItem/>" + kItem + "</scene>", 1,
       "missing attribute \"type\""},
      {"unknown type", "<scene>" + kItem + "<storyItem type='Poem'/>" + kItem + "</scene>", 1,
       "Nije ni jedan od tipova: Poem"},
      {"line without actor",
       "<scene>" + kItem +
           "<storyItem type='StoryLine'><line emotion='Sad'>x</line></storyItem></scene>",
       1, "missing attribute \"actor\""},
      {"line without emotion",
       "<scene><storyItem type='StoryLine'><line actor='Me'>x</line></storyItem></scene>", 0,
       "missing attribute \"emotion\""},
      {"choice without question",
       "<scene>" + kItem + "<storyItem type='Choices'><answer idResponse='0'/></storyItem></scene>",
       1, "missing element <question>"},
      {"answer id no integer",
       "<scene><storyItem type='Choices'><question actor='Me' emotion='Sad'>?</question>"
       "<answer idResponse='first'>a</answer></storyItem></scene>",
       0, "attribute \"idResponse\" is no integer: \"first\""},
      {"response index missing",
       "<scene><storyItem type='Choices'><question actor='Me' emotion='Sad'>?</question>"
       "<storyItem type='Response'/></storyItem></scene>",
       0, "missing attribute \"index\""},
  };
  for (const BadScene& c : cases) {
    engine::LogCapture caseLog;
    StoryScene scene = SceneNamed("1", "scene_7");
    // The last argument is only a label here: the XML is given inline, and the label shows up in
    // the error text.
    Parser::ReadXMLScene(scene, c.xml, "Velmora/XML/1/_usa/scene_7");
    EXPECT_EQ(scene.listStoryItems.size(), c.itemsKept) << c.name;
    EXPECT_TRUE(caseLog.Contains(c.error)) << c.name;
    EXPECT_FALSE(caseLog.Contains("+ Finished ReadXMLScene + ")) << c.name;
    // Messages that start with "Nije" are not required to name the file; all other errors here
    // are.
    if (c.error.rfind("Nije", 0) != 0) {
      EXPECT_TRUE(caseLog.Contains("Velmora/XML/1/_usa/scene_7")) << c.name;
    }
  }
}

TEST_F(StoryTest, ActionsSplitOnHashIncludingEmptyPieces) {
  StoryScene scene = SceneNamed("1", "scene_7");
  Parser::ReadXMLScene(scene,
                       "<s><storyItem type='Narator'><line actor='N' emotion='Neutral'>x</line>"
                       "<line actor='N' emotion='Neutral' action='A_1##B'>y</line></storyItem></s>",
                       "inline");
  const Line& second = As<Narator>(scene.listStoryItems[0]).listLines[1];
  // "A_1##B" splits into "A_1", an empty piece and "B". The empty piece stays in the list as an
  // action without a function, so the positions of the others do not shift.
  ASSERT_EQ(second.actions.size(), 3u);  // no start action: only the first line carries it
  EXPECT_EQ(second.actions[0].function, "A");
  EXPECT_EQ(second.actions[1].function, "");
  EXPECT_EQ(second.actions[2].function, "B");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Action prazana string."));
}

TEST_F(StoryTest, WordCountLeavesOutArticlesMarksAndNames) {
  struct Case {
    std::string text;
    int words;
  };
  const std::vector<Case> cases = {
      {"One two three", 3},
      {"I saw a cat and the dog", 5},
      {"#Wait... what?#", 1},  // "... " goes with its space
      {"Hello ****, meet Theo's dog", 3},
      {"Felix - and Ines", 2},
      {"Two  spaces", 2},
      {"", 1},
  };
  for (const Case& c : cases) {
    StoryScene scene = SceneNamed("1", "scene_7");
    Parser::ReadXMLScene(scene,
                         "<s><storyItem type='Narator'><line actor='N' emotion='Neutral'>" +
                             c.text + "</line></storyItem></s>",
                         "inline");
    // Each read starts the total again, so with a single line it equals the count of that line.
    EXPECT_EQ(Parser::test_sceneNumWord, c.words) << c.text;
  }
}

// The counting steps as plain, one-after-another replacements.
std::string ReplaceEvery(const std::string& text, const std::string& from, const std::string& to) {
  // Goes from left to right and never looks again at what it has put in. In "x a a y" the first "
  // a " uses up the space that the second would need, so one "a" stays. The searched text must not
  // be empty, or the position would not move on.
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
       pos = hit + from.size()) {
    out.append(text, pos, hit - pos).append(to);
  }
  return out.append(text, pos, std::string::npos);
}

int ReferenceWordCount(std::string t) {
  t = ReplaceEvery(ReplaceEvery(t, " a ", " "), " the ", " ");
  for (const char* removed : {" -", "... ", " ...", " ****", "**** ", "##", "#"})
    t = ReplaceEvery(t, removed, "");
  // A single pass, so three spaces in a row still leave two.
  t = ReplaceEvery(t, "  ", " ");
  for (const std::string name : {"Theo", "Felix", "Ines"})
    t = ReplaceEvery(ReplaceEvery(t, " " + name + "'s", ""), " " + name, "");
  return static_cast<int>(std::count(t.begin(), t.end(), ' ')) + 1;
}

TEST_F(StoryTest, WordCountMatchesTheStepByStepCountOnTrickyLines) {
  // The empty entry makes double spaces, and the fragments are there to form marks or names once
  // something between them is removed. None contains "<" or "&", so the words can go into the XML
  // unescaped.
  const std::vector<std::string> vocabulary = {
      "a", "the", "-",     "-x",     "...",  "x...",  "...y",   "****", "****,", "x****",
      "#", "##",  "#Theo", "Theo's", "Theo", "Felix", "Ines's", "I",    "",      "word",
      ".", "**",  "*",     "**a",    "Th",   "eo",    "a-",     "the."};
  // A fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    std::string xml = "<s><storyItem type='Narator'>";
    for (int l = 0; l < 8; ++l) {
      std::string text;
      const int words = 1 + static_cast<int>(random() % 9);
      for (int w = 0; w < words; ++w)
        text += (w ? " " : "") + vocabulary[random() % vocabulary.size()];
      xml += "<line actor='N' emotion='Neutral'>" + text + "</line>";
    }
    xml += "</storyItem></s>";
    StoryScene scene = SceneNamed("1", "scene_7");
    Parser::ReadXMLScene(scene, xml, "inline");
    ASSERT_EQ(scene.listStoryItems.size(), 1u) << xml;
    // Lines are counted one by one and added up. Joining them first would change the result,
    // because the one added at the end belongs to each line.
    int expected = 0;
    for (const Line& line : As<Narator>(scene.listStoryItems[0]).listLines)
      expected += ReferenceWordCount(line.textLine);
    ASSERT_EQ(Parser::test_sceneNumWord, expected) << xml;
  }
}

// Lines of single-spaced words with placeholders and names in every
// position, where stars and names can join across pieces, beside the marks
// that need the step-by-step rewrite.
TEST(WordCount, MatchesTheStepByStepCountOnPlaceholdersAndNames) {
  // "I Th ****eo" shows why pieces matter: removing " ****" leaves "I Theo", then the name goes
  // too, and the count is 1.
  const std::vector<std::string> vocabulary = {
      "a",      "the",      "****", "****,", "****eo",  "****'s", "****lix", "Th",   "Theo",
      "Theo's", "Theodore", "Fe",   "Felix", "Felix's", "I",      "In",      "Ines", "es",
      "word",   "x.",       "the.", "a,",    "*",       "x****",  "..."};
  std::mt19937 random(5);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int words = 1 + static_cast<int>(random() % 10);
    for (int w = 0; w < words; ++w)
      text += (w ? " " : "") + vocabulary[random() % vocabulary.size()];
    // Calls the counter directly, without XML around the text, which keeps this many rounds cheap.
    ASSERT_EQ(CountStoryWords(text), ReferenceWordCount(text)) << '"' << text << '"';
  }
}

// The reader must survive any bytes: truncations, flipped bytes and noise
// around a valid scene file.
TEST_F(StoryTest, SurvivesDamagedSceneFiles) {
  // Holds an entity, actions, a nested response and an answer, so that damage can strike many
  // different parts of the reader.
  const std::string valid = [] {
    std::string xml = "<scene>";
    for (int i = 0; i < 4; ++i) {
      xml +=
          "<storyItem type='Choices'><question actor='Me' emotion='Sad' action='A_b#C'>Q &amp; "
          "A</question>"
          "<storyItem type='Response' index='0'><line actor='Me' emotion='Joy'>r</line></storyItem>"
          "<answer idResponse='0' action='NextScene_2'>a</answer></storyItem>";
      xml += kItem;
    }
    return xml + "</scene>";
  }();
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    std::string bytes = valid;
    // Every third round cuts the text to a random length, always shorter than the whole and
    // possibly zero. The other rounds overwrite one to five bytes, where a position can be hit
    // twice or get the value it had.
    if (round % 3 == 0) {
      bytes.resize(random() % bytes.size());
    } else {
      for (int k = 0; k < 1 + round % 5; ++k)
        bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    }
    StoryScene scene = SceneNamed("1", "scene_7");
    Parser::ReadXMLScene(scene, bytes, "fuzz");
    // Nothing is expected of the content, since some damage leaves a readable scene. The read must
    // return, and the list must hold no null item.
    for (const auto& item : scene.listStoryItems) ASSERT_NE(item, nullptr);
  }
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 200, '\0');
    // The literal has 31 characters, so index 31 picks its closing null and zero bytes occur in
    // the noise as well. The other characters are XML marks and letters of the element names,
    // which come closer to real markup than random bytes would.
    for (char& c : bytes) c = "<>/='\" &;#storyItemlinequestion"[random() % 32];
    StoryScene scene = SceneNamed("1", "scene_7");
    Parser::ReadXMLScene(scene, bytes, "noise");
    // The book reader gets the same noise, so both entry points are covered.
    StoryBook target;
    Parser::ReadXMLBook(target, bytes, "noise");
  }
}

}  // namespace
}  // namespace velmora::testing
