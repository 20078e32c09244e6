// The notification options page, its category and item slots and the
// on/off look controller.
#include "screens/options/ui_option_push_alarm.h"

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
#include "screens/options/option_seams.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using PushFlag = Zov::Data::PushAlarmType;
using PushData = Datas::pushdata;
using PushLook = Controller::ActiveDeactiveController;
using PushItem = Slots::UiOptionPushItemSlot;
using PushCategory = Slots::UiOptionPushAlarmSlot;
using PushPage = UiOptionPushAlarm;

// Registers the two slot types, the look controller and the page. Only the fields set in the
// template are named; the lists of slots built at run time are left out, and the copy constructors
// leave them out too.
const bool kPushAlarmTypes = [] {
  Engine::TemplateTypes::Register<PushLook>(PushLook::FullName)
      .Field("activate", &PushLook::activate)
      .Field("deactivate", &PushLook::deactivate);
  Engine::TemplateTypes::Register<PushItem>(PushItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &PushItem::labelTitle)
      .Field("uitoggleOption", &PushItem::uitoggleOption)
      .Field("controller", &PushItem::controller);
  Engine::TemplateTypes::Register<PushCategory>(PushCategory::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &PushCategory::labelTitle)
      .Field("uitoggleOption", &PushCategory::uitoggleOption)
      .Field("gridItemRoot", &PushCategory::gridItemRoot)
      .Field("uiframePushItem", &PushCategory::uiframePushItem)
      .Field("controller", &PushCategory::controller);
  Engine::TemplateTypes::Register<PushPage>(PushPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewPush", &PushPage::uiscrollviewPush)
      .Field("uiframePushCategory", &PushPage::uiframePushCategory)
      .Field("tableCategoryRoot", &PushPage::tableCategoryRoot);
  return true;
}();

// One for each page: the two pages' calls are independent.
Engine::ResettableStatic<OptionUpdateSync> gPushAlarmSync("Zov.Scene.Ui.Content.Option.UiOptionPushAlarm._sync");

// The index in the result is the flag's numeric value, so the enum has to run without gaps from 0
// up to max, which itself is not read. All flags are taken, including those without a switch on
// this page, so two results can be compared as a whole.
std::vector<bool> PushAlarmFlags() {
  std::vector<bool> flags;
  for (int i = 0; i < static_cast<int>(PushFlag::max); ++i) flags.push_back(OptionExtension::IsOn(static_cast<PushFlag>(i)));
  return flags;
}

// A missing toggle counts as off.
bool PushToggleValue(const Engine::Ref<Widgets::Toggle>& toggle) { return toggle && toggle->value(); }

}  // namespace

// ---- look controller ----

void PushLook::Set(float value) { Toggle(std::fabs(value) >= 0.5f); }

void PushLook::Toggle(bool bShow) {
  // A disabled controller leaves both sets as they are, so the look can lag behind the flag; the
  // flag itself is written by the slots and does not depend on this.
  if (!enabled()) return;
  // The two sets always get opposite values. The slots pass 1.0 or 0.0, so 1.0 enables the
  // activate set and disables the deactivate set, and 0.0 does the reverse.
  for (const auto& c : activate)
    if (c) c->enabled(bShow);
  for (const auto& c : deactivate)
    if (c) c->enabled(!bShow);
}

void PushLook::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& c : activate) v(c);
  for (auto& c : deactivate) v(c);
}

// ---- item slot ----

PushItem::UiOptionPushItemSlot(const UiOptionPushItemSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), uitoggleOption(other.uitoggleOption),
      controller(other.controller) {}

void PushItem::Start() {
  UiFrame::Start();
  // Taps are heard only from here on, after the slot's state was set.
  Engine::Ref<PushItem> self(this);
  if (uitoggleOption) uitoggleOption->onChange.Add([self] { if (self) self->OnToggle(); });
}

// The callback and the flag have to be stored before Refresh, which reads the flag and ends by
// calling the callback. The owning category therefore hears from each item already during set-up.
void PushItem::Init(const std::string& title, PushFlag option, std::function<void()> onChange) {
  _onChange = std::move(onChange);
  _option = option;
  X::SetText(labelTitle, title);
  Refresh();
}

// Goes from the stored flag to the switch, the reverse of OnToggle. SetIsOn writes back the value
// just read, which changes nothing in the flag but brings the look in line. Unlike Toggle, this
// reports to the category.
void PushItem::Refresh() {
  const bool on = OptionExtension::IsOn(_option);
  if (uitoggleOption) uitoggleOption->Set(on, false);
  SetIsOn(on);
  if (_onChange) _onChange();
}

// Used when the category switches all its items. It does not call the callback: with three items
// on and a switch to off, a report after the first would find two still on and turn the category
// on again midway.
void PushItem::Toggle(bool value) {
  if (uitoggleOption) uitoggleOption->Set(value, false);
  SetIsOn(value);
}

void PushItem::SetIsOn(bool value) {
  OptionExtension::Set(_option, value);
  if (controller) controller->Set(value ? 1.0f : 0.0f);
}

// The flag is written before the callback, because the category works out its own state from the
// flags and not from the switches.
void PushItem::OnToggle() {
  SetIsOn(PushToggleValue(uitoggleOption));
  if (_onChange) _onChange();
}

void PushItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(uitoggleOption);
  v(controller);
}

// ---- category slot ----

PushCategory::UiOptionPushAlarmSlot(const UiOptionPushAlarmSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), uitoggleOption(other.uitoggleOption),
      gridItemRoot(other.gridItemRoot), uiframePushItem(other.uiframePushItem), controller(other.controller) {}

void PushCategory::Start() {
  UiFrame::Start();
  Engine::Ref<PushCategory> self(this);
  if (uitoggleOption) uitoggleOption->onChange.Add([self] { if (self) self->OnToggle(); });
}

// Everything is stored before MakeList, since each item built there reports back at once through
// OnToggleChild, which uses the children, this entry's flag and the page's callback.
void PushCategory::Init(const PushData& data, const std::vector<PushData>& children, std::function<void(PushFlag)> onChange) {
  _pushdata = data;
  _children = children;
  _onChange = std::move(onChange);
  X::SetText(labelTitle, data.title);
  MakeList();
}

void PushCategory::MakeList() {
  // The item frame serves as the pattern for the copies, so it is hidden and each copy is
  // activated on its own.
  if (uiframePushItem && uiframePushItem->sceneObject()->activeSelf()) uiframePushItem->sceneObject()->SetActive(false);
  if (!_children.empty()) {
    // Items are built only while there are none, so a second call adds no duplicates; it also
    // leaves the existing items with the titles and flags of the first call.
    if (_childItems.empty() && uiframePushItem && gridItemRoot) {
      Engine::Ref<PushCategory> self(this);
      for (const auto& child : _children) {
        auto item = Engine::Instantiate(uiframePushItem->sceneObject(), gridItemRoot->transform())->GetComponent<PushItem>();
        if (!item) continue;
        item->sceneObject()->SetActive(true);
        // Init ends in OnToggleChild, which reads flags from _children and not from _childItems,
        // so it works although this item is not in the list yet. After the items are set up, the
        // category is on if one of their flags is: off, on, off gives on.
        item->Init(child.title, child.type, [self] { if (self) self->OnToggleChild(); });
        _childItems.push_back(item);
      }
    }
    if (gridItemRoot) gridItemRoot->Reposition();
  } else if (_pushdata.type != PushFlag::all) {
    // The master switch takes its state from the others, below.
    SetToggle(OptionExtension::IsOn(_pushdata.type));
  }
}

// Sets switch, flag and look together without calling _onChange, so the recalculations from below
// can use it without starting another round.
void PushCategory::SetToggle(bool value) {
  if (uitoggleOption) uitoggleOption->Set(value, false);
  SetIsOn(value);
}

void PushCategory::SetIsOn(bool value) {
  OptionExtension::Set(_pushdata.type, value);
  if (controller) controller->Set(value ? 1.0f : 0.0f);
}

// Forces one value on the category and all its items. The page is not told, which lets the page
// call this on each slot in a loop without being called back.
void PushCategory::Toggle(bool value) {
  SetToggle(value);
  for (const auto& item : _childItems)
    if (item) item->Toggle(value);
}

// Items are switched first and the page is told last, so the page finds this category's flags
// already final when it works out the master switch.
void PushCategory::OnToggle() {
  Toggle(PushToggleValue(uitoggleOption));
  if (_onChange) _onChange(_pushdata.type);
}

void PushCategory::OnToggleChild() {
  // The category is on as long as one child is. With seven children and one on, it stays on; it
  // goes off only when that last one does. Turning one child on in an off category turns the
  // category on but leaves the other children off.
  bool any = false;
  for (const auto& child : _children) any = any || OptionExtension::IsOn(child.type);
  SetToggle(any);
  if (_onChange) _onChange(_pushdata.type);
}

void PushCategory::Refresh() {
  // Each item's Refresh ends in OnToggleChild, so the category's own switch and then the page's
  // master switch are recalculated along the way.
  for (const auto& item : _childItems)
    if (item) item->Refresh();
}

void PushCategory::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(uitoggleOption);
  v(gridItemRoot);
  v(uiframePushItem);
  v(controller);
  // The built items are not template fields, so they have to be visited one by one besides the
  // fields above.
  for (auto& item : _childItems) v(item);
}

// ---- page ----

PushPage::UiOptionPushAlarm(const UiOptionPushAlarm& other)
    : UiPageForZov(other), uiscrollviewPush(other.uiscrollviewPush), uiframePushCategory(other.uiframePushCategory),
      tableCategoryRoot(other.tableCategoryRoot) {}

// Ends a scroll reset that is still waiting for its frame, so the subscription does not outlive
// the page.
PushPage::~UiOptionPushAlarm() { _scrollReset.Dispose(); }

// The waiting state belongs to the file's shared object and not to a page instance, so it survives
// the closing of the page that sent the call.
bool PushPage::IsWaitingResponse() { return gPushAlarmSync->Waiting(); }
Rx::Subject<Rx::Unit>& PushPage::SyncOptionWithServer() { return gPushAlarmSync->_syncOptionWithServer; }

void PushPage::InitializePage() {
  UiPageForZov::InitializePage();
  if (uiframePushCategory && uiframePushCategory->sceneObject()->activeSelf())
    uiframePushCategory->sceneObject()->SetActive(false);
  const auto entry = [](PushFlag parent, PushFlag type, int32_t text) { return PushData{parent, type, ToLocalize(text)}; };
  // The master switch comes first, so it is already in _optionItems when the later slots report
  // during their set-up.
  std::vector<PushData> top{entry(PushFlag::none, PushFlag::all, 100769)};
  // The night-time switch is offered only for this locale. Elsewhere it has no slot and takes no
  // part in the master switch, though OnClose still passes on the stored value of its flag.
  if (Zov::Data::SystemData::SystemLocale() == "KR") top.push_back(entry(PushFlag::all, PushFlag::app_night, 100770));
  top.push_back(entry(PushFlag::all, PushFlag::app_event, 100771));
  top.push_back(entry(PushFlag::all, PushFlag::produce_all, 102157));
  top.push_back(entry(PushFlag::all, PushFlag::guild_all, 102159));
  top.push_back(entry(PushFlag::all, PushFlag::system_all, 102160));
  // Keyed by the category's flag. An entry of the top list without a key here (all, app_night,
  // app_event) gets no items and stands for a single flag.
  std::map<PushFlag, std::vector<PushData>> items;
  items[PushFlag::produce_all] = {entry(PushFlag::produce_all, PushFlag::produce_upgrage, 100772),
                           entry(PushFlag::produce_all, PushFlag::produce_craft, 100779),
                           entry(PushFlag::produce_all, PushFlag::produce_fleetreturn, 103612),
                           entry(PushFlag::produce_all, PushFlag::produce_shiprepair, 101306),
                           entry(PushFlag::produce_all, PushFlag::produce_supplyship, 101336),
                           entry(PushFlag::produce_all, PushFlag::produce_captain, 100785),
                           entry(PushFlag::produce_all, PushFlag::produce_resource, 103387)};
  items[PushFlag::guild_all] = {entry(PushFlag::guild_all, PushFlag::guild_mail, 100793), entry(PushFlag::guild_all, PushFlag::guild_gathering, 100800),
                         entry(PushFlag::guild_all, PushFlag::guild_attackscout, 100801)};
  items[PushFlag::system_all] = {entry(PushFlag::system_all, PushFlag::system_attackscout, 100786),
                          entry(PushFlag::system_all, PushFlag::system_privatemessage, 100792),
                          entry(PushFlag::system_all, PushFlag::system_vipexpiration, 102161),
                          entry(PushFlag::system_all, PushFlag::system_chatingtag, 100802),
                          entry(PushFlag::system_all, PushFlag::system_skillalarm, 100803)};
  Engine::Ref<PushPage> self(this);
  for (const auto& data : top) {
    // Without the pattern slot or the table no slot can be built, so the loop ends and the page
    // stays empty.
    if (!uiframePushCategory || !tableCategoryRoot) break;
    auto slot = Engine::Instantiate(uiframePushCategory->sceneObject(), tableCategoryRoot->transform())
                    ->GetComponent<PushCategory>();
    if (!slot) continue;
    slot->sceneObject()->SetActive(true);
    std::function<void(PushFlag)> action = [self](PushFlag option) { if (self) self->OnToggleChild(option); };
    // The night-time slot gets its own handler, which does what the common one does and may then
    // show the notice.
    if (data.type == PushFlag::app_night) action = [self](PushFlag option) { if (self) self->OnToggleNight(option); };
    const auto children = items.find(data.type);
    slot->Init(data, children == items.end() ? std::vector<PushData>{} : children->second, std::move(action));
    // Added only now: the slot's own set-up recalculated the master switch
    // from the slots before it.
    _optionItems.push_back(slot);
  }
  // The table is laid out once all slots exist and have their items, and the scroll position is
  // reset after that, on the final layout.
  if (tableCategoryRoot) tableCategoryRoot->Reposition();
  if (uiscrollviewPush) uiscrollviewPush->ResetPosition();
}

// Works in both directions. A tap on the master pushes its value down to all slots; a change in
// another slot recalculates the master. The slot has written its flag before calling, so the flags
// are the source in both cases.
void PushPage::OnToggleChild(PushFlag option) {
  if (option == PushFlag::all) {
    const bool on = OptionExtension::IsOn(PushFlag::all);
    // The master is in this list too and simply gets its own value again. Slot Toggle does not
    // report back, so this loop does not call itself.
    for (const auto& slot : _optionItems)
      if (slot) slot->Toggle(on);
    return;
  }
  Engine::Ref<PushCategory> master;
  for (const auto& slot : _optionItems) {
    if (slot && slot->OptionType() == PushFlag::all) {
      master = slot;
      break;
    }
  }
  if (!master) return;
  bool any = false;
  // The master's own flag is left out, as otherwise a master that is on would keep itself on. With
  // only the event notices on, the master is on; when they go off too, it goes off.
  for (const auto& slot : _optionItems)
    if (slot && slot->OptionType() != PushFlag::all) any = any || OptionExtension::IsOn(slot->OptionType());
  master->SetToggle(any);
}

void PushPage::OnToggleNight(PushFlag option) {
  // The slot has already written the night flag, so the test below sees the new value and the
  // notice appears only on switching on. It comes only from a tap on this switch: when the master
  // turns the flag on, the slot does not report and no notice is shown.
  OnToggleChild(option);
  if (!OptionExtension::IsOn(PushFlag::app_night)) return;
  // The device's own date: the notice says from when night-time notices come.
  const auto today = Engine::DateTime::Now();
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(100493), Zov::Text::Format("{0}/{1}/{2}", today.Year(),
                                                                                    today.Month(), today.Day())));
}

// Run when the list is complete, so the master is now recalculated over all slots, not just over
// those built before the one reporting.
void PushPage::Refresh() {
  for (const auto& slot : _optionItems)
    if (slot) slot->Refresh();
}

void PushPage::TakeSnapshot() {
  _oldOptions = PushAlarmFlags();
  _hasSnapshot = true;
}

void PushPage::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<PushPage> self(this);
  // The order in the callback matters: Refresh can rewrite the category and master flags while
  // recalculating them, and a snapshot taken before it would make those writes look like the
  // player's changes at closing.
  _updateWait.Begin(*gPushAlarmSync, [self] {
    if (!self) return;
    self->Refresh();
    self->TakeSnapshot();
  });
  // Drops a reset left from an earlier opening before the member is overwritten, so at most one is
  // pending.
  _scrollReset.Dispose();
  _scrollReset = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->uiscrollviewPush) self->uiscrollviewPush->ResetPosition();
  });
}

void PushPage::OnClose() {
  _scrollReset.Dispose();
  // The comparison is between the state at opening and at closing, so a switch turned on and off
  // again sends nothing. Without a snapshot, as when the page closes before the callback from
  // OnOpen has run, nothing is sent either.
  if (_hasSnapshot && _oldOptions != PushAlarmFlags()) {
    // Set before the call goes out, so a page opened from here on already finds the state waiting.
    gPushAlarmSync->_isWaitingResponse = true;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
    const auto on = [](PushFlag flag) { return OptionExtension::IsOn(flag); };
    Zov::Data::SystemData::SetReceiveAdsAgree(on(PushFlag::app_night));
    RegisterPush(true, on(PushFlag::app_event), on(PushFlag::app_night));
    // Sent for no opening: this one ends with the closing, and the answer
    // clears the waiting state that every later opening reads.
    const auto call = W::Option::Push::UpdateFromPushAlarmFlags();
    gPushAlarmSync->Sent(call);
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call,
        [](W::Option::Push::Update&) {
          // Cleared before the subscribers are told, so that code woken by the signal no longer
          // finds the call marked as out.
          gPushAlarmSync->_isWaitingResponse = false;
          gPushAlarmSync->_syncOptionWithServer.OnNext(Rx::Unit{});
        },
        nullptr, nullptr, LockType::None);
  }
  // The next opening has to take its own snapshot; an old one would be compared with flags changed
  // elsewhere in the meantime.
  _hasSnapshot = false;
  UiPageForZov::OnClose();
}

void PushPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewPush);
  v(uiframePushCategory);
  v(tableCategoryRoot);
  // The slots were created at run time and are reachable for the visitor only through this list.
  for (auto& slot : _optionItems) v(slot);
}

}  // namespace Zov::Scene::Ui::Content::Option
