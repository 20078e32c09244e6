#pragma once
// The facade's fixture: the three roots, their layers and cameras, the popup
// page, the loading popup and the fixture's popups, as templates in code
// installed through the facade as one frame template list.
#include <memory>
#include <string>
#include <vector>

#include "framework_fixture.h"
#include "support/log_capture.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x_widget_locker.h"
#include "ui/widgets/ui_loading_popup.h"

namespace UiFacadeTest {

using Engine::Ref;
using Engine::RefTo;
using Engine::TemplateBuilder;
using TemplatePtr = std::shared_ptr<Engine::Template>;

// A root: the toolkit root and panel, a camera drawing only `layer`.
inline TemplateBuilder RootBuilder(const std::string& name, int layer) {
  TemplateBuilder camera("Camera");
  camera.Layer(layer)
      .Add<Engine::Camera>({{"cullingMask", 1 << layer}, {"nearClipPlane", -1000.0}, {"farClipPlane", 1000.0}})
      .Add<Widgets::UiCamera>();
  TemplateBuilder b(name);
  b.Layer(layer).Add<Widgets::UiRoot>({{"manualHeight", 1280}}).Add<Widgets::Panel>().Child(camera);
  return b;
}

// A layer spanning its root, as the roots' templates anchor it: a page opened
// on it gets the screen's area, not a panel's default box.
inline TemplateBuilder LayerBuilder(const std::string& name, const std::string& type, int layer, int depth = 0) {
  const auto root = Engine::RefTo<Engine::Transform>();
  TemplateBuilder b(name);
  b.Layer(layer)
      .Add<Widgets::Panel>({{"depth", depth},
                            {"leftAnchor.target", root},
                            {"leftAnchor.relative", 0.0},
                            {"rightAnchor.target", root},
                            {"rightAnchor.relative", 1.0},
                            {"bottomAnchor.target", root},
                            {"bottomAnchor.relative", 0.0},
                            {"topAnchor.target", root},
                            {"topAnchor.relative", 1.0},
                            {"updateAnchors", 1}})
      .Add(type);
  return b;
}

inline TemplatePtr MainRoot() {
  using namespace Zov::Scene::Ui;
  TemplateBuilder b = RootBuilder("UiRoot", 5);
  b.Add<UiRoot>({{"UiCamera", RefTo<Engine::Camera>("Camera")},
                 {"ControllerbleLayer", RefTo<UiControllerbleLayer>("Controllable")},
                 {"UncontrollerbleLayer", RefTo<UiUncontrollerbleLayer>("Uncontrollable")}})
      .Child(LayerBuilder("Controllable", "Zov.Scene.Ui.UiControllerbleLayer", 5))
      .Child(LayerBuilder("Uncontrollable", "Zov.Scene.Ui.UiUncontrollerbleLayer", 5, 1000));
  return b.Make();
}

inline TemplatePtr SystemRoot() {
  using namespace Zov::Scene::Ui;
  TemplateBuilder b = RootBuilder("UiRootSystem", 9);
  b.Add<UiRootSystem>({{"UiCamera", RefTo<Engine::Camera>("Camera")},
                       {"SystemLayer", RefTo<UiSystemLayer>("System")}})
      .Child(LayerBuilder("System", "Zov.Scene.Ui.UiSystemLayer", 9));
  return b.Make();
}

inline TemplatePtr Root3d() {
  TemplateBuilder b = RootBuilder("UiRoot3d", 8);
  b.Add<Zov::Scene::Ui::UiRoot3d>({{"UiCamera", RefTo<Engine::Camera>("Camera")}});
  return b.Make();
}

// The loading popup: a full-screen blocker, the locker and its icon.
inline TemplatePtr LoadingPopup() {
  using Zov::Scene::Ui::Content::Popup::UiLoadingPopup;
  TemplateBuilder blocker("Blocker");
  blocker.Add<Widgets::Widget>({{"width", 720}, {"height", 1280}}).Add<Widgets::BoxCollider>();
  TemplateBuilder icon("Icon");
  icon.Active(false).Add<Widgets::Sprite>({{"width", 96}, {"height", 96}});
  TemplateBuilder b("UiLoadingPopup");
  b.Active(false)
      .Add<Widgets::Panel>()
      .Add<Widgets::Widget>({{"width", 720}, {"height", 1280}})
      .Add<XWidgetLocker>({{"main_object", Engine::RefToObject("Icon")}})
      .Add<UiLoadingPopup>({{"widgetCollider", RefTo<Widgets::Widget>("Blocker")}})
      .Child(blocker)
      .Child(icon);
  return b.Make();
}

// An inactive frame template of T.
template <class T>
TemplatePtr Frame(const std::string& name) {
  TemplateBuilder b(name);
  b.Active(false).template Add<Widgets::Panel>().template Add<Widgets::Widget>({{"width", 400}, {"height", 300}}).template Add<T>();
  return b.Make();
}

class Fixture : public UiFrameworkTest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    log_ = std::make_unique<ZovTest::LogCapture>();
  }
  void TearDown() override {
    log_.reset();
    FrameworkFixture::TearDown();
  }
  // The roots, the loading popup, the popup page and the fixture's popups, plus `more`.
  static std::vector<TemplatePtr> Basic(std::vector<TemplatePtr> more = {}) {
    using namespace UiFrameworkTest;
    std::vector<TemplatePtr> all{MainRoot(),
                                 SystemRoot(),
                                 Root3d(),
                                 LoadingPopup(),
                                 PopupPageTemplate(),
                                 PopupTemplate<PopupA>("PopupA").Make(),
                                 PopupTemplate<PopupB>("PopupB").Make(),
                                 PopupTemplate<PopupC>("PopupC").Make()};
    for (auto& t : more) all.push_back(std::move(t));
    return all;
  }
  static std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList> List(const std::vector<TemplatePtr>& templates) {
    return Vantel::Framework::UI::UiFrameTemplateList::FromTemplates(templates);
  }
  void Install(const std::vector<TemplatePtr>& templates) { ASSERT_TRUE(Zov::UI_::Initialize(List(templates), true)); }

  std::unique_ptr<ZovTest::LogCapture> log_;
};

}  // namespace UiFacadeTest
