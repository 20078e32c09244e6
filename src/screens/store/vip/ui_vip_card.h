#pragma once
// One VIP grade's card: its free box (received on the player's own grade,
// with the wait to the next one), its one-time special package (bought with
// real money) and its benefits, each marked new, raised or unchanged against
// the lower grades.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Table {
struct skill_vipTableItem;
struct store_vip_boxTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui::Content::VIP {

// One benefit of a grade.
class UiFrameVIPBuff : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameVIPBuff";
  enum class State : int32_t { Normal = 0, Upgrade = 1, New = 2 };
  UiFrameVIPBuff();
  UiFrameVIPBuff(const UiFrameVIPBuff& other);

  Engine::Ref<Widgets::Sprite> spriteIconNew, spriteIconUpgrade, spriteIconPreset;
  Engine::Ref<Widgets::Label> labelDescription, labelValue;

  Engine::Ref<UiFrameVIPBuff> SetBuff(const Zov::Table::skill_vipTableItem& row);
  State BuffState() const { return _state; }
  int32_t SortIndex() const { return _sortIndex; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  State _state = State::Normal;
  int32_t _sortIndex = 0;
};

// How a benefit compares with the same ability of the closest lower group:
// New without one, Upgrade when that one's value is smaller, else Normal.
UiFrameVIPBuff::State VipBuffState(const Zov::Table::skill_vipTableItem& row);

class UiFrameScrollViewVertical : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameScrollViewVertical";
  UiFrameScrollViewVertical();
  UiFrameScrollViewVertical(const UiFrameScrollViewVertical& other);

  Engine::Ref<UiFrameVIPBuff> uiframeBuff;
  Engine::Ref<Widgets::Grid> gridBuffList;

  // The grade's benefits, new ones first, then raised, then unchanged, each by SORT.
  Engine::Ref<UiFrameScrollViewVertical> SetGrade(int32_t grade);
  const std::vector<Engine::Ref<UiFrameVIPBuff>>& Lines() const { return visibleItem; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiFrameVIPBuff>> visibleItem;
  std::vector<Engine::Ref<UiFrameVIPBuff>> pool;
};

// Guides and the tutorial's focus find a card's receive button (look-up type VIPGrade).
class UiFrameScrollViewItemHorizontal
    : public Vantel::Framework::UI::UiFrame,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::VIPGrade> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VIP.UiFrameScrollViewItemHorizontal";
  UiFrameScrollViewItemHorizontal();
  UiFrameScrollViewItemHorizontal(const UiFrameScrollViewItemHorizontal& other);
  ~UiFrameScrollViewItemHorizontal() override;

  Engine::Ref<Widgets::Label> labelFreeBoxTitle, labelReceiveFreeBoxButton, labelSpecialPackageTitle,
      labelPurchaseSpecialPackageButton, labelInactivateVipPriviliege, labelBuffListTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFreeBox, buttonReceiveFreeBox, buttonSpecialPackage,
      buttonPurchaseSpecialPackage;
  Engine::Ref<Widgets::Widget> widgetFreeReceive, widgetFreeWaiting, widgetSpecialReceive, widgetSpecialWaiting,
      widgetInactivateVipPrivilege;
  Engine::Ref<Widgets::Sprite> spriteReceiveFreeBoxButtonOff, spriteReceiveFreeBoxButtonOn,
      spritePurchaseSpecialPackageButtonOff, spritePurchaseSpecialPackageButtonOn;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotFreeBox;
  Engine::Ref<UiFrameScrollViewVertical> uiframeScrollviewVertical;

  void SetGrade(int32_t grade);
  void Refresh();
  int32_t Grade() const { return _grade; }
  // The receive button for "{grade}_FreeBox", or for "0_FreeBox" on the player's own grade.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& type, const std::string& id) override;
  void OnClickPurchaseSpecialPackage();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const Zov::Table::store_vip_boxTableItem* Box() const;
  void UpdateSpecialPackageBoxState();
  void UpdateFreeBoxState();
  void DisposeCountdown();

  int32_t _grade = 0;
  std::string _gradeFullName;
  std::vector<Rx::Disposable> _disposables;
  bool _created = false;
};

}  // namespace Zov::Scene::Ui::Content::VIP
