#pragma once
// The crafting workshop's page: one category frame at a time (commander
// equipment or captain equipment sets), and while a crafting task runs its
// progress bar at the bottom, which the category frame keeps clear of.
// Opening the page also completes a task whose time is already over.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/engine_event.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Ui::Content::Module::Crafting {

// The running crafting task: the item it makes, the time left and the bar.
// It closes itself when the task's countdown ends.
class UiCraftingProgressTimer : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingProgressTimer";
  static constexpr int32_t kTextItem = 102037;

  UiCraftingProgressTimer();
  UiCraftingProgressTimer(const UiCraftingProgressTimer& other);
  ~UiCraftingProgressTimer() override;

  Engine::Ref<Widgets::Widget> widgetTimer;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Label> labelProgressTime;
  Engine::Ref<Widgets::Label> labelProgressItem;

  int32_t GetWidgetHeight() const;

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Rx::CompositeDisposable> _cancelable;
};

class UiModuleCraftingMain : public UiShellPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiModuleCraftingMain";
  // The captain equipment sets are another frame of this page, opened by
  // its class name.
  static constexpr const char* kCaptainCategory = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainEquipCategory";
  static constexpr const char* kSetBottomAnchorHeight = "SetBottomAnchorHeight";
  static constexpr int32_t kTextCommanderEquip = 100300;
  static constexpr int32_t kTextCaptainEquip = 100491;
  static constexpr int32_t kTextCommanderSetEquip = 100716;
  static constexpr int32_t kTextNotYet = 102780;

  enum class CraftingOpenType : int32_t { CommanderEquip = 0, CaptainEquip = 1 };

  UiModuleCraftingMain() = default;
  UiModuleCraftingMain(const UiModuleCraftingMain& other) = default;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  std::vector<Engine::Ref<Widgets::Label>> labelCommanderEquip;
  Engine::Ref<Widgets::Button> button2;
  std::vector<Engine::Ref<Widgets::Label>> labelCaptainEquip;
  Engine::Ref<Widgets::Button> button3;
  std::vector<Engine::Ref<Widgets::Label>> labelCommanderSetEquip;

  // The category frame it opened (none for another open type).
  Engine::Ref<UiPageForZov> SetContent(CraftingOpenType openType);
  void OnCloseProgressTimerFrame();
  Engine::Ref<UiCraftingProgressTimer> ProgressTimerFrame() const { return _progressTimerFrame; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void DetachProgressTimer();

  Engine::Ref<UiCraftingProgressTimer> _progressTimerFrame;
  std::optional<Engine::EngineEvent<>::Handle> _progressCloseListener;
  std::shared_ptr<Data::Target::ModuleData> _moduleData;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
