// Object tree: paths, lookups through inactive objects, sibling order,
// world positions, component lookups and messages by method name.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/test_runtime.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::MessageArg;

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

class Other : public Component {};

TEST(Objects, PathLookupSkipsInactiveUnlessAsked) {
  testing_support::TestRuntime rt;
  GameObject* canvas = rt->CreateObject("Canvas");
  GameObject* panel = canvas->AddChild("Panel");
  GameObject* talk = panel->AddChild("Talk");
  panel->SetActive(false);

  EXPECT_EQ(canvas->Find("Panel/Talk"), nullptr);
  EXPECT_EQ(canvas->Find("Panel/Talk", true), talk);
  EXPECT_EQ(rt->Find("Canvas/Panel/Talk"), nullptr);
  EXPECT_EQ(rt->Find("Canvas/Panel/Talk", true), talk);
  EXPECT_EQ(rt->Find("Talk"), nullptr);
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
  EXPECT_EQ(hidden->GetComponentInParent<Receiver>(), r);
  EXPECT_EQ(rt->FindObjectOfType<Receiver>(true), r);
}

TEST(Objects, SiblingOrderAndReparenting) {
  testing_support::TestRuntime rt;
  GameObject* p = rt->CreateObject("P");
  GameObject* a = p->AddChild("A");
  GameObject* b = p->AddChild("B");
  GameObject* c = p->AddChild("C");
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  c->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), c);

  p->transform().localPosition = {100, 50, 0};
  p->transform().localScale = {2, 2, 1};
  b->transform().localPosition = {10, 10, 0};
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
  rt->PostMessage("Gateway", "Take", std::string("Ready#Reward"));
  EXPECT_TRUE(r->calls.empty());
  rt.Frames(1);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Take:Ready#Reward"}));
}

TEST(Objects, MessageArgumentConversions) {
  bool ok = false;
  EXPECT_EQ(engine::ArgInt(std::string("12"), 0, &ok), 12);
  EXPECT_TRUE(ok);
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
  GameObject::Destroy(r.get());
  EXPECT_EQ(o->GetComponent<Receiver>(), nullptr)
      << "a component being destroyed is no longer found";
  rt.Frames(1);
  EXPECT_FALSE(r);
}

}  // namespace

namespace {

TEST(Log, FileSinkAppendsLinesWithTheirLevel) {
  testing_support::TempFolder dir;
  const std::string path = (dir.path() / "velmora.log").string();
  {
    engine::LogCapture quiet;
    engine::FileLogSink sink(path);
    ASSERT_TRUE(sink.isOpen());
    engine::AddLogSink(&sink);
    engine::Log("one");
    engine::LogError("two");
    engine::RemoveLogSink(&sink);
  }
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "one\nerror: two\n");
}

}  // namespace
