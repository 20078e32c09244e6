#pragma once
// The formation widget as a frame: the same formation, limit, change path and
// automatic formations as UiShipListSetting, with its rows in a virtualised
// scroll view, so only the rows in view exist. A row that scrolls into view
// is filled from the offered list and set to the formation's count for its
// type; the formation itself lives in the frame, not in the rows.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/engine_event.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Widget;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Data::Source::Packet {
struct Ship;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

enum class SortType : int32_t;

// The scroll view's handle on a row: it sits beside the row's
// UiDepartSettingItem on the same object.
class UiDepartSettingScrollItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiDepartSettingScrollItem";
  UiDepartSettingScrollItem() = default;
  UiDepartSettingScrollItem(const UiDepartSettingScrollItem&) = default;
};

class UiFrameShipListSetting : public Vantel::Framework::UI::UiFrame,
                               public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiFrameShipListSetting";
  enum class EShipState : int32_t { anchor = 0, sailing = 1, destroyed = 2, preset = 3 };
  using Entry = std::pair<int32_t, int32_t>;
  using ShipRecord = Data::Source::Packet::Ship;
  using Hero = Data::Target::DataHero::Hero;
  using ChangeEvent = Engine::EngineEvent<int32_t>;

  UiFrameShipListSetting() = default;
  // Settings only: a copy holds no formation or keypad subscription.
  UiFrameShipListSetting(const UiFrameShipListSetting& other);
  ~UiFrameShipListSetting() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiDepartSettingItem> scrollviewItem;
  Engine::Ref<Widgets::Widget> widgetEmptyNotice;
  EShipState setting_target = EShipState::anchor;
  // Raised with the formation's total after each accepted change.
  ChangeEvent onChanged;
  std::vector<Entry> ship_list;
  std::map<int32_t, int32_t> dic_formation;
  // Kept for owners that set it; the frame never calls it.
  std::function<void()> onChange;

  std::vector<Entry>& ShipList() { return ship_list; }
  const std::map<int32_t, int32_t>& DicFormation() const { return dic_formation; }
  int32_t LimitTotal() const { return _limit_total; }
  int32_t TotalCount() const;

  void Initialize(EShipState shipState, const std::vector<ShipRecord>& ships, int32_t limit);
  void Initialize(std::vector<Entry> ships, int32_t limit);
  // The offered list of every ship record's anchored count.
  void Initialize(const std::vector<ShipRecord>& ships, int32_t limit);
  void SetLimit(int32_t limit) { _limit_total = limit; }
  int32_t GetTotalLoadage(const Hero* mainCaptain, const Hero* subCaptain) const;
  void ResetItemList();
  void SortShipList(SortType sortType);
  static bool SortDefault(const Entry& a, const Entry& b);
  static bool SortSpeed(const Entry& a, const Entry& b);
  static bool SortGrade(const Entry& a, const Entry& b);
  static bool SortLoadage(const Entry& a, const Entry& b);
  void MakeOptimizeFormation();
  void MakeDefaultFormation();
  void MakeHarvestFormation(int64_t loadingLimit, const Hero* mainCaptain, const Hero* subCaptain);
  void MakePresetFormation(SortType presetType);
  void MakeDarkZoneDefenseFormation(int32_t darkZoneType);
  // Takes every positive count as it stands (no clamping to what is offered).
  void SetFormation(const std::map<int32_t, int32_t>& formation);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnRowChanged(UiDepartSettingItem& row);
  void RefreshRows();
  void Rebuild();
  void TakeFromMap(const std::map<int32_t, int32_t>& wanted);
  int32_t Offered(int32_t key) const;

  int32_t _limit_total = 0;
  Zov::Scene::Ui::KeypadRowFocus _keypadFocus;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
