// Object tree: paths, lookups through inactive objects, sibling order,
// world positions, component lookups and messages by method name.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "tests/support/test_runtime.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::MessageArg;

// Lists the messages it handles, in order, with the argument written behind the name, so that two
// receivers on one object can be compared with the same expected list.
class Receiver : public Component {
 public:
  std::vector<std::string> calls;
  bool ReceiveMessage(std::string_view method, const MessageArg& arg) override {
    static constexpr engine::Method<Receiver> kMethods[] = {
        {"Ping", [](Receiver& self, const MessageArg&) { self.calls.push_back("Ping"); }},
        {"Take",
         [](Receiver& self, const MessageArg& a) {
           self.calls.push_back("Take:" + engine::ArgToString(a));
         }},
    };
    return engine::Dispatch(*this, kMethods, method, arg);
  }
};

// Handles no messages; placed between two receivers, it shows that delivery carries on past a
// component without the method.
class Other : public Component {};

TEST(Objects, PathLookupSkipsInactiveUnlessAsked) {
  testing_support::TestRuntime rt;
  GameObject* canvas = rt->CreateObject("Canvas");
  GameObject* panel = canvas->AddChild("Panel");
  GameObject* talk = panel->AddChild("Talk");
  // Only the middle object is switched off. Talk keeps its own active flag but is inactive through
  // its parent, which is enough to hide it from plain lookups.
  panel->SetActive(false);

  EXPECT_EQ(canvas->Find("Panel/Talk"), nullptr);
  EXPECT_EQ(canvas->Find("Panel/Talk", true), talk);
  EXPECT_EQ(rt->Find("Canvas/Panel/Talk"), nullptr);
  EXPECT_EQ(rt->Find("Canvas/Panel/Talk", true), talk);
  EXPECT_EQ(rt->Find("Talk"), nullptr);
  // A name without slashes matches an object at any depth, not just a root.
  EXPECT_EQ(rt->Find("Talk", true), talk);
  EXPECT_EQ(talk->Path(), "Canvas/Panel/Talk");
  EXPECT_FALSE(talk->activeInHierarchy());
  EXPECT_TRUE(talk->activeSelf());
}

TEST(Objects, ComponentLookupsFollowActivity) {
  testing_support::TestRuntime rt;
  GameObject* root = rt->CreateObject("Root");
  GameObject* hidden = root->AddChild("Hidden");
  hidden->SetActive(false);
  auto* r = hidden->AddComponent<Receiver>();
  EXPECT_EQ(root->GetComponentInChildren<Receiver>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Receiver>(true), r);
  EXPECT_EQ(root->GetComponentsInChildren<Receiver>(true).size(), 1u);
  // The search upwards begins with the object itself, and here it finds the component even though
  // the object is inactive.
  EXPECT_EQ(hidden->GetComponentInParent<Receiver>(), r);
  EXPECT_EQ(rt->FindObjectOfType<Receiver>(true), r);
}

TEST(Objects, SiblingOrderAndReparenting) {
  testing_support::TestRuntime rt;
  GameObject* p = rt->CreateObject("P");
  GameObject* a = p->AddChild("A");
  GameObject* b = p->AddChild("B");
  GameObject* c = p->AddChild("C");
  // The order becomes C, A, B, which moves A from index 0 to 1.
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  c->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), c);

  p->transform().localPosition = {100, 50, 0};
  p->transform().localScale = {2, 2, 1};
  b->transform().localPosition = {10, 10, 0};
  // The parent's scale applies to the child's offset before its position is added: 100 + 2 * 10 =
  // 120 and 50 + 2 * 10 = 70.
  EXPECT_EQ(b->transform().position(), (engine::Vec3{120, 70, 0}));
  GameObject* q = rt->CreateObject("Q");
  b->SetParent(q);
  EXPECT_EQ(b->transform().position(), (engine::Vec3{120, 70, 0}))
      << "reparenting keeps the world position";
  EXPECT_EQ(q->GetChild(0), b);
  EXPECT_EQ(p->childCount(), 2);
}

TEST(Objects, MessagesReachEveryComponentThatHasTheMethod) {
  testing_support::TestRuntime rt;
  GameObject* o = rt->CreateObject("O");
  auto* first = o->AddComponent<Receiver>();
  o->AddComponent<Other>();
  auto* second = o->AddComponent<Receiver>();
  // The result tells whether at least one component took the message; the lists at the end show
  // that both receivers got it.
  EXPECT_TRUE(o->SendMessage("Ping"));
  EXPECT_TRUE(o->SendMessage("Take", 7));
  EXPECT_TRUE(o->SendMessage("Take", std::string("word")));
  EXPECT_FALSE(o->SendMessage("Nobody"));
  const std::vector<std::string> expected{"Ping", "Take:7", "Take:word"};
  EXPECT_EQ(first->calls, expected);
  EXPECT_EQ(second->calls, expected);
}

TEST(Objects, PostedMessagesArriveAtTheNextFrame) {
  testing_support::TestRuntime rt;
  auto* r = rt->CreateObject("Gateway")->AddComponent<Receiver>();
  // The target is given by object name, and the text arrives unchanged, with its '#' intact.
  rt->PostMessage("Gateway", "Take", std::string("Ready#Reward"));
  EXPECT_TRUE(r->calls.empty());
  rt.Frames(1);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Take:Ready#Reward"}));
}

TEST(Objects, MessageArgumentConversions) {
  bool ok = false;
  EXPECT_EQ(engine::ArgInt(std::string("12"), 0, &ok), 12);
  EXPECT_TRUE(ok);
  // Text that is not a number gives the fallback, and ok is overwritten with false although the
  // call before left it true. An empty argument behaves the same way below.
  EXPECT_EQ(engine::ArgInt(std::string("x1"), -1, &ok), -1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(engine::ArgInt(MessageArg{}, 5, &ok), 5);
  EXPECT_FALSE(ok);
  EXPECT_FLOAT_EQ(engine::ArgFloat(3), 3.0f);
  EXPECT_FLOAT_EQ(engine::ArgFloat(std::string("0.25")), 0.25f);
}

TEST(Objects, RefBecomesNullWhenTheObjectIsGone) {
  testing_support::TestRuntime rt;
  GameObject* o = rt->CreateObject("O");
  engine::Ref<Receiver> r(o->AddComponent<Receiver>());
  // Destroys the component, not its object, so o can still be used afterwards.
  GameObject::Destroy(r.get());
  EXPECT_EQ(o->GetComponent<Receiver>(), nullptr)
      << "a component being destroyed is no longer found";
  rt.Frames(1);
  // The reference empties once the frame has carried out the deferred destruction.
  EXPECT_FALSE(r);
}

}  // namespace

namespace {

// Returns the lines without their line ends; a file that cannot be opened gives an empty list.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Log, FileSinkAppendsLinesWithTheirTimeAndLevel) {
  testing_support::TempFolder dir;
  const std::string path = (dir.path() / "velmora.log").string();
  {
    engine::LogCapture quiet;
    engine::FileLogSink sink(path);
    ASSERT_TRUE(sink.isOpen());
    engine::AddLogSink(&sink);
    engine::Log("one");
    engine::LogError("two");
    // The log holds a plain pointer to the sink, so it must be taken out before the scope destroys
    // it. The end of the scope also closes the file before it is read.
    engine::RemoveLogSink(&sink);
  }
  const auto lines = FileLines(path);
  ASSERT_EQ(lines.size(), 2u);
  // 2024-05-01T12:00:00.250Z one
  const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (.*))");
  // The match refers to the text of the matched line instead of copying it, so lines has to stay
  // alive while m is read.
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, stamped)) << lines[0];
  EXPECT_EQ(m[1], "one");
  ASSERT_TRUE(std::regex_match(lines[1], m, stamped)) << lines[1];
  // The level is written as a prefix for errors; the plain message above has none.
  EXPECT_EQ(m[1], "error: two");
}

TEST(Log, FileSinkKeepsTheLogToABoundedSize) {
  testing_support::TempFolder dir;
  const auto path = dir.path() / "velmora.log";
  // The temporary stream is closed at the end of this statement, so the sink finds the full 5001
  // bytes on disk.
  std::ofstream(path) << std::string(5000, 'x') << "\n";  // an old log already past the bound
  {
    engine::LogCapture quiet;
    engine::FileLogSink sink(path.string(), 1000);
    engine::AddLogSink(&sink);
    // With its time stamp each line takes a little over 70 bytes, so 100 lines make about 7 KB and
    // pass the 1000-byte bound several times.
    for (int i = 0; i < 100; ++i) engine::Log("line " + std::to_string(i) + std::string(40, '.'));
    engine::RemoveLogSink(&sink);
  }
  // The margin of 100 bytes leaves room for one line that crosses the bound.
  EXPECT_LE(std::filesystem::file_size(path), 1100u);
  // The older lines move to a second file, which is bounded as well, so the oversized old log does
  // not survive there.
  EXPECT_LE(std::filesystem::file_size(dir.path() / "velmora.log.1"), 1100u);
  const auto lines = FileLines(path);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("line 99"), std::string::npos) << "the newest lines are kept";
}

}  // namespace
