/*
 * Draws one page for three event kinds by filling four shared frames from a record built locally.
 * SetContents stores the event code, OnSendEventInfo makes a record of the matching type with the
 * centre's end time, and RefreshEventData accepts it and picks the page's picture and text info.
 * SetGernal then opens the frames if needed and fills them. The stored code steers the whole path,
 * so it has to be set before the other steps run.
 */
#include "screens/events/general/ui_event_gernal_pages.h"

#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/event_structures.h"
#include "data/store/categories/event.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/data/event_pages.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/frame/ui_frame_info.h"
#include "screens/events/frame/ui_frame_move.h"
#include "screens/events/frame/ui_frame_reward.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

namespace DT = Zov::Data::Target;
using Pages = Data::EventPages;

const bool kGernalPagesTypes = [] {
  using Page = UiEventGernalPages;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("scrollview", &Page::scrollview)
      .Field("table", &Page::table);
  return true;
}();

}  // namespace

UiEventGernalPages::UiEventGernalPages(const UiEventGernalPages& other)
    : UiPageForZov(other), scrollview(other.scrollview), table(other.table) {}

UiEventGernalPages::~UiEventGernalPages() = default;

void UiEventGernalPages::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollview), v(table), v(_banner), v(_info), v(_reward), v(_move);
}

void UiEventGernalPages::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kGernalPagesTypes;
  // Keyed by event code. RefreshEventData stops before drawing when a code has no entry here, so a
  // new event kind needs a row here as well as a case in OnSendEventInfo and in GetRewardList.
  _uiInfos = {
      {Data::ToEventCode(Pages::eFesta), Data::eventpageInfo("bg_event_rescue_01", 101509)},
      {Data::ToEventCode(Pages::eSunk), Data::eventpageInfo("bg_event_rescue_02", 101511)},
      {Data::ToEventCode(Pages::ePirateRaid), Data::eventpageInfo("bg_event_rescue_03", 101489)},
  };
}

// The shared frames from their own templates, in page order. They close
// with the page, so a page opened again opens them again.
void UiEventGernalPages::MakeFrames() {
  // The banner stands for all four frames: they are opened together, so while it is open none is
  // opened a second time.
  if (_banner && _banner->IsOpened()) return;
  // Without a table the frames hang directly under the page.
  const Engine::Ref<Engine::Transform> parent = table ? table->transform() : transform();
  _banner = OpenUiFrame<Frame::UiFrameBanner>(false);
  _info = OpenUiFrame<Frame::UiFrameInfo>(false);
  _reward = OpenUiFrame<Frame::UiFrameReward>(false);
  _move = OpenUiFrame<Frame::UiFrameMove>(false);
  const Engine::Ref<Engine::Component> frames[] = {_banner, _info, _reward, _move};
  for (const auto& frame : frames) {
    if (!frame) continue;
    frame->transform()->SetParent(parent, false);
    frame->transform()->localScale({1, 1, 1});
  }
}

// The code must be stored first, because OnSendEventInfo works from the field and not from its
// argument.
void UiEventGernalPages::SetContents(int32_t eventCode) {
  _selectCategoryType = eventCode;
  OnSendEventInfo(eventCode);
}

// Back on top with a record: drawn again, so the end time follows the centre.
void UiEventGernalPages::OnTop() {
  UiPageForZov::OnTop();
  if (_selectEventData) OnSendEventInfo(_selectCategoryType);
}

void UiEventGernalPages::OnClose() {
  // With the record gone, OnTop draws nothing until SetContents has built a new one.
  _selectEventData.reset();
  UiPageForZov::OnClose();
}

void UiEventGernalPages::OnSendEventInfo(int32_t eventCode) {
  (void)eventCode;
  const auto center = Zov::Data::Manager::Event::EventCenter();
  const auto information = center ? center->GetEvent(_selectCategoryType) : nullptr;
  // An event the centre does not know leaves the page and the held record as they were.
  if (!information) return;
  std::shared_ptr<DT::BaseEvent> record;
  // The concrete type matters: GetRewardList casts the record back to it to reach RewardList,
  // which is asked for on the derived type.
  switch (static_cast<Pages>(_selectCategoryType)) {
    case Pages::ePirateRaid: record = std::make_shared<DT::EventStructureForPirateRaidData>(); break;
    case Pages::eSunk: record = std::make_shared<DT::EventStructureForSunkData>(); break;
    case Pages::eFesta: record = std::make_shared<DT::EventStructureForNocturnFestaData>(); break;
    default: return;
  }
  record->event_code = _selectCategoryType;
  record->end_time = information->EndDateTime();
  RefreshEventData(record);
}

void UiEventGernalPages::RefreshEventData(const std::shared_ptr<DT::BaseEvent>& event) {
  // A record for another event than the selected one is dropped, so it can't overwrite the page.
  if (!event || event->event_code != _selectCategoryType) return;
  _selectEventData = event;
  auto info = _uiInfos.find(event->event_code);
  if (info == _uiInfos.end()) return;
  _selectUiInfo = info->second;
  SetGernal(event->event_code);
}

// The frames must exist before they are filled, and the table is laid out only after that, when
// their contents are set. The depth adjustment comes last so that it covers newly opened frames
// too.
void UiEventGernalPages::SetGernal(int32_t eventCode) {
  MakeFrames();
  if (_banner) _banner->Set(eventCode, _selectEventData);
  if (_info) _info->Set(_selectUiInfo);
  if (_reward) _reward->Set(GetRewardList(eventCode));
  if (_move) _move->Set(_selectEventData);
  if (table) table->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// The code chooses the expected type and the cast confirms it. A missing record, a record of
// another type or an unlisted code gives an empty list.
std::vector<int32_t> UiEventGernalPages::GetRewardList(int32_t eventCode) const {
  switch (static_cast<Pages>(eventCode)) {
    case Pages::ePirateRaid:
      if (auto r = std::dynamic_pointer_cast<DT::EventStructureForPirateRaidData>(_selectEventData)) return r->RewardList();
      break;
    case Pages::eSunk:
      if (auto r = std::dynamic_pointer_cast<DT::EventStructureForSunkData>(_selectEventData)) return r->RewardList();
      break;
    case Pages::eFesta:
      if (auto r = std::dynamic_pointer_cast<DT::EventStructureForNocturnFestaData>(_selectEventData)) return r->RewardList();
      break;
    default: break;
  }
  return {};
}

}  // namespace Zov::Scene::Ui::Content::Event
