#include "ui/content/event/center/ui_frame_event_list_item.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/feature_timers.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/format_into.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/state/base/common_targets.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::Center {

namespace {
const bool kEventListItemTypes = [] {
  Engine::TemplateTypes::Register<UiFrameEventListItem>(UiFrameEventListItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelEventName", &UiFrameEventListItem::labelEventName)
      .Field("labelDescription", &UiFrameEventListItem::labelDescription)
      .Field("labelTime", &UiFrameEventListItem::labelTime)
      .Field("labelRewards", &UiFrameEventListItem::labelRewards)
      .Field("labelMoveButton", &UiFrameEventListItem::labelMoveButton)
      .Field("spriteTimeTypeColor", &UiFrameEventListItem::spriteTimeTypeColor)
      .Field("spriteTypeColor", &UiFrameEventListItem::spriteTypeColor)
      .Field("WebIcon", &UiFrameEventListItem::WebIcon)
      .Field("reddot", &UiFrameEventListItem::reddot)
      .Field("widgetRewards", &UiFrameEventListItem::widgetRewards)
      .Field("item", &UiFrameEventListItem::item)
      .Field("button", &UiFrameEventListItem::button)
      .Field("widgetMoveButton", &UiFrameEventListItem::widgetMoveButton);
  UiWebImage::RegisterTypes();
  return true;
}();

template <class C>
void EventListItemShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void EventListItemText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// A timer's remaining seconds cut down to whole ones; none (NaN, zero or
// less) is 0, and a span past what the clock's ticks can hold is held there.
int64_t EventListItemWholeSeconds(double seconds) {
  if (std::isnan(seconds) || seconds <= 0) return 0;
  constexpr int64_t kMostSeconds = INT64_MAX / Engine::TimeSpan::TicksPerSecond;
  const double whole = std::trunc(seconds);
  return whole >= static_cast<double>(kMostSeconds) ? kMostSeconds : static_cast<int64_t>(whole);
}

void EventListItemAppendTwoDigits(std::string& out, int64_t value) {
  out.push_back(static_cast<char>('0' + value / 10 % 10));
  out.push_back(static_cast<char>('0' + value % 10));
}

// The days-hours-minutes-seconds text of a countdown ("00:00:00" for none,
// "hh:mm:ss" under a day, else the days, the day text, " hh:mm:ss"), written
// into `out` with its room reused.
void EventListItemWriteDHMS(std::string& out, int64_t seconds, const std::string& dayText) {
  out.clear();
  if (seconds <= 0) {
    out += "00:00:00";
    return;
  }
  if (const int64_t days = seconds / 86'400; days >= 1) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, days).ptr;
    out.append(digits, end);
    out += dayText;
    out += ' ';
  }
  EventListItemAppendTwoDigits(out, seconds / 3'600 % 24);
  out += ':';
  EventListItemAppendTwoDigits(out, seconds / 60 % 60);
  out += ':';
  EventListItemAppendTwoDigits(out, seconds % 60);
}
}  // namespace

void UiFrameEventListItem::RegisterTypes() { (void)kEventListItemTypes; }

UiFrameEventListItem::UiFrameEventListItem(const UiFrameEventListItem& other)
    : UiFrame(other),
      labelEventName(other.labelEventName),
      labelDescription(other.labelDescription),
      labelTime(other.labelTime),
      labelRewards(other.labelRewards),
      labelMoveButton(other.labelMoveButton),
      spriteTimeTypeColor(other.spriteTimeTypeColor),
      spriteTypeColor(other.spriteTypeColor),
      WebIcon(other.WebIcon),
      reddot(other.reddot),
      widgetRewards(other.widgetRewards),
      item(other.item),
      button(other.button),
      widgetMoveButton(other.widgetMoveButton) {}

UiFrameEventListItem::~UiFrameEventListItem() = default;

void UiFrameEventListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelEventName), v(labelDescription), v(labelTime), v(labelRewards), v(labelMoveButton);
  v(spriteTimeTypeColor), v(spriteTypeColor), v(WebIcon), v(reddot), v(widgetRewards);
  for (auto& slot : item) v(slot);
  v(button), v(widgetMoveButton);
}

void UiFrameEventListItem::Awake() {
  UiFrame::Awake();
  EventListItemText(labelRewards, Zov::Extension::ToLocalize(kTextRewards));
  EventListItemText(labelMoveButton, Zov::Extension::ToLocalize(kTextMove));
  Engine::Ref<UiFrameEventListItem> self(this);
  for (const auto& button : {button, widgetMoveButton}) {
    if (!button) continue;
    Zov::Scene::Ui::Extension::SetClickEvent(button, [self] {
      if (self) self->OnClickEvent();
    });
  }
}

void UiFrameEventListItem::OnDestroy() {
  EndTimer();
  for (auto& icon : _rewardIcons) {
    if (icon) icon->RestoreToPool();
  }
  _rewardIcons.clear();
  UiFrame::OnDestroy();
}

void UiFrameEventListItem::EndTimer() {
  _countdown.reset();
  _countdownText = 0;
  _shownSeconds = -1;
}

// The countdown follows the timer of the event the card shows now: each
// frame it reads the whole seconds left and writes the text when they
// changed, for as long as the timer runs. Reading the card's own timer,
// rather than subscribing to each event's timer as the card is filled
// again, keeps a scrolled list from binding anything per row.
void UiFrameEventListItem::Update() {
  if (!_countdown || !_countdown->IsWorking()) return;
  if (EventListItemWholeSeconds(_countdown->RemainSeconds()) != _shownSeconds) {
    ShowTime(_countdownText, _countdown->RemainSeconds());
  }
}

void UiFrameEventListItem::ShowTime(int32_t text, double seconds) {
  if (!labelTime) return;
  // Once a second for as long as the card counts down: the texts are written
  // into the card's kept ones. The localised texts are looked up once a
  // countdown; a language change goes back through the patch and rebuilds
  // every card.
  if (_timeTextId != text) {
    _timeTextId = text;
    _timeFormat = Zov::Extension::ToLocalize(text);
    _dayText = Zov::Extension::ToLocalize(kTextDay);
  }
  _shownSeconds = EventListItemWholeSeconds(seconds);
  EventListItemWriteDHMS(_timeText, _shownSeconds, _dayText);
  Zov::Text::FormatInto(_shownTime, _timeFormat, _timeText);
  labelTime->text(_shownTime);
}

UiFrameEventListItem& UiFrameEventListItem::Set(const Zov::Data::Target::EveneCenter::InformationPtr& information) {
  using State = Zov::Data::Target::EveneCenter::State;
  EndTimer();
  _information = information;
  _timeTextId = 0;
  // A reused card starts from nothing: every part below is set again.
  if (spriteTimeTypeColor) spriteTimeTypeColor->color = Engine::Color::clear();
  if (spriteTypeColor) spriteTypeColor->color = Engine::Color::clear();
  EventListItemShow(labelTime, false);
  EventListItemText(labelTime, "");
  if (WebIcon) {
    WebIcon->Part(kImagePart);
    WebIcon->MainName(information ? std::to_string(information->EventCode) : std::string());
  }
  static const std::string kNoText;
  EventListItemText(labelEventName, information ? information->Name() : kNoText);
  EventListItemText(labelDescription, information ? information->Description() : kNoText);
  EventListItemShow(reddot, information && information->IsReddot());
  SetRewards(information ? information->ViewRewardGroup : 0);
  if (!information) return *this;

  const State state = information->State();
  const int32_t code = information->EventCode;
  auto countdown = [this](int32_t text, const Vantel::Utility::ITimerPtr& timer) {
    if (!timer) return;
    _countdown = timer;
    _countdownText = text;
    ShowTime(text, timer->RemainSeconds());
  };
  auto colour = [this](int32_t time, int32_t type) {
    if (spriteTimeTypeColor) spriteTimeTypeColor->color = Zov::Scene::Ui::Extension::GetHexColor(time);
    if (spriteTypeColor) spriteTypeColor->color = Zov::Scene::Ui::Extension::GetHexColor(type);
    EventListItemShow(labelTime, true);
  };
  if (state == State::Ing && information->ViewTimeType == 1) {
    colour(kColorTimeIng, kColorTypeIng);
    countdown(kTextTimeLeft, Zov::EventTimer::Instance()->Get(code));
  } else if (state == State::Ing && information->ViewTimeType == 2) {
    colour(kColorTimeIngPlain, kColorTypeIngPlain);
    EventListItemText(labelTime, Zov::Extension::ToLocalize(kTextAlwaysOn));
  } else if (state == State::Soon && (information->ViewTimeType == 1 || information->ViewTimeType == 2)) {
    colour(kColorTimeSoon, kColorTypeSoon);
    countdown(kTextStartsIn, Zov::EventSoonTimer::Instance()->Get(code));
  }
  return *this;
}

void UiFrameEventListItem::SetRewards(int32_t rewardGroup) {
  _rewardIds.clear();
  // The group's items in table order, repeats kept: designers put the
  // headline reward first.
  if (rewardGroup != 0) {
    for (const auto& reward : Zov::Table::Manager::item_group_reward.GetRewardItems(rewardGroup)) {
      _rewardIds.push_back(reward.Id);
    }
  }
  EventListItemShow(widgetRewards, rewardGroup != 0);
  if (_rewardIcons.size() < item.size()) _rewardIcons.resize(item.size());
  for (size_t i = 0; i < item.size(); ++i) {
    const auto& slot = item[i];
    if (!slot) continue;
    const int32_t id = i < _rewardIds.size() ? _rewardIds[i] : 0;
    slot->sceneObject()->SetActive(rewardGroup != 0 && id != 0);
    if (rewardGroup == 0 || id == 0) continue;
    auto& handle = _rewardIcons[i];
    if (!handle) {
      handle = UiIconItem::Get();
      if (auto icon = handle ? handle->Target() : Engine::Ref<UiIconItem>()) {
        icon->sceneObject()->SetActive(true);
        Utility::Extensions::SetParentFit(icon, slot->transform());
      }
    }
    if (auto icon = handle ? handle->Target() : Engine::Ref<UiIconItem>()) {
      icon->Set(id);
      Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(slot, id);
    }
  }
  // The icons' widgets come from their own template: numbered anew over the card.
  if (rewardGroup != 0) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

std::vector<int32_t> UiFrameEventListItem::ShownRewardIds() const {
  std::vector<int32_t> shown;
  for (size_t i = 0; i < item.size() && i < _rewardIds.size(); ++i) {
    if (item[i] && item[i]->sceneObject()->activeSelf()) shown.push_back(_rewardIds[i]);
  }
  return shown;
}

UiFrameEventListItem& UiFrameEventListItem::SetActiveMoveButton(bool active) {
  if (widgetMoveButton) widgetMoveButton->sceneObject()->SetActive(active);
  return *this;
}

UiFrameEventListItem& UiFrameEventListItem::SetOnMoveEventPage(std::function<void()> action) {
  _onMoveEventPage = std::move(action);
  return *this;
}

void UiFrameEventListItem::OnClickEvent() {
  // The owner's callback first (a popup closes itself), then the event's
  // checks and its screen; a card without an event gives the node -1.
  if (_onMoveEventPage) _onMoveEventPage();
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kClickEventNode),
                std::to_string(_information ? _information->EventCode : -1));
}

}  // namespace Zov::Scene::Ui::Content::Event::Center
