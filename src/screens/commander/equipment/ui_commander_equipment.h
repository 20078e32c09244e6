#pragma once
// The commander's six equipment slots with the nuclear and battery items, as
// passive frames that show what their owner gives them: another player's
// equipment, or a preset being edited. The owner calls Set once, then a
// Refresh whenever its data changes.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/ui_frame.h"
#include "core/x/record.h"
#include "data/records/commander_records.h"
#include "data/tables/item_tables.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameCommanderNuclearItem;
class UiFrameCommanderBatteryItem;

// One passive slot: a piece with its grade and level, or the empty slot.
class UiFrameCommanderEquipmentItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderEquipmentItem";
  using CodeType = Table::item_baseTableItem::CodeType;

  UiFrameCommanderEquipmentItem();
  UiFrameCommanderEquipmentItem(const UiFrameCommanderEquipmentItem& other);
  ~UiFrameCommanderEquipmentItem() override;

  Engine::Ref<UiItem> item;
  Engine::Ref<UiReddot> reddot;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;

  UiFrameCommanderEquipmentItem& SetCode(CodeType code);
  UiFrameCommanderEquipmentItem& SetOption(bool isShowReddot, bool isShowLevel);
  UiFrameCommanderEquipmentItem& SetOnClick(std::function<void(CodeType)> onClick);
  // A row with its grade, or none for the empty slot.
  UiFrameCommanderEquipmentItem& SetItem(const Table::item_baseTableItem* row, int32_t grade);
  CodeType Code() const { return _code; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  CodeType _code = CodeType::None;
  bool _isShowReddot = false;
  bool _isShowLevel = false;
  std::function<void(CodeType)> _onClick;
};

class UiCommanderEquipment : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderEquipment";
  using CodeType = Table::item_baseTableItem::CodeType;
  using EquipItems = Zov::X::Dict<Data::Source::Packet::EquipItem>;
  using EquipIds = Zov::X::Dict<std::string>;

  UiCommanderEquipment();
  UiCommanderEquipment(const UiCommanderEquipment& other);
  ~UiCommanderEquipment() override;

  Engine::Ref<UiFrameCommanderEquipmentItem> uiframeWeapon;
  Engine::Ref<UiFrameCommanderEquipmentItem> uiframeArmor;
  Engine::Ref<UiFrameCommanderEquipmentItem> uiframeGlove;
  Engine::Ref<UiFrameCommanderNuclearItem> uiframeNuclear;
  Engine::Ref<UiFrameCommanderEquipmentItem> uiframeHelmet;
  Engine::Ref<UiFrameCommanderEquipmentItem> uiframePants;
  Engine::Ref<UiFrameCommanderEquipmentItem> uiframeAccesory;
  Engine::Ref<UiFrameCommanderBatteryItem> uiframeBattery;

  void Set(std::function<void(CodeType)> OnClickEquipItem, std::function<void()> OnClickNuclearItem,
           std::function<void()> OnClickBatteryItem, bool showSlotReddot, bool showSlotLevel, bool checkSlotLock);
  // The pieces by code text ("2301"); none shows every slot empty.
  void Refresh(const EquipItems* equipItems, int32_t nuclear, int32_t battery);
  // The pieces by their ids in the player's inventory.
  void Refresh(const EquipIds* equipIds, int32_t nuclear, int32_t battery);
  // What the player's own commander wears.
  void Refresh();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Commander
