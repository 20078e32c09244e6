/*
 * Declares a popup, its two kinds of rows and the effect line inside an equipment row. The popup
 * owns the equipment rows and such a row owns its effect lines, both through the same pair of
 * lists: one for what is shown, one for what waits to be reused. Data flows down as keys:
 * SetContent takes the captain and the slot, and the row's Set takes the captain's key and a
 * piece's id. Taps are answered inside the rows, which do not call back into the popup; it learns
 * of changes through data events.
 */
#pragma once
// Every owned captain equipment of one slot for one captain: put one on, take
// the worn one off, or move one from another captain (asked first). The worn
// piece comes first, then those the captain's level allows, free ones before
// worn ones, higher level and grade first; the last row leads to crafting.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Forward declarations are enough, as the header only holds Refs, pointers and references to these
// types; the source file includes the full definitions.
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct EquipItem;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Table {
struct skill_equipTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiEquipCaptain;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

// One effect line of an equipment row.
class UiPopupCaptainEquipmentEquipEffect : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  // The name under which the source file registers the type, so templates refer to it by this
  // text.
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainEquipmentEquipEffect";
  UiPopupCaptainEquipmentEquipEffect() = default;
  UiPopupCaptainEquipmentEquipEffect(const UiPopupCaptainEquipmentEquipEffect&) = default;

  Engine::Ref<Widgets::Label> labelEffect;
  Engine::Ref<Widgets::Label> labelNumber;

  // skillItem may be null, which empties both labels. It is read during the call and not kept.
  UiPopupCaptainEquipmentEquipEffect& Set(const Table::skill_equipTableItem* skillItem, int32_t grade);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One owned equipment: its icon, level, name, effects, set and the equip or
// release button.
class UiPopupCaptainEquipmentItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainEquipmentItem";
  // The kText values are ids looked up through the localization table, some of them as patterns
  // filled in with a level, a count or a name.
  static constexpr int32_t kTextLevel = 103026;
  static constexpr int32_t kTextPieces = 105037;
  static constexpr int32_t kTextReplace = 101879;
  static constexpr int32_t kTextEquip = 101665;
  static constexpr int32_t kTextWorn = 100184;
  static constexpr int32_t kTextRelease = 101743;
  static constexpr int32_t kTextDeparted = 104045;
  static constexpr int32_t kTextReplaceTitle = 101671;
  static constexpr int32_t kTextReplaceMessage = 102126;
  static constexpr int32_t kTextTakeFrom = 101637;
  static constexpr int32_t kTextWearerDeparted = 100642;
  static constexpr int32_t kTextEquipped = 100637;
  static constexpr int32_t kTextReleased = 100638;
  // The two kColor values are passed to SetColor for labelStatus and tell a piece worn by this
  // captain from one worn by another.
  static constexpr int32_t kColorWornHere = 12;
  static constexpr int32_t kColorWornElsewhere = 13;

  UiPopupCaptainEquipmentItem() = default;
  UiPopupCaptainEquipmentItem(const UiPopupCaptainEquipmentItem&) = default;

  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelSetName;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelStatus;
  Engine::Ref<UiEquipCaptain> equipcaptain;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEquip;
  Engine::Ref<Widgets::Label> labelEquip;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRelease;
  Engine::Ref<Widgets::Label> labelRelease;
  // Parent of the effect lines not in use; if the template has none, the row itself takes that
  // role.
  Engine::Ref<Widgets::Widget> widgetEffectPool;
  // Template for the effect lines, kept hidden and cloned when the pool is empty.
  Engine::Ref<UiPopupCaptainEquipmentEquipEffect> uiframeEffect;
  Engine::Ref<Widgets::Table> tableEffect;
  // Per set option: the part, and its off look's background and labels; the
  // on look's labels are the template's.
  std::vector<Engine::Ref<Widgets::Widget>> widgetPart;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteOffBg;
  std::vector<Engine::Ref<Widgets::Label>> labelTitleOff;
  std::vector<Engine::Ref<Widgets::Label>> labelDescOff;
  std::vector<Engine::Ref<Widgets::Label>> labelValueOff;
  std::vector<Engine::Ref<Widgets::Label>> labelTitleOn;
  std::vector<Engine::Ref<Widgets::Label>> labelDescOn;
  std::vector<Engine::Ref<Widgets::Label>> labelValueOn;

  // Every field is set again: rows are pooled.
  UiPopupCaptainEquipmentItem& Set(const std::string& heroListKey, const std::string& equipId);
  // Relies on the hero and the piece Set has stored, and changes just the buttons and the status
  // text.
  void RefreshEquipState();
  void AllPush();
  std::string EquipId() const;
  // The reference shows the live list: the next Set or AllPush changes its content.
  const std::vector<Engine::Ref<UiPopupCaptainEquipmentEquipEffect>>& VisibleEffects() const { return _visibleEffects; }

  // Both static handlers close the popups and need no row, so an answer can use them after the row
  // has moved on to another piece.
  static void OnSuccessHeroEquip();
  static void OnSuccessHeroRelease();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickEquip();
  void OnClickRelease();

  // Null if the key given to Set matched no captain; the click handlers then do nothing.
  std::shared_ptr<Data::Target::DataHero::Hero> _hero;
  // A copy: the inventory replaces its records on a change.
  std::shared_ptr<const Data::Source::Packet::EquipItem> _equipItem;
  // A line sits in one of the two lists at a time: Set moves it from the pool to the visible ones
  // and AllPush moves it back.
  std::vector<Engine::Ref<UiPopupCaptainEquipmentEquipEffect>> _visibleEffects;
  std::vector<Engine::Ref<UiPopupCaptainEquipmentEquipEffect>> _poolEffects;
};

// The last row: the way to the captain equipment crafting.
class UiPopupCaptainEquipmentMoveItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainEquipmentMoveItem";
  static constexpr int32_t kTextDescription = 100636;
  static constexpr int32_t kTextMove = 101782;
  static constexpr const char* kCraftingNode = "Zov.Shortcut.Node.OpenUiCraftingCaptain";

  UiPopupCaptainEquipmentMoveItem() = default;
  UiPopupCaptainEquipmentMoveItem(const UiPopupCaptainEquipmentMoveItem&) = default;

  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  // Empty, because nothing in this row depends on the captain or the slot; Awake fills in its
  // texts.
  void Set() {}

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupCaptainEquipment : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainEquipment";
  static constexpr int32_t kTextTitle = 105043;

  UiPopupCaptainEquipment() = default;
  UiPopupCaptainEquipment(const UiPopupCaptainEquipment&) = default;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetPool;
  // Cloned for the equipment rows and not shown itself.
  Engine::Ref<UiPopupCaptainEquipmentItem> uiframeItem;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  // Used directly as the single last row, so there is no pool for it.
  Engine::Ref<UiPopupCaptainEquipmentMoveItem> uiframeMoveItem;

  UiPopupCaptainEquipment& SetContent(const Data::Target::DataHero::Hero& hero, int32_t equipType);
  // Works from the stored key and slot, so it can run again at any time after SetContent.
  void Refresh();
  void AllPush();
  const std::vector<Engine::Ref<UiPopupCaptainEquipmentItem>>& VisibleItems() const { return _visibleItems; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // A key instead of a hero pointer: the captain is looked up anew at every refresh.
  std::string _heroListKey;
  // Matched against the CODE of the item rows to pick the pieces of one slot.
  int32_t _equipType = 0;
  // Raised by OnOpen and cleared by the first Refresh that has a scroll view to reset.
  bool _resetScrollPending = false;
  // Same rule as in the row: a clone is either visible or pooled, and closing the popup moves the
  // visible ones to the pool.
  std::vector<Engine::Ref<UiPopupCaptainEquipmentItem>> _visibleItems;
  std::vector<Engine::Ref<UiPopupCaptainEquipmentItem>> _poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
