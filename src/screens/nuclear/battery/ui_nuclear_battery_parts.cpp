/*
 * Fills the battery pages' ability panel and the owned-battery grid, and turns table rows into the
 * texts they show. The panel writes name and value pairs into lines it keeps and reuses, then
 * sizes its background to their count. The grid instead discards its old children on every Init,
 * cuts the entries into rows and has each row make one cell per entry. Both copy a hidden template
 * and reposition their container only once the copies are filled. A tapped cell sends its stored
 * entry upwards as a message, so it holds no link to the page.
 */
#include "screens/nuclear/battery/ui_nuclear_battery_parts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/util/text/value_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

// Static initialisation runs this lambda, which registers the classes; the bool itself carries no
// information. The quoted field names are plain strings that the compiler does not tie to the
// members, so renaming a member must leave its string alone, odd spelling included.
const bool kNuclearBatteryPartTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiNuclearAbiltiesSlotItem>(UiNuclearAbiltiesSlotItem::FullName)
      .Field("Name", &UiNuclearAbiltiesSlotItem::Name)
      .Field("Value", &UiNuclearAbiltiesSlotItem::Value);
  TemplateTypes::Register<UiNuclearAbiltiesSlots>(UiNuclearAbiltiesSlots::FullName)
      .Field("_Grid", &UiNuclearAbiltiesSlots::_Grid)
      .Field("sample", &UiNuclearAbiltiesSlots::sample);
  TemplateTypes::Register<UiIconBuyItem>(UiIconBuyItem::FullName).Field("_Name", &UiIconBuyItem::_Name);
  TemplateTypes::Register<UiNuclearPartItemSlot>(UiNuclearPartItemSlot::FullName)
      .Field("Item", &UiNuclearPartItemSlot::Item)
      .Field("BuyItem", &UiNuclearPartItemSlot::BuyItem);
  TemplateTypes::Register<UiNuclearPartSlot>(UiNuclearPartSlot::FullName)
      .Field("sample", &UiNuclearPartSlot::sample)
      .Field("_UiTable", &UiNuclearPartSlot::_UiTable);
  // With `magic` registered as a field, a template can replace the default row size of 8, so Init
  // cannot assume that it is positive.
  TemplateTypes::Register<UiNuclearBlockSlot>(UiNuclearBlockSlot::FullName)
      .Field("sample", &UiNuclearBlockSlot::sample)
      .Field("_UiTable", &UiNuclearBlockSlot::_UiTable)
      .Field("scoll_view", &UiNuclearBlockSlot::scoll_view)
      .Field("_Panel", &UiNuclearBlockSlot::_Panel)
      .Field("magic", &UiNuclearBlockSlot::magic);
  return true;
}();

template <class C>
void BatteryPartShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Every child goes at the end of this frame; hidden now so that a
// reposition in the same frame lays out only what replaces them.
void BatteryPartClear(const Engine::Ref<Widgets::Table>& table) {
  if (!table) return;
  const auto t = table->transform();
  // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
  // list at once.
  for (int i = t->childCount() - 1; i >= 0; --i) {
    auto child = t->GetChild(i)->sceneObject();
    child->SetActive(false);
    Engine::Destroy(child);
  }
}

}  // namespace

std::string getAblitiesDesc(const Zov::Table::skill_buffspTableItem& row) {
  const std::string suffix = row.DESC2_ == 0 ? std::string() : Zov::Extension::ToLocalize(row.DESC2_);
  if (row.VALUE > 0) return Zov::Text::FormatValues("+{0} {1}", row.VALUE, suffix);
  // The sign comes from the format text, so fabs drops the number's own: -3 gives "-3", not "--3".
  return Zov::Text::FormatValues("-{0} {1}", std::fabs(row.VALUE), suffix);
}

std::vector<AbiltyData> BatteryAbilityDatas(const Zov::Table::skill_buffsp2_listTableItem& row) {
  std::vector<AbiltyData> out;
  for (const auto* ability : row.GetAllAbility()) {
    if (ability) out.push_back({ability->DESC1(), getAblitiesDesc(*ability)});
  }
  return out;
}

void GradeColorBySkillbuff(const Zov::Table::skill_buffsp2_listTableItem& row,
                           const Engine::Ref<Widgets::Label>& label) {
  if (label) label->color = Extension::GetGradeColor(row.GRADE);
}

// The set holds text keys, so 1203 is looked up as "1203". Without a nuclear module the cast gives
// null and the answer is false.
bool NuclearBatteryOwned(int32_t key) {
  const auto module = std::dynamic_pointer_cast<Zov::Data::Target::nuclearData>(
      Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear));
  return module && module->paid_battery_buffs.count(std::to_string(key)) != 0;
}

// ---- ability lines ----

UiNuclearAbiltiesSlotItem::UiNuclearAbiltiesSlotItem(const UiNuclearAbiltiesSlotItem& other)
    : Engine::Component(other), Name(other.Name), Value(other.Value) {}
UiNuclearAbiltiesSlotItem::~UiNuclearAbiltiesSlotItem() { (void)kNuclearBatteryPartTypes; }

void UiNuclearAbiltiesSlotItem::Set(const std::string& title, const std::string& value) {
  Extension::SetText(Name, title);
  Extension::SetText(Value, value);
}

void UiNuclearAbiltiesSlotItem::VisitReferences(Engine::ReferenceVisitor& v) { v(Name), v(Value); }

UiNuclearAbiltiesSlots::UiNuclearAbiltiesSlots(const UiNuclearAbiltiesSlots& other)
    : Engine::Component(other), _Grid(other._Grid), sample(other.sample) {}
UiNuclearAbiltiesSlots::~UiNuclearAbiltiesSlots() = default;

void UiNuclearAbiltiesSlots::VisitReferences(Engine::ReferenceVisitor& v) {
  // The background sprite and the lines made at run time are visited too, although neither is a
  // registered template field. A Ref member added later belongs here as well.
  v(_Grid), v(sample), v(_bgSprite);
  for (auto& item : _items) v(item);
}

void UiNuclearAbiltiesSlots::Awake() { ReadLayout(); }

// The panel's design height and its grid's pitch, read once (at wake, or at
// the first Set of a panel that has not woken yet).
void UiNuclearAbiltiesSlots::ReadLayout() {
  // Set overwrites the background's height, so a second read would take the fitted height for the
  // design height. The flag keeps the first reading, on which GetDeActiveHeight depends.
  if (_layoutRead) return;
  _layoutRead = true;
  _bgSprite = GetComponent<Widgets::Sprite>();
  _AbilitiesHeight = _bgSprite ? _bgSprite->height() : 0;
  _Slotheight = _Grid ? _Grid->cellHeight : 0;
}

Engine::Ref<UiNuclearAbiltiesSlotItem> UiNuclearAbiltiesSlots::GetItem(size_t index) {
  // The list only grows: with two lines made, asking for index 3 makes two more. If there is no
  // template or a copy fails, the result is an empty Ref and the lines made so far are kept.
  while (_items.size() <= index) {
    if (!sample) return {};
    const auto parent = _Grid ? _Grid->transform() : transform();
    auto line = Engine::Instantiate(sample, parent);
    if (!line) return {};
    line->transform()->localPosition(Engine::Vector3());
    line->transform()->localScale(Engine::Vector3(1, 1, 1));
    _items.push_back(line);
  }
  return _items[index];
}

void UiNuclearAbiltiesSlots::Set(const std::vector<AbiltyData>& list) {
  // Must come before the height is changed below, since Awake may not have run yet.
  ReadLayout();
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
  for (auto& item : _items) DevKit_::UI_::ParkOwnClone(item);
  for (size_t i = 0; i < list.size(); ++i) {
    auto line = GetItem(i);
    if (!line) continue;
    DevKit_::UI_::HandOutOwnClone(line);
    line->Set(list[i].Name, list[i].Value);
  }
  // GetHeight computes from this count, so it has to be stored before the background is resized.
  _ActiveSlotCount = static_cast<int32_t>(list.size());
  if (_bgSprite) _bgSprite->height(GetHeight());
  if (_Grid) _Grid->Reposition();
}

int32_t UiNuclearAbiltiesSlots::GetHeight() const {
  // An empty panel has no height at all; the title's 65 is not kept.
  if (_ActiveSlotCount < 1) return 0;
  // Rounded up so that a fractional pitch does not cut the last line: three lines of 40.5 need 65
  // + 121.5 = 186.5, giving 187.
  return Zov::Number::CeilToInt32(Titleheight + _Slotheight * static_cast<float>(_ActiveSlotCount));
}

std::vector<Engine::Ref<UiNuclearAbiltiesSlotItem>> UiNuclearAbiltiesSlots::ActiveItems() const {
  std::vector<Engine::Ref<UiNuclearAbiltiesSlotItem>> out;
  // Set hands lines out from index 0, so the shown ones are always the front of `_items`. The
  // second bound keeps the loop inside the lines that were really made.
  for (int32_t i = 0; i < _ActiveSlotCount && i < static_cast<int32_t>(_items.size()); ++i) out.push_back(_items[i]);
  return out;
}

// ---- buy look and pair ----

UiIconBuyItem::~UiIconBuyItem() = default;
// The number is ignored; the parameter gives the call the same shape as the one on `Item`, which
// takes a key and a title.
void UiIconBuyItem::Set(int32_t, const std::string& name) {
  if (_Name) _Name->text(name);
}
void UiIconBuyItem::VisitReferences(Engine::ReferenceVisitor& v) { v(_Name); }

void pairSetActive::Show(bool isOpen) const {
  if (open) open->SetActive(isOpen);
  if (close) close->SetActive(!isOpen);
}

// ---- grid ----

UiNuclearPartItemSlot::UiNuclearPartItemSlot(const UiNuclearPartItemSlot& other)
    : Engine::Component(other), Item(other.Item), BuyItem(other.BuyItem) {}
UiNuclearPartItemSlot::~UiNuclearPartItemSlot() = default;

void UiNuclearPartItemSlot::VisitReferences(Engine::ReferenceVisitor& v) { v(Item), v(BuyItem); }

// The cell's tap reaches the page above it that answers the message.
void UiNuclearPartItemSlot::Awake() {
  auto button = GetComponent<DevKit_::Button_::ElementButton>();
  if (!button) return;
  Engine::Ref<UiNuclearPartItemSlot> self(this);
  // The handler reads `data` when the tap happens, not when it is set up. Awake may therefore run
  // before Init, and a later Init changes what is sent without a new handler.
  button->onClick.Set([self] {
    if (self) Engine::Messages::SendUpwards(self->sceneObject(), kNuclearSelectViewItem, self->data);
  });
}

void UiNuclearPartItemSlot::Init(const PartItemData& entry) {
  // Stored before the branch, so a tap on the buy entry also sends its own data, recognisable by
  // index 0.
  data = entry;
  // The index alone decides the look; an entry's key and `bEnable` play no part. Both looks are
  // switched each time, so a cell can be filled again with an entry of the other kind.
  if (entry.index == 0) {
    BatteryPartShow(Item, false);
    BatteryPartShow(BuyItem, true);
    if (BuyItem) BuyItem->Set(0, entry.title);
    return;
  }
  BatteryPartShow(BuyItem, false);
  BatteryPartShow(Item, true);
  if (Item) Item->Set(entry.iKey, entry.title);
}

UiNuclearPartSlot::UiNuclearPartSlot(const UiNuclearPartSlot& other)
    : Engine::Component(other), sample(other.sample), _UiTable(other._UiTable) {}
UiNuclearPartSlot::~UiNuclearPartSlot() = default;

void UiNuclearPartSlot::VisitReferences(Engine::ReferenceVisitor& v) { v(sample), v(_UiTable); }

void UiNuclearPartSlot::Init(const std::vector<PartItemData>& list) {
  BatteryPartShow(sample, false);
  // Clearing destroys every child of the table, so the template has to live outside it to survive
  // for the next Init.
  BatteryPartClear(_UiTable);
  for (const auto& entry : list) {
    if (!sample) break;
    auto cell = Engine::Instantiate(sample, _UiTable ? _UiTable->transform() : transform());
    if (!cell) continue;
    cell->transform()->localPosition(Engine::Vector3());
    cell->transform()->localScale(Engine::Vector3(1, 1, 1));
    // The template was hidden above, so its copy is switched on explicitly.
    cell->sceneObject()->SetActive(true);
    cell->Init(entry);
  }
  if (_UiTable) _UiTable->Reposition();
}

std::vector<Engine::Ref<UiNuclearPartItemSlot>> UiNuclearPartSlot::Cells() const {
  std::vector<Engine::Ref<UiNuclearPartItemSlot>> out;
  if (!_UiTable) return out;
  const auto t = _UiTable->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    auto child = t->GetChild(i);
    // Children cleared earlier in this frame are still attached but inactive; skipping them keeps
    // old cells out of the result.
    if (!child->sceneObject()->activeSelf()) continue;
    if (auto cell = child->GetComponent<UiNuclearPartItemSlot>()) out.push_back(cell);
  }
  return out;
}

UiNuclearBlockSlot::UiNuclearBlockSlot(const UiNuclearBlockSlot& other)
    : Engine::Component(other),
      sample(other.sample),
      _UiTable(other._UiTable),
      scoll_view(other.scoll_view),
      _Panel(other._Panel),
      magic(other.magic) {}
UiNuclearBlockSlot::~UiNuclearBlockSlot() = default;

void UiNuclearBlockSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  v(sample), v(_UiTable), v(scoll_view), v(_Panel);
}

std::vector<std::vector<PartItemData>> UiNuclearBlockSlot::Split(const std::vector<PartItemData>& list, size_t size) {
  std::vector<std::vector<PartItemData>> out;
  // A step of 0 would never advance the loop below.
  if (size == 0) return out;
  // Each pass copies one slice and the minimum shortens the last: 19 entries at size 8 give [0,8),
  // [8,16) and [16,19), so rows of 8, 8 and 3. An empty list gives no rows.
  for (size_t at = 0; at < list.size(); at += size) {
    out.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(at),
                     list.begin() + static_cast<std::ptrdiff_t>(std::min(at + size, list.size())));
  }
  return out;
}

void UiNuclearBlockSlot::Init(const std::vector<PartItemData>& list) {
  BatteryPartShow(sample, false);
  BatteryPartClear(_UiTable);
  // A template's row size below 1 would make no rows at all.
  const size_t size = magic > 0 ? static_cast<size_t>(magic) : 1;
  for (const auto& slice : Split(list, size)) {
    if (!sample) break;
    auto row = Engine::Instantiate(sample, _UiTable ? _UiTable->transform() : transform());
    if (!row) continue;
    row->transform()->localPosition(Engine::Vector3());
    row->transform()->localScale(Engine::Vector3(1, 1, 1));
    row->sceneObject()->SetActive(true);
    // Each row fills and lays out its own cells here, before the outer table places the rows.
    row->Init(slice);
  }
  if (_UiTable) _UiTable->Reposition();
  // Comes last so that the scroll position is reset against the new rows rather than the old
  // content.
  if (scoll_view) scoll_view->ResetPosition();
}

std::vector<Engine::Ref<UiNuclearPartSlot>> UiNuclearBlockSlot::Rows() const {
  std::vector<Engine::Ref<UiNuclearPartSlot>> out;
  if (!_UiTable) return out;
  const auto t = _UiTable->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    auto child = t->GetChild(i);
    // As in Cells, rows cleared in this frame are passed over.
    if (!child->sceneObject()->activeSelf()) continue;
    if (auto row = child->GetComponent<UiNuclearPartSlot>()) out.push_back(row);
  }
  return out;
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
