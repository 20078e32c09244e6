/*
 * Fills a popup of folding grade groups from the static tables and from the achievements its
 * caller hands over. SetContens walks the groups in order, pairs each with a grade and gives it a
 * callback; the group builds its planet rows and runs that callback whenever it folds or unfolds,
 * so that the outer table is laid out again. Rows and reward items are clones of a hidden
 * template. They move between a list of those on show and a pool of parked ones: PushAll empties
 * the first into the second, and GetItem draws on the pool before it clones anew, so a refill has
 * to start with PushAll.
 */
#include "ui/content/occupation_planet/ui_popup_occupation_planet_list.h"

#include <algorithm>
#include <utility>

#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/occupation_planet_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using ListPopup = UiPopupOccupationPlanetList;
using ListGroup = UiOccupationPlanetListItem;
using Achievement = UiOccupationPlanetAchievementInfo;

// Nothing reads the flag's value; initialising it is what runs the registrations, during static
// initialisation. The fields named here are the widget references, while run-time state such as
// _items, _pool and _built is left out.
const bool kPlanetListTypes = [] {
  Engine::TemplateTypes::Register<Achievement>(Achievement::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &Achievement::labelTitle)
      .Field("labelAchievement", &Achievement::labelAchievement)
      .Field("labelProgress", &Achievement::labelProgress)
      .Field("progressBar", &Achievement::progressBar)
      .Field("tableItem", &Achievement::tableItem)
      .Field("itemTemplate", &Achievement::itemTemplate);
  Engine::TemplateTypes::Register<ListGroup>(ListGroup::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &ListGroup::labelTitle)
      .Field("spriteCursorClose", &ListGroup::spriteCursorClose)
      .Field("spriteCursorOpen", &ListGroup::spriteCursorOpen)
      .Field("spriteDetailBg", &ListGroup::spriteDetailBg)
      .Field("widgetDetail", &ListGroup::widgetDetail)
      .Field("widgetAchievement", &ListGroup::widgetAchievement)
      .Field("table", &ListGroup::table)
      .Field("itemTemplate", &ListGroup::itemTemplate)
      .Field("buttonHeader", &ListGroup::buttonHeader);
  Engine::TemplateTypes::Register<ListPopup>(ListPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &ListPopup::labelTitle)
      .Field("buttonClose", &ListPopup::buttonClose)
      .Field("scrollView", &ListPopup::scrollView)
      .Field("table", &ListPopup::table)
      .Field("groups", &ListPopup::groups);
  return true;
}();

template <class C>
void ListShow(const Engine::Ref<C>& c, bool shown) {
  // An unset reference is skipped, so a layout that lacks one of the optional widgets does no harm
  // here.
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- grade achievement ----

Achievement::UiOccupationPlanetAchievementInfo(const UiOccupationPlanetAchievementInfo& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelAchievement(other.labelAchievement),
      labelProgress(other.labelProgress), progressBar(other.progressBar), tableItem(other.tableItem),
      itemTemplate(other.itemTemplate) {}

void Achievement::Awake() {
  UiFrame::Awake();
  // The template is a real object of the layout, so it has to be hidden or it would stand beside
  // its clones as an extra, unfilled item.
  ListShow(itemTemplate, false);
}

// Each entry leaves _items before it is parked, and a null one is dropped instead of pooled.
// Parked clones queue up behind those already waiting: with D in the pool and A, B on show, the
// pool ends as D, A, B, and D is the next one reused.
void Achievement::PushAll() {
  while (!_items.empty()) {
    auto item = _items.front();
    _items.erase(_items.begin());
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    _pool.push_back(item);
  }
}

// Returns null only when the pool has no usable clone and there is no template either, so callers
// must test the result. A clone passes through HandOutOwnClone whether it is new or reused, which
// undoes the parking done in PushAll.
Engine::Ref<UiItem> Achievement::GetItem() {
  while (!_pool.empty()) {
    auto item = _pool.front();
    _pool.erase(_pool.begin());
    if (!item) continue;
    DevKit_::UI_::HandOutOwnClone(item);
    return item;
  }
  if (!itemTemplate) return {};
  auto item = Engine::Instantiate(itemTemplate, tableItem ? tableItem->transform() : transform());
  DevKit_::UI_::HandOutOwnClone(item);
  return item;
}

Engine::Ref<Achievement> Achievement::SetContents(const std::string& achievementKey, int32_t value, bool accomplished) {
  Engine::Ref<Achievement> self(this);
  X::SetLocalized(labelTitle, accomplished ? kTextTitleAccomplished : kTextTitle);
  const auto* row = Zov::Table::Manager::server_achievement.GetItem(achievementKey);
  if (!row) return self;
  // Both numbers are widened to one type for the formatter. N0 groups digits and drops decimals,
  // so 1500 of 20000 reads "1,500 / 20,000" where the culture groups with commas.
  X::SetText(labelProgress, Zov::Text::FormatValues("{0:N0} / {1:N0}", int64_t{value}, int64_t{row->VALUE}));
  // Whole numbers, as the frame has always shown it: full only once reached.
  // A row without a target shows an empty bar.
  if (progressBar) progressBar->value(row->VALUE > 0 ? static_cast<float>(value / row->VALUE) : 0.0f);
  X::SetText(labelAchievement, X::Description(*row, row->CODE / 1000));
  PushAll();
  for (const auto& reward : Zov::Table::Manager::item_group_reward.GetRewardItems(row->REWARD_GROUP)) {
    // The limit counts items really on show: a reward for which GetItem returned null takes up
    // none of the five places.
    if (_items.size() >= kMaxItems) break;
    auto item = GetItem();
    if (!item) continue;
    if (tableItem) item->transform()->SetParent(tableItem->transform(), false);
    // A reused clone may still carry the transform of its last use, so position and scale are
    // reset each time. The zero position is only a starting point, as Reposition lays the items
    // out once all of them are in.
    item->transform()->localPosition(Engine::Vector3(0, 0, 0));
    item->transform()->localScale(Engine::Vector3(1, 1, 1));
    item->Set(std::to_string(reward.Id), reward.Count);
    _items.push_back(item);
  }
  if (tableItem) tableItem->Reposition();
  return self;
}

void Achievement::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelAchievement), v(labelProgress), v(progressBar), v(tableItem), v(itemTemplate);
  for (auto& item : _items) v(item);
  for (auto& item : _pool) v(item);
}

// ---- grade group ----

ListGroup::UiOccupationPlanetListItem(const UiOccupationPlanetListItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), spriteCursorClose(other.spriteCursorClose),
      spriteCursorOpen(other.spriteCursorOpen), spriteDetailBg(other.spriteDetailBg),
      widgetDetail(other.widgetDetail), widgetAchievement(other.widgetAchievement), table(other.table),
      itemTemplate(other.itemTemplate), buttonHeader(other.buttonHeader) {}

void ListGroup::Awake() {
  UiFrame::Awake();
  ListShow(itemTemplate, false);
  // The click handler holds its own reference to the group, taken from the original object, so a
  // cloned group has to run its own Awake to get a header that folds it and not its source.
  Engine::Ref<ListGroup> self(this);
  X::SetClickEvent(buttonHeader, [self] { if (self) self->OnClick(); });
}

void ListGroup::PushAll() {
  while (!_items.empty()) {
    auto row = _items.front();
    _items.erase(_items.begin());
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    _pool.push_back(row);
  }
}

Engine::Ref<ListGroup::Row> ListGroup::GetItem() {
  while (!_pool.empty()) {
    auto row = _pool.front();
    _pool.erase(_pool.begin());
    if (!row) continue;
    DevKit_::UI_::HandOutOwnClone(row);
    return row;
  }
  if (!itemTemplate) return {};
  auto row = Engine::Instantiate(itemTemplate, table ? table->transform() : transform());
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

// Rebuilds the group from nothing, so it can be called again with another grade. The order
// matters: old rows are parked first, the callback is stored before the closing SetOpen runs it,
// and the background height is worked out once the rows are counted.
Engine::Ref<ListGroup> ListGroup::SetContents(int32_t grade, const std::string& achievementKey, int32_t value,
                                              bool accomplished, std::function<void()> onSizeChange) {
  (void)achievementKey, (void)value, (void)accomplished;
  PushAll();
  _grade = grade;
  X::SetText(labelTitle, X::ToOccupationPlanetGradeText(grade));
  _onSizeChange = std::move(onSizeChange);
  ListShow(widgetAchievement, false);
  std::vector<const Zov::Table::planet_etcTableItem*> planets;
  // Planets are gathered before any row is made and keep the order in which the table yields them.
  // The pointers refer to the table's own rows, which are not copied here.
  for (const auto entry : Zov::Table::Manager::planet_etc.dicData) {
    if (entry.value && entry.value->GRADE == grade) planets.push_back(entry.value);
  }
  for (const auto* planet : planets) {
    auto row = GetItem();
    if (!row) continue;
    if (table) row->transform()->SetParent(table->transform(), false);
    row->transform()->localPosition(Engine::Vector3(0, 0, 0));
    row->transform()->localScale(Engine::Vector3(1, 1, 1));
    row->SetContents(planet, nullptr);
    _items.push_back(row);
  }
  if (table) table->Reposition();
  const bool achievementShown = widgetAchievement && widgetAchievement->sceneObject()->activeSelf();
  if (spriteDetailBg) {
    // Each row adds a fixed 150 and a visible achievement frame 220: four rows alone make 600, and
    // with the frame they would make 820. Rows that could not be created are not in _items and add
    // nothing.
    spriteDetailBg->height(kRowHeight * static_cast<int32_t>(_items.size()) + (achievementShown ? kAchievementHeight : 0));
  }
  // Closing also runs the size callback, so the popup's table is laid out once for each group
  // being filled, before any click.
  SetOpen(false);
  return Engine::Ref<ListGroup>(this);
}

// Visibility changes first, then the inner table is laid out, and the owner is told last, so that
// the outer layout works with the group's new extent. The callback runs even when the state stays
// the same.
void ListGroup::SetOpen(bool open) {
  _isOpen = open;
  ListShow(widgetDetail, open);
  ListShow(spriteCursorClose, !open);
  ListShow(spriteCursorOpen, open);
  if (table) table->Reposition();
  if (_onSizeChange) _onSizeChange();
}

void ListGroup::OnClick() { SetOpen(!_isOpen); }

void ListGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(spriteCursorClose);
  v(spriteCursorOpen);
  v(spriteDetailBg);
  v(widgetDetail);
  v(widgetAchievement);
  v(table);
  v(itemTemplate);
  v(buttonHeader);
}

// ---- popup ----

ListPopup::UiPopupOccupationPlanetList(const UiPopupOccupationPlanetList& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      scrollView(other.scrollView), table(other.table), groups(other.groups) {}

// The grade is appended as plain digits without padding, so grade 3 gives "121003" and grade 10
// would give "1210010".
std::string ListPopup::GradeAchievementKey(int32_t grade) { return Zov::Text::Format("12100{0}", grade); }

void ListPopup::InitializePage() {
  PopupContent::InitializePage();
  // A second call stops here, so the title and the close handler are set once per object. The copy
  // constructor leaves _built false, which lets a clone bind the close button to itself.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 103925);
  Engine::Ref<ListPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// The grade advances only after a group has been filled. If the list holds grades 1 and 3, the
// first group shows grade 1, the second looks for "121002" and is hidden, and the third looks for
// "121002" again, so grade 3 is not shown. An empty slot in groups uses up no grade; the next
// group takes it.
Engine::Ref<ListPopup> ListPopup::SetContens(const AchievementList& achievements) {
  int32_t grade = 1;
  Engine::Ref<ListPopup> self(this);
  for (const auto& group : groups) {
    const std::string key = GradeAchievementKey(grade);
    const auto found = std::find_if(achievements.begin(), achievements.end(),
                                    [&key](const auto& a) { return a.achievement_key == key; });
    // A grade is listed only once the sector has reached it: its group, and
    // those of the grades after it, stay hidden.
    if (!group) continue;
    ListShow(group, found != achievements.end());
    if (found == achievements.end()) continue;
    // The callback moves the other groups up or down when this one changes height. It holds the
    // popup by reference and checks the table at the time it runs.
    group->SetContents(grade, found->achievement_key, found->value, found->accomplished,
                       [self] { if (self && self->table) self->table->Reposition(); });
    ++grade;
  }
  // The scroll goes back to its start only after every group has its rows and is closed, since the
  // content height changes until then.
  if (scrollView) scrollView->ResetPosition();
  return self;
}

void ListPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(scrollView);
  v(table);
  for (auto& group : groups) v(group);
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
