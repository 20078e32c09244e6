/*
 * Runs a carousel of three frames, each opened from its own template. OnWakeUp makes the frames
 * and subscribes to the event record, SetContents asks the server for it, and RefreshEventData
 * fills the frames and unhides the page. The arrows, the indicator and the centring callback share
 * one position, _indicatorIndex. A successful start sets _rebelStarter, which turns the next
 * matching record into a jump to the field instead of a redraw. OnSleep drops the subscription, so
 * a sleeping page ignores new records.
 */
#include "screens/events/rebel/ui_event_rebel_strikes_back_pages.h"

#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/frame/ui_frame_rebel_info.h"
#include "screens/events/frame/ui_frame_rebel_point_info.h"
#include "screens/events/frame/ui_frame_rebel_reward_info.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Rebel = Zov::Data::Target::EventStructureForRebelStrikesBackData;

// Besides the fields, this ties the content page's right top button message to a method of the
// page, so that button needs no reference here.
const bool kRebelPagesTypes = [] {
  using Page = UiEventRebelStrikesBackPages;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("eventimageBanner", &Page::eventimageBanner)
      .Field("scrollview", &Page::scrollview)
      .Field("grid", &Page::grid)
      .Field("indicater", &Page::indicater)
      .Field("buttonLeft", &Page::buttonLeft)
      .Field("buttonRight", &Page::buttonRight);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  UiWebImage::RegisterTypes();
  return true;
}();

template <class C>
void RebelPagesShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

}  // namespace

// Keeps the callback that was registered, because Unbind has to hand the same one back to remove
// it.
struct UiEventRebelStrikesBackPages::Bindings {
  Zov::Data::Callback<Rebel> record;
};

// Only the template's references are copied. Frames, carousel list, record and subscription belong
// to one instance; the copy makes its own when it wakes.
UiEventRebelStrikesBackPages::UiEventRebelStrikesBackPages(const UiEventRebelStrikesBackPages& other)
    : UiPageForZov(other),
      widgetRoot(other.widgetRoot),
      eventimageBanner(other.eventimageBanner),
      scrollview(other.scrollview),
      grid(other.grid),
      indicater(other.indicater),
      buttonLeft(other.buttonLeft),
      buttonRight(other.buttonRight) {}

UiEventRebelStrikesBackPages::~UiEventRebelStrikesBackPages() { Unbind(); }

void UiEventRebelStrikesBackPages::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(eventimageBanner), v(scrollview), v(grid), v(indicater), v(buttonLeft), v(buttonRight);
  // These are found or opened at run time rather than filled from the template, but they are still
  // references the visitor has to see.
  v(_centerOnChild), v(_statusFrame), v(_pointFrame), v(_rewardFrame);
  for (auto& page : _indicatorList) v(page);
}

void UiEventRebelStrikesBackPages::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kRebelPagesTypes;
  _SelectUiInfo = Data::eventpageInfo(kHelpList, "bg_event_rescue_06", 0);
  const Engine::Ref<UiEventRebelStrikesBackPages> self(this);
  // The centring component sits on the grid's own object. Without it CenterPage still moves the
  // index and the indicator, but nothing scrolls.
  _centerOnChild = grid ? grid->sceneObject()->GetComponent<Widgets::CenterOnChild>() : Engine::Ref<Widgets::CenterOnChild>();
  if (_centerOnChild) {
    _centerOnChild->onCenter.AddListener([self](const Engine::Ref<Engine::SceneObject>& centered) {
      if (self) self->OnCenterChild(centered);
    });
  }
  RebelPagesShow(widgetRoot, false);
  if (buttonLeft) {
    buttonLeft->onClick.Set([self] {
      // The arrows stop at both ends instead of wrapping: from index 0 left does nothing, and from
      // index 2, the last of three frames, right does nothing.
      if (self && self->_indicatorIndex > 0) self->CenterPage(self->_indicatorIndex - 1);
    });
  }
  if (buttonRight) {
    buttonRight->onClick.Set([self] {
      if (self && self->_indicatorIndex < 2) self->CenterPage(self->_indicatorIndex + 1);
    });
  }
}

// The three shared frames from their own templates, in carousel order. They
// close with the page, so a page opened again opens them again.
void UiEventRebelStrikesBackPages::MakeFrames() {
  // The status frame stands for all three: while it is open the existing set is kept, so waking
  // again does not open a second one.
  if (!_indicatorList.empty() && _statusFrame && _statusFrame->IsOpened()) return;
  _indicatorList.clear();
  const Engine::Ref<Engine::Transform> parent = grid ? grid->transform() : transform();
  _statusFrame = OpenUiFrame<Frame::UiFrameRebelInfo>(false);
  _pointFrame = OpenUiFrame<Frame::UiFrameRebelPointInfo>(false);
  _rewardFrame = OpenUiFrame<Frame::UiFrameRebelRewardInfo>(false);
  // A frame's place in _indicatorList is its carousel index. A frame that did not open is skipped,
  // and those after it move up one.
  auto place = [this, &parent](const Engine::Ref<Engine::Component>& frame) {
    if (!frame) return;
    frame->transform()->SetParent(parent, false);
    frame->transform()->localScale({1, 1, 1});
    _indicatorList.push_back(frame->sceneObject());
  };
  place(_statusFrame), place(_pointFrame), place(_rewardFrame);
}

void UiEventRebelStrikesBackPages::SetContents(int32_t eventCode) {
  // Set before the request, because RefreshEventData drops a record whose code differs from this
  // one.
  _SelectCategoryType = eventCode;
  RebelPagesShow(widgetRoot, false);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventRebelsinfo>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

// An opening starts on the first page, with no start of an earlier opening
// waiting to take the player to the rebels.
void UiEventRebelStrikesBackPages::OnOpen() {
  UiPageForZov::OnOpen();
  _rebelStarter = false;
  _indicatorIndex = 0;
}

void UiEventRebelStrikesBackPages::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // The frames come before the subscription, so a record that arrives finds them ready to be
  // filled.
  MakeFrames();
  // Waking twice without a sleep would otherwise leave the first callback registered with nothing
  // left to remove it by.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventRebelStrikesBackPages> self(this);
  _bindings->record = Zov::Data::MakeCallback<Rebel>([self](const std::shared_ptr<Rebel>& data) {
    if (self) self->RefreshEventData(data);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Rebel>(_bindings->record);
}

void UiEventRebelStrikesBackPages::OnSleep() {
  Unbind();
  UiPageForZov::OnSleep();
}

// Removal comes before the reset, since it needs the callback that the reset destroys. Without
// bindings nothing is registered, so the destructor may call this after OnSleep already has.
void UiEventRebelStrikesBackPages::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Rebel>(_bindings->record);
  _bindings.reset();
}

void UiEventRebelStrikesBackPages::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

void UiEventRebelStrikesBackPages::RefreshEventData(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  auto data = std::dynamic_pointer_cast<Rebel>(event);
  // A record of another type or another event changes nothing, and the page stays hidden if it was
  // waiting for its own.
  if (!data || data->event_code != _SelectCategoryType) return;
  RebelPagesShow(widgetRoot, true);
  _SelectEventData = data;
  if (_rebelStarter) {
    // The first record after a start takes the player to the rebels; the
    // carousel stays as it was.
    _rebelStarter = false;
    // Needs two coordinates; with fewer the flag is spent and no jump follows. A location of 120,
    // 85 on server 7 is passed as "120", "85", "" and "7", and a missing account gives server "0".
    if (data->rebel_location.size() >= 2) {
      const auto account = Zov::Data::Manager::Common::Account();
      const int64_t server = account ? account->server_id : 0;
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode),
                    std::vector<std::string>{std::to_string(data->rebel_location[0]),
                                             std::to_string(data->rebel_location[1]), std::string(),
                                             std::to_string(server)});
    }
    return;
  }
  SetSlots();
  if (indicater) {
    indicater->Create(3);
    indicater->SetOn(_indicatorIndex);
  }
  // SetSlots has just put the scroll back to its start, so the page the player was on is centred
  // again afterwards. A record that arrives while index 2 is shown leaves the player on index 2.
  CenterPage(_indicatorIndex);
  Vantel::Framework::UI::Widget::UiFrameExtension::DelayedAdjustUIPanelDepth(transform(), true);
}

// The order matters: the frames are filled first, then the grid lays them out, and last the scroll
// returns to the start of that layout.
void UiEventRebelStrikesBackPages::SetSlots() {
  SetRebel(_SelectCategoryType);
  if (grid) grid->Reposition();
  if (scrollview) scrollview->ResetPosition();
}

void UiEventRebelStrikesBackPages::SetRebel(int32_t eventCode) {
  (void)eventCode;
  const auto& record = _SelectEventData;
  if (!record) return;
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    eventimageBanner->MainName(std::to_string(record->event_code));
  }
  const Engine::Ref<UiEventRebelStrikesBackPages> self(this);
  // Only the status frame gets a callback, as the start of the rebels comes from there.
  if (_statusFrame) {
    _statusFrame->Set(record, record, [self] {
      if (self) self->OnStartRebel();
    });
  }
  if (_pointFrame) _pointFrame->Set(record, record);
  if (_rewardFrame) _rewardFrame->Set(record, record);
}

// Follows a centring back into the index and the indicator. It never centres anything itself, so
// it cannot set off another round with CenterPage. An object that is not one of the frames leaves
// the position as it was.
void UiEventRebelStrikesBackPages::OnCenterChild(const Engine::Ref<Engine::SceneObject>& centered) {
  for (size_t i = 0; i < _indicatorList.size(); ++i) {
    if (_indicatorList[i] && centered && _indicatorList[i] == centered) {
      _indicatorIndex = static_cast<int>(i);
      if (indicater) indicater->SetOn(_indicatorIndex);
      return;
    }
  }
}

// An index outside the list is ignored, which also covers a call before the frames exist. The
// index is stored before CenterOn, so a centring callback for the same page finds it already in
// place.
void UiEventRebelStrikesBackPages::CenterPage(int index) {
  if (index < 0 || index >= static_cast<int>(_indicatorList.size())) return;
  _indicatorIndex = index;
  const auto& page = _indicatorList[static_cast<size_t>(index)];
  if (_centerOnChild && page) _centerOnChild->CenterOn(page->transform());
  if (indicater) indicater->SetOn(index);
}

void UiEventRebelStrikesBackPages::OnStartRebel() {
  using Start = Zov::Net::Web::Protocol::EventRebelsStart;
  const Engine::Ref<UiEventRebelStrikesBackPages> self(this);
  // A failed start leaves the flag down, so later records go on redrawing the page. A successful
  // one does not jump by itself: it waits for the next matching record, which carries the
  // location.
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Start>(), Start::OnComplete([self](Start& call) {
                                 if (call.IsSuccess()) self->_rebelStarter = true;
                               }),
                               nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Event
