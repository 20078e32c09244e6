#pragma once
// The galaxy map's mode page and its main page. The mode page registers
// itself as the main root's mode page on every wake-up and opens its main
// page; the main page answers the data store's show and hide of the main
// screen: a show opens the game-view input and the HUD's two tweened halves
// (the root frame below, the main frame above) after its delay, slides both
// in and then runs the show's callback, which is how the field mode learns
// that its screen is up; a hide slides them out and leaves them open. The
// HUD's halves hold no widgets of their own yet.
#include <functional>
#include <memory>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_main_frame.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/framework/ui_page_tween.h"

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

// The HUD's upper half (profile, side frames, menus).
class UiFieldMainFrame : public UiMainFrame {
 public:
  UiFieldMainFrame() = default;
  UiFieldMainFrame(const UiFieldMainFrame& other);
  ~UiFieldMainFrame() override;
  // Opens the HUD menus it holds whenever it opens.
  void InitializePage() override;
};

// The HUD's lower half; a root frame, so Back passes it by.
class UiFieldRootFrame : public UiRootFrame {
 public:
  UiFieldRootFrame() = default;
  UiFieldRootFrame(const UiFieldRootFrame& other);
  ~UiFieldRootFrame() override;
  // Opens the HUD menus it holds whenever it opens.
  void InitializePage() override;
};

class UiMain : public UiPageForZov {
 public:
  UiMain() = default;
  UiMain(const UiMain& other);
  ~UiMain() override;

  Engine::Ref<UiFieldMainFrame> FieldMainFrame;
  Engine::Ref<UiFieldRootFrame> FieldRootFrame;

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
  // The pending delay, the slides' wait and the wake-up listener of a show.
  std::shared_ptr<Rx::CompositeDisposable> _owned = std::make_shared<Rx::CompositeDisposable>();
  bool _wakeUpRegistered = false;
};

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Field
