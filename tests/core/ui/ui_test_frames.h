#pragma once
// Frames and pages that write every life-cycle step to one log, their frame
// templates, and a fixture that installs the template list.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "core/ui/ui_page.h"
#include "platform/engine/template.h"
#include "support/loop_fixture.h"

namespace UiTest {

using Engine::Ref;
using Vantel::Framework::UI::IUiFrameContent;
using Vantel::Framework::UI::UiFrame;
using Vantel::Framework::UI::UiPage;

inline std::vector<std::string>* g_log = nullptr;
inline void Note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}
// The object's name without the clone mark.
inline std::string Short(const std::string& name) {
  const auto at = name.find("(Clone)");
  return at == std::string::npos ? name : name.substr(0, at);
}

struct Content : IUiFrameContent {
  explicit Content(std::string t) : text(std::move(t)) {}
  std::string text;
};

// Logs its activation.
class Tracker : public Engine::Component {
 protected:
  void OnEnable() override { Note(Short(name()) + " active"); }
  void OnDisable() override { Note(Short(name()) + " inactive"); }
};

// Writes the frame's steps to the log; Base is UiFrame or a page class.
template <class Base>
class Logged : public Base {
 public:
  bool backEnabled = true;
  bool backHandled = false;
  bool IsEnableBackAction() override { return backEnabled; }
  bool Back() override {
    Note(N() + " back");
    return backHandled || Base::Back();
  }
  void SetContent(const std::shared_ptr<IUiFrameContent>& content) override {
    auto c = std::dynamic_pointer_cast<Content>(content);
    Note(N() + " content " + (c ? c->text : "?"));
  }
  std::string N() { return Short(this->name()); }

 protected:
  // The steps are logged as their events fire.
  void Awake() override {
    Base::Awake();
    this->OnOpenEvent.AddListener([this] { Note(N() + " open"); });
    this->OnTopEvent.AddListener([this] { Note(N() + " top"); });
    this->OnWakeUpEvent.AddListener([this] { Note(N() + " wake"); });
    this->OnSleepEvent.AddListener([this] { Note(N() + " sleep"); });
    this->OnCloseEvent.AddListener([this] { Note(N() + " close"); });
  }
};

// A page that logs its own hooks too.
template <class Base>
class LoggedPage : public Logged<Base> {
 public:
  void OnChildrenOpen(const Ref<UiFrame>& f) override { Note(this->N() + " childopen " + Short(f->name())); }
  void OnChildrenClose(const Ref<UiFrame>& f) override { Note(this->N() + " childclose " + Short(f->name())); }
  void OnSetTopUiFrameForm(const std::shared_ptr<UiPage::HistoryItem>& e) override {
    Base::OnSetTopUiFrameForm(e);
    Note(this->N() + " settop " + Short(e->Form->UiFrame()->name()));
  }
};

class FrameA : public Logged<UiFrame> {};
class FrameB : public Logged<UiFrame> {};
class FrameC : public Logged<UiFrame> {};
class SubOfA : public FrameA {};
class NoBackFrame : public Logged<UiFrame> {
 public:
  NoBackFrame() { backEnabled = false; }
};
class ChildPage : public LoggedPage<UiPage> {};
class HostPage : public LoggedPage<UiPage> {};

inline const bool kRegistered = [] {
  Engine::TemplateTypes::Register<Tracker>("UiTest.Tracker");
  Engine::TemplateTypes::Register<FrameA>("UiTest.FrameA").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<FrameB>("UiTest.FrameB").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<FrameC>("UiTest.FrameC").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<SubOfA>("UiTest.SubOfA").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<NoBackFrame>("UiTest.NoBackFrame").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<ChildPage>("UiTest.ChildPage").Inherits<UiPage>();
  Engine::TemplateTypes::Register<HostPage>("UiTest.HostPage").Inherits<UiPage>();
  return true;
}();

// An inactive frame template named `name` with a T and a tracker.
template <class T>
std::shared_ptr<Engine::Template> FrameTemplate(const std::string& name) {
  Engine::TemplateBuilder b(name);
  b.Active(false).template Add<T>().template Add<Tracker>();
  return b.Make();
}

class PageFixture : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_log = &log;
  }
  void TearDown() override {
    LoopFixture::TearDown();
    g_log = nullptr;
  }
  // Installs a template list of these templates.
  void Install(const std::vector<std::shared_ptr<Engine::Template>>& templates) {
    Vantel::Framework::UI::UiFramePool::ClearTemplateList();
    Vantel::Framework::UI::UiFramePool::Initialize(
        Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(templates));
  }
  void InstallDefault() {
    Install({FrameTemplate<FrameA>("A"), FrameTemplate<FrameB>("B"), FrameTemplate<FrameC>("C"),
             FrameTemplate<SubOfA>("Sub"), FrameTemplate<ChildPage>("P"), FrameTemplate<NoBackFrame>("N")});
  }
  // A page in the scene, opened as a root would be (its own object active).
  template <class T>
  Ref<T> ScenePage(const std::string& name) {
    auto page = Engine::SceneObject::Create(name)->AddComponent<T>();
    page->OnOpen();
    page->OnWakeUp();
    return page;
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using V = std::vector<std::string>;

}  // namespace UiTest
