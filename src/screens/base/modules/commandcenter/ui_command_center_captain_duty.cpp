// The captain duty page, its duty rows and their effect lines.
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/parts_destroyed.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::CommandCenter {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Page = UiCommandCenterCaptainDuty;
using Item = UiCommandCenterCaptainDutyItem;
using Effect = UiCommandCenterCaptainDutyItemEffectInfo;
using HeroPtr = std::shared_ptr<Zov::Data::Target::DataHero::Hero>;

// Initialising this constant runs the registration before the page is used. Each string is the
// name a field is bound by, so renaming a member in C++ alone is harmless, while changing its
// string breaks the binding with the template.
const bool kDutyTypes = [] {
  Engine::TemplateTypes::Register<Effect>(Effect::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelEffectName", &Effect::labelEffectName)
      .Field("labelEffect", &Effect::labelEffect);
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spritePositionIcon", &Item::spritePositionIcon)
      .Field("labelDutyName", &Item::labelDutyName)
      .Field("widgetCaptainPosition", &Item::widgetCaptainPosition)
      .Field("captainPosition", &Item::captainPosition)
      .Field("widgetPlusIcon", &Item::widgetPlusIcon)
      .Field("widgetEffectList", &Item::widgetEffectList)
      .Field("uiframeEffectInfo", &Item::uiframeEffectInfo)
      .Field("tableEffectList", &Item::tableEffectList)
      .Field("buttonRemovePosition", &Item::buttonRemovePosition)
      .Field("labelRemovePositionButton", &Item::labelRemovePositionButton)
      .Field("widgetCover", &Item::widgetCover)
      .Field("widgetLock", &Item::widgetLock)
      .Field("widgetDutyStatus", &Item::widgetDutyStatus)
      .Field("labelDutyStatus", &Item::labelDutyStatus);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetDutyList", &Page::widgetDutyList)
      .Field("uiframeDuty", &Page::uiframeDuty)
      .Field("uiscrollviewDutyList", &Page::uiscrollviewDutyList)
      .Field("tableDutyList", &Page::tableDutyList);
  // Only the row class is registered for scene object lookups; the page and the effect lines are
  // not.
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Item>();
  return true;
}();

// Accepts an empty Ref, so a template lacking an optional part needs no test at each call.
template <class W_>
void SetShown(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Up to seven significant digits, no grouping ("1.5", "12", "0.25").
std::string PlainNumber(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

// Looked up afresh on each call and never cached, so a row follows the current hero list. Null
// means either no list yet or nobody on this duty.
HeroPtr Holder(int32_t group) {
  auto heroes = Zov::Data::Manager::Common::HeroList();
  return heroes ? heroes->GetHeroPosition(group) : nullptr;
}

}  // namespace

// ---- effect line ----

Effect::UiCommandCenterCaptainDutyItemEffectInfo(const UiCommandCenterCaptainDutyItemEffectInfo& other)
    : UiFrame(other), labelEffectName(other.labelEffectName), labelEffect(other.labelEffect) {}

void Effect::Awake() {
  UiFrame::Awake();
  Wake();
}

// Runs once, from Awake or from Set, whichever comes first. A fresh clone can therefore be filled
// before its Awake has run and still have its margin measured.
void Effect::Wake() {
  if (_woken) return;
  _woken = true;
  _cachedWidget = UiFrame::sceneObject()->GetComponent<Widgets::Widget>();
  // The label is emptied before measuring, so that the margin does not depend on whatever sample
  // text the template carries.
  if (labelEffectName) labelEffectName->text("");
  _margin = (_cachedWidget ? _cachedWidget->height() : 0) - (labelEffectName ? labelEffectName->height() : 0);
}

int32_t Effect::WidgetHeight() { return _cachedWidget ? _cachedWidget->height() : 0; }

Engine::Ref<Effect> Effect::Set(const std::string& name, const std::string& value) {
  Wake();
  X::SetText(labelEffectName, name);
  X::SetText(labelEffect, value);
  if (_cachedWidget && labelEffectName) _cachedWidget->height(_margin + labelEffectName->height());
  return Engine::Ref<Effect>(this);
}

void Effect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelEffectName);
  v(labelEffect);
  v(_cachedWidget);
}

// ---- duty row ----

Item::UiCommandCenterCaptainDutyItem(const UiCommandCenterCaptainDutyItem& other)
    : UiFrame(other), IFindSceneObject(other), spritePositionIcon(other.spritePositionIcon),
      labelDutyName(other.labelDutyName), widgetCaptainPosition(other.widgetCaptainPosition),
      captainPosition(other.captainPosition), widgetPlusIcon(other.widgetPlusIcon),
      widgetEffectList(other.widgetEffectList), uiframeEffectInfo(other.uiframeEffectInfo),
      tableEffectList(other.tableEffectList), buttonRemovePosition(other.buttonRemovePosition),
      labelRemovePositionButton(other.labelRemovePositionButton), widgetCover(other.widgetCover),
      widgetLock(other.widgetLock), widgetDutyStatus(other.widgetDutyStatus), labelDutyStatus(other.labelDutyStatus) {}

Item::~UiCommandCenterCaptainDutyItem() = default;

void Item::Awake() {
  UiFrame::Awake();
  Wake();
}

// The guard matters for more than speed: a second pass would add the captain click action again,
// and would take a height already stretched by Set as the default one.
void Item::Wake() {
  if (_woken) return;
  _woken = true;
  SetShown(uiframeEffectInfo, false);
  _cachedWidget = UiFrame::sceneObject()->GetComponent<Widgets::Widget>();
  _defaultWidgetHeight = _cachedWidget ? _cachedWidget->height() : 0;
  X::SetText(labelRemovePositionButton, ToLocalize(100639));
  // The handlers capture a Ref and test it when they fire, because the page can destroy its rows
  // while a handler is still held somewhere.
  auto self = Engine::Ref<Item>(this);
  if (buttonRemovePosition) {
    X::SetClickEvent(buttonRemovePosition, [self] {
      if (self) self->OnClickRemovePosition();
    });
  }
  if (captainPosition) {
    captainPosition->AddClickAction([self](const std::string& key, const std::string& listKey) {
      if (self) self->OnClickPosition(key, listKey);
    });
  }
}

int32_t Item::NeedForce() const { return _skillJobListTableItem ? _skillJobListTableItem->NEED_INF : 0; }

// A missing force record counts as 0, so until one arrives only duties that need no force are
// open. A row without table data also needs 0 and so counts as open, which is why the click
// handlers test the table row separately.
bool Item::ShouldOpen() const {
  auto record = Zov::Data::Manager::Common::RecordMaxForce();
  return (record ? record->MaxForce : 0) >= NeedForce();
}

int32_t Item::GroupId() const { return _skillJobListTableItem ? _skillJobListTableItem->GROUP : 0; }

// Rebuilds the row for a duty: it returns the old effect lines to the pool, writes the texts,
// fills one line per effect, stretches the row to fit them, and leaves everything that depends on
// the holder or the force to Refresh.
Engine::Ref<Item> Item::Set(const Zov::Table::skill_job_listTableItem* row) {
  Wake();
  for (auto& line : _visibleEffectItems) {
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    // A parked line leaves the table's transform, so spare lines do not stay among the children
    // that the table lays out.
    if (widgetEffectList) line->transform()->SetParent(widgetEffectList->transform(), false);
    _poolEffectItems.push_back(line);
  }
  _visibleEffectItems.clear();
  _skillJobListTableItem = row;
  if (!row) return Refresh();
  X::SetText(labelDutyName, ToLocalize(row->NAME_));
  X::SetText(labelDutyStatus, Zov::Text::Format(ToLocalize(100708), "[FD0000]" + Zov::Text::FormatValues("{0:N0}", row->NEED_INF) + "[-]"));
  X::SetIconCaptainPosition(spritePositionIcon, row->GROUP);
  for (auto* effect : Zov::Table::Manager::skill_job.GetSkillJobList(row->GROUP)) {
    if (!effect) continue;
    Engine::Ref<Effect> line;
    // Spare lines are used up before a new one is cloned, so calling Set again creates clones only
    // when the duty has more effects than the row has ever shown.
    if (!_poolEffectItems.empty()) {
      line = _poolEffectItems.back();
      _poolEffectItems.pop_back();
    } else if (uiframeEffectInfo) {
      line = Engine::Instantiate(uiframeEffectInfo, tableEffectList ? tableEffectList->transform() : transform());
    }
    if (!line) continue;
    if (tableEffectList) line->transform()->SetParent(tableEffectList->transform(), false);
    DevKit_::UI_::HandOutOwnClone(line);
    // A value of 0 prints no number, leaving just the second description. For example, 1.5 with a
    // suffix text of "%" gives "1.5%", and 0 with the same suffix gives "%".
    std::string value
 = effect->VALUE != 0.0f ? PlainNumber(effect->VALUE) : std::string();
    if (effect->DESC2_ != 0) value += ToLocalize(effect->DESC2_);
    line->Set(ToLocalize(effect->DESC1_), value);
    _visibleEffectItems.push_back(line);
  }
  // Laid out only now, because Set on each line may have changed its height.
  if (tableEffectList) tableEffectList->Reposition();
  int32_t sum = 0;
  for (const auto& line : _visibleEffectItems) sum += line->WidgetHeight();
  if (!_visibleEffectItems.empty() && tableEffectList) {
    // Padding counts above and below each line except at the two outer edges, hence 2n - 2. Three
    // lines of 20 with a padding of 2 give 60 + 4 * 2 = 68.
    sum += static_cast<int32_t>(2 * _visibleEffectItems.size() - 2) * static_cast<int32_t>(tableEffectList->padding.y);
  }
  const int32_t reserved = widgetEffectList ? widgetEffectList->height() : 0;
  // Only the part that overflows the reserved area is added: 68 against 50 reserved grows the row
  // by 18, and a shorter list leaves it unchanged. Starting from the default height keeps repeated
  // calls from adding up.
  if (_cachedWidget) _cachedWidget->height(_defaultWidgetHeight + std::max(0, sum - reserved));
  return Refresh();
}

// Redraws only what can change while the duty stays the same. A locked duty shows the lock, the
// status text and the cover; an open one is covered only while its holder is departed, and shows
// the plus icon when nobody holds it.
Engine::Ref<Item> Item::Refresh() {
  const bool open = ShouldOpen();
  const HeroPtr holder = _skillJobListTableItem ? Holder(GroupId()) : nullptr;
  SetShown(widgetLock, !open);
  SetShown(widgetDutyStatus, !open);
  SetShown(widgetCover, !open || (holder && holder->IsDeparted()));
  SetShown(buttonRemovePosition, holder != nullptr);
  SetShown(widgetPlusIcon, open && !holder);
  if (captainPosition) {
    captainPosition->SetMyCaptain(holder ? holder->BaseItem() : nullptr, true, false);
    // Comes after SetMyCaptain so that it has the last word: a locked duty shows an empty slot
    // even if the hero list names a holder.
    if (!open) captainPosition->SetEmpty();
  }
  return Engine::Ref<Item>(this);
}

// Serves both directions: a duty group as position assigns the hero, and 0 takes the hero off
// duty. The row is not redrawn here; that happens through the page's hero list callback once the
// list changes.
void Item::SendPosition(const std::string& heroId, int32_t position, int32_t toastText) {
  // The name is copied before sending, so the reply can build its toast without touching the row,
  // which may be gone by then.
  const std::string name = _skillJobListTableItem ? ToLocalize(_skillJobListTableItem->NAME_) : std::string();
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::HeroPosition>(heroId, position),
      [name, toastText](W::HeroPosition& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(toastText), name));
      });
}

void Item::OnClickPosition(const std::string& /*captainKey*/, const std::string& /*captainListKey*/) {
  if (!_skillJobListTableItem || !ShouldOpen()) return;
  // The choice popup lists the captains for this duty and hands the chosen
  // list key to SelectCaptain.
  auto type = Zov::UI_::FrameClassByName(kSelectPopup);
  // The popup is opened by class name and may not be available, in which case the tap does
  // nothing.
  auto popup = type ? Zov::UI_::OpenPopUp(*type, false, true) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
  if (!popup) return;
  const HeroPtr holder = Holder(GroupId());
  const auto* holderRow = holder ? holder->BaseItem() : nullptr;
  auto self = Engine::Ref<Item>(this);
  CaptainPositionChoice choice;
  choice.skillJobGroup = GroupId();
  // The current holder is passed as the first selection; an empty key stands for a vacant duty.
  choice.firstSelectHeroListKey = holderRow ? holderRow->LIST_KEY : std::string();
  choice.onSelectHero = [self](const std::string& listKey) {
    if (self) self->SelectCaptain(listKey);
  };
  // The choice travels as a named message, so this code needs no popup type, and a popup without a
  // receiver for it is tolerated.
  Engine::Messages::Send(popup->sceneObject(), kSelectMessage, choice, Engine::SendMessageOptions::DontRequireReceiver);
}

// Runs later, when the popup reports a choice, so the table row and the force are checked again
// rather than relied on from the tap that opened it.
void Item::SelectCaptain(const std::string& listKey) {
  if (!_skillJobListTableItem || !ShouldOpen() || listKey.empty()) return;
  const HeroPtr holder = Holder(GroupId());
  const auto* holderRow = holder ? holder->BaseItem() : nullptr;
  // Picking the captain who already holds the duty sends no request.
  if (holderRow && !holderRow->LIST_KEY.empty() && holderRow->LIST_KEY == listKey) return;
  auto heroes = Zov::Data::Manager::Common::HeroList();
  const HeroPtr chosen = heroes ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
  if (!chosen || !chosen->HeroData()) return;
  // The popup speaks in list keys but the request needs the hero's own id, so the key is first
  // resolved through the hero list.
  SendPosition(chosen->HeroData()->hero_id, GroupId(), 102883);
}

// The button's visibility depends only on there being a holder, so a locked duty or a departed
// captain has to be turned away here.
void Item::OnClickRemovePosition() {
  if (!_skillJobListTableItem || !ShouldOpen()) return;
  const HeroPtr holder = Holder(GroupId());
  if (!holder || holder->IsDeparted() || !holder->HeroData()) return;
  // The id is taken when the button is tapped. If the holder changes while the box is open, Yes
  // still concerns the hero who was on duty at that moment.
  const std::string heroId = holder->HeroData()->hero_id;
  auto self = Engine::Ref<Item>(this);
  Zov::UI::OpenMessageBoxYesNo(std::string(), ToLocalize(103718), [self, heroId](Result result) {
    if (result != Result::Yes || !self) return;
    self->SendPosition(heroId, 0, 102887);
  }, "", "", false, true, 303069, 0);
}

Engine::Ref<Engine::SceneObject> Item::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  if (id.empty() || !_skillJobListTableItem || !widgetCaptainPosition) return {};
  int32_t group = 0;
  const char* end = id.data() + id.size();
  auto [ptr, ec] = std::from_chars(id.data(), end, group);
  // The whole id must be one decimal number equal to this row's group: for group 12, "12" matches,
  // while "12a", "+12" and a number too large for int32_t do not. A match yields the captain slot,
  // not the entire row.
  if (ec != std::errc() || ptr != end || group != GroupId()) return {};
  return widgetCaptainPosition->sceneObject();
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spritePositionIcon);
  v(labelDutyName);
  v(widgetCaptainPosition);
  v(captainPosition);
  // These members share the type Ref<Widget>, so one loop can take their addresses; the other
  // types are visited one by one.
  for (auto* r : {&widgetPlusIcon, &widgetEffectList, &widgetCover, &widgetLock, &widgetDutyStatus, &_cachedWidget}) v(*r);
  v(uiframeEffectInfo);
  v(tableEffectList);
  v(buttonRemovePosition);
  v(labelRemovePositionButton);
  v(labelDutyStatus);
  for (auto& line : _visibleEffectItems) v(line);
  // Pooled lines are reported as well as visible ones, since the row still holds them and will
  // hand them out again.
  for (auto& line : _poolEffectItems) v(line);
}

// ---- page ----

struct Page::Watches {
  // The callbacks are stored with their type erased, so OnSleep must cast each back to exactly the
  // type it was created with.
  std::shared_ptr<const void> heroes, force;
};

// Only the template fields are copied. The row list, its load count and the watches start from
// their defaults, so a copy builds its own rows and registers its own callbacks.
Page::UiCommandCenterCaptainDuty(const UiCommandCenterCaptainDuty& other)
    : UiPageForZov(other), widgetDutyList(other.widgetDutyList), uiframeDuty(other.uiframeDuty),
      uiscrollviewDutyList(other.uiscrollviewDutyList), tableDutyList(other.tableDutyList) {}

Page::~UiCommandCenterCaptainDuty() = default;

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // The template row is hidden, which is why each clone is switched on explicitly in OnOpen.
  SetShown(uiframeDuty, false);
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  // The duty rows are built at the first opening and kept, and built again
  // once the tables were loaded again (each session start): a row built
  // before would show a duty the tables no longer hold.
  const uint64_t loads = Zov::Table::Manager::LoadCount();
  if (_dutyListLoads != loads) Zov::Scene::Ui::DestroyParts(_dutyList);
  _dutyListLoads = loads;
  if (_dutyList.empty() && uiframeDuty) {
    std::vector<const Zov::Table::skill_job_listTableItem*> rows;
    // These pointers lead into the table itself and the rows keep them, so they are good only
    // until the tables are loaded again.
    for (const auto& entry : Zov::Table::Manager::skill_job_list.dicData) rows.push_back(&*entry.value);
    // A stable sort keeps duties with an equal SORT in the order in which the table lists them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->SORT < b->SORT; });
    for (const auto* row : rows) {
      auto copy = Engine::Instantiate(uiframeDuty, tableDutyList ? tableDutyList->transform() : transform());
      if (!copy) continue;
      copy->sceneObject()->SetActive(true);
      copy->Set(row);
      _dutyList.push_back(copy);
    }
    // Has to follow the Set calls, which may stretch rows. The scroll reset sits in the same
    // block, so reopening the page with its rows kept does not force the list back to the start.
    if (tableDutyList) tableDutyList->Reposition();
    if (uiscrollviewDutyList) uiscrollviewDutyList->ResetPosition();
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  ReportTriggerUI("UiCommandCenterCaptainDuty", true);
}

void Page::OnClose() {
  ReportTriggerUI("UiCommandCenterCaptainDuty", false);
  UiPageForZov::OnClose();
}

// Both callbacks lead to the same Refresh, since a change of holder or of force can alter any row.
// They live only between OnWakeUp and OnSleep.
void Page::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  auto self = Engine::Ref<Page>(this);
  _watches = std::make_shared<Watches>();
  auto heroes = Zov::Data::MakeCallback<Zov::Data::Target::DataHero::HeroList>(
      [self](const std::shared_ptr<Zov::Data::Target::DataHero::HeroList>&) {
        if (self) self->Refresh();
      });
  auto force = Zov::Data::MakeCallback<Zov::Data::Target::RecordMaxForce>(
      [self](const std::shared_ptr<Zov::Data::Target::RecordMaxForce>&) {
        if (self) self->Refresh();
      });
  _watches->heroes = heroes;
  _watches->force = force;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::DataHero::HeroList>(heroes);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::RecordMaxForce>(force);
  // Sent after the callbacks are registered, so the force record it brings in cannot change
  // unnoticed.
  Zov::Net::Web::Manager::Send(std::make_shared<W::RecordMaxForceGet>(), LockType::Delayed);
}

// Removal passes the very objects that were registered, which is why _watches keeps them. With no
// watches set, only the base class step runs.
void Page::OnSleep() {
  if (_watches) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::DataHero::HeroList>(
        std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::DataHero::HeroList>>(_watches->heroes));
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::RecordMaxForce>(
        std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::RecordMaxForce>>(_watches->force));
    _watches.reset();
  }
  UiPageForZov::OnSleep();
}

// Calls Refresh on the rows rather than Set, because texts, effect lines and heights come from the
// tables and do not depend on heroes or force.
void Page::Refresh() {
  for (const auto& row : _dutyList) {
    if (row) row->Refresh();
  }
}

// The rows exist only once OnOpen has built them, so call this after opening. An unknown group
// leaves the scroll position alone, and the first matching row ends the search.
Engine::Ref<Page> Page::SetFocus(int32_t groupId) {
  for (const auto& row : _dutyList) {
    if (!row || row->GroupId() != groupId) continue;
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewDutyList, row->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
    break;
  }
  return Engine::Ref<Page>(this);
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetDutyList);
  v(uiframeDuty);
  v(uiscrollviewDutyList);
  v(tableDutyList);
  for (auto& row : _dutyList) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Module::CommandCenter
