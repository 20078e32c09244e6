#pragma once
// The page that fills the screen in a game mode (the home base, the field):
// it hosts the mode's main frame and the content root, and is registered as
// the main root's mode page each time it wakes up. Each open starts the
// overlays of a running game (guide contents, ordered toasts, toasts) and
// asks the platform for the purchasable products; while open it sends the
// refresh the server flags and tells of a paid workbench. Its last Back asks
// whether to leave the game.
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Data::Target {
class Inventory;
class OnPaidWorkbenchActivated;
class RefreshFlag;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui {

class UiModePage : public UiPageForZov {
 public:
  static constexpr const char* kAttendanceEventId = "Attendance";
  static constexpr const char* kItemEndTimeKey = "LOBBY_ITEM_END_TIME_MSG";

  UiModePage();
  UiModePage(const UiModePage& other);
  ~UiModePage() override;

  // The mode's main frame, set by the subclass when it opens it.
  Engine::Ref<Vantel::Framework::UI::UiPage> Main() const { return _main; }
  void Main(const Engine::Ref<Vantel::Framework::UI::UiPage>& value) { _main = value; }

  void InitializePage() override;
  bool Back() override;
  // The once-per-process checks (attendance, expiring items).
  void Initalize();
  void OnInventoryUpdate(const std::shared_ptr<Zov::Data::Target::Inventory>& inventory);
  void OnRefreshFlag(const std::shared_ptr<Zov::Data::Target::RefreshFlag>& data);
  void OnPaidWorkbenchActivated(const std::shared_ptr<Zov::Data::Target::OnPaidWorkbenchActivated>& data);
  void OnRequestItemListPurchasable(bool isSuccess, const std::string& errorMessage);

  // The item ids (as text) that expire before now plus the configured
  // window, earliest first, equal times in inventory order.
  static std::vector<std::string> ExpiringItems();
  // The process-wide flag of the once-per-process checks (tests).
  static bool& Once();

 private:
  struct Bindings;
  void Bind();
  void Unbind();

  Engine::Ref<Vantel::Framework::UI::UiPage> _main;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui
