// The system options page, its group slots and item slots.
#include "screens/options/ui_option_system.h"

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
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using SysFlag = Zov::Data::SystemOptionType;
using SysData = Datas::Systemdata;
using SysItem = Slots::UiOptionSystemItemSlot;
using SysGroup = Slots::UiOptionSystemSlot;
using SysPage = UiOptionSystem;

// Shows the system options as groups of items and reports changed options to the server. The page
// makes a group slot for each title, the group makes an item slot for each of its entries, and an
// item's input travels back through its page reference to onChange, which stores the value through
// OptionExtension and announces it. Opening waits on gOptionSystemSync, then redraws the slots and
// takes a snapshot of the flags. Closing compares the flags with that snapshot and sends one
// update when they differ. The sync object is shared by all instances of the page, so an answer
// can arrive after the sending page has gone.
const bool kOptionSystemTypes = [] {
  // Only the members set on the template are registered. _data and _OptionSystem are filled by
  // Init on each clone.
  Engine::TemplateTypes::Register<SysItem>(SysItem::FullName)
      .Field("OnOffType", &SysItem::OnOffType)
      .Field("OnThreeSelectType", &SysItem::OnThreeSelectType)
      .Field("OnTwoSelectType", &SysItem::OnTwoSelectType)
      .Field("OnButtonType", &SysItem::OnButtonType)
      .Field("titleText", &SysItem::titleText);
  Engine::TemplateTypes::Register<SysGroup>(SysGroup::FullName)
      .Field("_TitleLabel", &SysGroup::_TitleLabel)
      .Field("_Grid", &SysGroup::_Grid)
      .Field("sample", &SysGroup::sample);
  Engine::TemplateTypes::Register<SysPage>(SysPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("sample", &SysPage::sample)
      .Field("_UiTable", &SysPage::_UiTable)
      .Field("_ScrollView", &SysPage::_ScrollView);
  // The value itself carries nothing: the constant exists so that the registrations run during
  // static initialisation.
  return true;
}();

// One for each page: the two pages' calls are independent.
Engine::ResettableStatic<OptionUpdateSync> gOptionSystemSync("Zov.Scene.Ui.Content.Option.UiOptionSystem._sync");

// An empty reference is skipped, so a template may leave out controls it does not use.
template <class C>
void OptionSystemShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The flags as the page compares them: every position of the system set.
std::vector<bool> OptionSystemFlags() {
  // The index is the flag's numeric value, from 0 up to but not including max, so lists from two
  // calls can be compared position by position. What is compared is the on/off reading of each
  // position, not the index picked in a choice group.
  std::vector<bool> flags;
  for (int i = 0; i < static_cast<int>(SysFlag::max); ++i) flags.push_back(OptionExtension::IsOn(static_cast<SysFlag>(i)));
  return flags;
}

// The notice names no option and carries no value, so the new value has to be stored before this
// is called.
void PostOptionUpdated() {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
}

}  // namespace

// ---- item slot ----

SysItem::UiOptionSystemItemSlot(const UiOptionSystemItemSlot& other)
    : Engine::Component(other), OnOffType(other.OnOffType), OnThreeSelectType(other.OnThreeSelectType),
      OnTwoSelectType(other.OnTwoSelectType), OnButtonType(other.OnButtonType), titleText(other.titleText) {}

void SysItem::Awake() {
  Engine::Component::Awake();
  Engine::Ref<SysItem> self(this);
  // The callbacks hold a reference and test it before use, so one that fires with the reference
  // empty does nothing.
  if (OnOffType) OnOffType->OnToggleChange.AddListener([self](bool on) { if (self) self->OnToggle(on); });
  // Both groups can share one handler because Refresh shows at most one of them: the index needs
  // no mark of its origin.
  for (const auto& group : {OnThreeSelectType, OnTwoSelectType}) {
    if (!group) continue;
    group->OnToggleChange.AddListener([self](int index, bool change) { if (self) self->OnToggleSelect(index, change); });
    group->IsSingleSelect(true);
  }
  X::SetClickEvent(OnButtonType, [self] { if (self) self->OnSetClickEvent(); });
}

void SysItem::Init(const SysData& data, const Engine::Ref<UiOptionSystem>& page) {
  X::SetText(titleText, data.title);
  // The data has to be stored before Refresh, which picks the control and reads the option from
  // _data.
  _data = data;
  _OptionSystem = page;
  Refresh();
}

void SysItem::AllDeactive() {
  OptionSystemShow(OnOffType, false);
  OptionSystemShow(OnThreeSelectType, false);
  OptionSystemShow(OnTwoSelectType, false);
  OptionSystemShow(OnButtonType, false);
}

// Hides all four controls, then shows the one uiType names and loads it from the stored option.
// For graphic_resolution with a stored 1, only OnTwoSelectType is shown, with index 1 selected.
// The type none leaves just the title.
void SysItem::Refresh() {
  AllDeactive();
  switch (_data.uiType) {
    case SysData::etype::OnOffType:
      OptionSystemShow(OnOffType, true);
      if (OnOffType) OnOffType->SetToggle(OptionExtension::IsOn(_data.type), false);
      break;
    case SysData::etype::OnThreeSelectType:
    case SysData::etype::OnTwoSelectType: {
      const auto& group = _data.uiType == SysData::etype::OnThreeSelectType ? OnThreeSelectType : OnTwoSelectType;
      OptionSystemShow(group, true);
      if (group) group->Refresh().Select(OptionExtension::Get(_data.type), false);
      break;
    }
    case SysData::etype::OnButtonType:
      OptionSystemShow(OnButtonType, true);
      break;
    case SysData::etype::none:
      break;
  }
}

void SysItem::OnToggle(bool toggle) {
  // The bool selects the onChange overload that stores an on/off value; the int passed by
  // OnToggleSelect selects the one that stores an index and may show a message.
  if (_OptionSystem) _OptionSystem->onChange(_data, toggle);
}

// Only the toggle that became selected is applied: re-selecting the chosen
// one, or the one that lost the selection, changes nothing.
void SysItem::OnToggleSelect(int index, bool change) {
  if (change && _OptionSystem) _OptionSystem->onChange(_data, index);
}

void SysItem::OnSetClickEvent() {
  if (_OptionSystem) _OptionSystem->onChangeClick(_data);
}

// Passes on the references the slot holds, including the page set by Init, which is not a
// registered field. A new Ref member belongs here too.
void SysItem::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(OnOffType);
  v(OnThreeSelectType);
  v(OnTwoSelectType);
  v(OnButtonType);
  v(titleText);
  v(_OptionSystem);
}

// ---- group slot ----

SysGroup::UiOptionSystemSlot(const UiOptionSystemSlot& other)
    : Engine::Component(other), _TitleLabel(other._TitleLabel), _Grid(other._Grid), sample(other.sample) {}

// Keeps its own copies of the group's data and entries. They and the page must be in place before
// MakeList, which hands them on to the items.
void SysGroup::Init(const SysData& data, const std::vector<SysData>& listdata, const Engine::Ref<UiOptionSystem>& page) {
  _data = data;
  _listdata = listdata;
  _OptionSystem = page;
  X::SetText(_TitleLabel, data.title);
  MakeList();
}

void SysGroup::MakeList() {
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
  // Items are made only while the list is empty, so a later call merely lays out the grid again.
  if (item_list.empty() && sample && _Grid) {
    for (const auto& entry : _listdata) {
      auto item = Engine::Instantiate(sample->sceneObject(), _Grid->transform())->GetComponent<SysItem>();
      // A clone without the item component is left out, so positions in item_list need not match
      // those in _listdata.
      if (!item) continue;
      item->Init(entry, _OptionSystem);
      item_list.push_back(item);
      // The sample was switched off above, so each copy is switched on explicitly, once Init has
      // filled it.
      item->sceneObject()->SetActive(true);
    }
  }
  if (_Grid) _Grid->Reposition();
}

// Reloads the existing items from the stored options without making new ones.
void SysGroup::Refresh() {
  for (const auto& item : item_list)
    if (item) item->Refresh();
}

void SysGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_TitleLabel);
  v(_Grid);
  v(sample);
  for (auto& item : item_list) v(item);
  v(_OptionSystem);
}

// ---- page ----

SysPage::UiOptionSystem(const UiOptionSystem& other)
    : UiPageForZov(other), sample(other.sample), _UiTable(other._UiTable), _ScrollView(other._ScrollView) {}

SysPage::~UiOptionSystem() {
  // Cancels a scroll reset still pending if the page is destroyed before the next frame.
  _scrollReset.Dispose();
}

bool SysPage::IsWaitingResponse() { return gOptionSystemSync->Waiting(); }
Rx::Subject<Rx::Unit>& SysPage::SyncOptionWithServer() { return gOptionSystemSync->_syncOptionWithServer; }

// Fills titles in display order and files each item under its group's flag in bodys, where
// SetContent finds it: sound gets one title and a list of two items. The items keep the order of
// these calls; the map's own order does not matter. The entries are appended without clearing, so
// this must run once per page, as a second run would list each group twice.
void SysPage::initalizeData() {
  // A group has no control of its own, hence the type none.
  const auto group = [this](SysFlag type, int32_t text) { titles.push_back(SysData{type, ToLocalize(text), SysData::etype::none}); };
  const auto item = [this](SysFlag parent, SysFlag type, int32_t text, SysData::etype ui) {
    bodys[parent].push_back(SysData{type, ToLocalize(text), ui});
  };
  group(SysFlag::sound, 100582);
  item(SysFlag::sound, SysFlag::sound_bgm, 100504, SysData::etype::OnOffType);
  item(SysFlag::sound, SysFlag::sound_effect, 100503, SysData::etype::OnOffType);
  group(SysFlag::graphic, 100583);
  item(SysFlag::graphic, SysFlag::graphic_qulity, 100626, SysData::etype::OnThreeSelectType);
  item(SysFlag::graphic, SysFlag::graphic_resolution, 106486, SysData::etype::OnTwoSelectType);
  group(SysFlag::ui, 100627);
  item(SysFlag::ui, SysFlag::ui_missionbanner, 100628, SysData::etype::OnOffType);
  item(SysFlag::ui, SysFlag::ui_missionalarm, 100629, SysData::etype::OnOffType);
  item(SysFlag::ui, SysFlag::ui_showusecreditpopup, 102009, SysData::etype::OnOffType);
  item(SysFlag::ui, SysFlag::ui_departurecamera, 100630, SysData::etype::OnOffType);
  item(SysFlag::ui, SysFlag::ui_rebelspath, 100631, SysData::etype::OnOffType);
  group(SysFlag::convenience, 100632);
  item(SysFlag::convenience, SysFlag::convenience_shipselect, 100634, SysData::etype::OnOffType);
  group(SysFlag::information, 101674);
  item(SysFlag::information, SysFlag::information_equipshow, 100635, SysData::etype::OnOffType);
  item(SysFlag::information, SysFlag::information_vipshow, 100641, SysData::etype::OnOffType);
}

void SysPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The texts are localized here and kept as strings, so reopening the page does not look them up
  // again. SetContent depends on these lists.
  initalizeData();
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
}

void SysPage::SetContent() {
  Engine::Ref<SysPage> self(this);
  if (item_list.empty() && sample && _UiTable) {
    for (const auto& title : titles) {
      auto slot = Engine::Instantiate(sample->sceneObject(), _UiTable->transform())->GetComponent<SysGroup>();
      if (!slot) continue;
      // A title with no entry in bodys gets an empty list, and its group then shows only the
      // heading.
      slot->Init(title, bodys[title.type], self);
      item_list.push_back(slot);
      slot->sceneObject()->SetActive(true);
    }
  }
  // The table is laid out before the scroll view is reset, so the reset applies to the finished
  // layout.
  if (_UiTable) _UiTable->Reposition();
  if (_ScrollView) _ScrollView->ResetPosition();
}

// The content is ignored: both overloads build the same page.
void SysPage::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>&) { SetContent(); }

// Stores the value first, then announces it, so that whoever reads the options on the notice finds
// the new one. A new resolution also opens a message box and a new quality shows a toast; other
// options change silently.
void SysPage::onChange(const SysData& data, int value) {
  OptionExtension::Set(data.type, value);
  PostOptionUpdated();
  if (data.type == SysFlag::graphic_resolution) UI_::OpenMessageBoxOk(ToLocalize(101239));
  if (data.type == SysFlag::graphic_qulity) Zov::UI::ShowToastMessage(ToLocalize(106491));
}

void SysPage::onChange(const SysData& data, bool isOn) {
  OptionExtension::Set(data.type, isOn);
  PostOptionUpdated();
}

void SysPage::onChangeClick(const SysData&) {}

void SysPage::Refresh() {
  for (const auto& slot : item_list)
    if (slot) slot->Refresh();
}

void SysPage::TakeSnapshot() {
  _oldOptions = OptionSystemFlags();
  _hasSnapshot = true;
}

void SysPage::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<SysPage> self(this);
  // The redraw and the snapshot are left to the callback because OnClose compares against the
  // flags as they stand once the wait is over.
  _updateWait.Begin(*gOptionSystemSync, [self] {
    if (!self) return;
    self->Refresh();
    self->TakeSnapshot();
  });
  // Dropping the earlier subscription keeps at most one scroll reset pending when the page is
  // opened again.
  _scrollReset.Dispose();
  _scrollReset = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->_ScrollView) self->_ScrollView->ResetPosition();
  });
}

void SysPage::OnClose() {
  _scrollReset.Dispose();
  // A page closed before the server answered its opening never took a
  // snapshot of its own: it has nothing to report.
  if (_hasSnapshot && _oldOptions != OptionSystemFlags()) {
    // Raised before the call goes out, so a page opened straight afterwards already sees an update
    // pending.
    gOptionSystemSync->_isWaitingResponse = true;
    PostOptionUpdated();
    // The comparison covers all the flags, but the call carries just these two. Changing sound_bgm
    // alone still sends them, while switching it off and on again before closing gives equal lists
    // and no call.
    const bool equip = OptionExtension::IsOn(SysFlag::information_equipshow);
    const bool vip = OptionExtension::IsOn(SysFlag::information_vipshow);
    const auto call = std::make_shared<W::Option::System::Update>(equip, vip);
    gOptionSystemSync->Sent(call);
    // The call belongs to no opening, as this page is closing, and its handler touches only the
    // shared sync object, never the page.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, [](W::Option::System::Update&) {
      // Lowered before the stream fires, so a subscriber that asks IsWaitingResponse gets false.
      gOptionSystemSync->_isWaitingResponse = false;
      gOptionSystemSync->_syncOptionWithServer.OnNext(Rx::Unit{});
    }, nullptr, nullptr, LockType::None);
  }
  // Cleared on each close: otherwise a page reopened and closed before its wait ended would
  // compare against the flags of an earlier opening.
  _hasSnapshot = false;
  UiPageForZov::OnClose();
}

void SysPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(sample);
  v(_UiTable);
  v(_ScrollView);
  for (auto& slot : item_list) v(slot);
}

}  // namespace Zov::Scene::Ui::Content::Option
