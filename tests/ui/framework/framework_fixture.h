#pragma once
// The three UI roots as a scene would hold them, the popup page's template,
// a few popup classes, and recorders for the sounds and trigger facts the
// pages report, on the loop's fake clock.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "data/state/state_seams.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"

namespace UiFrameworkTest {

using Engine::Ref;
using Engine::SceneObject;
using Zov::Scene::Ui::PopupContent;
using Zov::Scene::Ui::Result;
using Zov::Scene::Ui::UiPopupPage;

inline std::vector<std::string>* g_trace = nullptr;
inline void Trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// A popup whose buttons are the test: Answer is what a button of it does.
class TestPopup : public PopupContent {
 public:
  TestPopup() = default;
  TestPopup(const TestPopup&) = default;
  void Answer(Result r) { OnReceiveEvent(r); }
  // The caller's side: the callback sees every answer of this wake-up.
  void Follow(const std::string& who) {
    SubscribeResult([who](Result r) { Trace(who + " answer " + std::to_string(static_cast<int>(r))); });
  }
};
class PopupA : public TestPopup {};
class PopupB : public TestPopup {};
class PopupC : public TestPopup {};
// A popup without sounds.
class SilentPopup : public TestPopup {
 public:
  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
};
// A plain back-enabled frame for layers and pages.
class PlainFrame : public Vantel::Framework::UI::UiFrame {
 public:
  bool IsEnableBackAction() override { return true; }
};

inline const bool kTypes = [] {
  using Vantel::Framework::UI::UiPage;
  Engine::TemplateTypes::Register<PopupA>("UiFrameworkTest.PopupA").Inherits<PopupContent>();
  Engine::TemplateTypes::Register<PopupB>("UiFrameworkTest.PopupB").Inherits<PopupContent>();
  Engine::TemplateTypes::Register<PopupC>("UiFrameworkTest.PopupC").Inherits<PopupContent>();
  Engine::TemplateTypes::Register<SilentPopup>("UiFrameworkTest.SilentPopup").Inherits<PopupContent>();
  Engine::TemplateTypes::Register<PlainFrame>("UiFrameworkTest.PlainFrame").Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();

// A popup template: a panel of its own (so depth numbering reaches it) and a widget.
template <class T>
Engine::TemplateBuilder PopupTemplate(const std::string& name) {
  Engine::TemplateBuilder b(name);
  b.Active(false).template Add<T>().template Add<Widgets::Panel>().template Add<Widgets::Widget>({{"width", 400}, {"height", 300}});
  return b;
}

inline std::shared_ptr<Engine::Template> PopupPageTemplate() {
  using Engine::RefTo;
  Engine::TemplateBuilder page("UiPopupPage");
  page.Active(false)
      .Add<UiPopupPage>({{"panelTouchBackground", RefTo<Widgets::Panel>("TouchBlock")},
                         {"panelBackground", RefTo<Widgets::Panel>("Dim")},
                         {"uibuttonBackground", RefTo<Widgets::Button>("Dim/Button")}})
      .Add<Widgets::Panel>()
      .Child(Engine::TemplateBuilder("TouchBlock").Add<Widgets::Panel>().Add<Widgets::Widget>())
      .Child(Engine::TemplateBuilder("Dim").Add<Widgets::Panel>().Child(
          Engine::TemplateBuilder("Button").Add<Widgets::Sprite>().Add<Widgets::BoxCollider>().Add<Widgets::Button>()));
  return page.Make();
}

class FrameworkFixture : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_trace = &trace;
    Engine::Screen::SetResolution(720, 1280);
    Zov::Data::StateSeamsOf().PlaySoundUI = [](int32_t key) { Trace("sound " + std::to_string(key)); };
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = [](const std::string& target, bool open) {
      Trace("trigger " + target + (open ? " Open" : " Close"));
    };
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerWait = [](const std::string& target, bool start) {
      Trace("wait " + target + (start ? " Start" : " End"));
    };
    Zov::Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable = [](std::function<void(bool, const std::string&)>) {};
  }
  void TearDown() override {
    g_trace = nullptr;
    LoopFixture::TearDown();
  }

  // The fixture's templates, with `silent` standing for the silent popup's.
  void InstallWith(std::shared_ptr<Engine::Template> silent) { Install({}, std::move(silent)); }
  void Install(std::vector<std::shared_ptr<Engine::Template>> templates, std::shared_ptr<Engine::Template> silent = {}) {
    templates.push_back(PopupPageTemplate());
    templates.push_back(PopupTemplate<PopupA>("PopupA").Make());
    templates.push_back(PopupTemplate<PopupB>("PopupB").Make());
    templates.push_back(PopupTemplate<PopupC>("PopupC").Make());
    templates.push_back(silent ? silent : PopupTemplate<SilentPopup>("SilentPopup").Make());
    templates.push_back(Engine::TemplateBuilder("PlainFrame").Active(false).Add<PlainFrame>().Make());
    Vantel::Framework::UI::UiFramePool::ClearTemplateList();
    Vantel::Framework::UI::UiFramePool::Initialize(Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(templates));
  }

  // A UI root object on `layer` with its camera, like the roots' templates.
  static Ref<SceneObject> RootObject(const std::string& name, int layer) {
    auto object = SceneObject::Create(name);
    object->layer(layer);
    auto root = object->AddComponent<Widgets::UiRoot>();
    root->manualHeight = 1280;
    auto camObject = Widgets::WidgetTools::AddChild(object, "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << layer;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<Widgets::UiCamera>();
    root->UpdateScale();
    return object;
  }
  template <class TLayer>
  static Ref<TLayer> Layer(const Ref<SceneObject>& root, const std::string& name) {
    auto o = Widgets::WidgetTools::AddChild(root, name);
    o->AddComponent<Widgets::Panel>();
    auto layer = o->template AddComponent<TLayer>();
    layer->OnOpen();
    layer->OnWakeUp();
    return layer;
  }

  // The main root with its two layers, and the system root with its layer.
  void MakeRoots() {
    auto mainObject = RootObject("UiRoot", 5);
    mainObject->AddComponent<Widgets::Panel>();
    main = mainObject->AddComponent<Zov::Scene::Ui::UiRoot>();
    main->UiCamera = mainObject->transform()->Find("Camera")->GetComponent<Engine::Camera>();
    main->ControllerbleLayer = Layer<Zov::Scene::Ui::UiControllerbleLayer>(mainObject, "Controllable");
    main->UncontrollerbleLayer = Layer<Zov::Scene::Ui::UiUncontrollerbleLayer>(mainObject, "Uncontrollable");
    main->OnOpen();
    main->OnWakeUp();
    auto systemObject = RootObject("UiRootSystem", 9);
    system = systemObject->AddComponent<Zov::Scene::Ui::UiRootSystem>();
    system->UiCamera = systemObject->transform()->Find("Camera")->GetComponent<Engine::Camera>();
    system->SystemLayer = Layer<Zov::Scene::Ui::UiSystemLayer>(systemObject, "System");
    system->OnOpen();
    system->OnWakeUp();
  }

  Ref<UiPopupPage> PopupPage() { return main->ControllerbleLayer->GetOpened<UiPopupPage>(); }
  // What the facade does to open a popup: the popup page, then a new popup on it.
  template <class T>
  Ref<T> OpenPopup(bool isHideBackground = false, bool isCloseOnBgClick = true) {
    auto page = main->ControllerbleLayer->OpenUiFrame<UiPopupPage>(false);
    if (!page) return {};
    return page->OpenNewUiFrame<T>(false, std::make_shared<UiPopupPage::Property>(isHideBackground, isCloseOnBgClick));
  }
  std::vector<std::string> Take() { return std::exchange(trace, {}); }
  // A finger down and up on the button's centre, seen by the camera of its layer.
  void Tap(const Ref<Widgets::Button>& button) {
    StepFrames(2);  // a frame lays itself out by the end of its first frames
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
    auto camera = Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, {at.x, at.y});
    StepFrame();
    Engine::Input::EndTouch(0, {at.x, at.y});
    StepFrames(2);
  }

  std::vector<std::string> trace;
  Ref<Zov::Scene::Ui::UiRoot> main;
  Ref<Zov::Scene::Ui::UiRootSystem> system;
};

using V = std::vector<std::string>;

}  // namespace UiFrameworkTest
