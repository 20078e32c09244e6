#pragma once
// The VIP item page: the VIP point items or the VIP active-time items, each
// bought with credits and used at once or used from the inventory, below a
// VIP status header whose experience bar fills up (and wraps at a grade-up)
// right after items are used.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target {
enum class EnumVIPProductType : int32_t;
}

namespace Zov::Scene::Ui::Content::VIP {

class UiFrameVIPProductList;

// The experience text and a bar that, told of new experience, fills toward
// it over a fixed time; a grade-up fills to the end, restarts from empty and
// fills on to the new fraction within that same time.
class UiFrameVIPExperienceBar : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameVIPExperienceBar";
  UiFrameVIPExperienceBar();
  UiFrameVIPExperienceBar(const UiFrameVIPExperienceBar& other);
  ~UiFrameVIPExperienceBar() override;

  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarVipExperience;
  Engine::Ref<Widgets::Label> labelVipExperience;
  float _fixedDuration = 1.0f;

  Engine::Ref<UiFrameVIPExperienceBar> RefreshData(int32_t grade, int32_t current, int32_t max, bool animate);
  // The bar's fill as drawn, 0 to 1.
  float Fill() const;
  bool IsAnimating() const { return _animating; }
  bool IsLevelUp() const { return _isLevelUp; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine Animate();
  void StopAnimation();
  void SetFill(float fill);

  int32_t _beforeGrade = 0;
  float _beforeValue = 0;
  float _targetValue = 0;
  bool _isLevelUp = false;
  bool _animating = false;
  Engine::RoutineHandle _animation;
};

class UiVIPItemBuyAndUse : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse";
  UiVIPItemBuyAndUse();
  UiVIPItemBuyAndUse(const UiVIPItemBuyAndUse& other);
  ~UiVIPItemBuyAndUse() override;

  Engine::Ref<Widgets::Widget> widgetVipActivated, widgetVipInactivated, widgetScrollview;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteVipName, spriteSvipName;
  std::vector<Engine::Ref<Widgets::Label>> labelVipGrade;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExtendVipTime, buttonVipActive;
  Engine::Ref<Widgets::Label> labelLeftTime, labelVipActiveTitle, labelListTitle;
  Engine::Ref<UiFrameVIPExperienceBar> uiframeVipGauge;

  Engine::Ref<UiVIPItemBuyAndUse> SetVipItemsType(Zov::Data::Target::EnumVIPProductType type);
  // The header; `animate` when a change of the VIP data brought it.
  void UpdateByVIPData(bool animate = false);
  const Engine::Ref<UiFrameVIPProductList>& ProductList() const { return _uiFrameVIPProductList; }
  // The ordered popups hand the product type over as "type=Point" or "type=Active".
  void SetQueueContent(std::string content);

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  Engine::Ref<UiFrameVIPProductList> _uiFrameVIPProductList;
  std::optional<Zov::Data::Target::EnumVIPProductType> _vipItemsType;
  bool _awake = false;
};

// The VIP item page opened as a content page with its title, on that type.
Engine::Ref<UiVIPItemBuyAndUse> OpenVipItemPage(Zov::Data::Target::EnumVIPProductType type);

}  // namespace Zov::Scene::Ui::Content::VIP
