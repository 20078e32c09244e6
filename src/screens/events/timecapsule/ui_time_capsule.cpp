/*
 * Fills a grid with one slot frame per record of TimeBoxListData. Opening the page only sends the
 * TimeBoxGet request; waking it subscribes to the list, and each change then runs
 * OnTimeBoxListData. That method sorts a copy of the records, takes back the frames of the last
 * fill through AllPush and draws them again through GetItem. _index counts the frames handed out
 * in the current fill, so AllPush has to come before the first GetItem.
 */
#include "screens/events/timecapsule/ui_time_capsule.h"

#include <algorithm>
#include <string>

#include "data/records/skin_records.h"
#include "data/state/commander/store_targets.h"
#include "data/state/target_data.h"
#include "data/store/categories/store.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "screens/events/slot/ui_time_capsule_slot.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Event::TimeCapsule {

namespace {

using Zov::Data::Source::Packet::TimeBox;
using Zov::Data::Target::TimeBoxListData;
using Slot::UiTimeCapsuleSlot;

const bool kTimeCapsulePageTypes = [] {
  using Page = UiTimeCapsule;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("uiframeCapsuleSlot", &Page::uiframeCapsuleSlot)
      .Field("grid", &Page::grid)
      .Field("labelDescription", &Page::labelDescription);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

}  // namespace

// The header only declares this type, so the destructor, which destroys the unique_ptr to it, has
// to stay in this file where the type is complete.
struct UiTimeCapsule::Bindings {
  Zov::Data::Callback<TimeBoxListData> list;
};

// Copies the template fields alone. The frames made, the subscription and _index belong to one
// page, so a copy starts without them.
UiTimeCapsule::UiTimeCapsule(const UiTimeCapsule& other)
    : UiPageForZov(other),
      uiframeCapsuleSlot(other.uiframeCapsuleSlot),
      grid(other.grid),
      labelDescription(other.labelDescription) {}

UiTimeCapsule::~UiTimeCapsule() { Unbind(); }

void UiTimeCapsule::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeCapsuleSlot), v(grid), v(labelDescription);
  for (auto& item : item_list) v(item);
}

void UiTimeCapsule::Awake() {
  UiPageForZov::Awake();
  (void)kTimeCapsulePageTypes;
  if (uiframeCapsuleSlot) uiframeCapsuleSlot->sceneObject()->SetActive(false);
  if (labelDescription) labelDescription->text(Zov::Extension::ToLocalize(kTextDescription));
}

void UiTimeCapsule::OnOpen() {
  UiPageForZov::OnOpen();
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::TimeBoxGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

void UiTimeCapsule::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Drops a subscription left from an earlier wake-up, so one change never fills the page twice.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiTimeCapsule> self(this);
  _bindings->list =
      Zov::Data::MakeCallback<TimeBoxListData>([self](const std::shared_ptr<TimeBoxListData>& data) {
        if (self) self->OnTimeBoxListData(data);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<TimeBoxListData>(_bindings->list);
}

void UiTimeCapsule::OnSleep() {
  Unbind();
  UiPageForZov::OnSleep();
}

void UiTimeCapsule::OnClose() {
  Unbind();
  AllPush();
  UiPageForZov::OnClose();
}

// Does nothing when not subscribed, which lets sleep, close and the destructor each call it.
// Removal needs the same callback object that was added, so the bindings are freed last.
void UiTimeCapsule::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<TimeBoxListData>(_bindings->list);
  _bindings.reset();
}

void UiTimeCapsule::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

void UiTimeCapsule::OnTimeBoxListData(const std::shared_ptr<TimeBoxListData>& data) {
  if (!data) return;
  std::vector<TimeBox> boxes = data->Slots();
  // Slotted capsules first, each group by slot number; ties keep the server's order.
  std::stable_sort(boxes.begin(), boxes.end(), [](const TimeBox& a, const TimeBox& b) {
    // Slot 0 stands for no slot and would sort first by number alone, so it gets the later group:
    // slots 0, 3, 0, 1 come out as 1, 3, 0, 0.
    const int ga = a.slot != 0 ? 0 : 1, gb = b.slot != 0 ? 0 : 1;
    if (ga != gb) return ga < gb;
    return a.slot < b.slot;
  });
  AllPush();
  int32_t number = 1;
  for (const auto& box : boxes) {
    auto item = GetItem();
    // A failed GetItem leaves _index where it was, so the fill ends here instead of trying again
    // for each record left.
    if (!item) break;
    item->Set(box, number++);
  }
  if (grid) grid->Reposition();
  data->ShowCompletedNotify();
}

void UiTimeCapsule::AllPush() {
  _index = 0;
  for (const auto& item : item_list) {
    if (!item) continue;
    item->Release();
    DevKit_::UI_::ParkOwnClone(item);
  }
}

// Reuses made frames before cloning: with two frames in item_list and three records, the first two
// calls reuse and the third clones the template. Only a clone that has the slot component enters
// the list.
Engine::Ref<UiTimeCapsuleSlot> UiTimeCapsule::GetItem() {
  Engine::Ref<UiTimeCapsuleSlot> item;
  if (_index < item_list.size()) {
    item = item_list[_index];
  } else if (uiframeCapsuleSlot) {
    const auto parent = grid ? grid->transform() : transform();
    if (auto copy = Engine::Instantiate(uiframeCapsuleSlot->sceneObject(), parent, false)) {
      item = copy->GetComponent<UiTimeCapsuleSlot>();
    }
    if (!item) return item;
    item_list.push_back(item);
  }
  if (!item) return item;
  ++_index;
  DevKit_::UI_::HandOutOwnClone(item);
  return item;
}

std::vector<Engine::Ref<UiTimeCapsuleSlot>> UiTimeCapsule::ShownItems() const {
  return {item_list.begin(), item_list.begin() + static_cast<std::ptrdiff_t>(std::min(_index, item_list.size()))};
}

}  // namespace Zov::Scene::Ui::Content::Event::TimeCapsule
