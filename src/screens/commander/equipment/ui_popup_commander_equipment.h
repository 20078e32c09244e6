/*
 * Declares the equipment popup and its two kinds of entry. The popup takes an equip code through
 * SetContent and keeps a list of strings plus a pool of piece entries, which it refills rather
 * than owning a fixed set of rows. A piece entry holds the id of the piece it stands for and sends
 * the wear or take-off request itself; the move entry holds only the code. The results of those
 * requests reach static handlers, so they do not depend on the entry that sent them.
 */
#pragma once
// The choice of a commander equipment piece for one slot: every owned piece
// of the slot's code, worn first, each with wear or take-off, and an entry
// that leads to crafting pieces of that code. A change of what the
// commander wears closes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/item_tables.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class CommanderEquipment;
}
namespace Zov::Net::Web::Protocol {
class CommanderEquip;
class CommanderUnequip;
}  // namespace Zov::Net::Web::Protocol
namespace Zov::Data::Source::Packet {
struct EquipItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Utility {
// Declaring the template is enough here because the popup holds its pool through a pointer; code
// that creates or destroys the pool needs the full definition.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Commander {

using EquipCodeType = Table::item_baseTableItem::CodeType;

class UiPopupCommanderEquipmentItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentItem";
  UiPopupCommanderEquipmentItem() = default;
  // The memberwise copy takes _equipmentId along with the widget references, so a copied entry
  // names the same piece until it is set again.
  UiPopupCommanderEquipmentItem(const UiPopupCommanderEquipmentItem&) = default;

  Engine::Ref<UiItem> item;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEquip;
  Engine::Ref<Widgets::Label> labelEquip;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRelease;
  Engine::Ref<Widgets::Label> labelRelease;
  Engine::Ref<Widgets::Sprite> widgetMounting;
  Engine::Ref<Widgets::Label> labelMounting;
  Engine::Ref<Widgets::Label> labelEquipName;
  Engine::Ref<Widgets::Label> labelEquipRequireCommanderLevel;
  std::vector<Engine::Ref<Widgets::Sprite>> widgetEquipEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEquipEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEquipEffectValue;

  void Set(const Data::Source::Packet::EquipItem& piece);
  void Refresh();
  // Returns a reference into the entry, so a caller that outlives the entry, or keeps the id
  // across a new Set, has to copy the string.
  const std::string& EquipmentId() const { return _equipmentId; }
  // Static on purpose of lifetime: the handler gets the finished call and no entry, so nothing it
  // needs may be kept in entry fields.
  static void OnSuccessCommanderEquip(const Net::Web::Protocol::CommanderEquip& call);
  static void OnSuccessCommanderUnequip(const Net::Web::Protocol::CommanderUnequip& call);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickEquip();
  void OnClickRelease();
  void SendEquip(const std::string& equipmentId);

  std::string _equipmentId;
};

class UiPopupCommanderEquipmentMoveItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentMoveItem";
  UiPopupCommanderEquipmentMoveItem() = default;
  UiPopupCommanderEquipmentMoveItem(const UiPopupCommanderEquipmentMoveItem&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;
  Engine::Ref<Widgets::Label> labelDesc;

  // Returns the entry itself, so the call can be chained to the expression that obtained it.
  UiPopupCommanderEquipmentMoveItem& SetEquipType(EquipCodeType equipType);
  EquipCodeType EquipType() const { return _equipType; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Stays None until SetEquipType runs, so EquipType() on a fresh entry names no code.
  EquipCodeType _equipType = EquipCodeType::None;
};

class UiPopupCommanderEquipment : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipment";
  // The crafting page's shortcut node on a code's tab.
  static constexpr const char* kCraftingNode = "Zov.Shortcut.Node.OpenUiCraftingCommander";

  UiPopupCommanderEquipment() = default;
  // Has to be written out: the pool's unique_ptr cannot be copied, which would otherwise leave the
  // class without a usable copy constructor.
  UiPopupCommanderEquipment(const UiPopupCommanderEquipment& other);
  // Defined outside the header because destroying the unique_ptr needs the complete pool type,
  // which is only forward declared above.
  ~UiPopupCommanderEquipment() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<UiPopupCommanderEquipmentItem> uiframeItem;
  Engine::Ref<UiPopupCommanderEquipmentMoveItem> uiframeMove;
  Engine::Ref<Widgets::Table> table;

  void SetContent(EquipCodeType equipType);
  void Refresh();
  void OnChangeCommanderEquipment(const std::shared_ptr<Data::Target::CommanderEquipment>& equipment);
  // The entries in use, in shown order.
  std::vector<Engine::Ref<UiPopupCommanderEquipmentItem>> Items() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<std::string> _equipList;
  // Owned by this popup alone, and null in a default-constructed one until a pool is assigned.
  std::unique_ptr<Utility::UiFrameItemPool<UiPopupCommanderEquipmentItem>> _item;
};

}  // namespace Zov::Scene::Ui::Content::Commander
