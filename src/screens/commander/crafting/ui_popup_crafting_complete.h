/*
 * Declares four popups that stand side by side on PopupContent and share no further base, which is
 * why the equipment popups repeat the same member names: the helpers in the source file depend on
 * them. The public widget members are bound by name through the type registration, so they are
 * empty until a template fills them. The private members hold just what later clicks, refreshes or
 * resizing need. Content is set after the page is initialized, and the move popup takes none.
 */
#pragma once
// What a finished crafting made (a commander piece, which can be worn at
// once, or a captain piece, which opens the mounting popup), a piece another
// player shared in chat, and where crafting materials are had. The skill and
// set blocks are shared by the three equipment popups.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
// Declarations are enough here, since the packet is taken by reference and the row is held through
// a RowRef; the source file includes the full types.
struct EquipItem;
}
namespace Zov::Table {
struct item_baseTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::Crafting::Popup {

// Result popup for a commander piece. Everything shown comes from one SetContent call, and the id
// and item key kept from it drive the share and equip buttons.
class UiPopupCraftingComplete : public PopupContent {
 public:
  // The name the class is registered under, so it has to match what templates and callers use to
  // find it.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingComplete";
  // Title, completion, confirm and equip texts are used by the captain result too, and the confirm
  // text by all four popups.
  static constexpr int32_t kTextTitle = 102694;
  static constexpr int32_t kTextComplete = 102695;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextEquip = 101665;
  // The three answers to a click on equip: level too low, a piece of the same code already worn,
  // and success. The last is a format string that takes the item name.
  static constexpr int32_t kTextLevelShort = 100717;
  static constexpr int32_t kTextSwap = 102126;
  static constexpr int32_t kTextEquipped = 100637;

  UiPopupCraftingComplete() = default;
  UiPopupCraftingComplete(const UiPopupCraftingComplete&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelComposeComplete;
  Engine::Ref<UiItem> item;
  // The three skill lists run in parallel: index i is one skill's row, its description and its
  // value.
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelDetail;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<Widgets::Button> buttonEquip;
  Engine::Ref<Widgets::Label> labelEquip;
  // Hidden for grades up to 2.
  Engine::Ref<Widgets::Button> buttonShare;

  // Can be called again for another piece; it overwrites the id, the item key and all that is
  // shown.
  void SetContent(const Data::Source::Packet::EquipItem& equipItem);
  // The crafting completion hands the piece over as its JSON text.
  void SetQueueContent(std::string json);
  // Empty until a piece has been set.
  const std::string& EquipId() const { return _equipId; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Decides whether the piece may be worn and whether to ask first; SendEquip then sends without
  // repeating those checks.
  void OnClickEquip();
  void SendEquip();

  std::string _equipId;
  // Kept as a key and not as a row, so each use looks the row up and handles a missing one. 0
  // until a piece is set.
  int32_t _itemKey = 0;
};

// Result popup for a captain piece, with the set block added. It is given an id and not a record,
// so what it shows depends on the piece being in the hero inventory.
class UiPopupCraftingCaptainComplete : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingCaptainComplete";

  UiPopupCraftingCaptainComplete() = default;
  UiPopupCraftingCaptainComplete(const UiPopupCraftingCaptainComplete&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelComposeComplete;
  Engine::Ref<UiItem> item;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelDetail;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;
  Engine::Ref<Widgets::Button> buttonEquip;
  Engine::Ref<Widgets::Label> labelEquipButton;
  Engine::Ref<Widgets::Button> buttonShare;
  // The four parts lists are parallel, with one index for each set bonus. The row decides
  // visibility, and its labels are written only when it is shown.
  std::vector<Engine::Ref<Widgets::Widget>> widgetParts;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsEffectValue;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsTitle;
  Engine::Ref<Widgets::Label> labelSetNeedLevel;
  Engine::Ref<Widgets::Label> labelSetName;
  Engine::Ref<Widgets::Label> labelSetDescription;
  Engine::Ref<Widgets::Sprite> spriteSetIcon;

  UiPopupCraftingCaptainComplete& SetEquipItem(const std::string& equipId);
  // Takes the equipment id as plain text, not JSON as in the commander popup.
  void SetQueueContent(std::string equipId);
  // Shows the piece of the current id as the inventory has it now, or clears the display when it
  // is not held.
  void Refresh();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _equipId;
  // Null when the piece is not held or its item key is unknown; the equip button then does
  // nothing.
  Table::RowRef<Table::item_baseTableItem> _baseItem;
};

// Shows a piece from its item key and grade alone, so it needs no equipment id and does not
// consult the inventory. It offers no equip or share button.
class UiPopupCraftingItemInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingItemInfo";
  static constexpr int32_t kTextTitle = 101753;

  UiPopupCraftingItemInfo() = default;
  UiPopupCraftingItemInfo(const UiPopupCraftingItemInfo&) = default;

  // Holds the visible popup; hidden on opening and closing, and shown at the end of SetContent.
  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelEquipName;
  Engine::Ref<Widgets::Label> labelEquipLevel;
  Engine::Ref<UiItem> itemEquip;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelDetail;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  // The whole set block, hidden for a piece that is not captain equipment, with its height then
  // taken off widgetRoot.
  Engine::Ref<Widgets::Widget> widgetSetInformation;
  std::vector<Engine::Ref<Widgets::Widget>> widgetParts;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsEffectValue;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsTitle;
  Engine::Ref<Widgets::Label> labelSetNeedLevel;
  Engine::Ref<Widgets::Label> labelSetName;
  Engine::Ref<Widgets::Label> labelSetDescription;
  Engine::Ref<Widgets::Sprite> spriteSetIcon;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  // The key comes as text. Anything that is not entirely a 32-bit number is treated as key 0.
  void SetContent(const std::string& item_key, int32_t grade);
  // The same from a screen of another area (a shared item in the chat), by
  // the message "SetContent" with the item key and grade.
  void SetContentByMessage(const std::pair<std::string, int32_t>& itemAndGrade);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Height of widgetRoot as the template gives it, read in InitializePage. It stays unchanged
  // afterwards, as the base for each resize.
  int32_t _defaultRootHeight = 0;
};

// A fixed list of three destinations, with no state of its own. Each move button closes the popup
// and then goes to its screen.
class UiPopupCraftingMove : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingMove";
  // Destinations are held as names and resolved on click. The black market is a frame class, while
  // the next two are shortcut nodes.
  static constexpr const char* kBlackMarket = "Zov.Scene.Ui.Content.Module.BlackMarket.UiBlackMarket";
  static constexpr const char* kNodeManufacture = "Zov.Shortcut.Node.OpenUiManufacture";
  static constexpr const char* kNodePackageStore = "Zov.Shortcut.Node.OpenUiPackageStore";
  // Key of the shortcut row whose PARAMETER1 is handed to the package store node.
  static constexpr int32_t kPackageShortcut = 3004604;

  UiPopupCraftingMove() = default;
  UiPopupCraftingMove(const UiPopupCraftingMove&) = default;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelResourcePakcage;
  Engine::Ref<Widgets::Button> buttonMoveResourcePackage;
  // One text for several buttons, so these labels are kept as a list and are all set together.
  std::vector<Engine::Ref<Widgets::Label>> labelMove;
  Engine::Ref<Widgets::Label> labelModuleManufacture;
  Engine::Ref<Widgets::Button> buttonMoveModuleManufacture;
  Engine::Ref<Widgets::Label> labelModuleBlackmarket;
  Engine::Ref<Widgets::Button> buttonMoveModuleBlackmarket;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting::Popup
