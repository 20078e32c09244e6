/*
 * Builds the gate's event list from the event table, joined with what the server reported about
 * each event. OnOpen draws at once from the stored event center and also asks for fresh lobby
 * data; a change of the center redraws the whole list. Each redraw first returns the old entries
 * to the pool, then takes out entries in sorted order, so the handles in _eventItems always stand
 * for the list on screen.
 */
#include "screens/events/adventuregate/ui_adventure_gate.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/event_center.h"
#include "data/state/target_data.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/adventuregate/ui_event_item.h"

namespace Zov::Scene::Ui::Content::Event::AdventureGate {

namespace {

using Zov::Data::Target::EveneCenter;

const bool kAdventureGateTypes = [] {
  using Page = UiAdventureGate;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("uiscrollviewEventList", &Page::uiscrollviewEventList)
      .Field("tableEventRoot", &Page::tableEventRoot)
      .Field("uiframeEventItem", &Page::uiframeEventItem);
  // The entry's type is registered in its own source file; this call ties that file to the page
  // that needs it.
  UiEventItem::RegisterTypes();
  return true;
}();

// Sets the order on screen independently of the enum's own values. A value outside the three known
// states goes last.
int GateStateRank(EveneCenter::State state) {
  switch (state) {
    case EveneCenter::State::Ing: return 1;
    case EveneCenter::State::Soon: return 2;
    case EveneCenter::State::End: return 3;
  }
  return 4;
}

}  // namespace

struct UiAdventureGate::Bindings {
  Zov::Data::Callback<EveneCenter> center;
};

// The pool and the handles are not copied: a copy makes its own pool in Awake and starts with an
// empty list.
UiAdventureGate::UiAdventureGate(const UiAdventureGate& other)
    : UiPageForZov(other),
      uiscrollviewEventList(other.uiscrollviewEventList),
      tableEventRoot(other.tableEventRoot),
      uiframeEventItem(other.uiframeEventItem) {}

UiAdventureGate::~UiAdventureGate() { Unbind(); }

void UiAdventureGate::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewEventList), v(tableEventRoot), v(uiframeEventItem);
}

void UiAdventureGate::Awake() {
  UiPageForZov::Awake();
  (void)kAdventureGateTypes;
  // The sample is only the pattern for the pool and stays hidden, which is why each entry taken
  // from the pool is switched on explicitly.
  if (uiframeEventItem) uiframeEventItem->sceneObject()->SetActive(false);
  _eventItemPool = std::make_shared<Vantel::Framework::ObjectPool<UiEventItem, void>>(uiframeEventItem);
}

void UiAdventureGate::OnOpen() {
  UiPageForZov::OnOpen();
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiAdventureGate> self(this);
  _bindings->center = Zov::Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>& center) {
    if (self) self->OnUpdateEventInformation(center);
  });
  // Registered before the request is sent, so that the answer finds the callback in place.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
  // Fills the page without waiting for the server. With no stored center yet, the table's events
  // still appear, in the form used for unreported ones.
  OnUpdateEventInformation(Zov::Data::Manager::Event::EventCenter());
}

// The lobby answer of a page closed meanwhile redraws nothing.
void UiAdventureGate::OnClose() {
  Unbind();
  UiPageForZov::OnClose();
}

void UiAdventureGate::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

void UiAdventureGate::RestoreItems() {
  // The handles move to a local list first, so the member is already empty while entries go back.
  // A moved-from vector has no promised content, hence the clear().
  auto items = std::move(_eventItems);
  _eventItems.clear();
  for (auto& handle : items) {
    if (handle) handle->RestoreToPool();
  }
}

void UiAdventureGate::OnUpdateEventInformation(const std::shared_ptr<EveneCenter>& center) {
  RestoreItems();
  std::vector<EveneCenter::InformationPtr> events;
  for (const auto& [key, row] : Zov::Table::Manager::event_base.dicData) {
    // PAGE_BIT is a set of flags, so an event may belong to other pages as well: 12 & 8 is 8 and
    // stays, 4 & 8 is 0 and is skipped.
    if (!row || (row->PAGE_BIT & kPageBitExplorationGate) == 0) continue;
    auto information = center ? center->GetEvent(row->KEY) : nullptr;
    if (!information) {
      // Not sent by the server: shown as ended, with only its code.
      information = std::make_shared<EveneCenter::Information>();
      // The code is still needed, for the entry's image name and for the order among equal states.
      information->EventCode = row->KEY;
    }
    events.push_back(std::move(information));
  }
  // State first, then the lower code: running 205, ended 90 and running 111 come out as 111, 205,
  // 90.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
    const int ra = GateStateRank(a->State());
    const int rb = GateStateRank(b->State());
    if (ra != rb) return ra < rb;
    return a->EventCode < b->EventCode;
  });
  if (_eventItemPool) {
    // Without a table the entries hang directly on the page.
    const Engine::Ref<Engine::Transform> parent = tableEventRoot ? tableEventRoot->transform() : transform();
    for (const auto& information : events) {
      auto handle = _eventItemPool->GetPooledObject(
          [](const Engine::Ref<UiEventItem>&) {},
          [parent](const Engine::Ref<UiEventItem>& item) {
            item->transform()->SetParent(parent, false);
            item->transform()->localScale({1, 1, 1});
            // A reused entry may still have its old place among the siblings. Moving each one to
            // the end, in sorted order, makes the children follow the list.
            item->transform()->SetAsLastSibling();
          });
      auto item = handle ? handle->Target() : Engine::Ref<UiEventItem>();
      if (!item) continue;
      item->sceneObject()->SetActive(true);
      item->Set(information);
      // The handle has to be kept, as RestoreItems needs it to give the entry back.
      _eventItems.push_back(std::move(handle));
    }
  }
  // Depths and layout are settled once, after all entries are attached.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  if (tableEventRoot) tableEventRoot->Reposition();
}

std::vector<Engine::Ref<UiEventItem>> UiAdventureGate::Items() const {
  std::vector<Engine::Ref<UiEventItem>> items;
  for (const auto& handle : _eventItems) {
    if (auto item = handle ? handle->Target() : Engine::Ref<UiEventItem>()) items.push_back(item);
  }
  return items;
}

}  // namespace Zov::Scene::Ui::Content::Event::AdventureGate
