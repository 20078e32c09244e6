#pragma once
// The galaxy map's mode page and its main page. The mode page registers
// itself as the main root's mode page on every wake-up and opens its main
// page; the main page answers the data store's show and hide of the main
// screen: a show opens the game-view input and the HUD's two tweened halves
// (the root frame below, the main frame above) after its delay, slides both
// in and then runs the show's callback, which is how the field mode learns
// that its screen is up; a hide slides them out and leaves them open.
#include <functional>
#include <memory>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_main_frame.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/framework/ui_page_tween.h"

namespace Widgets {
class Widget;
}
namespace Zov::Data::Target {
class OnShowMainUi;
class OnHideMainUi;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Field {

class UiGame : public UiModePage {
 public:
  UiGame() = default;
  UiGame(const UiGame& other);
  ~UiGame() override;
  void InitializePage() override;
};

namespace Main {

// The HUD's upper half (profile, side frames, menus) and the router of taps
// on the map; it reaches the map's objects, so it lives with the field's
// screens (screens/field/mainframe) and hands itself to its main page when it opens.
class UiFieldMainFrame;

// The HUD's lower half; a root frame, so Back passes it by.
class UiFieldRootFrame : public UiRootFrame {
 public:
  UiFieldRootFrame() = default;
  UiFieldRootFrame(const UiFieldRootFrame& other);
  ~UiFieldRootFrame() override;
  // The conditional-UI placeholders; shown only while the children are open.
  Engine::Ref<Widgets::Widget> widgetUiConditions;
  // Opens the HUD menus it holds once it is shown (at once without a slide).
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OpenChildFrames();
};

class UiMain : public UiPageForZov {
 public:
  UiMain() = default;
  UiMain(const UiMain& other);
  ~UiMain() override;

  // Set by the main frame itself when it opens on this page.
  Engine::Ref<UiFieldMainFrame> FieldMainFrame;
  Engine::Ref<UiFieldRootFrame> FieldRootFrame;
  // The main frame's class name; the page opens it by name.
  static constexpr const char* kFieldMainFrameClass = "Zov.Scene.Ui.Content.Field.Main.UiFieldMainFrame";

  void InitializePage() override;
  // Opens the game-view input, the root frame and the main frame, none
  // exclusively; a frame already open is only brought back.
  void OpendDefaultFrames();
  void OnShowMainUi(const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target);
  void OnHideMainUi(const std::shared_ptr<Zov::Data::Target::OnHideMainUi>& target);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  struct Bindings;
  void Bind();
  void Unbind();
  void Show(std::function<void()> onFinished);
  void Hide();

  std::unique_ptr<Bindings> _bindings;
  // The opened main frame as the tweened page it is.
  Engine::Ref<UiPageTween> _mainFrameTween;
  // The pending delay, the slides' wait and the wake-up listener of a show.
  std::shared_ptr<Rx::CompositeDisposable> _owned = std::make_shared<Rx::CompositeDisposable>();
  bool _wakeUpRegistered = false;
};

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Field
