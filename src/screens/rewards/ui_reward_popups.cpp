// The item info popup, the reward group list frame, its rows and its popups.
#include "screens/rewards/ui_reward_popups.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using Row = SlotItem::UiPopupRewardGroupSlotItem;
using GroupList = UiRewardGroupInfo;
using ItemInfo = PopUp::UiPopupItemInfo;
using GroupPopup = PopUp::UiPopupRewardGroupInfo;
using GroupItems = PopUp::UiPopupRewardGroupItem;

// Registers the reward row, list frame and three popups as template types while statics are
// initialised, then fills them with reward data. A popup or the list frame turns its input into
// PartItemData records, resource and point amounts first and reward group items after them, and
// RewardRows turns those records into row widgets cloned from a sample. Rows stay in the list
// between calls and are reused by position, so a refill starts by parking the old ones.
// UiPopupRewardGroupInfo obtains its list frame in OnOpen, so contents have to be set after
// opening; UiPopupRewardGroupItem holds its rows itself.
const bool kRewardPopupTypes = [] {
  TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBg", &Row::spriteBg)
      .Field("spriteIcon", &Row::spriteIcon)
      .Field("labelText01", &Row::labelText01)
      .Field("labelText02", &Row::labelText02);
  TemplateTypes::Register<GroupList>(GroupList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("_ScrollView", &GroupList::_ScrollView)
      .Field("sample", &GroupList::sample)
      .Field("_Table", &GroupList::_Table);
  TemplateTypes::Register<ItemInfo>(ItemInfo::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &ItemInfo::buttonClose)
      .Field("buttonConform", &ItemInfo::buttonConform)
      .Field("labelTitle", &ItemInfo::labelTitle)
      .Field("labelItemName", &ItemInfo::labelItemName)
      .Field("labelConform", &ItemInfo::labelConform)
      .Field("labelItemInfo", &ItemInfo::labelItemInfo)
      .Field("itemIcon", &ItemInfo::itemIcon)
      .Field("spriteIcon", &ItemInfo::spriteIcon);
  TemplateTypes::Register<GroupPopup>(GroupPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &GroupPopup::buttonClose)
      .Field("labelTitle", &GroupPopup::labelTitle);
  TemplateTypes::Register<GroupItems>(GroupItems::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &GroupItems::buttonClose)
      .Field("labelTitle", &GroupItems::labelTitle)
      .Field("uiframeReward", &GroupItems::uiframeReward)
      .Field("uiscrollview", &GroupItems::uiscrollview)
      .Field("table", &GroupItems::table);
  // The event screens stand below these popups and hand their contents over
  // in a message.
  Engine::Messages::Register<ItemInfo, std::pair<int32_t, int32_t>>("SetContents", &ItemInfo::SetContentsByMessage);
  // The message name is the same as for the item info popup, but the payload differs: here a title
  // and a reward group, there an item key and a count. A sender must build the pair type that
  // belongs to the popup it addresses.
  Engine::Messages::Register<GroupPopup, std::pair<std::string, int32_t>>("SetContents",
                                                                          &GroupPopup::SetContentsByMessage);
  // Seven loose integers do not fit the pair used by "SetContents", so this message carries them
  // as a list whose positions give them their meaning.
  Engine::Messages::Register<GroupPopup, std::pair<std::string, std::vector<int32_t>>>(
      "SetRewardValues", &GroupPopup::SetValuesByMessage);
  // The value itself carries nothing; returning it gives the constant an initialiser, and that
  // initialiser is what runs the registrations.
  return true;
}();

// The clamp keeps the number to two digits, so the name has a fixed length and fits the buffer:
// grade 3 gives "Bg_icontier_03", -1 gives "Bg_icontier_00" and 150 gives "Bg_icontier_99".
std::string TierBackground(int32_t grade) {
  char text[32];
  std::snprintf(text, sizeof text, "Bg_icontier_%02d", std::clamp(grade, 0, 99));
  return text;
}

// The resource and point rows, in their fixed order, each only when its amount counts.
void AddResourceRows(std::vector<PartItemData>& rows, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2,
                     int32_t gp3) {
  // One candidate row: whether it appears, its icon id, the text id of its title and its amount.
  // The last flag becomes IsResource, which later decides whether the tier background is hidden.
  struct Fixed {
    bool shown;
    int32_t icon, text, count;
    bool resource;
  };
  // The array order is the display order. The two point entries have icon 0 and are not resources,
  // so they keep a tier background while the four resources lose theirs.
  const Fixed fixed[] = {{r1 >= 1, 110100, 100194, r1, true}, {r2 >= 1, 110200, 100195, r2, true},
                         {r3 > 0, 110300, 100196, r3, true},  {r4 > 0, 110400, 100197, r4, true},
                         {gp2 > 0, 0, 103356, gp2, false},    {gp3 >= 1, 0, 103357, gp3, false}};
  for (const auto& f : fixed) {
    if (!f.shown) continue;
    PartItemData row;
    // Taken before the push, so skipped amounts leave no gap: r1 = 500, r2 = 0 and r3 = 20 give
    // index 0 for r1 and index 1 for r3.
    row.index = static_cast<int32_t>(rows.size());
    row.icon = f.icon;
    row.title = ToLocalize(f.text);
    row.count = f.count;
    // Shows up only on point rows, as "Bg_icontier_01"; a resource row hides its background.
    row.grade = 1;
    row.IsResource = f.resource;
    rows.push_back(std::move(row));
  }
}

}  // namespace

// ---- row ----

namespace SlotItem {

// Copies the same four references that the registration lists. A reference field added to the
// class needs an entry here too, or a copy starts with it empty.
UiPopupRewardGroupSlotItem::UiPopupRewardGroupSlotItem(const UiPopupRewardGroupSlotItem& other)
    : UiFrame(other), spriteBg(other.spriteBg), spriteIcon(other.spriteIcon), labelText01(other.labelText01),
      labelText02(other.labelText02) {}

// Overwrites icon, both texts and the background state on every call, which is what lets a reused
// row change from a resource to an item and back.
void UiPopupRewardGroupSlotItem::Set(const PartItemData& data) {
  X::SetIconItem(spriteIcon, data.icon);
  X::SetText(labelText01, data.title);
  X::SetText(labelText02, X::ToNumberWithComma(data.count));
  if (spriteBg) {
    // The background is switched on again for items, because the same row may have shown a
    // resource before. For a resource the old sprite name stays, hidden.
    spriteBg->enabled(!data.IsResource);
    if (!data.IsResource) spriteBg->spriteName = TierBackground(data.grade);
  }
}

void UiPopupRewardGroupSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBg);
  v(spriteIcon);
  v(labelText01);
  v(labelText02);
}

}  // namespace SlotItem

// ---- the rows ----

void RewardRows::AddItems(const std::vector<Zov::Data::Target::Item>& items, int32_t first) {
  // Appends to EquipData without clearing it, so the caller clears first and may put other rows
  // ahead of the items.
  for (size_t i = 0; i < items.size(); ++i) {
    const auto* row = Zov::Table::Manager::item_base.GetItem(items[i].Id);
    // An id without an item_base row has no name or grade to show, so it is dropped rather than
    // shown blank.
    if (!row) continue;
    PartItemData data;
    // The index follows the position in the input, so a dropped item leaves a gap: with first = 2
    // and the second of three items unknown, the rows get 2 and 4. UiPopupRewardGroupItem
    // renumbers afterwards to close such gaps.
    data.index = first + static_cast<int32_t>(i);
    data.icon = items[i].Id;
    data.title = row->NAME();
    data.grade = row->GRADE;
    data.count = items[i].Count;
    EquipData.push_back(std::move(data));
  }
}

void RewardRows::Show(const Engine::Ref<Row>& sample, const Engine::Ref<Widgets::Table>& table,
                      const Engine::Ref<Widgets::ScrollView>& scrollView) {
  // The sample is only the pattern for clones and must not appear as a row of its own.
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
  // Every row is parked before any is handed out again. When a list shrinks from five rows to
  // three, the last two simply stay parked.
  for (const auto& row : _items) {
    DevKit_::UI_::ParkOwnClone(row);
  }
  for (size_t i = 0; i < EquipData.size(); ++i) {
    // Rows are created only past the end of the existing ones, so _items grows to the longest list
    // shown so far and entry i always serves EquipData[i].
    if (i >= _items.size()) {
      // Without a sample or table no new row can be made, but the rows that already existed have
      // been filled by then, and the layout below still runs.
      if (!sample || !table) break;
      auto object = Engine::Instantiate(sample->sceneObject());
      object->transform()->SetParent(table->transform(), false);
      // Pushed even if the component is missing, which keeps _items in step with EquipData; the
      // check below passes over such an empty entry.
      _items.push_back(object->GetComponent<Row>());
    }
    if (const auto& row = _items[i]) {
      DevKit_::UI_::HandOutOwnClone(row);
      row->Set(EquipData[i]);
    }
  }
  // Layout comes after the loop, when the final set of rows is in place; the scroll reset follows
  // so that a new list does not open at the old list's offset.
  if (table) table->Reposition();
  if (scrollView) scrollView->ResetPosition();
}

// ---- list frame ----

GroupList::UiRewardGroupInfo(const UiRewardGroupInfo& other)
    : UiFrame(other), _ScrollView(other._ScrollView), sample(other.sample), _Table(other._Table) {}

// Resolves the reward group to its items and leaves the rest to the overload below, so both ways
// of filling the frame build the same rows.
void GroupList::Set(int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3, int32_t reward_group) {
  Set(r1, r2, r3, r4, gp2, gp3, Zov::Table::Manager::item_group_reward.GetRewardItems(reward_group));
}

void GroupList::Set(int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3,
                    const std::vector<Zov::Data::Target::Item>& itemIds) {
  // Set replaces the contents; without this a second call would append to the first one's rows.
  _rows.EquipData.clear();
  AddResourceRows(_rows.EquipData, r1, r2, r3, r4, gp2, gp3);
  // The size after the resource rows is the first item index: with two amounts shown, the items
  // start at 2.
  _rows.AddItems(itemIds, static_cast<int32_t>(_rows.EquipData.size()));
  _rows.Show(sample, _Table, _ScrollView);
}

void GroupList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_ScrollView);
  v(sample);
  v(_Table);
  // Cloned rows are not registered template fields, so they are reported from the list that holds
  // them.
  for (auto& row : _rows._items) v(row);
}

namespace PopUp {

// ---- item info ----

UiPopupItemInfo::UiPopupItemInfo(const UiPopupItemInfo& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonConform(other.buttonConform),
      labelTitle(other.labelTitle), labelItemName(other.labelItemName), labelConform(other.labelConform),
      labelItemInfo(other.labelItemInfo), itemIcon(other.itemIcon), spriteIcon(other.spriteIcon) {}

void UiPopupItemInfo::InitializePage() {
  PopupContent::InitializePage();
  // The base call runs on every initialisation, while the fixed texts and click handlers are set
  // once per instance.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelConform, 101656);
  // The handlers hold a reference and test it before closing, rather than capturing a bare pointer
  // to the popup.
  Engine::Ref<UiPopupItemInfo> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConform, [self] { if (self) self->Close(); });
}

// An unknown item key gives an empty name and description, and the popup still goes through the
// padding and passes the key to the icon.
void UiPopupItemInfo::SetContents(int32_t itemKey, int32_t count) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  X::SetText(labelItemName, row ? row->NAME() : std::string());
  X::SetText(labelItemInfo, row ? row->DESC() : std::string());
  // A short description is padded to four lines, so the popup keeps its height.
  if (labelItemInfo) {
    // The breaks of the text as wrapped: one fewer than its lines.
    const int breaks = std::max(0, labelItemInfo->lineCount() - 1);
    // Read back from the label after the description was set, since the line count depends on how
    // the label wraps that text.
    std::string text = labelItemInfo->text();
    // A description wrapped to two lines has one break, so two lines are added and the total is
    // four. Empty text or a single line gets three; four lines or more get none.
    for (int i = breaks; i < 3; ++i) text += "\n ";
    labelItemInfo->text(text);
  }
  if (itemIcon) itemIcon->SetCount(itemKey, count);
}

void UiPopupItemInfo::SetContentsByMessage(std::pair<int32_t, int32_t> itemAndCount) {
  SetContents(itemAndCount.first, itemAndCount.second);
}

void UiPopupItemInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonConform);
  for (auto* label : {&labelTitle, &labelItemName, &labelConform, &labelItemInfo}) v(*label);
  v(itemIcon);
  v(spriteIcon);
}

// ---- reward group ----

UiPopupRewardGroupInfo::UiPopupRewardGroupInfo(const UiPopupRewardGroupInfo& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle) {}

void UiPopupRewardGroupInfo::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  Engine::Ref<UiPopupRewardGroupInfo> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// The list frame is requested on each opening and replaces the reference held before. Until this
// has run, Set can change only the title.
void UiPopupRewardGroupInfo::OnOpen() {
  PopupContent::OnOpen();
  _RewardGroupInfo = OpenUiFrame<UiRewardGroupInfo>();
}

// Zero amounts produce no resource or point rows, so the list holds just the items of the group.
void UiPopupRewardGroupInfo::SetContents(const std::string& title, int32_t reward_group) {
  Set(title, 0, 0, 0, 0, 0, 0, reward_group);
}

void UiPopupRewardGroupInfo::SetContentsByMessage(std::pair<std::string, int32_t> titleAndGroup) {
  SetContents(titleAndGroup.first, titleAndGroup.second);
}

void UiPopupRewardGroupInfo::SetValuesByMessage(std::pair<std::string, std::vector<int32_t>> titleAndValues) {
  // The pair was passed by value, so resizing changes only this copy. With {100, 0, 5} the call
  // gets r1 = 100 and r3 = 5, and group 0; values beyond the seventh are cut off.
  auto& v = titleAndValues.second;
  v.resize(7, 0);  // a short list reads as zeros, never past its end
  Set(titleAndValues.first, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

// A daily reward row supplies the four resources and the group; it is given no point amounts,
// hence the two zeros.
void UiPopupRewardGroupInfo::SetContents(const std::string& title,
                                         const Zov::Table::mission_daily_rewardTableItem& rewardTableItem) {
  Set(title, rewardTableItem.R1, rewardTableItem.R2, rewardTableItem.R3, rewardTableItem.R4, 0, 0,
      rewardTableItem.REWARD_GROUP);
}

void UiPopupRewardGroupInfo::SetContents(const std::string& title, const std::vector<Zov::Data::Target::Item>& items) {
  Set(title, items);
}

void UiPopupRewardGroupInfo::Set(const std::string& title, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2,
                                 int32_t gp3, int32_t reward_group) {
  X::SetText(labelTitle, title);
  // The title is set regardless, but the amounts are dropped when there is no list frame, so the
  // caller has to open the popup first.
  if (_RewardGroupInfo) _RewardGroupInfo->Set(r1, r2, r3, r4, gp2, gp3, reward_group);
}

void UiPopupRewardGroupInfo::Set(const std::string& title, const std::vector<Zov::Data::Target::Item>& items) {
  X::SetText(labelTitle, title);
  if (_RewardGroupInfo) _RewardGroupInfo->Set(0, 0, 0, 0, 0, 0, items);
}

void UiPopupRewardGroupInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  // The frame comes from OnOpen and is not a registered field, so it is reported here beside the
  // template's own parts.
  v(_RewardGroupInfo);
}

// ---- reward group items ----

UiPopupRewardGroupItem::UiPopupRewardGroupItem(const UiPopupRewardGroupItem& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      uiframeReward(other.uiframeReward), uiscrollview(other.uiscrollview), table(other.table) {}

void UiPopupRewardGroupItem::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  // Hides the sample row as soon as the popup is set up; Show would otherwise do it only when the
  // first contents arrive.
  if (uiframeReward) uiframeReward->sceneObject()->SetActive(false);
  Engine::Ref<UiPopupRewardGroupItem> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// Works without a separate list frame: the rows belong to the popup, so this does not depend on
// OnOpen having run.
void UiPopupRewardGroupItem::SetContents(const std::string& title, int32_t itemGroupKey) {
  X::SetText(labelTitle, title);
  _rows.EquipData.clear();
  _rows.AddItems(Zov::Table::Manager::item_group_reward.GetRewardItems(itemGroupKey), 0);
  // The index counts only the items shown.
  for (size_t i = 0; i < _rows.EquipData.size(); ++i) _rows.EquipData[i].index = static_cast<int32_t>(i);
  _rows.Show(uiframeReward, table, uiscrollview);
}

void UiPopupRewardGroupItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(uiframeReward);
  v(uiscrollview);
  v(table);
  for (auto& row : _rows._items) v(row);
}

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
