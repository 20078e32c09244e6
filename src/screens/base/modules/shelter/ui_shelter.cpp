// The shelter's shell, store page and release page.
#include "screens/base/modules/shelter/ui_shelter.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/field_formulas.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/observable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Shelter {

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using House = UiShelterHouse;
using Release = UiShelterRelease;
using Item = UiShelterReleaseItem;

// Runs during static initialisation for its side effect, and the returned true only gives the
// constant a value. The strings name the members a template can fill, so each must match the name
// used in the layout data. State made at run time, such as timers, listener tokens and pooled
// icons, is not registered.
const bool kShelterTypes = [] {
  Engine::TemplateTypes::Register<UiShelter>(UiShelter::FullName).Inherits<Zov::Scene::Ui::UiShellPageForZov>();
  Engine::TemplateTypes::Register<House>(House::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelCaptionStorage", &House::labelCaptionStorage)
      .Field("labelCaptionPower", &House::labelCaptionPower)
      .Field("labelCaptionTime", &House::labelCaptionTime)
      .Field("ToggleGroupHour", &House::ToggleGroupHour)
      .Field("labelHour", &House::labelHour)
      .Field("labelHourDisabled", &House::labelHourDisabled)
      .Field("_uiShipList", &House::_uiShipList)
      .Field("_labelShipCount", &House::_labelShipCount)
      .Field("_labelBattlePower", &House::_labelBattlePower)
      .Field("_buttonQuickSelect", &House::_buttonQuickSelect)
      .Field("_buttonStore", &House::_buttonStore);
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<XUIListViewItem>()
      .Field("iconRoot", &Item::iconRoot)
      .Field("labelName", &Item::labelName)
      .Field("labelCount", &Item::labelCount);
  Engine::TemplateTypes::Register<Release>(Release::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelCaptionStorage", &Release::labelCaptionStorage)
      .Field("labelCaptionPower", &Release::labelCaptionPower)
      .Field("labelCaptionTime", &Release::labelCaptionTime)
      .Field("labelRemainTime", &Release::labelRemainTime)
      .Field("sliderProgress", &Release::sliderProgress)
      .Field("_listView", &Release::_listView)
      .Field("_labelCount", &Release::_labelCount)
      .Field("_labelPower", &Release::_labelPower)
      .Field("_buttonRelease", &Release::_buttonRelease);
  return true;
}();

// Entry i labels storage tab i, and the same i is sent to the server as the duration type. The
// order here must therefore match the order of the toggles in the layout.
constexpr int32_t kTextHours[] = {102569, 102570, 102571, 102572};

// The label's own format takes the two numbers; without one they read "a / b".
void SetPair(const Engine::Ref<Widgets::Label>& label, int64_t a, int64_t b) {
  // For example, 1200 and 5000 read "1,200 / 5,000".
  X::SetText(label, X::ToNumberWithComma(a) + " / " + X::ToNumberWithComma(b));
}

// Sends a move of ships for the station's shelter; the answer moves the ships
// and the shelter's contents. Nothing is sent without a shelter module.
void SendMove(const Engine::Ref<Engine::Component>& owner, bool inbound, const std::map<int32_t, int32_t>& ships, int32_t timeType, std::function<void()> onSuccess) {
  // Leaving here also means that onSuccess never runs, so the page stays as it is.
  auto shelter = Data::Manager::Module::GetUnique(Data::EModuleType::shelter);
  if (!shelter) return;
  Zov::X::IntDict<int32_t> data;
  for (const auto& [id, count] : ships) data.insert_or_assign(id, count);
  Zov::Scene::Ui::SendFor(owner,
      std::make_shared<Zov::Net::Web::Protocol::ShelterShipMove>(shelter->ModuleId(), inbound, data, timeType),
      [onSuccess = std::move(onSuccess)](Zov::Net::Web::Protocol::ShelterShipMove& answer) {
        // A refused move does not reach the callback, so the shell changes pages only after the
        // server has accepted.
        if (answer.IsSuccess() && onSuccess) onSuccess();
      });
}

// The index of the storage tab shown on, 0 when none is: a hand-out puts
// the tabs back without their handlers, so the time sent is read from what
// the player sees rather than from the last tab a handler heard.
int32_t ShownDurationType(const std::vector<Engine::Ref<Widgets::Toggle>>& tabs) {
  // The first tab that is on wins, and empty entries are skipped without shifting the index. Tabs
  // that read off, off, on, off give 2.
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i] && tabs[i]->value()) return static_cast<int32_t>(i);
  }
  return 0;
}

// Without shelter data the capacity is 0. The store page treats a limit of 0 as nothing to choose
// and greys both of its buttons.
int32_t Capacity() {
  auto shelter = Data::Manager::Common::ShelterShips();
  return shelter ? shelter->GetMaxShip() : 0;
}

}  // namespace

// ---- shell ----

void UiShelter::OnOpen() {
  UiShellPageForZov::OnOpen();
  Refresh();
}

// Picks the page from the shelter's present contents: release when something is stored, store
// otherwise. Both pages call it after an accepted move, which is how the shell changes from one to
// the other.
void UiShelter::Refresh() {
  auto shelter = Data::Manager::Common::ShelterShips();
  if (shelter && shelter->IsStored()) {
    OpenUiFrame<UiShelterRelease>(true);
  } else {
    OpenUiFrame<UiShelterHouse>(true);
  }
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
}

// Hands the back action to the newest page in the history that is open and allows it. That page's
// answer is final: when it returns false, older pages are not asked.
bool UiShelter::Back() {
  if (!IsEnableBackAction() || PageHistory().Count() == 0) return false;
  auto& history = PageHistory();
  // The index is tested before it is lowered, so the unsigned counter never wraps. With three
  // entries it visits 2, 1 and 0.
  for (size_t i = history.Count(); i-- > 0;) {
    const auto& entry = history[i];
    auto frame = entry && entry->Form ? entry->Form->UiFrame() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
    // A frame that exists proves that entry and Form do too, so the frame test must come first for
    // the IsOpened call to be valid.
    if (!frame || !frame->IsEnableBackAction() || !entry->Form->IsOpened()) continue;
    return frame->Back();
  }
  return false;
}

// ---- store page ----

House::UiShelterHouse(const UiShelterHouse& other)
    : UiPageForZov(other), labelCaptionStorage(other.labelCaptionStorage), labelCaptionPower(other.labelCaptionPower),
      labelCaptionTime(other.labelCaptionTime), ToggleGroupHour(other.ToggleGroupHour), labelHour(other.labelHour),
      labelHourDisabled(other.labelHourDisabled), _uiShipList(other._uiShipList),
      _labelShipCount(other._labelShipCount), _labelBattlePower(other._labelBattlePower),
      _buttonQuickSelect(other._buttonQuickSelect), _buttonStore(other._buttonStore) {}

// Covers a page destroyed while awake. After OnSleep this does nothing, because the token has
// already been reset.
House::~UiShelterHouse() { StopListening(); }

void House::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelCaptionStorage, 102525);
  X::SetLocalized(labelCaptionPower, 101430);
  X::SetLocalized(labelCaptionTime, 102568);
  // The layout may hold fewer labels than there are texts, so each list is checked on its own. The
  // normal and the disabled label of a tab get the same words.
  for (size_t i = 0; i < std::size(kTextHours); ++i) {
    if (i < labelHour.size()) X::SetLocalized(labelHour[i], kTextHours[i]);
    if (i < labelHourDisabled.size()) X::SetLocalized(labelHourDisabled[i], kTextHours[i]);
  }
  // The handlers hold this Ref instead of a bare this and test it, because a message box or a
  // server answer can come back long after the click.
  Engine::Ref<House> self(this);
  for (size_t i = 0; i < ToggleGroupHour.size(); ++i) {
    const auto toggle = ToggleGroupHour[i];
    if (!toggle) continue;
    X::SetChangeEvent(toggle, [self, toggle, i] {
      // A tab that goes off can report a change too. Only the one that is now on may write its
      // index, or a switch from tab 1 to tab 3 could end with 1.
      if (self && toggle && toggle->value()) self->_houseDurationType = static_cast<int32_t>(i);
    });
  }
  if (_buttonQuickSelect) X::SetClickEvent(_buttonQuickSelect.As<Widgets::Button>(), [self] {
      if (!self || !self->_uiShipList) return;
      // Works as a switch: anything short of the full choice is filled up, and a full choice is
      // cleared. With 800 ships and a limit of 500, a choice of 200 becomes 500, and the next
      // click empties it.
      self->Refresh(self->_uiShipList->TotalCount() != self->FullCount());
    });
  if (_buttonStore) X::SetClickEvent(_buttonStore.As<Widgets::Button>(), [self] {
      Zov::UI::OpenMessageBoxYesNo("", ToLocalize(102573), [self](Zov::Scene::Ui::Result result) {
        // The formation and the tab are read only after Yes, so what is sent is what the page
        // shows at that moment and not when the button was pressed.
        if (result != Zov::Scene::Ui::Result::Yes || !self || !self->_uiShipList) return;
        self->_houseDurationType = ShownDurationType(self->ToggleGroupHour);
        SendMove(self, true, self->_uiShipList->DicFormation(), self->_houseDurationType, [self] {
          if (!self) return;
          // The page may sit under a parent of another type. The cast then gives null and no page
          // change is made.
          if (auto* shell = dynamic_cast<UiShelter*>(self->ParentPage().Get())) shell->Refresh();
        });
      });
    });
  auto frame = Engine::Ref<UiFrame>(this);
  // A change of ships or resources rebuilds the list from current data. The choice is dropped with
  // it, so no formation is left over from the old counts.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh(false);
  };
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
}

void House::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Refresh(false);
}

void House::OnSleep() {
  // The list's listener goes before the base puts the page to sleep. OnWakeUp adds it again
  // through Refresh.
  StopListening();
  UiPageForZov::OnSleep();
}

void House::StopListening() {
  // Tokens from 0 up are live, and -1 means no listener. Resetting the token makes repeated calls
  // harmless.
  if (_uiShipList && _listChanged >= 0) _uiShipList->RemoveOnChanged(_listChanged);
  _listChanged = -1;
}

int32_t House::FullCount() const {
  if (!_uiShipList) return 0;
  // Summed in 64 bits, since many large stacks could overflow 32. The limit is a 32-bit value, so
  // the smaller of the two fits the return type again. Stacks of 300 and 450 under a limit of 500
  // give 500.
  int64_t available = 0;
  for (const auto& [id, count] : _uiShipList->ship_list) available += count;
  return static_cast<int32_t>(std::min<int64_t>(available, _uiShipList->LimitTotal));
}

// Rebuilds the list from the station's ships, then either fills it up to the limit or leaves it
// empty. An earlier choice is not kept in either case.
void House::Refresh(bool fillOrClear) {
  // Must come first: it keeps the old listener from firing while the list is half rebuilt, and it
  // ensures that only one is registered afterwards.
  StopListening();
  if (!_uiShipList) return;
  auto ships = Data::Manager::Common::Ships();
  _uiShipList->Initialize(_uiShipList->setting_target, ships ? ships->ship_list : std::vector<P::Ship>{}, Capacity());
  _cachedFormation.clear();
  if (fillOrClear) {
    // Fills greedily in list order. With a limit of 500 and stacks of 300 and 450 it takes 300,
    // then 200, and stops. The total equals FullCount, which the quick-select button relies on.
    int32_t remaining = _uiShipList->LimitTotal;
    for (const auto& [id, available] : _uiShipList->ship_list) {
      if (remaining <= 0) break;
      const int32_t take = std::min(remaining, available);
      _cachedFormation[id] = take;
      remaining -= take;
    }
  }
  // Also called with an empty formation, since that is how a clear reaches the list.
  _uiShipList->SetFormation(_cachedFormation);
  Engine::Ref<House> self(this);
  // Registered only after the formation is set, so that step does not reach the new listener. This
  // is why RefreshInfo is called by hand below.
  _listChanged = _uiShipList->AddOnChanged([self](int32_t) {
    if (self) self->RefreshInfo();
  });
  RefreshInfo();
}

void House::RefreshInfo() {
  if (!_uiShipList) return;
  const int32_t selected = _uiShipList->TotalCount();
  const int32_t limit = _uiShipList->LimitTotal;
  SetPair(_labelShipCount, selected, limit);
  const auto& formation = _uiShipList->DicFormation();
  X::SetText(_labelBattlePower, X::ToNumberWithComma(Data::Formula::Field::CalculateBattlePower(&formation)));
  if (_buttonQuickSelect) {
    if (auto label = _buttonQuickSelect->sceneObject()->GetComponentInChildren<Widgets::Label>()) {
      // Uses the same comparison as the click handler, so the caption agrees with what the next
      // click does. Change both together. With nothing to choose, 0 equals 0 and the caption is
      // that of a full choice.
      label->text(ToLocalize(selected == FullCount() ? 102522 : 102485));
    }
    _buttonQuickSelect->SetGrayScaler(limit == 0);
  }
  // Storing needs both room and at least one chosen ship, while quick select above needs only
  // room.
  if (_buttonStore) _buttonStore->SetGrayScaler(limit == 0 || selected == 0);
}

void House::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelCaptionStorage);
  v(labelCaptionPower);
  v(labelCaptionTime);
  // The lists are walked entry by entry, because the visitor is given single Refs.
  for (auto& t : ToggleGroupHour) v(t);
  for (auto& l : labelHour) v(l);
  for (auto& l : labelHourDisabled) v(l);
  v(_uiShipList);
  v(_labelShipCount);
  v(_labelBattlePower);
  v(_buttonQuickSelect);
  v(_buttonStore);
}

// ---- release row ----

Item::UiShelterReleaseItem(const UiShelterReleaseItem& other)
    : XUIListViewItem(other), iconRoot(other.iconRoot), labelName(other.labelName), labelCount(other.labelCount) {}

void Item::Initialize(int32_t shipId, int32_t number) {
  _shipId = shipId;
  // The icon is fetched once per row, and later calls only change the ship it shows. If the pool
  // gives none, the row still shows its name and count, and the next call tries again.
  if (!_pooledIconShip) {
    _pooledIconShip = Zov::Scene::Ui::UiIconShip::Get();
    if (_pooledIconShip) {
      _iconShip = _pooledIconShip->Target();
      // Without an icon root in the layout the icon is fitted to the row itself.
      Utility::Extensions::SetParentFit(_iconShip.As<Engine::Component>(), iconRoot ? iconRoot : transform());
      // The pooled icon keeps its pool's depths: the row numbers its widgets
      // again so the icon draws above the row's own background.
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (_iconShip) _iconShip->Set(shipId);
  const auto* row = Table::Manager::unit_ship.GetItem(shipId);
  // A ship without a table row gets an empty name instead of the text left from earlier use.
  X::SetText(labelName, row ? row->NAME() : std::string());
  X::SetText(labelCount, std::to_string(number));
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(iconRoot);
  v(labelName);
  v(labelCount);
  // Set at run time and not copied by the constructor, yet still a Ref this row holds, so the
  // visitor has to see it.
  v(_iconShip);
}

// ---- release page ----

Release::UiShelterRelease(const UiShelterRelease& other)
    : UiPageForZov(other), labelCaptionStorage(other.labelCaptionStorage), labelCaptionPower(other.labelCaptionPower),
      labelCaptionTime(other.labelCaptionTime), labelRemainTime(other.labelRemainTime),
      sliderProgress(other.sliderProgress), _listView(other._listView), _labelCount(other._labelCount),
      _labelPower(other._labelPower), _buttonRelease(other._buttonRelease) {}

// The subscription is ended here as well as in OnSleep, so the timer does not go on calling for a
// page that is gone.
Release::~UiShelterRelease() { _cancelableStoreTimer.Dispose(); }

void Release::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelCaptionStorage, 102525);
  X::SetLocalized(labelCaptionPower, 101430);
  X::SetLocalized(labelCaptionTime, 102568);
  Engine::Ref<Release> self(this);
  if (_buttonRelease) X::SetClickEvent(_buttonRelease, [self] {
      Zov::UI::OpenMessageBoxYesNo("", ToLocalize(102575), [self](Zov::Scene::Ui::Result result) {
        if (result != Zov::Scene::Ui::Result::Yes) return;
        auto shelter = Data::Manager::Common::ShelterShips();
        // A release always sends the whole contents, read when the player confirms. There is no
        // partial choice, and the time type is a plain 0 because no tab is involved.
        SendMove(self, false, shelter ? shelter->ships : std::map<int32_t, int32_t>{}, 0, [self] {
          if (!self) return;
          if (auto* shell = dynamic_cast<UiShelter*>(self->ParentPage().Get())) shell->Refresh();
        });
      });
    });
}

void Release::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Without shelter data the page keeps what it last showed.
  if (auto shelter = Data::Manager::Common::ShelterShips()) Refresh(*shelter);
}

void Release::OnSleep() {
  _cancelableStoreTimer.Dispose();
  UiPageForZov::OnSleep();
}

// Rebuilds the rows, the totals and the countdown from the given data. It can be called
// repeatedly, since each part first drops what the last call left.
void Release::Refresh(const Data::Target::ShelterShipData& data) {
  _shipCountList.clear();
  // Copied into a vector because a map keeps its own key order and cannot be sorted by grade.
  for (const auto& [id, count] : data.ships) _shipCountList.push_back({id, count});
  // The input comes in id order from the map, and a stable sort keeps that order for kinds that
  // compare equal.
  std::stable_sort(_shipCountList.begin(), _shipCountList.end(), [](const ShipCount& a, const ShipCount& b) {
    const auto* ra = Table::Manager::unit_ship.GetItem(a.id);
    const auto* rb = Table::Manager::unit_ship.GetItem(b.id);
    // A kind without a row goes last: treating it as equal to every other
    // kind would make the order inconsistent, which the sort may not be given.
    if (!ra || !rb) return ra && !rb;
    // Higher grades come first, and within a grade the lower KIND. Grade and kind pairs (3,2),
    // (5,4), (5,1) end as (5,1), (5,4), (3,2).
    if (ra->GRADE != rb->GRADE) return ra->GRADE > rb->GRADE;
    return ra->KIND < rb->KIND;
  });
  if (_listView) {
    _listView->RemoveAll();
    for (const auto& entry : _shipCountList) {
      auto row = _listView->NewItem().As<Item>();
      // The cast gives an empty Ref when the list's item is of another type, and that entry is
      // then left out.
      if (row) row->Initialize(entry.id, entry.count);
    }
    _listView->Refresh();
  }
  SetPair(_labelCount, data.GetCurrentShip(), data.GetMaxShip());
  X::SetText(_labelPower, X::ToNumberWithComma(Data::Formula::Field::CalculateBattlePower(&data.ships)));
  // Done before looking for a new timer, so data without one also stops the old countdown, and two
  // timers never write to the same label.
  _cancelableStoreTimer.Dispose();
  if (const auto& timer = data.stroedTimer()) {
    Engine::Ref<Release> self(this);
    auto show = [self](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t) return;
      // A timer past its end can report negative ticks. The clamp makes that read as zero time
      // left.
      X::SetText(self->labelRemainTime, X::ToDHMS(Engine::TimeSpan(std::max<int64_t>(t->RemainTicks(), 0))));
      const int64_t duration = t->DurationTicks();
      // Guards the division below: a timer of no length leaves the slider untouched.
      if (self->sliderProgress && duration > 0) {
        // Divided as doubles, since whole-number division would give 0 until the very end. 900
        // ticks passed of 3600 set the slider to 0.25.
        self->sliderProgress->Set(static_cast<float>(static_cast<double>(t->PassedTicks()) / static_cast<double>(duration)),
                                  true);
      }
    };
    // Called once by hand so the label and slider are right at once, without waiting for the
    // timer's first update.
    show(timer);
    _cancelableStoreTimer = timer->ObservableOnUpdate().Subscribe(show);
  }
}

void Release::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelCaptionStorage);
  v(labelCaptionPower);
  v(labelCaptionTime);
  v(labelRemainTime);
  v(sliderProgress);
  v(_listView);
  v(_labelCount);
  v(_labelPower);
  v(_buttonRelease);
}

}  // namespace Zov::Scene::Ui::Content::Module::Shelter
