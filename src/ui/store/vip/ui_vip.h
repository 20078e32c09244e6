#pragma once
// The VIP page: the VIP status header (grade, active or not and for how
// long, the experience toward the next grade, the ways to add points or
// active time) above a row of grade cards that centres one grade at a time,
// with buttons stepping from grade to grade, and the way to the VIP store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Widgets {
class CenterOnChild;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::VIP {

class UiFrameScrollViewItemHorizontal;

// The number of grade cards the page shows for a grade: ten below grade 10,
// twenty from it, never more than the highest grade.
int32_t VipCardCount(int32_t grade, int32_t maxGrade);
// "experience / bar" with thousands separators, or "- / -" for a bar of 0.
std::string VipExperienceText(int32_t experience, int32_t maxExperience);

// The VIP status header as the VIP page and the VIP store draw it: the VIP
// or SVIP name art and the grade number, the active or the inactive look,
// the experience text and bar, and the VIP point red dot.
void VipShowGrade(const std::vector<Engine::Ref<Widgets::Sprite>>& vipName,
                  const std::vector<Engine::Ref<Widgets::Sprite>>& svipName,
                  const std::vector<Engine::Ref<Widgets::Label>>& grade);
void VipShowActive(const Engine::Ref<Widgets::Widget>& active, const Engine::Ref<Widgets::Widget>& inactive);
void VipShowExperience(const Engine::Ref<Widgets::Label>& label,
                       const Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt>& bar);
// "0" at the top grade with a full bar; else "dot" while a VIP point item is held.
void VipRefreshPointReddot(const Engine::Ref<Zov::Scene::Ui::Content::UiReddot>& reddot);

class UiFrameScrollViewHorizontal : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameScrollViewHorizontal";
  UiFrameScrollViewHorizontal();
  UiFrameScrollViewHorizontal(const UiFrameScrollViewHorizontal& other);
  ~UiFrameScrollViewHorizontal() override;

  Engine::Ref<UiFrameScrollViewItemHorizontal> uiframeScrollviewItemHorizontal;
  Engine::Ref<Widgets::Table> table;
  std::function<void(int32_t)> OnMove;

  Engine::Ref<UiFrameScrollViewHorizontal> SetCount(int32_t count);
  Engine::Ref<UiFrameScrollViewHorizontal> Refresh();
  void GoTo(int32_t grade);
  void GoToBefore() { GoTo(_viewGrade - 1); }
  void GoToNext() { GoTo(_viewGrade + 1); }
  int32_t ViewGrade() const { return _viewGrade; }
  const std::vector<Engine::Ref<UiFrameScrollViewItemHorizontal>>& Cards() const { return visibleItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnCenter(const Engine::Ref<Engine::SceneObject>& centered);

  std::vector<Engine::Ref<UiFrameScrollViewItemHorizontal>> visibleItems;
  std::vector<Engine::Ref<UiFrameScrollViewItemHorizontal>> pool;
  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  uint64_t _centerListener = 0;
  int32_t _viewGrade = 0;
  bool _created = false;
};

class UiFrameIndicator : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameIndicator";
  UiFrameIndicator();
  UiFrameIndicator(const UiFrameIndicator& other);

  Engine::Ref<Vantel::Framework::UI::UiFrame> uiframeIndicatorItem;
  std::function<void(int32_t)> OnSelect;

  // Selects the item of the grade (clamped to the grades shown).
  Engine::Ref<UiFrameIndicator> SetSelect(int32_t grade);
  int32_t SelectedGrade() const { return _selectedGrade; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _selectedGrade = 0;
};

class UiVIP : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiVIP";
  static constexpr int32_t kTextTitle = 102360;
  UiVIP();
  UiVIP(const UiVIP& other);
  ~UiVIP() override;

  Engine::Ref<Widgets::Widget> widgetVipActive, widgetVipInactive;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteVipName, spriteSvipName;
  std::vector<Engine::Ref<Widgets::Label>> labelVipGrade;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExtendVipTime, buttonVipActivate, buttonLeft, buttonRight,
      buttonVipPoint, buttonVipShop;
  Engine::Ref<Widgets::Label> labelLeftTime, labelVipActivateButton, labelVipExperience, labelVipPointButton,
      labelVipShopButton;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarVipExperience;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;
  Engine::Ref<UiFrameScrollViewHorizontal> uiframeScrollviewHorizontal;
  Engine::Ref<UiFrameIndicator> uiframeIndicator;

  void UpdateByVIPData();
  void RefreshVIPPointItemReddot();
  // The content shell's information button: the VIP help list.
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  bool _awake = false;
};

}  // namespace Zov::Scene::Ui::Content::VIP
