#pragma once
// What the two battery pages share: a battery's ability lines and the panel
// that shows them, the owned-battery grid of the equip page (rows of eight
// cells, headed by the buy entry), the list entry and the grade colour and
// value text of a battery.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Widgets {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Engine {
class SceneObject;
}
namespace Zov::Table {
struct skill_buffspTableItem;
struct skill_buffsp2_listTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui::Content::Module::Nuclear {

class UiSkillIconEquip;

// One ability line: its name and its value text.
struct AbiltyData {
  std::string Name;
  std::string Value;
};

// One entry of a battery list: on the equip page index 0 is the buy entry;
// in the market, the position within its grade, and bEnable marks a battery
// not owned yet.
struct PartItemData {
  int32_t index = 0;
  int32_t iKey = 0;
  int32_t grade = 0;
  std::string title;
  bool bEnable = false;
};

// The name of the message a list cell sends up to its page when tapped,
// with its PartItemData.
inline constexpr const char* kNuclearSelectViewItem = "OnSelectViewItem";

// "+5 %" for a value above 0, "-3 %" (the magnitude after the sign) for 0 and
// below; the suffix is the _DESC2 text, empty for 0.
std::string getAblitiesDesc(const Zov::Table::skill_buffspTableItem& row);
// The ability lines of a battery: abilities 1 to 6 in order, missing ones skipped.
std::vector<AbiltyData> BatteryAbilityDatas(const Zov::Table::skill_buffsp2_listTableItem& row);
// The label's colour becomes the grade colour of the battery's GRADE.
void GradeColorBySkillbuff(const Zov::Table::skill_buffsp2_listTableItem& row,
                           const Engine::Ref<Widgets::Label>& label);
// Whether the module's paid_battery_buffs lists the key (as decimal text).
bool NuclearBatteryOwned(int32_t key);

class UiNuclearAbiltiesSlotItem : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearAbiltiesSlotItem";
  UiNuclearAbiltiesSlotItem() = default;
  UiNuclearAbiltiesSlotItem(const UiNuclearAbiltiesSlotItem& other);
  ~UiNuclearAbiltiesSlotItem() override;

  Engine::Ref<Widgets::Label> Name;
  Engine::Ref<Widgets::Label> Value;

  void Set(const std::string& title, const std::string& value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiNuclearAbiltiesSlots : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearAbiltiesSlots";
  static constexpr int32_t Titleheight = 65;
  UiNuclearAbiltiesSlots() = default;
  // A copy keeps the layout, not the lines made.
  UiNuclearAbiltiesSlots(const UiNuclearAbiltiesSlots& other);
  ~UiNuclearAbiltiesSlots() override;

  Engine::Ref<Widgets::Grid> _Grid;
  Engine::Ref<UiNuclearAbiltiesSlotItem> sample;

  void Set(const std::vector<AbiltyData>& list);
  // The line at the index, making lines up to it.
  Engine::Ref<UiNuclearAbiltiesSlotItem> GetItem(size_t index);
  int32_t GetHeight() const;
  int32_t GetDeActiveHeight() const { return _AbilitiesHeight - GetHeight(); }
  int32_t ActiveSlotCount() const { return _ActiveSlotCount; }
  int32_t AbilitiesHeight() const { return _AbilitiesHeight; }
  // The lines shown, in order.
  std::vector<Engine::Ref<UiNuclearAbiltiesSlotItem>> ActiveItems() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ReadLayout();
  std::vector<Engine::Ref<UiNuclearAbiltiesSlotItem>> _items;
  float _Slotheight = 0;
  int32_t _ActiveSlotCount = 0;
  int32_t _AbilitiesHeight = 0;
  Engine::Ref<Widgets::Sprite> _bgSprite;
  bool _layoutRead = false;
};

// The buy entry's look.
class UiIconBuyItem : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiIconBuyItem";
  UiIconBuyItem() = default;
  UiIconBuyItem(const UiIconBuyItem& other) : Engine::Component(other), _Name(other._Name) {}
  ~UiIconBuyItem() override;
  Engine::Ref<Widgets::Label> _Name;
  void Set(int32_t unused, const std::string& name);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Two objects shown one at a time.
struct pairSetActive {
  Engine::Ref<Engine::SceneObject> open;
  Engine::Ref<Engine::SceneObject> close;
  void Show(bool isOpen) const;
};

// One cell of the owned-battery grid; its tap hands its entry to the page.
class UiNuclearPartItemSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearPartItemSlot";
  UiNuclearPartItemSlot() = default;
  UiNuclearPartItemSlot(const UiNuclearPartItemSlot& other);
  ~UiNuclearPartItemSlot() override;

  Engine::Ref<UiSkillIconEquip> Item;
  Engine::Ref<UiIconBuyItem> BuyItem;
  PartItemData data;

  void Init(const PartItemData& entry);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// One row of the grid.
class UiNuclearPartSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearPartSlot";
  UiNuclearPartSlot() = default;
  UiNuclearPartSlot(const UiNuclearPartSlot& other);
  ~UiNuclearPartSlot() override;

  Engine::Ref<UiNuclearPartItemSlot> sample;
  Engine::Ref<Widgets::Table> _UiTable;

  void Init(const std::vector<PartItemData>& list);
  std::vector<Engine::Ref<UiNuclearPartItemSlot>> Cells() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The owned-battery grid: the entries cut into rows of `magic`.
class UiNuclearBlockSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearBlockSlot";
  UiNuclearBlockSlot() = default;
  UiNuclearBlockSlot(const UiNuclearBlockSlot& other);
  ~UiNuclearBlockSlot() override;

  Engine::Ref<UiNuclearPartSlot> sample;
  Engine::Ref<Widgets::Table> _UiTable;
  Engine::Ref<Widgets::ScrollView> scoll_view;
  Engine::Ref<Widgets::Panel> _Panel;
  int32_t magic = 8;

  void Init(const std::vector<PartItemData>& list);
  static std::vector<std::vector<PartItemData>> Split(const std::vector<PartItemData>& list, size_t size);
  std::vector<Engine::Ref<UiNuclearPartSlot>> Rows() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
