/*
 * Registers four popup classes with the template system and gives them their texts, button actions
 * and contents. InitializePage wires a popup, and a direct call or a registered message then fills
 * the three that show an item. Names, levels, skills and set bonuses come from table rows found by
 * item key, and the helpers in the unnamed namespace write them into whichever popup hands over
 * its widgets. The commander popup takes its values from the record it receives, while the captain
 * popup keeps an id and looks the piece up again on each inventory event. Equipping and sharing
 * both work from the stored equipment id.
 */
#include "screens/commander/crafting/ui_popup_crafting_complete.h"

#include <charconv>
#include <memory>

#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "core/x/x_json_parser.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Crafting::Popup {

namespace {

using Complete = UiPopupCraftingComplete;
using CaptainComplete = UiPopupCraftingCaptainComplete;
using ItemInfo = UiPopupCraftingItemInfo;
using MovePopup = UiPopupCraftingMove;
using Zov::Extension::ToLocalize;
namespace ResultText = Zov::Scene::Ui::Extension;

constexpr int32_t kTextShareTitle = 102441;
constexpr int32_t kTextShareMessage = 101926;
// A format string: ShowSet puts the option's piece count into it.
constexpr int32_t kTextSetPieces = 105037;

// The fields that the commander and captain results name alike. The texts on the confirm and equip
// buttons are left to each registration, since one class calls them labelConfirm and labelEquip
// and the other labelConfirmButton and labelEquipButton. T is pasted into member pointers, so a
// class using this must declare all of these names itself.
#define ZOV_CRAFT_RESULT_COMMON(T) \
  .Field("labelTitle", &T::labelTitle) \
  .Field("buttonClose", &T::buttonClose) \
  .Field("labelComposeComplete", &T::labelComposeComplete) \
  .Field("item", &T::item) \
  .Field("widgetSkill", &T::widgetSkill) \
  .Field("labelDetail", &T::labelDetail) \
  .Field("labelValue", &T::labelValue) \
  .Field("labelName", &T::labelName) \
  .Field("labelLevel", &T::labelLevel) \
  .Field("table", &T::table) \
  .Field("buttonConfirm", &T::buttonConfirm) \
  .Field("buttonEquip", &T::buttonEquip) \
  .Field("buttonShare", &T::buttonShare)
// The set bonus block of the captain result and the shared piece popup. ShowSet relies on the same
// member names, so a rename here has to be made in both classes and in that helper.
#define ZOV_CRAFT_SET_FIELDS(T) \
  .Field("widgetParts", &T::widgetParts) \
  .Field("labelPartsEffect", &T::labelPartsEffect) \
  .Field("labelPartsEffectValue", &T::labelPartsEffectValue) \
  .Field("labelPartsTitle", &T::labelPartsTitle) \
  .Field("labelSetNeedLevel", &T::labelSetNeedLevel) \
  .Field("labelSetName", &T::labelSetName) \
  .Field("labelSetDescription", &T::labelSetDescription) \
  .Field("spriteSetIcon", &T::spriteSetIcon)

// The lambda runs while this namespace-scope constant is initialized, so the registrations are a
// side effect of its value, which is just true. The InitializePage methods below mention the
// constant to count as a use of it.
const bool kCraftResultTypes = [] {
  Engine::TemplateTypes::Register<Complete>(Complete::FullName)
      .Inherits<PopupContent>() ZOV_CRAFT_RESULT_COMMON(Complete)
      .Field("labelConfirm", &Complete::labelConfirm)
      .Field("labelEquip", &Complete::labelEquip);
  Engine::TemplateTypes::Register<CaptainComplete>(CaptainComplete::FullName)
      .Inherits<PopupContent>() ZOV_CRAFT_RESULT_COMMON(CaptainComplete) ZOV_CRAFT_SET_FIELDS(CaptainComplete)
      .Field("labelConfirmButton", &CaptainComplete::labelConfirmButton)
      .Field("labelEquipButton", &CaptainComplete::labelEquipButton);
  Engine::TemplateTypes::Register<ItemInfo>(ItemInfo::FullName)
      .Inherits<PopupContent>() ZOV_CRAFT_SET_FIELDS(ItemInfo)
      .Field("widgetRoot", &ItemInfo::widgetRoot)
      .Field("labelTitle", &ItemInfo::labelTitle)
      .Field("buttonClose", &ItemInfo::buttonClose)
      .Field("labelEquipName", &ItemInfo::labelEquipName)
      .Field("labelEquipLevel", &ItemInfo::labelEquipLevel)
      .Field("itemEquip", &ItemInfo::itemEquip)
      .Field("widgetSkill", &ItemInfo::widgetSkill)
      .Field("labelDetail", &ItemInfo::labelDetail)
      .Field("labelValue", &ItemInfo::labelValue)
      .Field("widgetSetInformation", &ItemInfo::widgetSetInformation)
      .Field("buttonConfirm", &ItemInfo::buttonConfirm)
      .Field("labelConfirm", &ItemInfo::labelConfirm);
  // The strings are the names the fields are registered under, so labelResourcePakcage keeps its
  // spelling in step with the member.
  Engine::TemplateTypes::Register<MovePopup>(MovePopup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &MovePopup::buttonClose)
      .Field("labelTitle", &MovePopup::labelTitle)
      .Field("labelDesc", &MovePopup::labelDesc)
      .Field("labelResourcePakcage", &MovePopup::labelResourcePakcage)
      .Field("buttonMoveResourcePackage", &MovePopup::buttonMoveResourcePackage)
      .Field("labelMove", &MovePopup::labelMove)
      .Field("labelModuleManufacture", &MovePopup::labelModuleManufacture)
      .Field("buttonMoveModuleManufacture", &MovePopup::buttonMoveModuleManufacture)
      .Field("labelModuleBlackmarket", &MovePopup::labelModuleBlackmarket)
      .Field("buttonMoveModuleBlackmarket", &MovePopup::buttonMoveModuleBlackmarket)
      .Field("buttonConfirm", &MovePopup::buttonConfirm)
      .Field("labelConfirm", &MovePopup::labelConfirm);
  // Both result popups answer to the same message name with a string, but its meaning differs: the
  // commander popup expects the piece as JSON, the captain popup an equipment id. A sender has to
  // match the text to the popup it opens.
  Engine::Messages::Register<Complete, std::string>("SetQueueContent", &Complete::SetQueueContent);
  Engine::Messages::Register<CaptainComplete, std::string>("SetQueueContent", &CaptainComplete::SetQueueContent);
  // The argument type is part of the registration: a pair of item key text and grade, taken by
  // const reference just as SetContentByMessage declares it.
  Engine::Messages::Register<ItemInfo, const std::pair<std::string, int32_t>&>("SetContent",
                                                                              &ItemInfo::SetContentByMessage);
  return true;
}();
#undef ZOV_CRAFT_RESULT_COMMON
#undef ZOV_CRAFT_SET_FIELDS

// A null reference is skipped, so callers can pass optional parts without checking them first.
template <class T>
void ShowResultPart(const Engine::Ref<T>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

// Matches skills to rows by index and hides the rows left over. With 4 rows and 2 skills, rows 0
// and 1 are filled and rows 2 and 3 are hidden; with 4 rows and 5 skills the fifth is not shown.
// Hiding matters when a popup is filled again, as texts of an earlier item stay in the rows that
// are skipped.
void ShowSkills(const std::vector<Engine::Ref<Widgets::Widget>>& rows, const std::vector<Engine::Ref<Widgets::Label>>& details,
                const std::vector<Engine::Ref<Widgets::Label>>& values, int32_t itemKey, int32_t grade) {
  const auto skills = Table::Manager::skill_equip.GetSkillEquip(itemKey);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool shown = i < skills.size();
    ShowResultPart(rows[i], shown);
    if (!shown) continue;
    // The label lists are separate from the rows and may be shorter, so each index is checked
    // before use.
    if (i < details.size()) ResultText::SetText(details[i], skills[i]->DESC());
    if (i < values.size()) {
      // The grade decides both the ability text and its color, so one skill can read differently
      // on two pieces with the same item key.
      ResultText::SetText(values[i], skills[i]->GetAbilityString(grade));
      ResultText::SetColorEquipGrade(values[i], grade);
    }
  }
}

// A template because the two popups that show a set have equally named members but no common base
// that declares them. It goes from the item key to the captain equipment row, and from that row's
// SET_KEY to the set. If either lookup fails, the texts are blanked, the icon gets an empty name
// and all bonus rows are hidden.
template <class T>
void ShowSet(T& popup, int32_t itemKey) {
  const auto* info = Table::Manager::item_captain_equip_info.GetItem(itemKey);
  const auto* set = info ? Table::Manager::item_captain_equip_set.GetItem(info->SET_KEY) : nullptr;
  ResultText::SetText(popup.labelSetNeedLevel, set ? ResultText::ToLevel(set->LEVEL) : std::string());
  ResultText::SetText(popup.labelSetName, set ? ToLocalize(set->NAME_) : std::string());
  ResultText::SetText(popup.labelSetDescription, set ? ToLocalize(set->DESC_) : std::string());
  ResultText::SetIconItem(popup.spriteSetIcon, set ? set->ICON : std::string());
  for (size_t i = 0; i < popup.widgetParts.size(); ++i) {
    const Table::ability_baseTableItem* ability = nullptr;
    const Table::item_captain_equip_setTableItem::Option* option = nullptr;
    // A bonus row needs both an option at its index and a known ability for it. A set with 2
    // options and 3 rows hides row 2, and an option whose ability key finds no row hides its own
    // line without moving the later ones up.
    if (set && i < set->Options().size()) {
      option = &set->Options()[i];
      ability = Table::Manager::ability_base.GetItem(option->AbilityKey);
    }
    ShowResultPart(popup.widgetParts[i], ability != nullptr);
    // Past this check option is set too, because an ability is looked up only after option has
    // been assigned.
    if (!ability) continue;
    if (i < popup.labelPartsTitle.size()) {
      ResultText::SetText(popup.labelPartsTitle[i], Zov::Text::Format(ToLocalize(kTextSetPieces), option->PieceCount));
    }
    if (i < popup.labelPartsEffect.size()) ResultText::SetText(popup.labelPartsEffect[i], ToLocalize(ability->DESC1_));
    if (i < popup.labelPartsEffectValue.size()) {
      // The number shows at most three decimals and drops trailing zeros, then the unit follows
      // without a space: 12.5 with the unit text "%" gives "12.5%", and 3 gives "3%". A DESC2_ of
      // 0 means there is no unit, so the number stands alone.
      ResultText::SetText(popup.labelPartsEffectValue[i],
                          Zov::Text::FormatValues("{0:0.###}{1}", option->AbilityValue,
                                                  ability->DESC2_ == 0 ? std::string() : ToLocalize(ability->DESC2_)));
    }
  }
}

// Everyone, or the guild when the player has one and picks it; a player
// without a guild shares with everyone at once.
void ShareCraftedEquipment(const std::string& equipId) {
  // The second argument picks the audience: 0 for everyone, 1 for the guild.
  auto send = [](const std::string& id, int32_t guild) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ShareEquipment>(id, guild));
  };
  if (!Data::Manager::Guild::IsGuildJoined()) {
    send(equipId, 0);
    return;
  }
  // The answer comes in a callback, so the id is captured by value and does not depend on the
  // popup that asked. A share type other than the two tested sends nothing.
  Zov::UI_::OpenShareBox(
      ToLocalize(kTextShareTitle), ToLocalize(kTextShareMessage),
      [equipId, send](Zov::Scene::Ui::ShareType type) {
        if (type == Zov::Scene::Ui::ShareType::All) send(equipId, 0);
        if (type == Zov::Scene::Ui::ShareType::Guild) send(equipId, 1);
      },
      true, true);
}

void RepositionTable(const Engine::Ref<Widgets::Table>& table) {
  if (table) table->Reposition();
}

}  // namespace

// ---- commander result ----

void Complete::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base class passes on its own references first. The lists are visited element by element,
  // and the id and item key are plain values with nothing to visit. A reference member added to
  // the class needs adding here as well as to the registration.
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelComposeComplete), v(item), v(labelName), v(labelLevel), v(table),
      v(buttonConfirm), v(labelConfirm), v(buttonEquip), v(labelEquip), v(buttonShare);
  for (auto& w : widgetSkill) v(w);
  for (auto& l : labelDetail) v(l);
  for (auto& l : labelValue) v(l);
}

void Complete::InitializePage() {
  PopupContent::InitializePage();
  (void)kCraftResultTypes;
  ResultText::SetLocalized(labelTitle, kTextTitle);
  ResultText::SetLocalized(labelComposeComplete, kTextComplete);
  ResultText::SetLocalized(labelConfirm, kTextConfirm);
  ResultText::SetLocalized(labelEquip, kTextEquip);
  // The handlers hold a reference to the popup instead of a bare this pointer, and test it before
  // use because a click comes long after this method has returned.
  Engine::Ref<Complete> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  ResultText::SetClickEvent(buttonClose, close);
  ResultText::SetClickEvent(buttonConfirm, close);
  ResultText::SetClickEvent(buttonEquip, [self] {
    if (self) self->OnClickEquip();
  });
  ResultText::SetClickEvent(buttonShare, [self] {
    // Until a piece has been set the id is empty, and a click on share does nothing.
    if (self && !self->_equipId.empty()) ShareCraftedEquipment(self->_equipId);
  });
}

// Text that does not parse, or that parses to no object, leaves the popup as it was.
void Complete::SetQueueContent(std::string json) {
  std::shared_ptr<Data::Source::Packet::EquipItem> equip;
  if (Zov::X::XJsonParser::ToObject(equip, json) && equip) SetContent(*equip);
}

// The id and item key are kept for the buttons, which act later and have no other access to the
// record.
void Complete::SetContent(const Data::Source::Packet::EquipItem& equipItem) {
  _equipId = equipItem.id;
  _itemKey = equipItem.item_key;
  // An item key without a row still sets the icon and the grade color, but leaves name and level
  // blank.
  const auto* row = Table::Manager::item_base.GetItem(equipItem.item_key);
  if (item) item->SetGrade(equipItem.item_key, equipItem.grade);
  ResultText::SetText(labelName, row ? row->NAME() : std::string());
  ResultText::SetColorEquipGrade(labelName, equipItem.grade);
  ResultText::SetText(labelLevel, row ? ResultText::ToLevel(row->LEVEL) : std::string());
  // Sharing starts at grade 3: a grade 2 piece hides the button, a grade 3 piece shows it.
  ShowResultPart(buttonShare, equipItem.grade > 2);
  ShowSkills(widgetSkill, labelDetail, labelValue, equipItem.item_key, equipItem.grade);
  // Laid out last, once it is settled which skill rows this piece shows.
  RepositionTable(table);
}

// Checks run from the cheapest refusal to the question: no known piece does nothing, too low a
// level gives a toast, and an equipment code already worn asks before swapping. The request goes
// out directly only when none of these applies.
void Complete::OnClickEquip() {
  const auto* row = Table::Manager::item_base.GetItem(_itemKey);
  if (!row || _equipId.empty()) return;
  // The required level itself is enough: for a piece with LEVEL 30, a commander at 29 gets the
  // toast and one at 30 goes on.
  if (Data::Manager::Commander::Level() < row->LEVEL) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextLevelShort));
    return;
  }
  // The code is compared as text, in the same form that SendEquip puts into the request.
  if (Data::Manager::Commander::IsEquipedCode(std::to_string(row->CODE))) {
    Engine::Ref<Complete> self(this);
    // Any answer but Yes leaves both the worn piece and this popup alone.
    Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextSwap), [self](Result result) {
      if (result == Result::Yes && self) self->SendEquip();
    });
    return;
  }
  SendEquip();
}

// Looks the row up again by key, because this also runs from the message box callback, after
// OnClickEquip has returned.
void Complete::SendEquip() {
  const auto* row = Table::Manager::item_base.GetItem(_itemKey);
  if (!row) return;
  // Copied so that the reply handler can name the piece without going back to the popup or the
  // row.
  const std::string name = row->NAME();
  Engine::Ref<Complete> self(this);
  using Call = Net::Web::Protocol::CommanderEquip;
  // Two callbacks split the work: the first reports the equipped piece and checks for success
  // itself, the other closes the popup. The toast needs nothing from the popup but the copied
  // name.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
                           std::make_shared<Call>(std::to_string(row->CODE), _equipId),
                           [name](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) {
                               Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextEquipped), name));
                             }
                           },
                           nullptr, [self](Call&) { self->Close(); });
}

// ---- captain result ----

void CaptainComplete::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelComposeComplete), v(item), v(labelName), v(labelLevel), v(table),
      v(buttonConfirm), v(labelConfirmButton), v(buttonEquip), v(labelEquipButton), v(buttonShare), v(labelSetNeedLevel),
      v(labelSetName), v(labelSetDescription), v(spriteSetIcon);
  for (auto& w : widgetSkill) v(w);
  for (auto& w : widgetParts) v(w);
  // Loops over pointers to the lists. Listing the vectors themselves would copy them, and the
  // visitor would then see references in the copies and not the popup's own.
  for (auto* labels : {&labelDetail, &labelValue, &labelPartsEffect, &labelPartsEffectValue, &labelPartsTitle}) {
    for (auto& l : *labels) v(l);
  }
}

void CaptainComplete::InitializePage() {
  PopupContent::InitializePage();
  (void)kCraftResultTypes;
  Engine::Ref<CaptainComplete> self(this);
  // Refills the popup whenever the hero inventory reports a change while it is open. A piece that
  // is not yet held when its id is set therefore appears once an inventory event comes with the
  // piece in it.
  EventHandlerExtensions::BindEvent<Data::Target::HeroInventory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  ResultText::SetLocalized(labelTitle, Complete::kTextTitle);
  ResultText::SetLocalized(labelComposeComplete, Complete::kTextComplete);
  ResultText::SetLocalized(labelConfirmButton, Complete::kTextConfirm);
  ResultText::SetLocalized(labelEquipButton, Complete::kTextEquip);
  auto close = [self] {
    if (self) self->Close();
  };
  ResultText::SetClickEvent(buttonClose, close);
  ResultText::SetClickEvent(buttonConfirm, close);
  ResultText::SetClickEvent(buttonEquip, [self] {
    // The _baseItem test is what stops this button for a piece that is not held, since Refresh
    // clears the row in that case. It also stops it for a held piece whose item key has no row.
    if (!self || self->_equipId.empty() || !self->_baseItem) return;
    using Mount = Module::MotherTower::Popup::UiPopupCaptainMountEquip;
    // This popup sends no equip request of its own; it passes the id to the mounting popup and
    // stays open behind it. If that popup does not open, nothing happens.
    if (auto popup = Zov::UI_::OpenPopUp<Mount>(true, true)) popup->SetEquipItem(self->_equipId);
  });
  ResultText::SetClickEvent(buttonShare, [self] {
    if (self && !self->_equipId.empty()) ShareCraftedEquipment(self->_equipId);
  });
}

void CaptainComplete::SetQueueContent(std::string equipId) { SetEquipItem(equipId); }

// Stores the id before refreshing, as Refresh reads the piece through it. Returns the popup so
// that calls can be chained.
CaptainComplete& CaptainComplete::SetEquipItem(const std::string& equipId) {
  _equipId = equipId;
  Refresh();
  return *this;
}

// Reads everything anew from the inventory and the tables, so it can run any number of times for
// one id. Both the first fill and the inventory event come through here.
void CaptainComplete::Refresh() {
  auto heroInventory = Data::Manager::Common::HeroInventory();
  const auto* piece = heroInventory ? heroInventory->GetEquipItem(_equipId) : nullptr;
  // A piece not held shows nothing, and nothing of the last piece a reused
  // popup showed: no picture, texts, bonuses or share button under another
  // piece's id, and no equip button offering a piece the player lacks.
  if (!piece) {
    // Clearing the row also disarms the equip button, whose handler returns when there is none.
    _baseItem = nullptr;
    if (item) item->Empty();
    ResultText::SetText(labelName, std::string());
    ResultText::SetText(labelLevel, std::string());
    ShowResultPart(buttonShare, false);
    // Key 0 stands for no item; the helpers hide whatever rows the tables have no entry for.
    ShowSkills(widgetSkill, labelDetail, labelValue, 0, 0);
    ShowSet(*this, 0);
    return;
  }
  _baseItem = Table::Manager::item_base.GetItem(piece->item_key);
  if (item) item->SetGrade(piece->item_key, piece->grade);
  ResultText::SetText(labelName, _baseItem ? _baseItem->NAME() : std::string());
  ResultText::SetColorEquipGrade(labelName, piece->grade);
  ResultText::SetText(labelLevel, _baseItem ? ResultText::ToLevel(_baseItem->LEVEL) : std::string());
  // The same limit as in the commander result: grade 3 and up can be shared.
  ShowResultPart(buttonShare, piece->grade > 2);
  RepositionTable(table);
  ShowSkills(widgetSkill, labelDetail, labelValue, piece->item_key, piece->grade);
  ShowSet(*this, piece->item_key);
}

// ---- a shared piece ----

void ItemInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetRoot), v(labelTitle), v(buttonClose), v(labelEquipName), v(labelEquipLevel), v(itemEquip),
      v(widgetSetInformation), v(labelSetNeedLevel), v(labelSetName), v(labelSetDescription), v(spriteSetIcon),
      v(buttonConfirm), v(labelConfirm);
  for (auto& w : widgetSkill) v(w);
  for (auto& w : widgetParts) v(w);
  for (auto* labels : {&labelDetail, &labelValue, &labelPartsEffect, &labelPartsEffectValue, &labelPartsTitle}) {
    for (auto& l : *labels) v(l);
  }
}

void ItemInfo::InitializePage() {
  PopupContent::InitializePage();
  (void)kCraftResultTypes;
  // Measured here, before SetContent changes the height, so that later resizing starts from the
  // full size of the template.
  _defaultRootHeight = widgetRoot ? widgetRoot->height() : 0;
  // Stays hidden until SetContent has filled and sized it, so the popup does not flash up empty or
  // at the wrong height.
  ShowResultPart(widgetRoot, false);
  ResultText::SetLocalized(labelTitle, kTextTitle);
  ResultText::SetLocalized(labelConfirm, Complete::kTextConfirm);
  Engine::Ref<ItemInfo> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  ResultText::SetClickEvent(buttonClose, close);
  ResultText::SetClickEvent(buttonConfirm, close);
}

void ItemInfo::OnClose() {
  // Kept hidden between uses, so its height is set before it shows.
  ShowResultPart(widgetRoot, false);
  PopupContent::OnClose();
}

// Messages carry a single argument, so key and grade arrive as a pair and are unpacked here.
void ItemInfo::SetContentByMessage(const std::pair<std::string, int32_t>& itemAndGrade) {
  SetContent(itemAndGrade.first, itemAndGrade.second);
}

void ItemInfo::SetContent(const std::string& item_key, int32_t grade) {
  int32_t key = 0;
  const auto* end = item_key.data() + item_key.size();
  // The whole text has to be a number that fits 32 bits. "12x" stops early, an empty text has no
  // digits and "3000000000" is out of range, and each gives key 0. The reset is needed because
  // from_chars has already written 12 to key in the first case.
  if (const auto [ptr, ec] = std::from_chars(item_key.data(), end, key); ec != std::errc() || ptr != end) key = 0;
  const auto* row = Table::Manager::item_base.GetItem(key);
  if (itemEquip) itemEquip->SetGrade(key, grade);
  ResultText::SetText(labelEquipName, row ? row->NAME() : std::string());
  ResultText::SetColorEquipGrade(labelEquipName, grade);
  ResultText::SetText(labelEquipLevel, row ? ResultText::ToLevel(row->LEVEL) : std::string());
  ShowSkills(widgetSkill, labelDetail, labelValue, key, grade);
  // Only captain equipment belongs to a set. The row's code decides this, so an unknown item
  // counts as not captain and gets no set block.
  const bool captain = row && Table::item_baseTableItem::isEquipCaptainCode(row->CODE);
  ShowResultPart(widgetSetInformation, captain);
  if (captain) ShowSet(*this, key);
  if (widgetRoot) {
    const int32_t setHeight = widgetSetInformation ? widgetSetInformation->height() : 0;
    // Takes the set block's height off when the block is hidden. With a root of 600 and a block of
    // 200, a captain piece gets 600 and another piece 400. Starting from the stored default and
    // not from the current height keeps repeated calls from shrinking the popup further each time.
    widgetRoot->height(captain ? _defaultRootHeight : _defaultRootHeight - setHeight);
  }
  // Comes last, when texts, blocks and height are all in place.
  ShowResultPart(widgetRoot, true);
}

// ---- where materials are had ----

void MovePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(labelDesc), v(labelResourcePakcage), v(buttonMoveResourcePackage),
      v(labelModuleManufacture), v(buttonMoveModuleManufacture), v(labelModuleBlackmarket),
      v(buttonMoveModuleBlackmarket), v(buttonConfirm), v(labelConfirm);
  for (auto& l : labelMove) v(l);
}

void MovePopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kCraftResultTypes;
  ResultText::SetLocalized(labelTitle, 101671);
  ResultText::SetLocalized(labelDesc, 102421);
  ResultText::SetLocalized(labelResourcePakcage, 104025);
  // labelMove is a list, so this one call gives the same text to the labels of the move buttons.
  ResultText::SetLocalized(labelMove, 101782);
  ResultText::SetLocalized(labelModuleManufacture, 100004);
  ResultText::SetLocalized(labelModuleBlackmarket, 103005);
  ResultText::SetLocalized(labelConfirm, Complete::kTextConfirm);
  Engine::Ref<MovePopup> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  ResultText::SetClickEvent(buttonClose, close);
  ResultText::SetClickEvent(buttonConfirm, close);
  // Each of the three move buttons closes this popup before it opens its target, so the popup does
  // not stay above the screen the player goes to.
  ResultText::SetClickEvent(buttonMoveModuleBlackmarket, [self] {
    if (self) self->Close();
    // The screen is found by its class name, so this code needs no header of the black market. A
    // name that finds no class opens nothing.
    if (auto type = Zov::UI_::FrameClassByName(kBlackMarket)) {
      Zov::UI_::OpenModuleTypeContent(*type, Data::EModuleType::blackmarket);
    }
  });
  ResultText::SetClickEvent(buttonMoveModuleManufacture, [self] {
    if (self) self->Close();
    // Opening goes through a shortcut node named by text, which keeps this popup free of any
    // dependency on the manufacture screen.
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kNodeManufacture), false, nullptr);
  });
  ResultText::SetClickEvent(buttonMoveResourcePackage, [self] {
    if (self) self->Close();
    // The shortcut row supplies the parameter that tells the package store node where to go.
    // Without the row the node still runs, with an empty parameter.
    const auto* row = Table::Manager::shortcut_base.GetItem(kPackageShortcut);
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodePackageStore),
                  row ? row->PARAMETER1 : std::string());
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting::Popup
