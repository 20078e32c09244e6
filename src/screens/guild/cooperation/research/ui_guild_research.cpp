// The guild research page, its groups and its research cells.
#include "screens/guild/cooperation/research/ui_guild_research.h"

#include <algorithm>
#include <memory>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/research/research_figures.h"
#include "screens/guild/cooperation/research/ui_guild_research_donation_info.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildResearch {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using Item = UiGuildResearchItem;
using Container = UiGuildResearchContainer;
using Page = UiGuildResearch;
using RefList = std::vector<Engine::Ref<Widgets::Widget>>;

// Indexed by grade - 1, for grades 1 to 5.
constexpr int32_t kGradeNames[] = {102649, 102650, 102651, 102652, 102653};

// Registers the cell, the group and the page during static initialisation. Only fields filled by a
// template are named; timers, a group's cells and the components found by GetComponent are runtime
// state, left out here and in the copy constructors.
const bool kGuildResearchTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &Item::spriteIcon)
      .Field("labelLevel", &Item::labelLevel)
      .Field("labelName", &Item::labelName)
      .Field("labelMax", &Item::labelMax)
      .Field("labelTimer", &Item::labelTimer)
      .Field("widgetStar", &Item::widgetStar)
      .Field("starEmpty", &Item::starEmpty)
      .Field("starFull", &Item::starFull)
      .Field("starGlow", &Item::starGlow)
      .Field("spriteRecommend", &Item::spriteRecommend)
      .Field("progressBar", &Item::progressBar);
  Engine::TemplateTypes::Register<Container>(Container::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &Container::labelName)
      .Field("labelValue", &Container::labelValue)
      .Field("grayFold", &Container::grayFold)
      .Field("grayUnfold", &Container::grayUnfold)
      .Field("widgetUnfoldBg", &Container::widgetUnfoldBg)
      .Field("tableItems", &Container::tableItems)
      .Field("spriteLock", &Container::spriteLock)
      .Field("labelLock", &Container::labelLock);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("scrollView", &Page::scrollView)
      .Field("tableGroups", &Page::tableGroups)
      .Field("labelHonor", &Page::labelHonor)
      .Field("toggleGroup", &Page::toggleGroup)
      .Field("uiframeRecommend", &Page::uiframeRecommend)
      .Field("uiframeR1", &Page::uiframeR1)
      .Field("uiframeR2", &Page::uiframeR2)
      .Field("uiframeR3", &Page::uiframeR3)
      .Field("uiframeR4", &Page::uiframeR4)
      .Field("uiframeR5", &Page::uiframeR5)
      .Field("itemTemplate", &Page::itemTemplate);
  return true;
}();

template <class C>
void ResearchShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

void ResearchShowAll(const RefList& list, bool shown) {
  for (const auto& w : list) ResearchShow(w, shown);
}

void ResearchGray(const Engine::Ref<XUIGrayScaler>& gray, bool on) {
  if (!gray) return;
  if (on) {
    gray->GrayScale();
  } else {
    gray->OriginalColor();
  }
}

// Callers test the result for null, since a key may have no row in the table.
const Zov::Table::skill_guildTableItem* ResearchRow(int32_t key) {
  return Zov::Table::Manager::skill_guild.GetItem(key);
}

std::shared_ptr<Zov::Data::Target::GuildResearch> ResearchList() {
  return Zov::Data::Manager::Guild::GuildResearch();
}

// Used to size a group's background; without a template or its widget the height is 0 and only the
// padding remains.
int32_t TemplateHeight(const Engine::Ref<Item>& itemTemplate) {
  if (!itemTemplate) return 0;
  auto w = itemTemplate->GetComponent<Widgets::Widget>();
  return w ? w->height() : 0;
}

}  // namespace

// ---- research cell ----

Item::UiGuildResearchItem(const UiGuildResearchItem& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), labelLevel(other.labelLevel), labelName(other.labelName),
      labelMax(other.labelMax), labelTimer(other.labelTimer), widgetStar(other.widgetStar),
      starEmpty(other.starEmpty), starFull(other.starFull), starGlow(other.starGlow),
      spriteRecommend(other.spriteRecommend), progressBar(other.progressBar) {}

// Ends the timer and its subscriptions, whose handlers write into this cell's widgets.
Item::~UiGuildResearchItem() { Release(); }

void Item::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelMax, 102447);
  // The button sits on the cell's own object and is not a template field, so each instance has to
  // look it up. While _button is null, SetLock only remembers the flag.
  _button = GetComponent<DevKit_::Button_::ElementButton>();
  Engine::Ref<Item> self(this);
  X::SetClickEvent(_button, [self] { if (self) self->OnClick(); });
}

void Item::HideStar() {
  ResearchShowAll(starEmpty, false);
  ResearchShowAll(starFull, false);
  ResearchShowAll(starGlow, false);
}

void Item::ShowStars(int64_t nowPoint, int64_t maxPoint, int64_t unit) {
  // All stars go dark first, because a refresh with fewer points would otherwise leave old ones
  // lit.
  HideStar();
  // The shortest of the three lists sets the limit, so one index is valid in each of them even if
  // the template gives them different lengths.
  const auto slots = static_cast<int32_t>(std::min({starEmpty.size(), starFull.size(), starGlow.size()}));
  const ResearchStars stars = CountResearchStars(nowPoint, maxPoint, unit, slots);
  for (int32_t i = 0; i < stars.empty; ++i) ResearchShow(starEmpty[static_cast<size_t>(i)], true);
  for (int32_t i = 0; i < stars.full; ++i) ResearchShow(starFull[static_cast<size_t>(i)], true);
  if (stars.glow >= 0) ResearchShow(starGlow[static_cast<size_t>(stars.glow)], true);
}

// Shows a research that has a record. The looks are tested in this order: labelMax at the table's
// top level, the progress bar while upgrading, the stars otherwise. A record at the top level
// returns before its upgrade flag or points are read.
void Item::Set(const P::GuildResearch& record) {
  _researchKey = record.research_key;
  // OnClick looks the record up only when this is set; otherwise it goes by the key alone.
  _hasRecord = true;
  const auto* row = ResearchRow(record.research_key);
  if (row) X::SetIconAbility(spriteIcon, *row);
  ResearchShow(spriteRecommend, record.is_recommended == 1);
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(labelLevel, X::ToLevel(record.level));
  // Without a table row the top level is unknown, so the cell goes on to the bar or the stars; the
  // stars then get a unit of 0 and none shows.
  if (row && record.level == row->MAX_LEVEL) {
    ResearchShow(progressBar, false);
    ResearchShow(widgetStar, false);
    ResearchShow(labelMax, true);
    return;
  }
  ResearchShow(labelMax, false);
  if (record.is_upgrading == 1) {
    ResearchShow(progressBar, true);
    ResearchShow(widgetStar, false);
    // The record can still say upgrading after its end time. The bar is then shown full, 1 of 1,
    // with the same text the timer's end would set, and no timer is started.
    if (P::RecordContext::IsPassed(record.end_time)) {
      Release();
      if (progressBar) progressBar->SetMinMax(0, 1).SetValue(1);
      X::SetLocalized(labelTimer, 102633);
      return;
    }
    Vantel::Utility::Timer::SetOrCreateFromSeconds(_timer, record.start_time, record.end_time);
    // The timer may be kept from an earlier call, so its old subscriptions go before new ones are
    // made; otherwise a refresh could add a second handler to the same timer.
    _timerUpdate.Dispose();
    _timerEnd.Dispose();
    // The bar runs in seconds: an upgrade of 3600 seconds with 900 passed stands at a quarter.
    if (progressBar) progressBar->SetMinMax(0, static_cast<float>(_timer->DurationSeconds()));
    Engine::Ref<Item> self(this);
    _timerUpdate = _timer->ObservableOnUpdate().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t) return;
      if (self->progressBar) self->progressBar->SetValue(static_cast<float>(t->PassedSeconds()));
      X::SetText(self->labelTimer, Zov::Text::Format(ToLocalize(102646),
                                                     X::ToDHMS(Engine::TimeSpan::FromTicks(t->RemainTicks()))));
    });
    // The end changes only the text; level and stars change when the cell is set from a newer
    // record.
    _timerEnd = _timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) X::SetLocalized(self->labelTimer, 102633);
    });
    return;
  }
  ResearchShow(progressBar, false);
  ResearchShow(widgetStar, true);
  // The unit grows with the level, so the same points fill fewer stars at a higher one.
  const int64_t unit = row ? ResearchStarUnit(row->EXP, row->EXP_FACTOR, record.level) : 0;
  ShowStars(record.now_point, record.max_point, unit);
}

// Shows a research without a record, at level 0 and with no points.
void Item::Set(int32_t researchKey) {
  _researchKey = researchKey;
  _hasRecord = false;
  // The cell may have been set from an upgrading record before, and that timer would keep writing
  // into its label and bar.
  Release();
  ResearchShow(progressBar, false);
  ResearchShow(labelMax, false);
  ResearchShow(widgetStar, true);
  ResearchShow(spriteRecommend, false);
  const auto* row = ResearchRow(researchKey);
  if (row) X::SetIconAbility(spriteIcon, *row);
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(labelLevel, X::ToLevel(0));
  // Not started: the maximum is EXP_DEVISION stars of EXP x EXP_FACTOR each.
  const int64_t unit = row ? int64_t{row->EXP} * row->EXP_FACTOR : 0;
  const int64_t maxPoint = row ? unit * row->EXP_DEVISION : 0;
  ShowStars(0, maxPoint, unit);
}

void Item::SetLock(bool isLock) {
  // The flag is kept apart from the grey look: OnClick reads it to answer a locked cell with a
  // message, so the button is greyed but not disabled here.
  _locked = isLock;
  if (_button) _button->SetGrayScaler(isLock);
}

// Drops the handlers before stopping the timer, so that stopping cannot reach them. It may be
// repeated freely; both Set overloads, the group's Clear and the destructor use it.
void Item::Release() {
  _timerUpdate.Dispose();
  _timerUpdate = {};
  _timerEnd.Dispose();
  _timerEnd = {};
  if (_timer) _timer->Stop();
  _timer.reset();
}

// Asks the server about this research and opens a popup only from the answer. The lock and the
// donation check come first, so neither case sends a request.
void Item::OnClick() {
  if (_locked) {
    Zov::UI::ShowToastMessage(ToLocalize(102648));
    return;
  }
  if (!Zov::Data::Manager::Guild::IsPassedDonateCheckTime()) return;
  // Copied at the click: the answer handler uses these values and not the cell, which may have
  // been set again by then.
  const int32_t key = _researchKey;
  const bool hasRecord = _hasRecord;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionResearchInfo>(key),
      [key, hasRecord](W::GuildActionResearchInfo& call) {
        // The popups show the button states this answer stores: a refused
        // call would show those of an earlier research.
        if (!call.IsSuccess()) return;
        namespace Popup = GuildResearch::Popup;
        // The record is looked up when the answer arrives, so it is the one stored at that time. A
        // cell that had no record at the click opens the donation popup by key.
        auto list = ResearchList();
        auto record = list && hasRecord ? list->GetData(key) : nullptr;
        if (!record) {
          if (auto popup = UI_::OpenPopUp<Popup::UiPopupGuildResearchDonation>()) popup->SetContent(key);
          return;
        }
        // While points are missing the donation popup opens. Once they are full, a running upgrade
        // only gives a message, and otherwise the progress popup opens.
        if (record->now_point < record->max_point) {
          if (auto popup = UI_::OpenPopUp<Popup::UiPopupGuildResearchDonation>()) popup->SetContent(*record);
        } else if (list->HasUpgradeProrgress(key)) {
          Zov::UI::ShowToastMessage(ToLocalize(101043));
        } else if (auto popup = UI_::OpenPopUp<Popup::UiPopupGuildResearchDonationProgress>()) {
          popup->SetContent(*record);
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  for (auto* ref : {&labelLevel, &labelName, &labelMax, &labelTimer}) v(*ref);
  v(widgetStar);
  for (auto* list : {&starEmpty, &starFull, &starGlow}) {
    for (auto& w : *list) v(w);
  }
  v(spriteRecommend);
  v(progressBar);
  // Reported although it is not a template field, because the cell holds this reference too.
  v(_button);
}

// ---- group ----

Container::UiGuildResearchContainer(const UiGuildResearchContainer& other)
    : UiFrame(other), labelName(other.labelName), labelValue(other.labelValue), grayFold(other.grayFold),
      grayUnfold(other.grayUnfold), widgetUnfoldBg(other.widgetUnfoldBg), tableItems(other.tableItems),
      spriteLock(other.spriteLock), labelLock(other.labelLock) {}

void Container::Init() {
  // A second call would add another listener to the toggle.
  if (_initialised) return;
  _initialised = true;
  _toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  Engine::Ref<Container> self(this);
  if (_toggle) _toggle->OnToggleChange.AddListener([self](bool) { if (self) self->RepositionItems(); });
}

void Container::SetName(const std::string& name) {
  for (const auto& label : labelName) X::SetText(label, name);
}

void Container::RepositionItems() {
  if (tableItems) tableItems->Reposition();
}

// Builds the cells of one grade from the table's rows, so researches nobody has started are listed
// too. The grade is stored because UpdateMaxTotalLevel needs it to find the same rows again.
void Container::AddResearchItem(const Engine::Ref<UiGuildResearchItem>& itemTemplate, int32_t researchLevel) {
  if (tableItems) {
    auto table = tableItems->transform();
    // Goes backwards, so the remaining indexes stay valid even if a destroyed child leaves the
    // list at once. It clears every child of the table, including those the template came with.
    for (int i = table->childCount() - 1; i >= 0; --i) Engine::Destroy(table->GetChild(i)->sceneObject());
  }
  _researchLevel = researchLevel;
  // These references point at the cells just destroyed, so they go before new ones are added.
  _items.clear();
  auto list = ResearchList();
  for (auto* row : Zov::Table::skill_guildTable::GetGuildSkillTableItem(researchLevel)) {
    if (!row || !itemTemplate || !tableItems) continue;
    auto cell = Engine::Instantiate(itemTemplate, tableItems->transform());
    if (!cell) continue;
    cell->sceneObject()->SetActive(true);
    auto record = list ? list->GetData(row->KEY) : nullptr;
    if (record) {
      cell->Set(*record);
    } else {
      cell->Set(row->KEY);
    }
    _items.push_back(cell);
  }
  // The background fits the cells made, not the rows: a height of 120 and 4 cells give 490, with
  // 10 as padding.
  SetUnfoldHeight(TemplateHeight(itemTemplate) * static_cast<int32_t>(_items.size()) + 10);
  UpdateMaxTotalLevel();
  RepositionItems();
}

// Refreshes the existing cells in place, matched by key. The list covers more than this group, so
// a record without a cell here is passed over, and a cell without a record keeps its look.
void Container::UpdateResearchItem() {
  auto list = ResearchList();
  if (list) {
    for (const auto& record : list->guildResearchList) {
      if (!record) continue;
      for (const auto& cell : _items) {
        if (cell && cell->ResearchKey() == record->research_key) cell->Set(*record);
      }
    }
  }
  UpdateMaxTotalLevel();
}

// Rebuilds the group from the records marked as recommended. Unlike a grade, its members can
// change with each list, so the cells are replaced and not updated.
void Container::UpdateRecommandItem(const Engine::Ref<UiGuildResearchItem>& itemTemplate) {
  std::vector<std::shared_ptr<P::GuildResearch>> recommended;
  if (auto list = ResearchList()) {
    for (const auto& record : list->guildResearchList) {
      if (record && record->is_recommended == 1) recommended.push_back(record);
    }
  }
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    // Release goes before the destruction, so no timer handler is left for a cell that is gone.
    if (*it) {
      (*it)->Release();
      Engine::DestroyImmediate((*it)->sceneObject());
    }
  }
  _items.clear();
  // Sorted by key, so the order of the cells does not depend on the order of the stored list.
  std::stable_sort(recommended.begin(), recommended.end(),
                   [](const auto& a, const auto& b) { return a->research_key < b->research_key; });
  for (const auto& record : recommended) {
    if (!itemTemplate || !tableItems) break;
    auto cell = Engine::Instantiate(itemTemplate, tableItems->transform());
    if (!cell) continue;
    cell->sceneObject()->SetActive(true);
    cell->Set(*record);
    _items.push_back(cell);
  }
  SetUnfoldHeight(TemplateHeight(itemTemplate) * static_cast<int32_t>(_items.size()) + 10);
  UpdateMaxTotalLevel();
  RepositionItems();
}

void Container::UpdateMaxTotalLevel() {
  // Research level 0 names no grade, so there are no rows to sum and the total is hidden.
  if (_researchLevel == 0) {
    ActiveLabelValue(false);
    return;
  }
  // The table's maxima and the server's levels, summed in 64 bits.
  int64_t maxLevel = 0;
  int64_t level = 0;
  auto list = ResearchList();
  // The maximum counts every row of the grade, the level only those with a record: maxima 10, 10
  // and 5 with levels 3 and 5 on two of them give "8 / 25".
  for (auto* row : Zov::Table::skill_guildTable::GetGuildSkillTableItem(_researchLevel)) {
    if (!row) continue;
    maxLevel += row->MAX_LEVEL;
    if (auto record = list ? list->GetData(row->KEY) : nullptr) level += record->level;
  }
  SetLabelValue(Zov::Text::Format("{0} / {1}", level, maxLevel));
}

// Locks or opens the group together with its cells. The counts fill the lock text, and 0 with 0
// has a second meaning: the page passes it for groups without a level condition, which turns the
// total on unless this is the recommended group.
void Container::SetLock(bool isLock, int32_t currentCount, int32_t needCount) {
  _locked = isLock;
  if (isLock) {
    ResearchGray(grayFold, true);
    ResearchGray(grayUnfold, true);
    X::SetText(labelLock, Zov::Text::Format(ToLocalize(101082), currentCount, needCount));
    ResearchShow(spriteLock, true);
    ActiveLabelValue(false);
  } else {
    ResearchGray(grayFold, false);
    ResearchGray(grayUnfold, false);
    ResearchShow(spriteLock, false);
  }
  if (needCount == 0 && currentCount == 0 && !_isRecommandContainer) ActiveLabelValue(true);
  // Each cell needs the flag itself, since the cell refuses the click. Cells made later are not
  // reached, so the page calls this again after rebuilding the recommended ones.
  for (const auto& cell : _items) {
    if (cell) cell->SetLock(isLock);
  }
}

void Container::SetToggle(bool toggle, bool callback) {
  if (_toggle) _toggle->SetToggle(toggle, callback);
}

void Container::SetUnfoldHeight(int32_t height) {
  _unfoldHeight = height;
  // The widget's height is held at 0 or more, while _unfoldHeight keeps the value as given.
  if (widgetUnfoldBg) widgetUnfoldBg->height(std::max(height, 0));
}

void Container::SetLabelValue(const std::string& value) {
  for (const auto& label : labelValue) X::SetText(label, value);
}

void Container::ActiveLabelValue(bool active) {
  for (const auto& label : labelValue) ResearchShow(label, active);
}

// Ends the timers but keeps the cells; a timer starts again when its cell is set from an upgrading
// record.
void Container::Clear() {
  for (const auto& cell : _items) {
    if (cell) cell->Release();
  }
}

void Container::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* list : {&labelName, &labelValue}) {
    for (auto& label : *list) v(label);
  }
  v(grayFold);
  v(grayUnfold);
  v(widgetUnfoldBg);
  v(tableItems);
  v(spriteLock);
  v(labelLock);
  v(_toggle);
  for (auto& cell : _items) v(cell);
}

// ---- page ----

Page::UiGuildResearch(const UiGuildResearch& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), scrollView(other.scrollView),
      tableGroups(other.tableGroups), labelHonor(other.labelHonor), toggleGroup(other.toggleGroup),
      uiframeRecommend(other.uiframeRecommend), uiframeR1(other.uiframeR1), uiframeR2(other.uiframeR2),
      uiframeR3(other.uiframeR3), uiframeR4(other.uiframeR4), uiframeR5(other.uiframeR5),
      itemTemplate(other.itemTemplate) {}

// The recommended group comes first, then the grades. Entries are null where the template has
// none, so callers test each one.
std::vector<Engine::Ref<Container>> Page::Containers() const {
  return {uiframeRecommend, uiframeR1, uiframeR2, uiframeR3, uiframeR4, uiframeR5};
}

Engine::Ref<Container> Page::Grade(int32_t grade) const {
  switch (grade) {
    case 1: return uiframeR1;
    case 2: return uiframeR2;
    case 3: return uiframeR3;
    case 4: return uiframeR4;
    case 5: return uiframeR5;
    // Any number outside 1 to 5 gives the recommended group, so loops over the grades have to stay
    // within that range.
    default: return uiframeRecommend;
  }
}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  // The content stays hidden until UpdateResearchContainer has a list to show.
  ResearchShow(widgetRoot, false);
  if (uiframeRecommend) uiframeRecommend->SetName(ToLocalize(102135));
  for (int32_t grade = 1; grade <= 5; ++grade) {
    if (auto c = Grade(grade)) c->SetName(ToLocalize(kGradeNames[grade - 1]));
  }
  Engine::Ref<Page> self(this);
  // A new list updates the cells and then runs Refresh; a new research state, bound below, runs
  // Refresh alone.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildResearch>(
      Engine::Ref<UiFrame>(this), [self](const auto& list) { if (self && list) self->UpdateResearchContainer(*list); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildResearchState>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  // Folding one group moves those below it, so the tables are laid out again; false leaves the
  // scroll position where the player had it.
  if (toggleGroup) toggleGroup->SetOnToggleChange([self](int, bool) { if (self) self->RefreshPosition(false); });
  ResearchShow(itemTemplate, false);
  // Done once per page, as the cells come from table rows; later lists only update them through
  // UpdateResearchItem.
  for (int32_t grade = 1; grade <= 5; ++grade) {
    if (auto c = Grade(grade)) c->AddResearchItem(itemTemplate, grade);
  }
  for (const auto& c : Containers()) {
    if (!c) continue;
    ResearchShow(c, false);
    c->Init();
  }
  if (uiframeRecommend) uiframeRecommend->SetRecommandContainer();
  if (toggleGroup) toggleGroup->Refresh();
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  // Hidden on each opening, so the figures of the last visit do not show while the status is
  // awaited.
  ResearchShow(widgetRoot, false);
  Net::Web::Manager::Send(std::make_shared<W::GuildActionResearchStatus>(), nullptr, nullptr, nullptr,
                          LockType::Delayed);
}

void Page::OnClose() {
  UiPageForZov::OnClose();
  for (const auto& c : Containers()) {
    if (c) c->Clear();
  }
}

// The cells are brought up to date before Refresh, which locks them and picks the group to unfold.
// The list parameter goes unnamed because the groups read the list from the guild store.
void Page::UpdateResearchContainer(const Zov::Data::Target::GuildResearch&) {
  ResearchShow(widgetRoot, true);
  if (uiframeRecommend) {
    uiframeRecommend->SetRecommandContainer();
    uiframeRecommend->UpdateRecommandItem(itemTemplate);
  }
  for (int32_t grade = 1; grade <= 5; ++grade) {
    if (auto c = Grade(grade)) c->UpdateResearchItem();
  }
  Refresh();
}

void Page::Refresh() {
  // The recommended group and grade 1 have no level condition, hence the zero counts.
  if (uiframeRecommend) uiframeRecommend->SetLock(false, 0, 0);
  if (uiframeR1) uiframeR1->SetLock(false, 0, 0);
  // Every grade is folded first; at most one is unfolded again at the end.
  for (int32_t grade = 1; grade <= 5; ++grade) {
    if (auto c = Grade(grade)) c->SetToggle(false, false);
  }
  const auto& config = Zov::Table::Manager::game_config;
  const int32_t g2 = config.GetInt("GUILD_DONATE_GRADE_2_OPEN_TOTAL_LEVEL");
  const int32_t g3 = config.GetInt("GUILD_DONATE_GRADE_3_OPEN_TOTAL_LEVEL");
  const int32_t g4 = config.GetInt("GUILD_DONATE_GRADE_4_OPEN_TOTAL_LEVEL");
  const int32_t g5 = config.GetInt("GUILD_DONATE_GRADE_5_OPEN_TOTAL_LEVEL");
  auto list = ResearchList();
  const int32_t total = list ? list->GetTotalLevel() : 0;
  auto state = Zov::Data::Manager::Guild::GuildResearchState();
  const auto record = state ? state->Last<P::GuildResearchState>() : nullptr;
  // Without a stored state the honor points show as 0.
  X::SetCount(labelHonor, record ? int64_t{record->honor_point} : 0, 1);
  if (tableGroups) tableGroups->Reposition();
  ResearchShow(uiframeR1, true);

  // Which grades show, and which of them are locked, by the total level.
  bool shown[6] = {true, true, false, false, false, false};
  // Both arrays are indexed by grade; entries 0 and 1 are not read by the loop below, which starts
  // at 2.
  bool locked[6] = {false, false, true, true, true, true};
  int32_t need = g2;
  // The open grades show, plus the next one, locked. With thresholds 10, 30, 60 and 100, a total
  // of 5 shows grade 2 locked; 12 opens it and shows 3 locked; 35 opens 3 and shows 4 locked; 70
  // opens 4 and shows 5 locked; 100 opens all. Reaching a threshold exactly is enough. The chain
  // relies on the thresholds rising with the grade.
  if (total >= g5) {
    shown[2] = shown[3] = shown[4] = shown[5] = true;
    locked[2] = locked[3] = locked[4] = locked[5] = false;
    need = g5;
  } else if (total >= g4) {
    shown[2] = shown[3] = shown[4] = shown[5] = true;
    locked[2] = locked[3] = locked[4] = false;
    need = g5;
  } else if (total < g3) {
    shown[2] = true;
    locked[2] = total < g2;
    shown[3] = total >= g2;
    need = total >= g2 ? g3 : g2;
  } else {
    shown[2] = shown[3] = shown[4] = true;
    locked[2] = locked[3] = false;
    need = g4;
  }
  for (int32_t grade = 2; grade <= 5; ++grade) {
    auto c = Grade(grade);
    if (!c) continue;
    ResearchShow(c, shown[grade]);
    // One need value serves all the groups, because no more than one group that shows is locked at
    // a time.
    c->SetLock(locked[grade], total, need);
  }

  // A recommendation unfolds the recommended group and keeps the grades folded. Otherwise that
  // group is hidden and the first grade with research remaining is unfolded; if none has any, all
  // stay folded.
  const bool hasRecommended = list && list->HasRecommand();
  if (hasRecommended) {
    ResearchShow(uiframeRecommend, true);
    if (uiframeRecommend) uiframeRecommend->SetToggle(true, true);
    for (int32_t grade = 1; grade <= 5; ++grade) {
      if (auto c = Grade(grade)) c->SetToggle(false, true);
    }
  } else {
    ResearchShow(uiframeRecommend, false);
    if (uiframeRecommend) uiframeRecommend->SetToggle(false, true);
    for (int32_t grade = 1; grade <= 5; ++grade) {
      // Without a list, a grade counts as having research left when the table has rows for it.
      const bool remains = list ? list->HasRemainResearch(grade)
                                : !Zov::Table::skill_guildTable::GetGuildSkillTableItem(grade).empty();
      if (!remains) continue;
      if (auto c = Grade(grade)) c->SetToggle(true, true);
      break;
    }
  }
  if (toggleGroup) toggleGroup->Refresh();
  // Runs after the groups are shown, hidden and folded, because the layout depends on that; true
  // also resets the scroll view.
  RefreshPosition(true);
}

void Page::RefreshPosition(bool resetPosition) {
  for (const auto& c : Containers()) {
    // The tables inside the groups are laid out before the outer one that holds the groups.
    if (c && c->tableItems) c->tableItems->Reposition();
  }
  if (tableGroups) {
    tableGroups->Reposition();
    tableGroups->repositionNow = true;
  }
  // Only Refresh asks for the reset; a toggle must not make the list jump under the player.
  if (resetPosition && scrollView) scrollView->ResetPosition();
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(scrollView);
  v(tableGroups);
  v(labelHonor);
  v(toggleGroup);
  for (auto* ref : {&uiframeRecommend, &uiframeR1, &uiframeR2, &uiframeR3, &uiframeR4, &uiframeR5}) v(*ref);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch
