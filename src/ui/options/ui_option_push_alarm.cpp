// The notification options page, its category and item slots and the
// on/off look controller.
#include "ui/options/ui_option_push_alarm.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/game/option_extension.h"
#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/store/settings/system_data.h"
#include "data/tables/to_localize.h"
#include "net/protocol/gateway/gateway_option_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"
#include "platform/rx/unit.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_lock.h"
#include "ui/options/option_seams.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using E = Zov::Data::PushAlarmType;
using D = Datas::pushdata;
using Look = Controller::ActiveDeactiveController;
using Item = Slots::UiOptionPushItemSlot;
using Category = Slots::UiOptionPushAlarmSlot;
using Page = UiOptionPushAlarm;

// Initialising this constant registers the look controller, both slots and the page.
const bool kPushAlarmTypes = [] {
  Engine::TemplateTypes::Register<Look>(Look::FullName)
      .Field("activate", &Look::activate)
      .Field("deactivate", &Look::deactivate);
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &Item::labelTitle)
      .Field("uitoggleOption", &Item::uitoggleOption)
      .Field("controller", &Item::controller);
  Engine::TemplateTypes::Register<Category>(Category::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &Category::labelTitle)
      .Field("uitoggleOption", &Category::uitoggleOption)
      .Field("gridItemRoot", &Category::gridItemRoot)
      .Field("uiframePushItem", &Category::uiframePushItem)
      .Field("controller", &Category::controller);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewPush", &Page::uiscrollviewPush)
      .Field("uiframePushCategory", &Page::uiframePushCategory)
      .Field("tableCategoryRoot", &Page::tableCategoryRoot);
  return true;
}();

// Apart from the system page's: the two pages' calls are independent.
struct PushAlarmSync {
  // True from the moment OnClose sends the options until the answer arrives. It lives outside the
  // page because the page may be closed, or replaced by another instance, in the meantime.
  bool isWaitingResponse = false;
  Rx::Subject<Rx::Unit> syncOptionWithServer;
};
Engine::ResettableStatic<PushAlarmSync> gPushAlarmSync("Zov.Scene.Ui.Content.Option.UiOptionPushAlarm._sync");

// Element i is the state of option i, from 0 up to but not including max, so two results can be
// compared as whole vectors. The category and master switches are part of it.
std::vector<bool> PushAlarmFlags() {
  std::vector<bool> flags;
  for (int i = 0; i < static_cast<int>(E::max); ++i) flags.push_back(OptionExtension::IsOn(static_cast<E>(i)));
  return flags;
}

// A missing toggle reads as off.
bool PushToggleValue(const Engine::Ref<Widgets::Toggle>& toggle) { return toggle && toggle->value(); }

}  // namespace

// ---- look controller ----

void Look::Set(float value) { Toggle(std::fabs(value) >= 0.5f); }

// The two lists are opposites: showing enables the components in activate and disables those in
// deactivate. Set leads here with a number, where a size of 0.5 or more shows, so 1.0 shows and
// 0.0 hides.
void Look::Toggle(bool bShow) {
  // A disabled controller leaves both lists as they are.
  if (!enabled()) return;
  for (const auto& c : activate)
    if (c) c->enabled(bShow);
  for (const auto& c : deactivate)
    if (c) c->enabled(!bShow);
}

void Look::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& c : activate) v(c);
  for (auto& c : deactivate) v(c);
}

// ---- item slot ----

Item::UiOptionPushItemSlot(const UiOptionPushItemSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), uitoggleOption(other.uitoggleOption),
      controller(other.controller) {}

void Item::Start() {
  UiFrame::Start();
  // Taps are heard only from here on, after the slot's state was set.
  Engine::Ref<Item> self(this);
  if (uitoggleOption) uitoggleOption->onChange.Add([self] { if (self) self->OnToggle(); });
}

// The callback and the option are stored before Refresh, which uses both. The owning category is
// therefore recalculated once for each item during set-up.
void Item::Init(const std::string& title, E option, std::function<void()> onChange) {
  _onChange = std::move(onChange);
  _option = option;
  X::SetText(labelTitle, title);
  Refresh();
}

// Takes the stored option as the truth, brings the toggle and the look into line with it, then
// lets the category recalculate.
void Item::Refresh() {
  const bool on = OptionExtension::IsOn(_option);
  if (uitoggleOption) uitoggleOption->Set(on, false);
  SetIsOn(on);
  if (_onChange) _onChange();
}

// Used when the category switches its items. It doesn't run _onChange, which would make the
// category recalculate in the middle of its own loop.
void Item::Toggle(bool value) {
  if (uitoggleOption) uitoggleOption->Set(value, false);
  SetIsOn(value);
}

// The one place where an item stores its option, so the stored value and the look change together.
void Item::SetIsOn(bool value) {
  OptionExtension::Set(_option, value);
  if (controller) controller->Set(value ? 1.0f : 0.0f);
}

void Item::OnToggle() {
  // Stored before the callback runs, because the category reads the options from the store and not
  // from the toggles.
  SetIsOn(PushToggleValue(uitoggleOption));
  if (_onChange) _onChange();
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(uitoggleOption);
  v(controller);
}

// ---- category slot ----

Category::UiOptionPushAlarmSlot(const UiOptionPushAlarmSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), uitoggleOption(other.uitoggleOption),
      gridItemRoot(other.gridItemRoot), uiframePushItem(other.uiframePushItem), controller(other.controller) {}

void Category::Start() {
  UiFrame::Start();
  Engine::Ref<Category> self(this);
  if (uitoggleOption) uitoggleOption->onChange.Add([self] { if (self) self->OnToggle(); });
}

// All fields have to be set before MakeList, since setting up the items already calls
// OnToggleChild, which reads _children and runs _onChange.
void Category::Init(const D& data, const std::vector<D>& children, std::function<void(E)> onChange) {
  _pushdata = data;
  _children = children;
  _onChange = std::move(onChange);
  X::SetText(labelTitle, data.title);
  MakeList();
}

void Category::MakeList() {
  if (uiframePushItem && uiframePushItem->sceneObject()->activeSelf()) uiframePushItem->sceneObject()->SetActive(false);
  if (!_children.empty()) {
    // Items are built once; a later call finds _childItems filled and only lays out the grid
    // again.
    if (_childItems.empty() && uiframePushItem && gridItemRoot) {
      Engine::Ref<Category> self(this);
      for (const auto& child : _children) {
        auto item = Engine::Instantiate(uiframePushItem->sceneObject(), gridItemRoot->transform())->GetComponent<Item>();
        if (!item) continue;
        item->sceneObject()->SetActive(true);
        // The item gets its own option here and reports back to this category, which ignores which
        // child changed and looks at all of them.
        item->Init(child.title, child.type, [self] { if (self) self->OnToggleChild(); });
        _childItems.push_back(item);
      }
    }
    if (gridItemRoot) gridItemRoot->Reposition();
  } else if (_pushdata.type != E::all) {
    // The master switch takes its state from the others, below.
    SetToggle(OptionExtension::IsOn(_pushdata.type));
  }
}

// Changes this category's switch and stored option but not its items; Toggle is the one that also
// passes the value down.
void Category::SetToggle(bool value) {
  if (uitoggleOption) uitoggleOption->Set(value, false);
  SetIsOn(value);
}

void Category::SetIsOn(bool value) {
  OptionExtension::Set(_pushdata.type, value);
  if (controller) controller->Set(value ? 1.0f : 0.0f);
}

// Sets the category and its items without running _onChange, so the page can call it on each slot
// without being called back.
void Category::Toggle(bool value) {
  SetToggle(value);
  for (const auto& item : _childItems)
    if (item) item->Toggle(value);
}

void Category::OnToggle() {
  // Applied and stored before the page is told, because the page reads the new state from the
  // stored option.
  Toggle(PushToggleValue(uitoggleOption));
  if (_onChange) _onChange(_pushdata.type);
}

// A category is on while at least one child is on: with off, off, on it is on, and turning the
// third off turns it off too.
void Category::OnToggleChild() {
  bool any = false;
  for (const auto& child : _children) any = any || OptionExtension::IsOn(child.type);
  // SetToggle and not Toggle: passing the value down would switch on every sibling as soon as one
  // child was turned on.
  SetToggle(any);
  if (_onChange) _onChange(_pushdata.type);
}

void Category::Refresh() {
  // Each item's Refresh runs its callback, so the category and then the page's master switch are
  // recalculated along the way.
  for (const auto& item : _childItems)
    if (item) item->Refresh();
}

void Category::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(uitoggleOption);
  v(gridItemRoot);
  v(uiframePushItem);
  v(controller);
  // Items are cloned at run time, so they are reported here in addition to the template fields.
  for (auto& item : _childItems) v(item);
}

// ---- page ----

Page::UiOptionPushAlarm(const UiOptionPushAlarm& other)
    : UiPageForZov(other), uiscrollviewPush(other.uiscrollviewPush), uiframePushCategory(other.uiframePushCategory),
      tableCategoryRoot(other.tableCategoryRoot) {}

Page::~UiOptionPushAlarm() {
  _waitForServer.Dispose();
  _scrollReset.Dispose();
  // Lowers the lock if the page goes away while still waiting; with the subscription disposed,
  // nothing else would lower it for this page.
  if (_lockRaised) Helper_::DeactivateLock();
}

bool Page::IsWaitingResponse() { return gPushAlarmSync->isWaitingResponse; }
Rx::Subject<Rx::Unit>& Page::SyncOptionWithServer() { return gPushAlarmSync->syncOptionWithServer; }

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // The category template is hidden before cloning, and each clone is switched on by itself below.
  if (uiframePushCategory && uiframePushCategory->sceneObject()->activeSelf())
    uiframePushCategory->sceneObject()->SetActive(false);
  const auto entry = [](E parent, E type, int32_t text) { return D{parent, type, ToLocalize(text)}; };
  // The master comes first so that it is already in _optionItems when the later categories report
  // during their set-up.
  std::vector<D> top{entry(E::none, E::all, 100769)};
  // The night switch is offered only in the "KR" locale; elsewhere the list goes straight from the
  // master to app_event.
  if (Zov::Data::SystemData::SystemLocale() == "KR") top.push_back(entry(E::all, E::app_night, 100770));
  top.push_back(entry(E::all, E::app_event, 100771));
  top.push_back(entry(E::all, E::produce_all, 102157));
  top.push_back(entry(E::all, E::guild_all, 102159));
  top.push_back(entry(E::all, E::system_all, 102160));
  std::map<E, std::vector<D>> items;
  // The map's keys are categories from the list above. One without an entry here, such as
  // app_event, gets no children and works as a plain switch.
  items[E::produce_all] = {entry(E::produce_all, E::produce_upgrage, 100772),
                           entry(E::produce_all, E::produce_craft, 100779),
                           entry(E::produce_all, E::produce_fleetreturn, 103612),
                           entry(E::produce_all, E::produce_shiprepair, 101306),
                           entry(E::produce_all, E::produce_supplyship, 101336),
                           entry(E::produce_all, E::produce_captain, 100785),
                           entry(E::produce_all, E::produce_resource, 103387)};
  items[E::guild_all] = {entry(E::guild_all, E::guild_mail, 100793), entry(E::guild_all, E::guild_gathering, 100800),
                         entry(E::guild_all, E::guild_attackscout, 100801)};
  items[E::system_all] = {entry(E::system_all, E::system_attackscout, 100786),
                          entry(E::system_all, E::system_privatemessage, 100792),
                          entry(E::system_all, E::system_vipexpiration, 102161),
                          entry(E::system_all, E::system_chatingtag, 100802),
                          entry(E::system_all, E::system_skillalarm, 100803)};
  Engine::Ref<Page> self(this);
  for (const auto& data : top) {
    if (!uiframePushCategory || !tableCategoryRoot) break;
    auto slot = Engine::Instantiate(uiframePushCategory->sceneObject(), tableCategoryRoot->transform())
                    ->GetComponent<Category>();
    if (!slot) continue;
    slot->sceneObject()->SetActive(true);
    std::function<void(E)> action = [self](E option) { if (self) self->OnToggleChild(option); };
    // Replaces the common action, as switching the night option on also shows a notice.
    // OnToggleNight calls OnToggleChild itself, so the master is still updated.
    if (data.type == E::app_night) action = [self](E option) { if (self) self->OnToggleNight(option); };
    const auto children = items.find(data.type);
    slot->Init(data, children == items.end() ? std::vector<D>{} : children->second, std::move(action));
    // Added only now: the slot's own set-up recalculated the master switch
    // from the slots before it.
    _optionItems.push_back(slot);
  }
  if (tableCategoryRoot) tableCategoryRoot->Reposition();
  if (uiscrollviewPush) uiscrollviewPush->ResetPosition();
}

// Works in two directions: a change of the master goes down to all slots, and a change of any
// other slot goes up into the master.
void Page::OnToggleChild(E option) {
  if (option == E::all) {
    // The master's slot stored its new state before calling, so this reads the value just chosen.
    const bool on = OptionExtension::IsOn(E::all);
    for (const auto& slot : _optionItems)
      if (slot) slot->Toggle(on);
    return;
  }
  Engine::Ref<Category> master;
  for (const auto& slot : _optionItems) {
    if (slot && slot->OptionType() == E::all) {
      master = slot;
      break;
    }
  }
  // No master is listed yet while the first slot is being set up, and then there is nothing to
  // update.
  if (!master) return;
  bool any = false;
  for (const auto& slot : _optionItems)
    if (slot && slot->OptionType() != E::all) any = any || OptionExtension::IsOn(slot->OptionType());
  // Sets only the master. With produce_all on and the rest off the master is on; Toggle isn't
  // used, and this call leaves the other slots as they are.
  master->SetToggle(any);
}

void Page::OnToggleNight(E option) {
  OnToggleChild(option);
  // The notice is for switching on only; switching off ends here, after the master has been
  // updated.
  if (!OptionExtension::IsOn(E::app_night)) return;
  // The device's own date: the notice says from when night-time notices come.
  const auto today = Engine::DateTime::Now();
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(100493), Zov::Text::Format("{0}/{1}/{2}", today.Year(),
                                                                                    today.Month(), today.Day())));
}

void Page::Refresh() {
  for (const auto& slot : _optionItems)
    if (slot) slot->Refresh();
}

// The baseline that OnClose compares with. It must be taken once the options have settled, as any
// later difference counts as a change to send.
void Page::TakeSnapshot() {
  _oldOptions = PushAlarmFlags();
  _hasSnapshot = true;
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<Page> self(this);
  // An earlier close is still waiting for its answer, so the page is locked and the snapshot put
  // off. Closing before that answer leaves no snapshot, and OnClose then sends nothing.
  if (gPushAlarmSync->isWaitingResponse) {
    // Opening again during the same wait must not raise a second lock or add a second
    // subscription, as only one release follows.
    if (!_lockRaised) {
      _lockRaised = true;
      Helper_::ActivateLock(LockType::Force);
      _waitForServer = gPushAlarmSync->syncOptionWithServer.Take(1).Subscribe([self](const Rx::Unit&) {
        // A page that is gone has already lowered the lock in its destructor.
        if (!self) return;
        self->_lockRaised = false;
        // Comes before the snapshot because refreshing recalculates and stores the category
        // switches; the other way round, those writes could look like the player's changes.
        self->Refresh();
        self->TakeSnapshot();
        Helper_::DeactivateLock();
      });
    }
  } else {
    TakeSnapshot();
  }
  // Cancels a reset still pending from an earlier opening, so at most one is waiting.
  _scrollReset.Dispose();
  _scrollReset = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->uiscrollviewPush) self->uiscrollviewPush->ResetPosition();
  });
}

void Page::OnClose() {
  _scrollReset.Dispose();
  // Compares end states and not taps: a switch flipped on and off again matches the snapshot and
  // sends nothing. All flags are compared, so a change to one the request doesn't carry, such as
  // produce_craft, sends it too.
  if (_hasSnapshot && _oldOptions != PushAlarmFlags()) {
    // Set before sending, so a page opened before the answer finds it and waits.
    gPushAlarmSync->isWaitingResponse = true;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
    const auto on = [](E flag) { return OptionExtension::IsOn(flag); };
    Zov::Data::SystemData::SetReceiveAdsAgree(on(E::app_night));
    RegisterPush(true, on(E::app_event), on(E::app_night));
    Net::Web::Manager::Send(
        std::make_shared<W::Option::Push::Update>(true, on(E::app_night), on(E::app_event), on(E::guild_mail),
                                                  on(E::guild_gathering), on(E::guild_attackscout),
                                                  on(E::system_attackscout), on(E::system_privatemessage),
                                                  on(E::system_chatingtag)),
        [](W::Option::Push::Update&) {
          // Cleared before waiting pages are told, so whatever they run already sees the wait as
          // over. The handler touches only the shared state and works even if the page that sent
          // the request no longer exists.
          gPushAlarmSync->isWaitingResponse = false;
          gPushAlarmSync->syncOptionWithServer.OnNext(Rx::Unit{});
        },
        nullptr, nullptr, LockType::None);
  }
  // The baseline belongs to one opening; the next OnOpen takes a new one.
  _hasSnapshot = false;
  UiPageForZov::OnClose();
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewPush);
  v(uiframePushCategory);
  v(tableCategoryRoot);
  // The category slots are cloned in InitializePage, so they are reported here beside the template
  // fields.
  for (auto& slot : _optionItems) v(slot);
}

}  // namespace Zov::Scene::Ui::Content::Option
