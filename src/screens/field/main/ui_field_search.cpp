/*
 * Turns the rows of the search table into icon lists, keeps one kind and level as the current
 * choice, and hands that choice to the installed search function. A tap travels from item to list
 * to popup through callbacks and ends in ChangeSearchObject, which works out the level limits and
 * updates title and slider. The members main_type, sub_type and level are shared by the title, the
 * slider, the saved preferences and the search request. OnWakeUp restores the saved kind before
 * Init builds the lists and selects it, and OnSleep saves it again.
 */
#include "screens/field/main/ui_field_search.h"

#include <algorithm>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/parts_destroyed.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/resettable_static.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

// The member's own name becomes the registered string, so renaming a member also renames its
// registered field.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTypes = [] {
  using I = UiFieldSearchListItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      ZOV_FIELD(I, Icon) ZOV_FIELD(I, LabelName) ZOV_FIELD(I, Highlight);
  // OnClick is registered under a string because no code here calls it directly; the item's button
  // reaches it by that name.
  Engine::Messages::Register<I>("OnClick", &I::OnClick);
  using L = UiFieldSearchList;
  Engine::TemplateTypes::Register<L>(L::FullName) ZOV_FIELD(L, grid) ZOV_FIELD(L, sample);
  using P = UiFieldSearch;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(P, labelTitle) ZOV_FIELD(P, widgetListRoot) ZOV_FIELD(P, sample) ZOV_FIELD(P, sliderLevel)
      ZOV_FIELD(P, labelMaxLevel) ZOV_FIELD(P, buttonSearch) ZOV_FIELD(P, buttonChangeList);
  return true;
}();
#undef ZOV_FIELD

// An XUILabel wraps the label that takes the text, so a missing wrapper has to be caught before
// its inner label is read.
void SetXText(const Engine::Ref<XUILabel>& label, const std::string& text) {
  if (label) SetText(label->label, text);
}
}  // namespace

FieldSearchSeamsT& FieldSearchSeams() {
  static Engine::ResettableStatic<FieldSearchSeamsT> seams("Zov.Scene.Ui.Content.Field.FieldSearchSeams");
  return *seams;
}

namespace {
void ListFieldSearchSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, FieldSearchSeams(), search);
  ZOV_SEAM_MEMBER(visitor, FieldSearchSeams(), open);
}
// The struct holds nothing but std::function members, so its size divided by the size of one
// function gives the number of seams: two, matching the two lines listed above.
const Engine::SeamGroup kFieldSearchSeamsGroup("Zov::Scene::Ui::Content::Field::FieldSearchSeams()", &ListFieldSearchSeams, sizeof(FieldSearchSeamsT),
                                   sizeof(std::function<void()>));
}  // namespace

// ---- an item ----

void UiFieldSearchListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(Icon), v(LabelName), v(Highlight);
}

// The type and sub-type are stored exactly as the table spells them; FindItem later compares them
// with case respected.
void UiFieldSearchListItem::Set(const Table::field_searchTableItem& row) {
  if (Icon) Icon->spriteName = row.ICON;
  SetText(LabelName, ToLocalize(row.NAME_));
  _type = row.MAIN_TYPE;
  _sub_type = row.SUB_TYPE;
}

void UiFieldSearchListItem::OnItemSelect(bool selected) {
  if (Highlight) Highlight->sceneObject()->SetActive(selected);
}

// The item passes itself along, so one listener in the list can serve all items and read the kind
// from whichever was tapped.
void UiFieldSearchListItem::OnClick() { onSelect.Invoke(Engine::Ref<UiFieldSearchListItem>(this)); }

// ---- a list ----

UiFieldSearchList::UiFieldSearchList(const UiFieldSearchList& other)
    : Engine::Component(other), grid(other.grid), sample(other.sample) {}

// Items made at run time and the current selection are visited along with the template's own
// references; a new Ref member has to be added here too.
void UiFieldSearchList::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(grid), v(sample), v(_selected);
  for (auto& item : item_list) v(item);
}

// Callbacks add up and none is removed, so a list should be given its callback once, as Init does
// right after creating it.
void UiFieldSearchList::SetSelectCallback(SelectCallback callback) { _onSelect.push_back(std::move(callback)); }

// A kind already present is skipped, which lets Init run on each wake-up without doubling the
// icons. The grid is laid out again even when nothing was added.
void UiFieldSearchList::AddItem(const Table::field_searchTableItem& row) {
  if (!Contains(row.MAIN_TYPE, row.SUB_TYPE) && sample && grid) {
    auto item = Engine::Instantiate(sample, grid->transform());
    if (item) {
      auto object = item->sceneObject();
      item->Set(row);
      Engine::Ref<UiFieldSearchList> self(this);
      item->onSelect.AddListener([self](Engine::Ref<UiFieldSearchListItem> chosen) {
        // The reference is tested at the time of the tap, because the list may have been destroyed
        // since the listener was added.
        if (self) self->OnChangeSelect(chosen);
      });
      // Highlight and listener are settled before the item becomes visible.
      item->OnItemSelect(false);
      object->SetActive(true);
      item_list.push_back(item);
    }
  }
  if (grid) grid->Reposition();
}

Engine::Ref<UiFieldSearchListItem> UiFieldSearchList::FindItem(const std::string& mainType,
                                                               const std::string& subType) const {
  for (const auto& item : item_list) {
    if (item && item->TypeName() == mainType && item->SubTypeName() == subType) return item;
  }
  return {};
}

// Shows the list if it holds the kind and hides it otherwise. A hit also fires the select
// callbacks, while a miss clears the old selection silently, so a hidden list keeps no highlighted
// item.
bool UiFieldSearchList::Set(const std::string& mainType, const std::string& subType) {
  auto found = FindItem(mainType, subType);
  sceneObject()->SetActive(static_cast<bool>(found));
  OnChangeSelect(found);
  return static_cast<bool>(found);
}

// An empty list is left as it is, neither shown nor hidden. A list shown for the first time picks
// its first item, and one shown again returns to its earlier selection.
void UiFieldSearchList::Show(bool show) {
  if (item_list.empty()) return;
  sceneObject()->SetActive(show);
  if (!show) return;
  // ChangeSelect is used instead of OnChangeSelect because the loop below already reports the
  // selection; otherwise the callbacks would run twice.
  if (!_selected) ChangeSelect(item_list.front());
  for (const auto& callback : _onSelect) callback(_selected->TypeName(), _selected->SubTypeName());
}

// Moves the highlight without telling anyone. Selecting the same item again does nothing, but an
// empty item always goes through, so that all highlights are switched off.
void UiFieldSearchList::ChangeSelect(const Engine::Ref<UiFieldSearchListItem>& item) {
  if (item == _selected && item) return;
  _selected = item;
  for (const auto& each : item_list) {
    if (each) each->OnItemSelect(item && each == item);
  }
}

void UiFieldSearchList::OnChangeSelect(const Engine::Ref<UiFieldSearchListItem>& item) {
  ChangeSelect(item);
  if (!_selected) return;
  // The strings are copied first, so a callback that changes the selection cannot alter what the
  // remaining callbacks receive.
  const std::string mainType = _selected->TypeName(), subType = _selected->SubTypeName();
  for (const auto& callback : _onSelect) callback(mainType, subType);
}

// ---- the popup ----

UiFieldSearch::UiFieldSearch(const UiFieldSearch& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      widgetListRoot(other.widgetListRoot),
      sample(other.sample),
      sliderLevel(other.sliderLevel),
      labelMaxLevel(other.labelMaxLevel),
      buttonSearch(other.buttonSearch),
      buttonChangeList(other.buttonChangeList) {}

// Defined here, where the widget types that the header merely forward-declares are complete.
UiFieldSearch::~UiFieldSearch() = default;

void UiFieldSearch::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(widgetListRoot), v(sample), v(sliderLevel), v(labelMaxLevel), v(buttonSearch);
  v(buttonChangeList), v(current_list);
  for (auto& list : list_group) v(list);
}

// An empty sub-type and any spelling of "none" become "none"; anything else keeps its case. For
// example "None" gives "none", while "Gold" stays "Gold", since the lower-case copy serves the
// comparison alone.
std::string UiFieldSearch::GetSubType(const std::string& subType) {
  std::string lower = subType;
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return subType.empty() || lower == "none" ? std::string("none") : subType;
}

// For example "monster" and "none" give "last_target_monster_none".
std::string UiFieldSearch::LastTargetKey(const std::string& mainType, const std::string& subType) {
  return "last_target_" + mainType + "_" + subType;
}

void UiFieldSearch::InitializePage() {
  PopupContent::InitializePage();
  // Typing a level keeps the keyboard up while any of the popup's buttons is touched.
  if (sliderLevel && sliderLevel->Input()) {
    sliderLevel->Input()->AddFocusButton(
        sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
  }
  if (sliderLevel) sliderLevel->AddOnChange([this](int64_t value) { OnChangeSliderValue(value); });
  // Answers are followed from each wake-up to the next sleep.
  _resultBinding = EventHandlerExtensions::BindEvent<Data::Target::OnSearchInField>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::OnSearchInField>& result) { OnRecvSearchResult(result); },
      EventBind::WakeUpAndSleep);
}

void UiFieldSearch::OnOpen() {
  PopupContent::OnOpen();
  ReportTriggerUI("UiFieldSearch", true);
}

// The report goes out before the base closes, mirroring OnOpen, where it follows the base's
// opening.
void UiFieldSearch::OnClose() {
  ReportTriggerUI("UiFieldSearch", false);
  PopupContent::OnClose();
}

void UiFieldSearch::OnWakeUp() {
  PopupContent::OnWakeUp();
  // Defaults for a device on which no kind has been saved yet.
  main_type = "monster";
  sub_type = "none";
  const std::string last = Engine::PlayerPrefs::GetString(kLastSearchObject);
  if (!last.empty()) {
    // Reverses the format written by OnSleep: "monster/none" splits into "monster" and "none".
    const auto slash = last.find('/');
    main_type = last.substr(0, slash);
    sub_type = slash == std::string::npos ? std::string() : last.substr(slash + 1);
  }
  Init();
  if (buttonSearch) {
    buttonSearch->SetEvent([this] { OnClickSearch(); });
    buttonSearch->SetMainLabel(ToLocalize(kTextSearch));
  }
  if (buttonChangeList) buttonChangeList->SetEvent([this] { OnClickChangeList(); });
}

void UiFieldSearch::OnSleep() {
  Engine::PlayerPrefs::SetString(kLastSearchObject, main_type + "/" + sub_type);
  PopupContent::OnSleep();
}

void UiFieldSearch::Init() {
  // Each wake-up adds only the lists and items still missing; once the
  // tables were loaded again (each session start) they are all built anew,
  // so that no item shows a kind the table no longer holds.
  const uint64_t loads = Table::Manager::LoadCount();
  if (list_loads != loads) {
    // The current list is one of those destroyed, so its reference is dropped as well.
    Zov::Scene::Ui::DestroyParts(list_group);
    current_list = {};
  }
  list_loads = loads;
  for (const auto& [key, row] : Table::Manager::field_search.dicData) {
    (void)key;
    if (!row) continue;
    // LIST_TYPE counts from 1. With one list present, a row of type 2 is greater than the size 1
    // and creates the second list, while further rows of type 2 find it there.
    if (row->LIST_TYPE > static_cast<int32_t>(list_group.size())) {
      if (!sample || !widgetListRoot) continue;
      auto list = Engine::Instantiate(sample, widgetListRoot->transform());
      if (!list) continue;
      auto object = list->sceneObject();
      object->name(Zov::Text::Format("item_list_{0}", row->LIST_TYPE));
      object->SetActive(true);
      Engine::Ref<UiFieldSearch> self(this);
      list->SetSelectCallback([self](const std::string& mainType, const std::string& subType) {
        if (self) self->OnChangeSearchObject(mainType, subType);
      });
      list_group.push_back(list);
    }
    // Type 1 maps to index 0. A type of 0 or below gives a negative index and the row is left out.
    const int32_t index = row->LIST_TYPE - 1;
    if (index < 0 || index >= static_cast<int32_t>(list_group.size())) continue;
    list_group[static_cast<size_t>(index)]->AddItem(*row);
  }
  // Selecting the list already reports the kind through its callback if an item matches. The
  // direct call after it also sets title, level and slider when no list holds the kind.
  SelectList(main_type, sub_type);
  ChangeSearchObject(main_type, sub_type, Table::field_searchTable::GetLastSearchLevel(main_type, sub_type));
}

// All lists are visited, not just the matching one, because Set is also what hides the others.
// Without a match current_list keeps its value.
void UiFieldSearch::SelectList(const std::string& mainType, const std::string& subType) {
  for (const auto& list : list_group) {
    if (list && list->Set(mainType, subType)) current_list = list;
  }
}

Engine::Ref<UiFieldSearch> UiFieldSearch::SetContents(const std::string& mainType, const std::string& subType,
                                                      int32_t targetLevel, int32_t monsterMaxLevel,
                                                      int32_t freecampMaxLevel) {
  // The caps are stored before ChangeSearchObject runs, because it reads them; they stay in force
  // for later selections.
  monster_level_max = monsterMaxLevel;
  freecamp_level_max = freecampMaxLevel;
  if (mainType.empty()) {
    ChangeSearchObject(main_type, sub_type, Table::field_searchTable::GetLastSearchLevel(main_type, sub_type));
  } else {
    // The order matters: selecting the list fires its callback, which loads the kind's last level.
    // The call after it then puts the requested level in place.
    SelectList(mainType, GetSubType(subType));
    ChangeSearchObject(mainType, subType, targetLevel);
  }
  return Engine::Ref<UiFieldSearch>(this);
}

void UiFieldSearch::OnChangeSearchObject(const std::string& mainType, const std::string& subType) {
  // Level 0 stands for no wish, so ChangeSearchObject falls back to the kind's last searched
  // level.
  ChangeSearchObject(mainType, subType, 0);
}

// Reads the member level, so callers set it first. A monster is named after the enemy group of
// that level, with the row's own name as fallback when no group matches.
void UiFieldSearch::RefreshTitle(const Table::field_searchTableItem& row) {
  std::string name = ToLocalize(row.NAME_);
  if (row.MAIN_TYPE == "monster") {
    if (const auto* group = Table::Manager::enemy_group.GetItemByKindLevel(1, level)) name = ToLocalize(group->NAME_);
  }
  SetXText(labelTitle, Zov::Text::Format("Lv.{0}", level) + " " + name);
}

// Nothing is stored until the row is found and the limits are valid, so a refused kind leaves the
// previous kind and level in place.
void UiFieldSearch::ChangeSearchObject(const std::string& mainType, const std::string& subType, int32_t targetLevel) {
  const std::string sub = GetSubType(subType);
  const auto* row = Table::Manager::field_search.FindItem(mainType, sub);
  if (!row) return;
  const auto& config = Table::Manager::game_config;
  const int32_t min = config.GetInt(Zov::Text::Format("FIELD_SEARCH_MIN_TYPE{0}", row->KEY));
  int32_t max = config.GetInt(Zov::Text::Format("FIELD_SEARCH_MAX_TYPE{0}", row->KEY));
  // The configured maximum is replaced for monsters, can be lowered for free camps, and gives way
  // to sector progress for resource planets, where a missing history allows level 1. With a
  // configured 10 and a free-camp cap of 6, the maximum is 6.
  if (mainType == "monster") {
    max = monster_level_max;
  } else if (mainType == "free_camp") {
    max = std::min(max, freecamp_level_max);
  } else if (mainType == "resource_planet") {
    auto history = Data::Manager::Mission::SectorAchievementHistory();
    max = history ? history->GetMaxOpenLevelResourcePlanet(sub) : 1;
  }
  // Besides telling the player, this guards std::clamp below, which requires the minimum not to
  // exceed the maximum.
  if (max < min) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNoLevel));
    return;
  }
  const int32_t wanted = targetLevel < 1 ? Table::field_searchTable::GetLastSearchLevel(mainType, sub) : targetLevel;
  // With limits 1 to 5, a wish for 7 becomes 5; a wish of 0 takes the last level, clamped the same
  // way.
  level = std::clamp(wanted, min, max);
  main_type = mainType;
  sub_type = sub;
  level_min = min;
  level_max = max;
  RefreshTitle(*row);
  SetXText(labelMaxLevel, Zov::Text::Format("/ {0}", max));
  if (sliderLevel) {
    sliderLevel->SetMinMax(0, max);
    sliderLevel->SetValue(level, true);
    sliderLevel->SetMinimumValueOne(true);
  }
}

// The slider's range starts at 0, so the value is clamped here and written back. With limits 1 to
// 5, 0 becomes 1 and 9 becomes 5. The inner max keeps the bounds in order.
void UiFieldSearch::OnChangeSliderValue(int64_t value) {
  level = static_cast<int32_t>(std::clamp<int64_t>(value, level_min, std::max(level_min, level_max)));
  if (sliderLevel) sliderLevel->SetValue(level, false);
  if (const auto* row = Table::Manager::field_search.FindItem(main_type, sub_type)) RefreshTitle(*row);
}

// Steps to the next list and wraps round: with three lists, index 2 leads to 0. If current_list is
// not among them, the first is shown. Showing a list reports its selection, so kind and level
// change along with it.
void UiFieldSearch::OnClickChangeList() {
  size_t next = 0;
  for (size_t i = 0; i < list_group.size(); ++i) {
    if (list_group[i] == current_list) {
      next = i + 1 < list_group.size() ? i + 1 : 0;
      break;
    }
  }
  for (size_t i = 0; i < list_group.size(); ++i) {
    if (list_group[i]) list_group[i]->Show(i == next);
  }
  // Without any lists next is 0 and equals the size, so nothing is indexed.
  if (next < list_group.size()) current_list = list_group[next];
}

void UiFieldSearch::OnClickSearch() {
  // The level is saved before the seam is checked, so it is remembered even when no search is
  // installed.
  if (!main_type.empty()) Engine::PlayerPrefs::SetInt(LastTargetKey(main_type, sub_type), level);
  const auto& search = FieldSearchSeams().search;
  if (!Engine::SeamInstalled("FieldSearchSeams().search", search)) return;
  search(main_type, sub_type, level);
}

void UiFieldSearch::OnRecvSearchResult(const std::shared_ptr<Data::Target::OnSearchInField>& result) {
  // An answer without an entity means nothing was found.
  if (result && result->Entity) Close();
}

}  // namespace Zov::Scene::Ui::Content::Field
