/*
 * Builds one button per entry of a constant table and turns a click into a presentation with
 * random table data. A click either plays at once or opens a count slider whose OK button passes
 * the chosen number on; both ways meet in Play, which picks a function by the enumeration value.
 * Those functions draw rows, write them into a small text such as "items=...;enemy=..." and open a
 * popup by class name, while the item reward and manufacture ones go through toasts. The table
 * must stay in the order of the enumeration, as values are used as indexes. The loaded data tables
 * are only read.
 */
#include "ui/framework/ui_popup_cheat_menu.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/x/x_util_scene.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"

namespace Zov::Scene::Ui::Utility {

namespace {

// Runs during static initialization, so the class and its three template fields are known by name
// without a call from elsewhere.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupCheatMenu>(UiPopupCheatMenu::FullName)
      .Inherits<PopupContent>()
      .Field("_grid", &UiPopupCheatMenu::_grid)
      .Field("_button", &UiPopupCheatMenu::_button)
      .Field("_close", &UiPopupCheatMenu::_close);
  return true;
}();

using Cheat = UiPopupCheatMenu::CheatList;
using Popup = Content::Popup::UiPopupSlider;
namespace TTable = Zov::Table;

struct Entry {
  const char* name;
  const char* caption;
  // The count the slider asks for; none for a row without a slider.
  const char* sliderTitle;
  // Slider range and first value, unused when sliderTitle is null. The captain acquirable row's
  // max of 0 is a placeholder that OnClickButton replaces.
  int32_t min, max, start;
};

// In the order of the enumeration.
constexpr Entry kEntries[] = {
    {"TestFxRewardItem", "Item reward effect", "Item count", 0, 100, 0},
    {"TestFxGetManufactureProduction", "Manufacture completion item effect", "Completed item count", 0, 12, 0},
    {"TestFxFirstKill", "First kill effect", "Item count", 0, 20, 0},
    {"TestFxCommandCenterLevelUp", "Command centre level-up effect", "Level-up count", 0, 10, 0},
    {"TestFxVIPLevelUp", "VIP level-up effect", "Level-up count", 1, 10, 0},
    {"TestFxCommanderLevelUp", "Commander level-up effect", "Level-up count", 0, 10, 0},
    {"TestFxRecruit", "Captain recruitment effect", "Reward item count", 1, 20, 1},
    {"TestFxCaptainAccquired", "Captain acquired effect", nullptr, 0, 0, 0},
    {"TestFxCaptainStarUp", "Captain star-up effect", "Star count", 2, 5, 1},
    {"TestFxNotifyEventPersonalReward", "Personal event reward notice effect", "Reward step", 1, 3, 1},
    {"TestFxCaptainLevelUp", "Captain level-up effect", "Level", 2, 50, 2},
    {"TestSectorAchievementMissionClear", "Sector archive achievement effect", "Cleared mission count", 1, 5, 1},
    {"TestCaptainAcquirableAlarm", "Captain acquirable notice effect", "Acquirable captain count", 1, 0, 1},
};
// Catches a missing or extra row, but not two swapped ones: those would show one caption and play
// another presentation.
static_assert(std::size(kEntries) == UiPopupCheatMenu::kCheatCount);

// Does no range check, unlike Description, so the value must be one of the enumeration.
const Entry& EntryOf(Cheat value) { return kEntries[static_cast<int32_t>(value)]; }

// A uniform integer from `low` to `high`, both included.
int32_t RandomIn(int32_t low, int32_t high) { return Engine::Random::Range(low, high + 1); }

// Up to `count` distinct elements of `pool`, drawn without repetition; all of
// them when the pool runs out.
template <class E>
std::vector<E> Distinct(std::vector<E> pool, int32_t count) {
  std::vector<E> drawn;
  while (count-- > 0 && !pool.empty()) {
    // The upper bound is excluded: a pool of 3 gives index 0, 1 or 2. The pool is a by-value copy,
    // so erasing the drawn element leaves the caller's list whole. Elements are distinct by
    // position; equal values in the pool can both be drawn.
    const auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return drawn;
}

std::vector<const TTable::item_baseTableItem*> ItemRows() {
  std::vector<const TTable::item_baseTableItem*> rows;
  for (const auto& entry : TTable::Manager::item_base.dicData) rows.push_back(entry.value);
  return rows;
}

std::vector<const TTable::hero_listTableItem*> UsedCaptainLists() {
  std::vector<const TTable::hero_listTableItem*> rows;
  for (const auto& entry : TTable::Manager::hero_list.dicData)
    if (entry.value->USE == 1) rows.push_back(entry.value);
  return rows;
}

// Puts commas between parts only, so an empty list gives an empty text and a single part stands
// alone.
std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
  return text;
}

// Consecutive numbers as text: from 8 with count 3 gives "8,9,10". A count of 0 or less gives an
// empty text.
std::string Numbers(int32_t from, int32_t count) {
  std::vector<std::string> parts;
  for (int32_t i = 0; i < count; ++i) parts.push_back(std::to_string(from + i));
  return Join(parts);
}

void Open(const char* popupClass, const std::string& content) { UI_::OpenPopup(popupClass, content, nullptr); }

// 0 or a count from 1 to 9999, with even chance.
int32_t Resource() { return RandomIn(0, 1) == 0 ? 0 : RandomIn(1, 9999); }

void RewardItems(int32_t n) {
  std::vector<std::pair<std::string, int32_t>> items;
  // About one item in four is forced to a count of 0, so that the toast is also seen with empty
  // amounts; the others get 0 to 9999.
  for (const auto* row : Distinct(ItemRows(), n))
    items.emplace_back(std::to_string(row->KEY), RandomIn(1, 4) == 1 ? 0 : RandomIn(0, 9999));
  const int32_t mineral = Resource(), metal = Resource(), gas = Resource(), silver = Resource();
  UI_::ShowToastReceiveItems(items, mineral, metal, gas, silver);
}

void ManufactureProduction(int32_t n) {
  std::vector<const TTable::item_baseTableItem*> materials;
  for (const auto* row : ItemRows())
    if (row->KIND == static_cast<int32_t>(TTable::item_baseTableItem::KindType::Material) && (row->GRADE == 1 || row->GRADE == 2))
      materials.push_back(row);
  using View = Content::ToastMessage::ToastMessageGetManufactureProduction;
  // The toast views are registered before the message is queued, on each run, so this presentation
  // does not rely on another one having done it.
  Content::ToastMessage::RegisterFacadeToastViews();
  auto data = std::make_shared<View::Data>();
  // At most as many entries as there are materials of grade 1 or 2, each with an amount from 1 to
  // 4 under its key as text.
  for (const auto* row : Distinct(materials, n)) data->_completeItems[std::to_string(row->KEY)] = RandomIn(1, 4);
  Zov::Data::Local::ToastMessage::ToastMessage::AddMessage(data,
                                                          Zov::Data::Local::ToastMessage::ToastCategory::FullSceneEffect);
}

void FirstKill(int32_t n) {
  std::vector<std::string> items;
  // Each part is "key:count", so two items read like "items=101:25,102:0;enemy=...". With n at 0
  // the list is empty and the popup still opens.
  for (const auto* row : Distinct(ItemRows(), n))
    items.push_back(std::to_string(row->KEY) + ":" + std::to_string(RandomIn(0, 9999)));
  Open(UiPopupCheatMenu::kFirstKillResult, "items=" + Join(items) + ";enemy=" + UiPopupCheatMenu::kFirstKillMonster);
}

void Recruit(int32_t n) {
  // Pools by grade: below 4, 4, 5 and 6.
  std::vector<const TTable::item_baseTableItem*> pools[4];
  for (const auto* row : ItemRows()) {
    // Grade 4 goes to index 1, 5 to index 2 and 6 to index 3. Rows above grade 6 are left out,
    // which also keeps the index within the four pools.
    if (row->GRADE < 4) pools[0].push_back(row);
    else if (row->GRADE <= 6) pools[row->GRADE - 3].push_back(row);
  }
  std::vector<std::string> candidates;
  // Taking the pools in turn gives each grade group a like share, however many rows it has: the
  // first two get 8 turns, the last two 7. An empty pool loses its turns, so there may be fewer
  // than 30 candidates. A candidate reads "key:number:flag", the flag being 1 for grade 6.
  for (int32_t i = 0; i < 30; ++i) {
    const auto& pool = pools[i % 4];
    if (pool.empty()) continue;
    const auto* row = pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    candidates.push_back(std::to_string(row->KEY) + ":" + std::to_string(RandomIn(1, 100)) + ":" +
                         (row->GRADE == 6 ? "1" : "0"));
  }
  // The same item may appear twice, as candidates are drawn with repetition. The single flag
  // follows the requested n, not the number of results.
  const std::vector<std::string> results = Distinct(candidates, n);
  Open(UiPopupCheatMenu::kRecruitResult, "results=" + Join(results) + ";single=" + (n == 1 ? "1" : "0"));
}

// A random used captain: its captain list row and its captain row at `star`.
void StarUp(int32_t star) {
  // Without a used captain nothing opens. If the drawn captain has no row at this star, the popup
  // still opens with an empty captain field.
  const auto lists = Distinct(UsedCaptainLists(), 1);
  if (lists.empty()) return;
  std::string captain;
  for (const auto& entry : TTable::Manager::hero_base.dicData)
    if (entry.value->LIST_KEY == lists.front()->KEY && entry.value->STAR == star) {
      captain = entry.value->KEY;
      break;
    }
  Open(UiPopupCheatMenu::kStarUpResult,
       "list=" + lists.front()->KEY + ";captain=" + captain + ";star=" + std::to_string(star));
}

void PersonalReward(int32_t n) {
  // The clamp makes the choice below complete: step 2 takes POINT2 and sends "reward=1,2". The
  // first row of the table serves, and an empty table opens nothing.
  const int32_t step = std::clamp(n, 1, 3);
  if (TTable::Manager::event_personal.dicData.Empty()) return;
  const auto* row = (*TTable::Manager::event_personal.dicData.begin()).value;
  const int32_t point = step == 1 ? row->POINT1 : step == 2 ? row->POINT2 : row->POINT3;
  Open(UiPopupCheatMenu::kPersonalReward, "mission=" + std::to_string(row->KEY) + ";point=" +
                                              std::to_string(point) + ";reward=" + Numbers(1, step));
}

void CaptainLevelUp(int32_t n) {
  // With at least 2 the target stays above the fixed start level: n of 10 sends "from=1;to=10".
  // The first row with a star is taken, and without one nothing opens.
  const int32_t level = std::clamp(n, 2, 50);
  for (const auto& entry : TTable::Manager::hero_base.dicData)
    if (entry.value->STAR > 0) {
      Open(UiPopupCheatMenu::kCaptainLevelUp,
           "captain=" + entry.value->KEY + ";from=1;to=" + std::to_string(level));
      return;
    }
}

void SectorMissionClear(int32_t n) {
  std::vector<int32_t> keys;
  for (const auto& entry : TTable::Manager::mission_sector_achievement_log.dicData)
    if (entry.value->UI_TYPE != 1) keys.push_back(entry.value->KEY);
  std::vector<std::string> drawn;
  for (int32_t key : Distinct(keys, n)) drawn.push_back(std::to_string(key));
  Open(UiPopupCheatMenu::kSectorMissionClear, Join(drawn));
}

void CaptainAcquirable(int32_t n) {
  std::vector<std::string> keys;
  for (const auto* row : Distinct(UsedCaptainLists(), n)) keys.push_back(row->KEY);
  Open(UiPopupCheatMenu::kCaptainAcquirable, Join(keys));
}

void Play(Cheat value, int32_t n) {
  switch (value) {
    case Cheat::TestFxRewardItem: return RewardItems(n);
    case Cheat::TestFxGetManufactureProduction: return ManufactureProduction(n);
    case Cheat::TestFxFirstKill: return FirstKill(n);
    case Cheat::TestFxCommandCenterLevelUp:
      // Numbers start at 8, so n of 3 sends "8,9,10". The slider can return 0, which would give an
      // empty list, so nothing opens then.
      if (n > 0) Open(UiPopupCheatMenu::kCommandCenterLevelUp, Numbers(8, n));
      return;
    case Cheat::TestFxVIPLevelUp:
      // Grades 6 to 6 + N: a level-up needs at least two.
      if (n + 1 >= 2) Open(UiPopupCheatMenu::kVIPLevelUp, Numbers(6, n + 1));
      return;
    case Cheat::TestFxCommanderLevelUp:
      if (n > 0) Open(UiPopupCheatMenu::kCommanderLevelUp, Numbers(8, n));
      return;
    case Cheat::TestFxRecruit: return Recruit(n);
    // Shares the star-up popup at star 1. This row has no slider, so n is 0 here and is ignored.
    case Cheat::TestFxCaptainAccquired: return StarUp(1);
    case Cheat::TestFxCaptainStarUp: return StarUp(n);
    case Cheat::TestFxNotifyEventPersonalReward: return PersonalReward(n);
    case Cheat::TestFxCaptainLevelUp: return CaptainLevelUp(n);
    case Cheat::TestSectorAchievementMissionClear: return SectorMissionClear(n);
    case Cheat::TestCaptainAcquirableAlarm: return CaptainAcquirable(n);
  }
}

}  // namespace

std::string UiPopupCheatMenu::Description(CheatList value) {
  const int32_t i = static_cast<int32_t>(value);
  // Checked before the table is read; a value outside it is shown as its plain number.
  if (i < 0 || i >= kCheatCount) return std::to_string(i);
  const Entry& e = kEntries[i];
  return e.caption ? e.caption : e.name;
}

void UiPopupCheatMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(_grid);
  v(_button);
  v(_close);
}

void UiPopupCheatMenu::InitializePage() {
  PopupContent::InitializePage();
  if (_button && _grid) {
    for (int32_t i = 0; i < kCheatCount; ++i) {
      const auto value = static_cast<CheatList>(i);
      auto row = XUtil::Instantiate(_button->sceneObject(), _grid->transform());
      row->name(kEntries[i].name);
      auto button = row->GetComponent<XUIButton>();
      // A copy without this component stays in the grid, named but with no caption or click
      // action.
      if (!button) continue;
      button->SetMainLabel(Description(value));
      // The value is captured by copy, so each row keeps its own presentation after the loop moves
      // on.
      button->SetEvent([this, value] { OnClickButton(value); });
    }
  }
  if (_close) _close->onClick.Set([this] { OnClickClose(); });
  // Hidden after the loop, so the rows are copied before this code turns the template off. It is
  // hidden even when there is no grid to fill.
  if (_button) _button->sceneObject()->SetActive(false);
}

void UiPopupCheatMenu::OnOpen() {
  PopupContent::OnOpen();
  // The rows were added in InitializePage, so the grid is laid out again at each open to place
  // them.
  if (_grid) _grid->Reposition();
}

void UiPopupCheatMenu::OnClickClose() { OnReceiveEvent(Result::No); }

void UiPopupCheatMenu::OnClickButton(CheatList value) {
  const Entry& entry = EntryOf(value);
  if (!entry.sliderTitle) {
    Play(value, 0);
    return;
  }
  auto slider = UI_::OpenPopUp<Popup>();
  if (!slider) return;
  // The last row asks for at most as many captains as can be drawn.
  const int32_t max = value == CheatList::TestCaptainAcquirableAlarm ? static_cast<int32_t>(UsedCaptainLists().size())
                                                                      : entry.max;
  slider->SetAutoClose(true)
      ->SetLabelTitle(entry.sliderTitle)
      ->SetButtonLeftLabel("Cancel")
      ->SetButtonRightText("OK")
      ->SetSliderContentsMinMaxValue(entry.min, max)
      ->SetSliderContentsValue(entry.start)
      ->AddOnButtonRightClick([value](int32_t n) { Play(value, n); });
}

}  // namespace Zov::Scene::Ui::Utility
