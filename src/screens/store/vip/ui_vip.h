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
#include "platform/engine/engine_event.h"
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

// One grade's toggle of the grade indicator.
class UiFrameIndicatorItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameIndicatorItem";
  UiFrameIndicatorItem();
  UiFrameIndicatorItem(const UiFrameIndicatorItem& other);
  ~UiFrameIndicatorItem() override;

  int32_t Grade = 0;
  // Every change of the toggle, with the item's grade.
  std::function<void(int32_t grade, bool isSelect)> OnSelect;

  Engine::Ref<UiFrameIndicatorItem> SetGrade(int32_t grade);
  // Sets the toggle; a change runs its change event.
  Engine::Ref<UiFrameIndicatorItem> SetSelect(bool isSelect);
  // The width, and the collider to match.
  Engine::Ref<UiFrameIndicatorItem> SetSize(int32_t size);
  bool IsSelect() const;
  const Engine::Ref<DevKit_::Toggle_::ElementToggle>& Toggle() const { return _toggle; }
  const Engine::Ref<Widgets::Widget>& Widget() const { return _widget; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void FindParts();
  Engine::Ref<DevKit_::Toggle_::ElementToggle> _toggle;
  Engine::Ref<Widgets::Widget> _widget;
  uint64_t _toggleListener = 0;
  bool _found = false;
};

// A row of toggles, one per grade; the selected one cannot be switched off.
class UiFrameIndicator : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameIndicator";
  UiFrameIndicator();
  UiFrameIndicator(const UiFrameIndicator& other);

  Engine::Ref<UiFrameIndicatorItem> uiframeIndicatorItem;
  // A grade chosen on the indicator (the indicator selects it itself too).
  Engine::EngineEvent<int32_t> OnSelect;

  Engine::Ref<UiFrameIndicator> SetCount(int32_t count);
  // Selects the item of the grade (clamped to the grades there are).
  Engine::Ref<UiFrameIndicator> SetSelect(int32_t grade);
  void OnSelectAction(int32_t grade, bool isSelect);
  int32_t SelectedGrade() const { return _selectedGrade; }
  const std::vector<Engine::Ref<UiFrameIndicatorItem>>& Items() const { return visibleItems; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void FindParts();
  std::vector<Engine::Ref<UiFrameIndicatorItem>> visibleItems;
  std::vector<Engine::Ref<UiFrameIndicatorItem>> pool;
  Engine::Ref<Widgets::Table> _table;
  Engine::Ref<Widgets::Widget> _parentWidget;
  int32_t _selectedGrade = 0;
  bool _created = false;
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
