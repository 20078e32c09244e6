#pragma once
// The galaxy map's mode page and its main page. The mode page registers
// itself as the main root's mode page on every wake-up and opens its main
// page; the main page answers the data store's show and hide of the main
// screen. The map's HUD is not drawn yet, so a show opens the game-view
// input after its delay and then runs the show's callback: that is how the
// field mode learns that its screen is up.
#include <functional>
#include <memory>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Data::Target {
class OnShowMainUi;
}

namespace Zov::Scene::Ui::Content::Field {

class UiGame : public UiModePage {
 public:
  UiGame() = default;
  UiGame(const UiGame& other);
  ~UiGame() override;
  void InitializePage() override;
};

namespace Main {

class UiMain : public UiPageForZov {
 public:
  UiMain() = default;
  UiMain(const UiMain& other);
  ~UiMain() override;

  void InitializePage() override;
  void OnShowMainUi(const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target);

 protected:
  void OnDestroy() override;

 private:
  struct Bindings;
  void Bind();
  void Unbind();
  void Show(const std::function<void()>& onFinished);

  std::unique_ptr<Bindings> _bindings;
  std::shared_ptr<Rx::CompositeDisposable> _owned = std::make_shared<Rx::CompositeDisposable>();
};

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Field
