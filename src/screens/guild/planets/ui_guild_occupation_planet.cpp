/*
 * Shows the planets a guild holds, grouped by grade, with the resources they yield, and lets
 * members gather, discard a planet or pick the guild's colour. The page sends calls but draws from
 * the guild store: a planet list event leads to Refresh and a resource event to
 * RefreshPlanetResource, while the gather reply just plays an effect. Each grade group recycles
 * its rows through a pool and reports size changes by a callback, on which the page lays out its
 * outer table again. The colour popup builds its palette once and marks the guild's colour each
 * time SetContent runs.
 */
#include "screens/guild/planets/ui_guild_occupation_planet.h"

#include <algorithm>
#include <utility>

#include "core/data/module_type.h"
#include "core/field/field_config.h"
#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/protocol/planet/occupation_planet_building_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_resource.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Data::EResourceType;
using PlanetPage = UiGuildOccupationPlanet;
using PlanetGroup = UiGuildOccupationPlanetItem;
using ColorPopup = UiPopupPlanetColorSetting;

// The value is of no interest; the initializer runs for its side effect, during static
// initialisation, so the classes are known before a template asks for them. Each Field pairs a
// string with a member pointer, so renaming a member leaves the string as it is.
const bool kOccupationPlanetTypes = [] {
  Engine::TemplateTypes::Register<PlanetGroup>(PlanetGroup::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &PlanetGroup::labelTitle)
      .Field("labelCount", &PlanetGroup::labelCount)
      .Field("spriteCursorClose", &PlanetGroup::spriteCursorClose)
      .Field("spriteCursorOpen", &PlanetGroup::spriteCursorOpen)
      .Field("spriteDetailBg", &PlanetGroup::spriteDetailBg)
      .Field("widgetDetail", &PlanetGroup::widgetDetail)
      .Field("table", &PlanetGroup::table)
      .Field("itemTemplate", &PlanetGroup::itemTemplate)
      .Field("buttonHeader", &PlanetGroup::buttonHeader);
  Engine::TemplateTypes::Register<PlanetPage>(PlanetPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageSocketResponse>()
      .Field("labelResourceTitle", &PlanetPage::labelResourceTitle)
      .Field("labelGather", &PlanetPage::labelGather)
      .Field("labelColor", &PlanetPage::labelColor)
      .Field("labelInfo", &PlanetPage::labelInfo)
      .Field("gridResource", &PlanetPage::gridResource)
      .Field("iconResources", &PlanetPage::iconResources)
      .Field("buttonGather", &PlanetPage::buttonGather)
      .Field("buttonColor", &PlanetPage::buttonColor)
      .Field("spriteReddot", &PlanetPage::spriteReddot)
      .Field("scrollView", &PlanetPage::scrollView)
      .Field("table", &PlanetPage::table)
      .Field("groups", &PlanetPage::groups);
  Engine::TemplateTypes::Register<ColorPopup>(ColorPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &ColorPopup::labelTitle)
      .Field("labelConfirm", &ColorPopup::labelConfirm)
      .Field("buttonClose", &ColorPopup::buttonClose)
      .Field("buttonConfirm", &ColorPopup::buttonConfirm)
      .Field("toggleTemplate", &ColorPopup::toggleTemplate)
      .Field("scrollView", &ColorPopup::scrollView)
      .Field("toggleGroup", &ColorPopup::toggleGroup);
  return true;
}();

// A null reference is skipped, so callers can pass optional parts of a template without testing
// them first.
template <class C>
void PlanetShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

template <class C>
void PlanetLayout(const Engine::Ref<C>& c) {
  if (c) c->Reposition();
}

// A missing command center counts as level 0 when the page asks which resources are open.
int32_t PlanetCommandCenterLevel() {
  const auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return module ? module->Level() : 0;
}

// The four kinds in the order of the page's icons.
constexpr EResourceType kPlanetKinds[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                          EResourceType::silver};

// The result points into the store's object and is null when there is none or the kind is not one
// of the four. Read it at once and do not keep it, because a gather replaces that object.
const Zov::Data::Target::OccupationPlanetResource* PlanetStore(EResourceType kind) {
  auto info = Zov::Data::Manager::Guild::GuildOccupationPlanetResource();
  if (!info) return nullptr;
  switch (kind) {
    case EResourceType::mineral: return &info->mineral;
    case EResourceType::metal: return &info->metal;
    case EResourceType::gas: return &info->gas;
    case EResourceType::silver: return &info->silver;
    default: return nullptr;
  }
}

// Returns 0 both for an empty stock and for no store at all; callers cannot tell the two apart.
int64_t PlanetCurrent(EResourceType kind) {
  const auto* store = PlanetStore(kind);
  return store ? store->Current() : 0;
}

// Having no guild data counts as not having the permission.
bool PlanetGuildMay(Zov::Data::Target::GuildPermission permission) {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild && guild->HasPermission(permission);
}

}  // namespace

// ---- grade group ----

PlanetGroup::UiGuildOccupationPlanetItem(const UiGuildOccupationPlanetItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelCount(other.labelCount),
      spriteCursorClose(other.spriteCursorClose), spriteCursorOpen(other.spriteCursorOpen),
      spriteDetailBg(other.spriteDetailBg), widgetDetail(other.widgetDetail), table(other.table),
      itemTemplate(other.itemTemplate), buttonHeader(other.buttonHeader) {}

// The template is hidden because it serves as the source for clones and must not appear as a row
// itself.
void PlanetGroup::Awake() {
  UiFrame::Awake();
  PlanetShow(itemTemplate, false);
  Engine::Ref<PlanetGroup> self(this);
  X::SetClickEvent(buttonHeader, [self] { if (self) self->OnClick(); });
}

Engine::Ref<PlanetGroup> PlanetGroup::SetContents(const std::string& title, std::function<void()> onSizeChange) {
  X::SetText(labelTitle, title);
  _onSizeChange = std::move(onSizeChange);
  PushAll();
  // With open false, SetOpen ends by calling _onSizeChange, so the callback stored above already
  // runs during this call. PushAll comes first, so the group is empty by then.
  SetOpen(false);
  PlanetShow(labelCount, false);
  if (table) {
    Engine::Ref<PlanetGroup> self(this);
    // The page calls SetContents at each wake-up, so without this the listeners would pile up and
    // one layout would notify the page several times. It also drops listeners that anyone else put
    // on this table.
    table->onReposition.RemoveAllListeners();
    table->onReposition.AddListener([self] { if (self && self->_onSizeChange) self->_onSizeChange(); });
  }
  return Engine::Ref<PlanetGroup>(this);
}

// Takes the row that has waited longest in the pool. A null entry at the front is dropped and a
// new clone is made at once, without trying the next entry. The result is null if a clone is
// needed and there is no template, or if cloning fails.
Engine::Ref<PlanetGroup::Row> PlanetGroup::GetItem() {
  if (!_pool.empty()) {
    auto row = _pool.front();
    _pool.erase(_pool.begin());
    if (row) return row;
  }
  if (!itemTemplate) return {};
  return Engine::Instantiate(itemTemplate, table ? table->transform() : transform());
}

// Moves the rows to the pool in their order instead of destroying them. After a list of five
// planets, a new list of three takes three rows from the front and leaves two parked for later.
// Null rows are dropped.
void PlanetGroup::PushAll() {
  while (!_items.empty()) {
    auto row = _items.front();
    _items.erase(_items.begin());
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    _pool.push_back(row);
  }
}

// A key missing from the planet table adds no row, yet the count label is still shown and the
// table laid out again. The discard callback goes to the new row, which is how a tap there gets
// back to the page.
Engine::Ref<PlanetGroup> PlanetGroup::AddPlanet(const std::string& planetKey,
                                                std::function<void(const std::string&)> discard) {
  if (const auto* planet = Zov::Table::Manager::planet_etc.GetItem(planetKey)) {
    if (auto row = GetItem()) {
      // A pooled row may still carry the parent and transform of its last use, so all three are
      // reset before the row is handed out and filled. The table then sets the final place.
      if (table) row->transform()->SetParent(table->transform(), false);
      row->transform()->localPosition(Engine::Vector3(0, 0, 0));
      row->transform()->localScale(Engine::Vector3(1, 1, 1));
      DevKit_::UI_::HandOutOwnClone(row);
      row->SetContents(planet, std::move(discard));
      _items.push_back(row);
    }
  }
  PlanetShow(labelCount, true);
  X::SetText(labelCount, Zov::Text::Format("({0})", PlanetCount()));
  PlanetLayout(table);
  return Engine::Ref<PlanetGroup>(this);
}

void PlanetGroup::ResetPlanetList() {
  PushAll();
  SetOpen(false);
}

// An open group leaves the size notice to its table, whose onReposition listener, added in
// SetContents, calls _onSizeChange once the rows are laid out. A closed group, or one without a
// table, has no layout to wait for and calls it directly. The detail widget is switched just when
// the group has rows.
void PlanetGroup::SetOpen(bool open) {
  _isOpen = open;
  PlanetShow(spriteCursorClose, !open);
  PlanetShow(spriteCursorOpen, open);
  if (!_items.empty()) PlanetShow(widgetDetail, open);
  if (open && table) {
    table->Reposition();
  } else if (_onSizeChange) {
    _onSizeChange();
  }
}

void PlanetGroup::OnClick() { SetOpen(!_isOpen); }

// The same nine fields stand in the registration and in the copy constructor, so a new template
// reference has to be added in all three places. The rows, the pool, the open state and the
// callback are run-time state and are not copied, so a copied group starts without them.
void PlanetGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelCount);
  v(spriteCursorClose);
  v(spriteCursorOpen);
  v(spriteDetailBg);
  v(widgetDetail);
  v(table);
  v(itemTemplate);
  v(buttonHeader);
}

// ---- page ----

PlanetPage::UiGuildOccupationPlanet(const UiGuildOccupationPlanet& other)
    : UiPageSocketResponse(other), labelResourceTitle(other.labelResourceTitle), labelGather(other.labelGather),
      labelColor(other.labelColor), labelInfo(other.labelInfo), gridResource(other.gridResource),
      iconResources(other.iconResources), buttonGather(other.buttonGather), buttonColor(other.buttonColor),
      spriteReddot(other.spriteReddot), scrollView(other.scrollView), table(other.table), groups(other.groups) {}

// Covers a page destroyed without going to sleep first. After OnSleep this second run finds
// nothing left to stop.
PlanetPage::~UiGuildOccupationPlanet() { StopTimers(); }

// No reply handler is passed: the groups change when the list event bound in InitializePage
// arrives. Until then the page keeps what it showed.
Engine::Ref<PlanetPage> PlanetPage::SetContens() {
  Net::Web::Manager::Send(std::make_shared<W::GuildOccupationPlanetList>(), nullptr, nullptr, nullptr,
                               LockType::Delayed);
  ExtensionUIScrollView::ResetPositionDelayed(scrollView);
  return Engine::Ref<PlanetPage>(this);
}

void PlanetPage::InitializePage() {
  UiPageSocketResponse::InitializePage();
  // The base method runs on each call, but the rest must run once: binding the events again would
  // make each notice redraw the page twice.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelGather, 101552);
  X::SetLocalized(labelResourceTitle, 105283);
  X::SetLocalized(labelColor, 105313);
  Engine::Ref<PlanetPage> self(this);
  X::SetClickEvent(buttonGather, [self] {
    Zov::Scene::Ui::SendFor(self,
        std::make_shared<W::GuildOccupationPlanetResourceGather>(),
        [self](W::GuildOccupationPlanetResourceGather& call) { self->OnRecvGather(call); }, nullptr,
        nullptr, LockType::Delayed);
  });
  X::SetClickEvent(buttonColor, [] {
    // Asked at each tap rather than when the page is built, so a permission gained or lost while
    // the page is open counts at once.
    if (!PlanetGuildMay(Zov::Data::Target::GuildPermission::PLANET_COLOR_CHAGNE)) {
      Zov::UI::ShowToastMessage(ToLocalize(102918));
      return;
    }
    if (auto popup = UI_::OpenPopUp<UiPopupPlanetColorSetting>()) popup->SetContent();
  });
  auto frame = Engine::Ref<UiFrame>(this);
  // Both handlers ignore the event's payload and read the store again, so they show its state at
  // the time they run, however many events came before.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildOccupationPlanetListInfo>(
      frame, [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildOccupationPlanetResourceInfo>(
      frame, [self](const auto&) { if (self) self->RefreshPlanetResource(); }, EventBind::OpenAndClose);
}

// Brings the page to a neutral state until the store events fill it: amounts at 0, groups empty
// and closed, red dot off. Locked resources are hidden here; RefreshPlanetResource skips them and
// does not hide an icon. Group 0 gets the title of grade 1, and so on up. The loops also stop at
// the size of the template's lists, which may be shorter than the constants.
void PlanetPage::OnWakeUp() {
  UiPageSocketResponse::OnWakeUp();
  const int32_t level = PlanetCommandCenterLevel();
  for (size_t i = 0; i < kResourceKinds && i < iconResources.size(); ++i) {
    const auto& icon = iconResources[i];
    if (!icon) continue;
    PlanetShow(icon, Zov::Data::Target::Resources::IsOpenResource(kPlanetKinds[i], level));
    icon->SetValue(0);
  }
  PlanetLayout(gridResource);
  Engine::Ref<PlanetPage> self(this);
  for (size_t i = 0; i < kGrades && i < groups.size(); ++i) {
    if (!groups[i]) continue;
    groups[i]->SetContents(X::ToOccupationPlanetGradeText(static_cast<int32_t>(i) + 1),
                           [self] { if (self) PlanetLayout(self->table); });
  }
  PlanetLayout(table);
  PlanetShow(spriteReddot, false);
}

void PlanetPage::OnSleep() {
  StopTimers();
  UiPageSocketResponse::OnSleep();
}

// Disposes the subscriptions as well as the timers, so no update reaches the icons afterwards. The
// icons count again after the next RefreshPlanetResource, which sets up both anew.
void PlanetPage::StopTimers() {
  for (auto& timer : _timers) {
    if (timer) timer->Stop();
    timer.reset();
  }
  if (_timerSubscriptions) _timerSubscriptions->Dispose();
  _timerSubscriptions.reset();
}

void PlanetPage::Refresh() {
  for (const auto& group : groups) {
    if (!group) continue;
    group->PushAll();
    group->SetOpen(false);
    PlanetShow(group->labelCount, false);
  }
  const auto& config = Zov::Table::Manager::game_config;
  // The fraction of the ability is cut off before the sum: a base of 2 and an ability of 1.9 give
  // 3 slots. The clamp keeps the 64-bit sum within int32_t.
  const int32_t slots = Zov::Number::ClampTo<int32_t>(Zov::Number::Add(
      config.GetInt("MAX_PLANET_BASE"), Zov::Number::TruncToInt64(Zov::Data::Ability::MAX_PLANET())));
  auto list = Zov::Data::Manager::Guild::GuildOccupationPlanetList();
  // Counts the keys in the list, not the rows drawn. With four keys, one of them unknown to the
  // planet table, the line says 4 while three rows appear.
  const size_t held = list ? list->planet_key_list.size() : 0;
  if (slots < 1) {
    // No slot yet: the line tells which guild skill opens them.
    const auto* skill = Zov::Table::Manager::skill_guild.GetItem(1008);
    X::SetText(labelInfo, Zov::Text::Format(ToLocalize(104067), skill ? skill->MAX_LEVEL : 0,
                                            skill ? ToLocalize(skill->NAME_) : std::string()));
  } else {
    X::SetText(labelInfo, Zov::Text::Format("{0} ({1} / {2})", ToLocalize(103684), held, slots));
  }
  Engine::Ref<PlanetPage> self(this);
  if (list) {
    for (const auto& key : list->planet_key_list) {
      const auto* planet = Zov::Table::Manager::planet_etc.GetItem(key);
      // Grades start at 1 and groups at 0, so grade 3 goes to groups[2]. The lower bound matters:
      // grade 0 would wrap to a huge index in the cast to size_t. The next check covers a template
      // with fewer groups than grades.
      if (!planet || planet->GRADE < 1 || planet->GRADE > static_cast<int32_t>(kGrades)) continue;
      const auto index = static_cast<size_t>(planet->GRADE - 1);
      if (index >= groups.size() || !groups[index]) continue;
      groups[index]->AddPlanet(key, [self](const std::string& planetKey) {
        if (self) self->OnClickDiscard(planetKey);
      });
    }
  }
  for (const auto& group : groups) {
    // Opening comes after the rows are added, because SetOpen leaves the detail widget alone while
    // a group is empty. Opened earlier, a group would turn its arrow without showing its rows.
    if (group) group->SetOpen(true);
  }
  PlanetLayout(table);
}

void PlanetPage::RefreshPlanetResource() {
  // The timers are reused from one notice to the next, so the old subscriptions must go first;
  // otherwise each notice would add one more update of the same icon per tick.
  if (_timerSubscriptions) _timerSubscriptions->Dispose();
  _timerSubscriptions = std::make_shared<Rx::CompositeDisposable>();
  const int32_t level = PlanetCommandCenterLevel();
  Engine::Ref<PlanetPage> self(this);
  for (size_t i = 0; i < kResourceKinds && i < iconResources.size(); ++i) {
    const EResourceType kind = kPlanetKinds[i];
    const auto& icon = iconResources[i];
    if (!icon || !Zov::Data::Target::Resources::IsOpenResource(kind, level)) continue;
    PlanetShow(icon, true);
    // Sets the amount at once, so the icon does not wait for the timer's first update.
    icon->SetValue(PlanetCurrent(kind));
    const auto* store = PlanetStore(kind);
    // Without a store both ends are 0, and the timer is still set up, because the subscription
    // below needs one to attach to.
    const int64_t start = store ? store->start_time : 0;
    const int64_t end = store ? store->end_time : 0;
    Vantel::Utility::Timer::SetOrCreateFromSeconds(_timers[i], start, end);
    // Each notice reads the store anew: a gather replaces it.
    _timerSubscriptions->Add(_timers[i]->ObservableOnUpdate().Subscribe([self, i, kind](const auto&) {
      if (self && i < self->iconResources.size() && self->iconResources[i]) {
        self->iconResources[i]->SetValue(PlanetCurrent(kind));
      }
    }));
  }
  PlanetLayout(gridResource);
  auto info = Zov::Data::Manager::Guild::GuildOccupationPlanetResource();
  PlanetShow(spriteReddot, info && info->RedDot());
}

// Plays the gain on the icons and leaves the stored amounts alone; those come with the resource
// event. The indexes must follow the order of kPlanetKinds: an entry of gas with 120 plays 120 on
// iconResources[2]. Unknown names and amounts of zero or less are passed over.
void PlanetPage::OnRecvGather(W::GuildOccupationPlanetResourceGather& call) {
  if (!call.IsSuccess() || !call.Receive) return;
  static const std::pair<const char*, size_t> kIcons[] = {{"mineral", 0}, {"metal", 1}, {"gas", 2}, {"silver", 3}};
  for (const auto& [name, amount] : call.Receive->resource_value) {
    if (amount <= 0) continue;
    for (const auto& [iconName, index] : kIcons) {
      if (name == iconName && index < iconResources.size() && iconResources[index]) {
        iconResources[index]->PlayChangeResourceEffect(amount);
      }
    }
  }
}

void PlanetPage::OnClickDiscard(const std::string& planetKey) {
  if (planetKey.empty()) return;
  const auto* planet = Zov::Table::Manager::planet_etc.GetItem(planetKey);
  const std::string name = planet ? ToLocalize(planet->NAME_) : std::string();
  Engine::Ref<PlanetPage> self(this);
  // The answer comes after this method has returned, so the closure keeps its own copy of the key;
  // the parameter is just a reference. A planet missing from the table is still offered for
  // discarding, with an empty name in the question.
  Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(105316), name), [self, planetKey](Result result) {
    if (!self || result != Result::Yes) return;
    // The list request goes along with the discard so that the page can learn what is left. Its
    // handler is an empty std::function, since the redraw comes from the list event.
    self->SendAndWait(std::make_shared<W::DiscardOccupationPlanet>(planetKey),
                      std::make_shared<W::GuildOccupationPlanetList>(),
                      std::function<void(std::shared_ptr<W::GuildOccupationPlanetList>)>());
  });
}

void PlanetPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageSocketResponse::VisitReferences(v);
  for (auto* ref : {&labelResourceTitle, &labelGather, &labelColor, &labelInfo}) v(*ref);
  v(gridResource);
  for (auto& icon : iconResources) v(icon);
  v(buttonGather);
  v(buttonColor);
  v(spriteReddot);
  v(scrollView);
  v(table);
  for (auto& group : groups) v(group);
}

// ---- colour popup ----

ColorPopup::UiPopupPlanetColorSetting(const UiPopupPlanetColorSetting& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelConfirm(other.labelConfirm),
      buttonClose(other.buttonClose), buttonConfirm(other.buttonConfirm), toggleTemplate(other.toggleTemplate),
      scrollView(other.scrollView), toggleGroup(other.toggleGroup) {}

void ColorPopup::InitializePage() {
  PopupContent::InitializePage();
  // Keeps the palette and the click handlers to one set per popup; a second BuildPalette would add
  // a second row of clones beside the first.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 105313);
  X::SetLocalized(labelConfirm, 102519);
  Engine::Ref<ColorPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] {
    if (!self) return;
    // Copied at the tap, so choosing another colour afterwards does not change what this call was
    // made with.
    const int32_t color = self->_selectedIndex;
    // The call's own handler gives the guild its new colour, and the toast
    // tells it whatever is open.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
        std::make_shared<W::GuildEditAreaColor>(color),
        [](W::GuildEditAreaColor& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(105314));
        },
        [self](W::GuildEditAreaColor& call) {
          // After a failure the popup stays open with its selection, so Confirm can be tapped
          // again.
          if (call.IsSuccess()) self->Close();
        });
  });
  BuildPalette();
}

// Makes one toggle per colour from the template. The end index is exclusive: a start of 10 and an
// end of 22 give twelve toggles numbered 0 to 11, and that number, not the configured index, is
// what Confirm sends. Without a configuration, or with an end not above the start, there are none.
void ColorPopup::BuildPalette() {
  PlanetShow(toggleTemplate, false);
  _toggles.clear();
  auto config = Zov::FieldConfig::Instance();
  const int32_t count = config ? config->GuildColorEndIndex - config->GuildColorStartIndex : 0;
  Engine::Ref<ColorPopup> self(this);
  for (int32_t index = 0; index < count && toggleTemplate; ++index) {
    const Engine::Color color = X::GetGuildAreaColor(index);
    auto toggle = Engine::Instantiate(toggleTemplate, toggleGroup ? toggleGroup->transform() : transform());
    // A failed clone leaves a gap, but the map is keyed by index, so the other toggles keep their
    // right colour numbers.
    if (!toggle) continue;
    toggle->sceneObject()->name("color" + std::to_string(index));
    toggle->sceneObject()->SetActive(true);
    if (auto sprite = toggle->GetComponent<Widgets::Sprite>()) sprite->color = color;
    if (auto button = toggle->GetComponent<Widgets::Button>()) {
      // The button tints its sprite by state, so the pressed and disabled colours are set to the
      // swatch colour too, or the swatch would change its look. CacheDefaultColor comes last, once
      // the sprite has its new colour.
      button->pressed = color;
      button->disabledColor = color;
      button->CacheDefaultColor();
    }
    // The index is captured by value, so each toggle reports its own number after the loop has
    // moved on.
    toggle->OnToggleClick.AddListener([self, index](bool) { if (self) self->_selectedIndex = index; });
    _toggles[index] = toggle;
  }
  // Runs after the loop so that the group and the grid work on the full set of clones.
  if (toggleGroup) {
    toggleGroup->Refresh();
    if (auto grid = toggleGroup->GetComponent<Widgets::Grid>()) grid->Reposition();
  }
  ExtensionUIScrollView::ResetPositionDelayed(scrollView);
}

// Expects BuildPalette to have filled _toggles. No guild, or a colour without a toggle, such as 15
// when the numbers end at 11, falls back to the first colour.
void ColorPopup::SetContent() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  const auto found = guild ? _toggles.find(guild->color) : _toggles.end();
  // Confirm sends the selected index, so it follows the colour marked here:
  // a Confirm without a tap keeps the guild's colour rather than sending
  // colour 0 or one tapped and left at an earlier opening.
  if (found != _toggles.end() && found->second) {
    found->second->SetToggle(true, true);
    // Written directly, so the selection is right whether or not SetToggle fires the click
    // handler.
    _selectedIndex = found->first;
  } else {
    if (toggleGroup) toggleGroup->SetToggle(0, true, true);
    _selectedIndex = 0;
  }
}

void ColorPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(labelConfirm);
  v(buttonClose);
  v(buttonConfirm);
  v(toggleTemplate);
  v(scrollView);
  v(toggleGroup);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet
