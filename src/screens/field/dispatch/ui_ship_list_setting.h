#pragma once
// The formation widget: one row per ship type that can be sent, each a count
// slider. It holds the formation (ship key to chosen count), keeps manual
// edits within its ship limit, tells the new total after every accepted
// change, and fills the formation itself when its owner asks: in list order,
// optimised by battle type and grade bands, by loading capacity, or from a
// saved preset.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ui/framework/keypad_row_focus.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/icons/ui_icon.h"

class XUIButton;
class XUILabel;
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Data::Source::Packet {
struct Ship;
}
namespace Zov::Table {
struct unit_shipTableItem;
}
namespace DevKit_::Input_ {
class BaseKeypadUi;
}
namespace Zov::Scene::Ui {
class UiIconShip;
}
namespace Zov::X {
template <typename K, typename V>
class OrderedMap;
}
namespace Widgets {
class ScrollView;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {
class MaintenanceShipChooser;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

enum class SortType : int32_t;

// One row: a ship type and its count slider.
class UiDepartSettingItem : public XUIListViewItem {
 public:
  UiDepartSettingItem() = default;
  UiDepartSettingItem(const UiDepartSettingItem&) = default;

  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<XUILabel> LabelShipName;
  // Where the ship icon goes; a row without it shows no icon.
  Engine::Ref<Engine::Transform> IconRoot;
  // The disuse button; a template may leave it out.
  Engine::Ref<XUIButton> ButtonRemove;
  int32_t _ship_key = 0;
  int32_t MaxCount = 0;
  std::function<void(UiDepartSettingItem&)> onChange;
  // The row's count field gained focus (the keypad is about to cover the list).
  std::function<void(UiDepartSettingItem&)> onFocus;
  // A confirmed disuse (ship key, count); the rows' owner sets it.
  std::function<void(int32_t, int32_t)> onDisuseShip;
  // When set, the disuse button tells it (the row) instead of asking.
  std::function<void(UiDepartSettingItem&)> onClickRemove;
  static constexpr int32_t kTextRemove = 102472;

  int32_t ShipKey() const { return _ship_key; }
  int32_t CurrentCount() const;
  void Initialize(int32_t key, int32_t min, int32_t max);
  // Clamped to the slider's range; a changed value runs onChange.
  void Set(int32_t value);
  void ChangeSlider(int64_t value);
  // Asks how many to give up, then to confirm, then tells onDisuseShip.
  void OnClickButtonRemove();
  bool IsEqual(const std::any& other) const override;
  Engine::Ref<UiIconShip> IconShip() const { return _iconShip; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _sliderListener = -1;
  IconHandle<UiIconShip> _pooledIconShip;
  Engine::Ref<UiIconShip> _iconShip;
};

class UiShipListSetting : public Engine::Component {
 public:
  enum class EShipState : int32_t { anchor = 0, sailing = 1, destroyed = 2, preset = 3 };
  using ShipRecord = Data::Source::Packet::Ship;
  using Hero = Data::Target::DataHero::Hero;

  UiShipListSetting() = default;
  UiShipListSetting(const UiShipListSetting&) = default;

  EShipState setting_target = EShipState::anchor;
  Engine::Ref<XUIListView> list_view;
  int32_t LimitTotal = 0;
  std::vector<std::pair<int32_t, int32_t>> ship_list;
  std::map<int32_t, int32_t> dic_formation;

  // Raised with the total after each accepted change; returns an id to remove.
  int32_t AddOnChanged(std::function<void(int32_t)> listener);
  void RemoveOnChanged(int32_t id);
  void RemoveAllOnChanged() { _onChanged.clear(); }
  // The rows' disuse buttons tell `handler` (ship key, the row's count)
  // instead of asking themselves; empty gives them back their questions.
  void SetOnClickRemove(std::function<void(int32_t, int32_t)> handler);

  int32_t TotalCount() const;
  void Initialize(EShipState shipState, const std::vector<ShipRecord>& ships, int32_t limit);
  void Initialize(std::vector<std::pair<int32_t, int32_t>> ships, int32_t limit);
  void SetLimit(int32_t limit) { LimitTotal = limit; }
  void SortShipList(SortType sortType, const std::string& targetType);
  void ResetItemList();
  void SelectClear();
  void SetFormation(const std::map<int32_t, int32_t>& formation);
  void MakeDefaultFormation();
  void MakeOptimizeFormation();
  void MakeHarvestFormation(int64_t loadingLimit, const Hero* mainCaptain, const Hero* subCaptain);
  void MakePresetFormation(SortType presetType);
  // The defence fleet the player set for the dark-zone event (`darkZoneType`
  // 0 normal, 1 deep); the optimised formation while none is set.
  void MakeDarkZoneDefenseFormation(int32_t darkZoneType);
  const std::map<int32_t, int32_t>& DicFormation() const { return dic_formation; }
  // Orderings of offered types for the list's owners: true when `a` comes
  // before `b` (the column descending, ties by ascending kind).
  using Entry = std::pair<int32_t, int32_t>;
  std::vector<Entry>& ShipList() { return ship_list; }
  static bool SortDefault(const Entry& a, const Entry& b);
  static bool SortGrade(const Entry& a, const Entry& b);
  static bool SortSpeed(const Entry& a, const Entry& b);
  static bool SortLoadage(const Entry& a, const Entry& b);
  int32_t GetTotalLoadage(const Hero* mainCaptain, const Hero* subCaptain) const;
  std::vector<Engine::Ref<UiDepartSettingItem>> Rows() const;

  // The formation rules over an offered list, shared with the frame form of
  // this widget, which keeps no live row per type.
  static std::map<int32_t, int32_t> DefaultFormationOf(const std::vector<Entry>& ships, int32_t limit);
  static std::map<int32_t, int32_t> OptimizeFormationOf(const std::vector<Entry>& ships, int32_t limit);
  static std::map<int32_t, int32_t> HarvestFormationOf(
      const std::vector<Entry>& ships, int32_t limit, int64_t loadingLimit,
      const std::function<float(const Table::unit_shipTableItem&)>& loadOf);
  // Preset keys in the order they are taken: grade descending, then kind.
  static std::vector<int32_t> PresetOrder(const std::map<int32_t, int32_t>& wanted);
  // The walk over a preset or the dark zone's fleet: keys in PresetOrder,
  // each taking the least of what it asks, what `available` gives for it
  // (below 0: the key is skipped) and what is left of the limit.
  static std::map<int32_t, int32_t> TakeFromMapOf(const std::map<int32_t, int32_t>& wanted, int32_t limit,
                                                  const std::function<int32_t(int32_t)>& available);
  // A stored map's ship-id keys (a preset's, the dark zone's fleet); a key
  // that is no ship id names no offered type and is left out.
  static std::map<int32_t, int32_t> ByShipId(const Zov::X::OrderedMap<std::string, int32_t>& counts);
  // The offered list of ship records: each record's count for `shipState`
  // (the preset state adds the shelter's), records of no ship left out.
  static std::vector<Entry> OfferedOf(EShipState shipState, const std::vector<ShipRecord>& ships);
  // A formation's loading capacity (see ShipLoad): each term cut to 32 bits,
  // the sum held to 32.
  static int32_t TotalLoadageOf(const std::map<int32_t, int32_t>& formation, const Hero* main, const Hero* sub,
                                bool captainSkillOnly);
  // The formation's total, held to the 32-bit range.
  static int32_t TotalOf(const std::map<int32_t, int32_t>& formation);
  // A row's change under `limit`: true when `formation` took the row's count
  // (the owner then tells its listeners); false when the row was set back
  // within the limit instead, which runs the owner's change path again.
  static bool TakeRowChange(std::map<int32_t, int32_t>& formation, int32_t limit, UiDepartSettingItem& row);
  // A type's load; the captains count with their total ability values, or
  // with their skills' alone.
  static float ShipLoad(const Table::unit_shipTableItem& row, const Hero* main, const Hero* sub,
                        bool captainSkillOnly);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
  ~UiShipListSetting() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RebuildRows();
  Zov::Scene::Ui::KeypadRowFocus _keypadFocus;
  void OnRowChanged(UiDepartSettingItem& row);
  void Raise();
  // The formation walk of presets: keys by descending grade, then kind.
  void TakeFromMap(const std::map<int32_t, int32_t>& wanted);
  void BindRemove(UiDepartSettingItem& row);
  std::map<int32_t, std::function<void(int32_t)>> _onChanged;
  std::function<void(int32_t, int32_t)> _onClickRemove;
  int32_t _nextListener = 1;
};

// The guild repair dock page's ship chooser over `component` when it is a
// UiShipListSetting; none otherwise. The dock page, a rung below, drives the
// formation widget through it.
std::unique_ptr<Guild::GuildBuilding::MaintenanceShipChooser> MakeMaintenanceShipChooser(
    const Engine::Ref<Engine::Component>& component);

}  // namespace Zov::Scene::Ui::Content::Field::Depart
