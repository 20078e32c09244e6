/*
 * Lists abilities of one kind, each row giving a total and, below it, one line for each source
 * that contributes. ChangeDetailInfoKind picks the table keys and calls Refresh, which asks every
 * category for its value, adds them up and passes the texts to a row's Set. The row then fills its
 * own lines in the same way. Rows and lines are clones kept in pools: everything shown goes back
 * before a refill, lines before their rows. The category list is built once, but its values are
 * read from the store at each Refresh.
 */
#include "screens/commander/profile/ui_frame_info_list.h"

#include <memory>
#include <string>

#include "core/util/text/value_format.h"
#include "data/state/ability_container.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/technology_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/vip.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using InfoList = UiFrameInfoList;
using InfoPage = UiFrameInfoPageItem;
using InfoLine = UiFrameInfoItem;
namespace Ab = Data::Ability;
using Zov::Extension::ToLocalize;

const bool kInfoListTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<InfoLine>(InfoLine::FullName)
      .Inherits<Base>()
      .Field("labelName", &InfoLine::labelName)
      .Field("labelUnit", &InfoLine::labelUnit);
  Engine::TemplateTypes::Register<InfoPage>(InfoPage::FullName)
      .Inherits<Base>()
      .Field("widgetTitleItem", &InfoPage::widgetTitleItem)
      .Field("labelTitle", &InfoPage::labelTitle)
      .Field("labelValue", &InfoPage::labelValue)
      .Field("gridItems", &InfoPage::gridItems)
      .Field("uiframeInfoItem", &InfoPage::uiframeInfoItem);
  Engine::TemplateTypes::Register<InfoList>(InfoList::FullName)
      .Inherits<Base>()
      .Field("uiframeInfoPage", &InfoList::uiframeInfoPage)
      .Field("uiscrollview", &InfoList::uiscrollview)
      .Field("table", &InfoList::table);
  return true;
}();

// The container's kept answer; a source the store does not hold gives 0.
// Every source is an ability container by its type, checked when compiled.
template <class T>
float InfoListCached(const std::shared_ptr<T>& container, int32_t key, int32_t type, int32_t target) {
  Data::IAbilityContainer* abilities = container.get();
  if (!abilities) return 0.0f;
  return Data::IAbilityContainerExtension::GetCachedAbilityValue(*abilities, static_cast<Ab::Key>(key),
                                                                 static_cast<Ab::Type>(type),
                                                                 static_cast<Ab::Target>(target));
}

// "{sign}{value} {unit}": a positive value gets a "+", a negative one keeps its own minus.
std::string InfoListValueText(float value, int32_t unitText) {
  // The sign is added only above 0, so 0 is written without one. A unit text of 0 leaves the unit
  // empty, while the space before it stays.
  return Text::FormatValues("{0}{1} {2}", std::string(value > 0 ? "+" : ""), value,
                            unitText != 0 ? ToLocalize(unitText) : std::string());
}

template <class TFrame>
Engine::Ref<TFrame> InfoListTake(std::vector<Engine::Ref<TFrame>>& pool, const Engine::Ref<TFrame>& prototype,
                                 const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<TFrame> item;
  // Entries that have become null are dropped on the way: a pool of a live item followed by a null
  // one discards the null and hands out the live one. A new clone is made only when no live item
  // is left.
  while (!pool.empty() && !item) {
    item = pool.back();
    pool.pop_back();
  }
  if (!item && prototype) {
    item = Engine::Instantiate(prototype).template As<TFrame>();
  }
  if (!item) return item;
  // A reused item may come from another parent, so position, rotation and scale are all written
  // again. It is handed out last, once it is in its place.
  item->transform()->SetParent(parent, false);
  item->transform()->localPosition(Engine::Vector3(0, 0, 0));
  item->transform()->localRotation(Engine::Quaternion::identity());
  item->transform()->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(item);
  return item;
}

// Live items are parked, moved under `home` and kept for reuse, while null ones are forgotten. The
// move takes them out of the grid or table they were shown in, so they are no longer among its
// children at the next layout. Without a `home` they stay where they are.
template <class TFrame>
void InfoListPushAll(std::vector<Engine::Ref<TFrame>>& shown, std::vector<Engine::Ref<TFrame>>& pool,
                     const Engine::Ref<Engine::Transform>& home) {
  for (auto& item : shown) {
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    if (home) item->transform()->SetParent(home, false);

    pool.push_back(item);
  }
  shown.clear();
}

}  // namespace

// ---- one source line ----

void InfoLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName), v(labelUnit);
}

void InfoLine::Set(const std::string& title, const std::string& abilityValue) {
  if (labelName) labelName->text(title);
  if (labelUnit) labelUnit->text(abilityValue);
}

// ---- one ability row ----

InfoPage::UiFrameInfoPageItem(const UiFrameInfoPageItem& other)
    : UiFrame(other),
      widgetTitleItem(other.widgetTitleItem),
      labelTitle(other.labelTitle),
      labelValue(other.labelValue),
      gridItems(other.gridItems),
      uiframeInfoItem(other.uiframeInfoItem) {}

void InfoPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTitleItem), v(labelTitle), v(labelValue), v(gridItems), v(uiframeInfoItem), v(_widget);
  // Parked lines are reported like the shown ones, since the row still holds them and will hand
  // them out again. A new reference member has to be added here too.
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void InfoPage::Awake() {
  UiFrame::Awake();
  (void)kInfoListTypes;
  // Until this has run `_widget` is null: Set then leaves the height alone, and lines are parked
  // under the row's own transform.
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  // The prototype sits in the row itself and is hidden, so that only its clones are seen.
  if (uiframeInfoItem) uiframeInfoItem->sceneObject()->SetActive(false);
}

// Lines are parked under the row and not in its grid, so they travel with the row into the list's
// pool and serve it again later.
void InfoPage::Release() {
  InfoListPushAll(_visibleItems, _poolItems, _widget ? _widget->transform() : transform());
}

void InfoPage::Set(const std::string& detailInformationName, const std::string& totalAbilityValue,
                   const std::vector<CategoryData>& categories) {
  // Releasing first lets the new lines reuse the old ones: a row going from 3 lines to 5 takes its
  // 3 back and clones only 2.
  Release();
  const auto parent = gridItems ? gridItems->transform() : transform();
  for (const auto& category : categories) {
    auto line = InfoListTake(_poolItems, uiframeInfoItem, parent);
    // If one line cannot be made, the later ones would fail for the same reason, so the loop ends
    // and the row keeps what it has.
    if (!line) break;
    _visibleItems.push_back(line);
    line->Set(category.Title, category.Value);
  }
  if (labelTitle) labelTitle->text(detailInformationName);
  if (labelValue) labelValue->text(totalAbilityValue);
  if (_widget) {
    const int32_t titleHeight = widgetTitleItem ? widgetTitleItem->height() : 0;
    const int32_t cell = gridItems ? static_cast<int32_t>(gridItems->cellHeight) : 0;
    // The height counts the lines really shown, not the categories passed in. A title of 40 with 3
    // lines in cells of 24 gives 40 + 72 = 112, plus PADDING. The cell height is cut to a whole
    // number before multiplying, so 24.5 counts as 24. It is set here because the list lays out
    // its table after all rows are filled.
    _widget->height(titleHeight + static_cast<int32_t>(_visibleItems.size()) * cell + PADDING);
  }
  // Laid out now, and again at the grid's next update, once every line
  // handed out this frame has settled.
  if (gridItems) {
    gridItems->Reposition();
    gridItems->repositionNow = true;
  }
}

// ---- the list ----

float InfoList::Category::GetAbilityValue(int32_t key, int32_t type, int32_t target) const {
  // A category without a function contributes 0 and so never gets a line.
  return _getValue ? _getValue(key, type, target) : 0.0f;
}

InfoList::UiFrameInfoList() = default;
InfoList::UiFrameInfoList(const UiFrameInfoList& other)
    : UiFrame(other), uiframeInfoPage(other.uiframeInfoPage), uiscrollview(other.uiscrollview), table(other.table) {}
// A layout still waiting for the next frame is cancelled with the list.
InfoList::~UiFrameInfoList() { _reposition.Dispose(); }

void InfoList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeInfoPage), v(uiscrollview), v(table), v(_widget);
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void InfoList::Awake() {
  UiFrame::Awake();
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  if (uiframeInfoPage) uiframeInfoPage->sceneObject()->SetActive(false);
}

const std::vector<InfoList::Category>& InfoList::Categories() {
  // The titles are localised on the first call and kept, as is the set of planets. The order of
  // the entries below is the order of the lines in every row.
  if (_categoriesBuilt) return _cachedCategories;
  _categoriesBuilt = true;
  using Data::Manager;
  // Takes a function that fetches the container, not the container itself. The store is asked at
  // each reading, so a container that arrives or is replaced after the list was built is still
  // found.
  auto cached = [](auto source) {
    return [source](int32_t k, int32_t t, int32_t g) { return InfoListCached(source(), k, t, g); };
  };
  auto& c = _cachedCategories;
  // Commander skills form two categories: the passive values here at the top, the active ones as
  // the last entry.
  c.emplace_back(ToLocalize(103123), [](int32_t k, int32_t t, int32_t g) {
    auto skills = Manager::Commander::CommanderSkillList();
    return skills ? skills->GetAbilityPassiveSkillValue(static_cast<Ab::Key>(k), static_cast<Ab::Type>(t),
                                                        static_cast<Ab::Target>(g))
                  : 0.0f;
  });
  c.emplace_back(ToLocalize(100818), cached([] { return Manager::Common::Technology(); }));
  c.emplace_back(ToLocalize(101293), cached([] { return Manager::Guild::GuildResearch(); }));
  c.emplace_back(ToLocalize(104435), cached([] { return Manager::Guild::GuildMemberList(); }));
  c.emplace_back(ToLocalize(101785), cached([] { return Manager::Guild::GuildBuildingList(); }));
  // Equipment and the nuclear buff share one line: 5 from the one and 3 from the other show as 8.
  // If either is absent it adds 0.
  c.emplace_back(ToLocalize(100300), [](int32_t k, int32_t t, int32_t g) {
    return InfoListCached(Manager::Commander::CommanderEquipment(), k, t, g) +
           InfoListCached(Manager::Ability::NuclearBuff(), k, t, g);
  });
  c.emplace_back(ToLocalize(100182), cached([] { return Manager::Common::HeroList(); }));
  c.emplace_back(ToLocalize(102360), cached([] { return Manager::VIP::Buff(); }));
  for (const auto& entry : Table::Manager::planet_etc.dicData) {
    const auto* planet = entry.value;
    // Only planets with at least one ability get a category: 0 and 12 is kept, 0 and 0 is not.
    if (!planet || (planet->ABILITY1 <= 0 && planet->ABILITY2 <= 0)) continue;
    // The key is copied into the function, which outlives this loop and so does not depend on the
    // table row.
    const std::string key = planet->KEY;
    c.emplace_back(Text::FormatValues(ToLocalize(104318), ToLocalize(planet->NAME_)),
                   [key](int32_t k, int32_t t, int32_t g) {
                     auto planets = Manager::Guild::GuildOccupationPlanetList();
                     return planets ? planets->GetAbilityValueByPlanet(key, static_cast<Ab::Key>(k),
                                                                       static_cast<Ab::Type>(t),
                                                                       static_cast<Ab::Target>(g))
                                    : 0.0f;
                   });
  }
  c.emplace_back(ToLocalize(104317), cached([] { return Manager::Council::CouncilInfo(); }));
  c.emplace_back(ToLocalize(100978), cached([] { return Manager::Common::StationBuff(); }));
  c.emplace_back(ToLocalize(103452), [](int32_t k, int32_t t, int32_t g) {
    auto skills = Manager::Commander::CommanderSkillList();
    return skills ? skills->GetAbilityActiveSkillValue(static_cast<Ab::Key>(k), static_cast<Ab::Type>(t),
                                                       static_cast<Ab::Target>(g))
                  : 0.0f;
  });
  return _cachedCategories;
}

void InfoList::ChangeDetailInfoKind(int32_t detailInfoKind) {
  // The keys are kept after this call, so a later Refresh redraws the same kind with new values.
  // Until a kind has been chosen the list is empty. Rows follow the order in which the table is
  // walked.
  _detailInfoKeyList.clear();
  for (const auto& entry : Table::Manager::detail_info.dicData) {
    if (entry.value && entry.value->KIND == detailInfoKind) _detailInfoKeyList.push_back(entry.value->KEY);
  }
  // Back to the start once the new rows are in: a reset over an empty list
  // measures nothing and would push the first rows out of view.
  Refresh();
  if (uiscrollview) uiscrollview->ResetPosition();
}

void InfoList::AllPush() {
  // Each row first takes back its own lines, so it enters the pool empty and shows nothing old
  // when it is handed out again.
  for (auto& row : _visibleItems) {
    if (row) row->Release();
  }
  InfoListPushAll(_visibleItems, _poolItems, _widget ? _widget->transform() : transform());
}

void InfoList::Release() {
  // The pending layout is cancelled before the rows go, so it cannot run on a list already
  // emptied. The chosen keys stay, and Refresh can bring the rows back.
  _reposition.Dispose();
  _reposition = {};
  AllPush();
}

void InfoList::Refresh() {
  AllPush();
  const auto& categories = Categories();
  for (int32_t detailKey : _detailInfoKeyList) {
    const auto* detail = Table::Manager::detail_info.GetItem(detailKey);
    if (!detail) continue;
    // An entry without an ability row is not skipped: it asks the categories with 0 for key, type
    // and target, and its lines have no unit.
    const auto* ability = Table::Manager::ability_base.GetItem(detail->ABILITY_KEY);
    const int32_t key = ability ? static_cast<int32_t>(ability->AbilityKey()) : 0;
    const int32_t type = ability ? static_cast<int32_t>(ability->AbilityType()) : 0;
    const int32_t target = ability ? static_cast<int32_t>(ability->AbilityTarget()) : 0;
    const int32_t unit = ability ? ability->DESC2_ : 0;
    std::vector<InfoPage::CategoryData> lines;
    float total = 0.0f;
    // Values of 5, 0 and -2 give a total of 3 and two lines, as a source at exactly 0 gets none.
    // Opposite values can cancel: 4 and -4 give two lines but a total of 0, and then SHOW decides
    // whether the row appears at all.
    for (const auto& category : categories) {
      const float value = category.GetAbilityValue(key, type, target);
      total += value;
      if (value == 0.0f) continue;
      lines.push_back({category.Title(), InfoListValueText(value, unit)});
    }
    // A row asked to show only with a bonus is left out at a total of 0.
    if (total == 0.0f && detail->SHOW != 0) continue;
    auto row = InfoListTake(_poolItems, uiframeInfoPage, table ? table->transform() : transform());
    // Without a row to fill, later entries would fare no better, so the list ends with the rows
    // made so far.
    if (!row) break;
    _visibleItems.push_back(row);
    // The total takes its unit from the detail entry, while the lines above take theirs from the
    // ability.
    row->Set(ToLocalize(detail->NAME_), InfoListValueText(total, detail->DESC2_), lines);
  }
  // Drops the layout asked for by an earlier Refresh, so two calls in one frame leave only one
  // waiting.
  _reposition.Dispose();
  if (table) {
    table->Reposition();
    Engine::Ref<Widgets::Table> t = table;
    // The rows' grids are laid out once more at their next update, so the table is asked again a
    // frame later, when they have settled. The callback holds the table and not the list, and
    // tests it in case it has gone by then.
    _reposition = Rx::NextFrame().Subscribe([t](const Rx::Unit&) {
      if (t) t->repositionNow = true;
    });
  }
}

}  // namespace Zov::Scene::Ui::Content::Commander
