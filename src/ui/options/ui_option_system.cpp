// The system options page, its group slots and item slots.
#include "ui/options/ui_option_system.h"

#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/game/option_extension.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "data/tables/to_localize.h"
#include "net/protocol/gateway/gateway_option_calls.h"
#include "net/web_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"
#include "platform/rx/unit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using E = Zov::Data::SystemOptionType;
using D = Datas::Systemdata;
using Item = Slots::UiOptionSystemItemSlot;
using Group = Slots::UiOptionSystemSlot;
using Page = UiOptionSystem;

// The bool exists so that the registration runs during static initialization. Only the references
// a template supplies are listed; what Init fills in at run time, such as _data, _OptionSystem and
// the built rows, is left out. A field added to one of these classes for the template to fill
// needs its entry here and in the copy constructor.
const bool kOptionSystemTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Field("OnOffType", &Item::OnOffType)
      .Field("OnThreeSelectType", &Item::OnThreeSelectType)
      .Field("OnTwoSelectType", &Item::OnTwoSelectType)
      .Field("OnButtonType", &Item::OnButtonType)
      .Field("titleText", &Item::titleText);
  Engine::TemplateTypes::Register<Group>(Group::FullName)
      .Field("_TitleLabel", &Group::_TitleLabel)
      .Field("_Grid", &Group::_Grid)
      .Field("sample", &Group::sample);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("sample", &Page::sample)
      .Field("_UiTable", &Page::_UiTable)
      .Field("_ScrollView", &Page::_ScrollView);
  return true;
}();

// The update call's state, shared by every page instance and kept across
// closings: the call outlives the page that sent it.
struct OptionSystemSync {
  bool isWaitingResponse = false;
  Rx::Subject<Rx::Unit> syncOptionWithServer;
};
Engine::ResettableStatic<OptionSystemSync> gOptionSystemSync("Zov.Scene.Ui.Content.Option.UiOptionSystem._sync");

// An empty reference is skipped, so a slot whose template lacks one of the controls can still hide
// and show the others.
template <class C>
void OptionSystemShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The flags as the page compares them: every position of the system set.
std::vector<bool> OptionSystemFlags() {
  // Index i holds the option whose enum value is i, so two lists taken at different times compare
  // position by position. Each entry is only on or off: an option with several choices is reduced
  // to what IsOn says of it.
  std::vector<bool> flags;
  for (int i = 0; i < static_cast<int>(E::max); ++i) flags.push_back(OptionExtension::IsOn(static_cast<E>(i)));
  return flags;
}

// The notice names no option, so a listener has to read the current values itself. It therefore
// has to follow the Set call it announces.
void PostOptionUpdated() {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
}

}  // namespace

// ---- item slot ----

Item::UiOptionSystemItemSlot(const UiOptionSystemItemSlot& other)
    : Engine::Component(other), OnOffType(other.OnOffType), OnThreeSelectType(other.OnThreeSelectType),
      OnTwoSelectType(other.OnTwoSelectType), OnButtonType(other.OnButtonType), titleText(other.titleText) {}

// The handlers read _data and _OptionSystem when an event arrives, not when they are attached, so
// Init may fill them later. Until then an event finds no page and does nothing. Each handler tests
// self first because the controls may still hold it when the slot is gone.
void Item::Awake() {
  Engine::Component::Awake();
  Engine::Ref<Item> self(this);
  if (OnOffType) OnOffType->OnToggleChange.AddListener([self](bool on) { if (self) self->OnToggle(on); });
  for (const auto& group : {OnThreeSelectType, OnTwoSelectType}) {
    if (!group) continue;
    group->OnToggleChange.AddListener([self](int index, bool change) { if (self) self->OnToggleSelect(index, change); });
    group->IsSingleSelect(true);
  }
  X::SetClickEvent(OnButtonType, [self] { if (self) self->OnSetClickEvent(); });
}

// Refresh comes last because it picks the control from _data.uiType and reads the option named by
// _data.type.
void Item::Init(const D& data, const Engine::Ref<UiOptionSystem>& page) {
  X::SetText(titleText, data.title);
  _data = data;
  _OptionSystem = page;
  Refresh();
}

void Item::AllDeactive() {
  OptionSystemShow(OnOffType, false);
  OptionSystemShow(OnThreeSelectType, false);
  OptionSystemShow(OnTwoSelectType, false);
  OptionSystemShow(OnButtonType, false);
}

// Hiding every control before showing one keeps at most one visible, however often this runs. A
// row of type none ends with its title alone.
void Item::Refresh() {
  AllDeactive();
  switch (_data.uiType) {
    case D::etype::OnOffType:
      OptionSystemShow(OnOffType, true);
      if (OnOffType) OnOffType->SetToggle(OptionExtension::IsOn(_data.type), false);
      break;
    case D::etype::OnThreeSelectType:
    case D::etype::OnTwoSelectType: {
      // The option's stored number doubles as the toggle index. Picking index 2 makes
      // OnToggleSelect store 2 through the page, and the next Refresh passes 2 back to Select.
      const auto& group = _data.uiType == D::etype::OnThreeSelectType ? OnThreeSelectType : OnTwoSelectType;
      OptionSystemShow(group, true);
      if (group) group->Refresh().Select(OptionExtension::Get(_data.type), false);
      break;
    }
    case D::etype::OnButtonType:
      OptionSystemShow(OnButtonType, true);
      break;
    case D::etype::none:
      break;
  }
}

// The bool argument selects the page's bool overload of onChange, while OnToggleSelect passes an
// int and reaches the overload that may also show a message. Changing either parameter type would
// silently switch the path.
void Item::OnToggle(bool toggle) {
  if (_OptionSystem) _OptionSystem->onChange(_data, toggle);
}

// Only the toggle that became selected is applied: re-selecting the chosen
// one, or the one that lost the selection, changes nothing.
void Item::OnToggleSelect(int index, bool change) {
  if (change && _OptionSystem) _OptionSystem->onChange(_data, index);
}

void Item::OnSetClickEvent() {
  if (_OptionSystem) _OptionSystem->onChangeClick(_data);
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(OnOffType);
  v(OnThreeSelectType);
  v(OnTwoSelectType);
  v(OnButtonType);
  v(titleText);
  v(_OptionSystem);
}

// ---- group slot ----

Group::UiOptionSystemSlot(const UiOptionSystemSlot& other)
    : Engine::Component(other), _TitleLabel(other._TitleLabel), _Grid(other._Grid), sample(other.sample) {}

// The members are set before MakeList, which hands _listdata and _OptionSystem on to the rows. On
// a repeated call the title changes but rows already built stay as they are.
void Group::Init(const D& data, const std::vector<D>& listdata, const Engine::Ref<UiOptionSystem>& page) {
  _data = data;
  _listdata = listdata;
  _OptionSystem = page;
  X::SetText(_TitleLabel, data.title);
  MakeList();
}

// The sample serves only as the source of the copies, so it is hidden first. Rows are built while
// item_list is empty, which keeps a second call from adding duplicates. Each copy is filled before
// it is activated, and the grid is laid out once all of them exist.
void Group::MakeList() {
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
  if (item_list.empty() && sample && _Grid) {
    for (const auto& entry : _listdata) {
      auto item = Engine::Instantiate(sample->sceneObject(), _Grid->transform())->GetComponent<Item>();
      if (!item) continue;
      item->Init(entry, _OptionSystem);
      item_list.push_back(item);
      item->sceneObject()->SetActive(true);
    }
  }
  if (_Grid) _Grid->Reposition();
}

// Rereads the stored values into the rows already built; it adds and removes none.
void Group::Refresh() {
  for (const auto& item : item_list)
    if (item) item->Refresh();
}

void Group::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_TitleLabel);
  v(_Grid);
  v(sample);
  for (auto& item : item_list) v(item);
  v(_OptionSystem);
}

// ---- page ----

Page::UiOptionSystem(const UiOptionSystem& other)
    : UiPageForZov(other), sample(other.sample), _UiTable(other._UiTable), _ScrollView(other._ScrollView) {}

// The subscription goes first, so a late answer cannot lower the lock a second time. A page
// destroyed while waiting must lower the lock itself, since its callback would otherwise have been
// the one to do it.
Page::~UiOptionSystem() {
  _waitForServer.Dispose();
  if (_lockRaised) Helper_::DeactivateLock();
  _scrollReset.Dispose();
}

// The state is shared, so the answer is the same for every instance and stays valid while no page
// is open.
bool Page::IsWaitingResponse() { return gOptionSystemSync->isWaitingResponse; }
Rx::Subject<Rx::Unit>& Page::SyncOptionWithServer() { return gOptionSystemSync->syncOptionWithServer; }

// Group headers go to titles and their rows to bodys under the group's type; the order of the
// calls is the order on screen. For example, E::sound gets two rows, E::sound_bgm and then
// E::sound_effect. Both lists are appended to without clearing, so a second call on the same page
// would double them.
void Page::initalizeData() {
  const auto group = [this](E type, int32_t text) { titles.push_back(D{type, ToLocalize(text), D::etype::none}); };
  const auto item = [this](E parent, E type, int32_t text, D::etype ui) {
    bodys[parent].push_back(D{type, ToLocalize(text), ui});
  };
  group(E::sound, 100582);
  item(E::sound, E::sound_bgm, 100504, D::etype::OnOffType);
  item(E::sound, E::sound_effect, 100503, D::etype::OnOffType);
  group(E::graphic, 100583);
  item(E::graphic, E::graphic_qulity, 100626, D::etype::OnThreeSelectType);
  item(E::graphic, E::graphic_resolution, 106486, D::etype::OnTwoSelectType);
  group(E::ui, 100627);
  item(E::ui, E::ui_missionbanner, 100628, D::etype::OnOffType);
  item(E::ui, E::ui_missionalarm, 100629, D::etype::OnOffType);
  item(E::ui, E::ui_showusecreditpopup, 102009, D::etype::OnOffType);
  item(E::ui, E::ui_departurecamera, 100630, D::etype::OnOffType);
  item(E::ui, E::ui_rebelspath, 100631, D::etype::OnOffType);
  group(E::convenience, 100632);
  item(E::convenience, E::convenience_shipselect, 100634, D::etype::OnOffType);
  group(E::information, 101674);
  item(E::information, E::information_equipshow, 100635, D::etype::OnOffType);
  item(E::information, E::information_vipshow, 100641, D::etype::OnOffType);
}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  initalizeData();
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
}

// Needs the lists from initalizeData, so InitializePage has to run first. The group slots are
// created once and reused on later calls, which only lay the table out again and scroll back to
// the start.
void Page::SetContent() {
  Engine::Ref<Page> self(this);
  if (item_list.empty() && sample && _UiTable) {
    for (const auto& title : titles) {
      auto slot = Engine::Instantiate(sample->sceneObject(), _UiTable->transform())->GetComponent<Group>();
      if (!slot) continue;
      slot->Init(title, bodys[title.type], self);
      item_list.push_back(slot);
      slot->sceneObject()->SetActive(true);
    }
  }
  if (_UiTable) _UiTable->Reposition();
  if (_ScrollView) _ScrollView->ResetPosition();
}

void Page::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>&) { SetContent(); }

// The value is stored and announced before any message appears, so the message reports a change
// already made. Only these two graphic options show one.
void Page::onChange(const D& data, int value) {
  OptionExtension::Set(data.type, value);
  PostOptionUpdated();
  if (data.type == E::graphic_resolution) UI_::OpenMessageBoxOk(ToLocalize(101239));
  if (data.type == E::graphic_qulity) Zov::UI::ShowToastMessage(ToLocalize(106491));
}

void Page::onChange(const D& data, bool isOn) {
  OptionExtension::Set(data.type, isOn);
  PostOptionUpdated();
}

void Page::onChangeClick(const D&) {}

void Page::Refresh() {
  for (const auto& slot : item_list)
    if (slot) slot->Refresh();
}

// _hasSnapshot tells a real baseline from an empty list, which OnClose would otherwise see as a
// difference.
void Page::TakeSnapshot() {
  _oldOptions = OptionSystemFlags();
  _hasSnapshot = true;
}

void Page::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<Page> self(this);
  if (gOptionSystemSync->isWaitingResponse) {
    // The last closing's update is still out: the controls would show flags
    // the server is about to overwrite. One lock per wait, lowered once,
    // also when the page closed meanwhile.
    if (!_lockRaised) {
      _lockRaised = true;
      Helper_::ActivateLock(LockType::Force);
      // Take(1) ends the subscription after one answer, so a later update by another closing does
      // not run this again. The controls are refreshed and the baseline taken only now, so values
      // that arrived with the answer do not count as the player's changes.
      _waitForServer = gOptionSystemSync->syncOptionWithServer.Take(1).Subscribe([self](const Rx::Unit&) {
        if (!self) return;
        self->_lockRaised = false;
        self->Refresh();
        self->TakeSnapshot();
        Helper_::DeactivateLock();
      });
    }
  } else {
    TakeSnapshot();
  }
  // Dropping the earlier subscription keeps a quick reopening from leaving two resets pending.
  // OnClose drops it too, so a page closed within the frame is not scrolled.
  _scrollReset.Dispose();
  _scrollReset = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->_ScrollView) self->_ScrollView->ResetPosition();
  });
}

void Page::OnClose() {
  _scrollReset.Dispose();
  // A page closed before the server answered its opening never took a
  // snapshot of its own: it has nothing to report.
  if (_hasSnapshot && _oldOptions != OptionSystemFlags()) {
    // Raised before the call is sent, so the answer's handler is always the later writer. A page
    // opened from here on waits instead of taking a baseline.
    gOptionSystemSync->isWaitingResponse = true;
    PostOptionUpdated();
    const bool equip = OptionExtension::IsOn(E::information_equipshow);
    const bool vip = OptionExtension::IsOn(E::information_vipshow);
    Net::Web::Manager::Send(std::make_shared<W::Option::System::Update>(equip, vip), [](W::Option::System::Update&) {
      // Cleared before the signal, so a subscriber that checks IsWaitingResponse while handling it
      // already sees the wait as over.
      gOptionSystemSync->isWaitingResponse = false;
      gOptionSystemSync->syncOptionWithServer.OnNext(Rx::Unit{});
    }, nullptr, nullptr, LockType::None);
  }
  // Each opening needs a baseline of its own. Without this, a reopening that closes before the
  // answer would compare against the previous opening's flags.
  _hasSnapshot = false;
  UiPageForZov::OnClose();
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(sample);
  v(_UiTable);
  v(_ScrollView);
  for (auto& slot : item_list) v(slot);
}

}  // namespace Zov::Scene::Ui::Content::Option
