/*
 * Fills one row of the collect event's level list and turns its clicks into popups and server
 * requests. Set takes the look's widgets on first use, stores the event code and the level's key,
 * and ends in Refresh, which picks the visible marks by comparing the level's table row with the
 * event's record. Only codes and keys are kept: record and table row are looked up again at each
 * use. Neither a hand-in nor a claim redraws the row, so its marks change only with a later
 * Refresh.
 */
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/state/progress/collect_sector_journey.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/events/popup/reward_group_preview.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

using Zov::Extension::ToLocalize;
using Slider = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;

constexpr int32_t kClrTextSendTitle = 101769, kClrTextSendDescription = 100034;
constexpr int32_t kClrTextCancel = 101654, kClrTextSend = 101668, kClrTextRewardTitle = 106742;
constexpr const char* kClrOpen = "Open";
constexpr const char* kClrClose = "Close";

const bool kCollectRewardListItemTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiFrameCollectRewardListItem;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();

// A drag that starts on a row's button scrolls the list.
void ClrPassDrags(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  if (!button) return;
  const auto scroll = button->sceneObject()->GetComponentInParent<Widgets::ScrollView>();
  if (!scroll) return;
  // Set runs this again for the same button at every fill; reusing the drag component keeps it at
  // one per button and points it at the scroll view found now.
  if (auto drag = button->sceneObject()->GetOrAddComponent<Widgets::DragScrollView>()) drag->scrollView = scroll;
}

template <class W>
void ClrShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Null when there is no collect record or it has no entry for this event. The pointer leads into
// the record's own container, so callers use it within one call and do not store it.
const Zov::Data::Target::TargetEventCollect::Collect* ClrStateOf(int32_t eventCode) {
  const auto target = Zov::Data::Manager::Event::EventCollect();
  if (!target) return nullptr;
  const auto& data = target->Data();
  const auto it = data.find(eventCode);
  return it == data.end() ? nullptr : &it->second;
}

}  // namespace

// The event code, the level's key and the bound mark are left out: a copy starts with no level and
// unbound, so its first use takes the widgets and binds the clicks to itself rather than to the
// row it was copied from.
UiFrameCollectRewardListItem::UiFrameCollectRewardListItem(const UiFrameCollectRewardListItem& other)
    : UiFrame(other),
      buttonRecieve(other.buttonRecieve),
      buttonSend(other.buttonSend),
      buttonReward(other.buttonReward),
      labelGauge(other.labelGauge),
      labelSendValue(other.labelSendValue),
      labelStepValue(other.labelStepValue),
      progressbar(other.progressbar),
      widgetComplete(other.widgetComplete),
      widgetExpected(other.widgetExpected),
      widgetProgress(other.widgetProgress),
      animatorRoot(other.animatorRoot),
      _appearanceLoader(other._appearanceLoader) {}

UiFrameCollectRewardListItem::~UiFrameCollectRewardListItem() = default;

void UiFrameCollectRewardListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonRecieve), v(buttonSend), v(buttonReward), v(labelGauge), v(labelSendValue), v(labelStepValue);
  v(progressbar), v(widgetComplete), v(widgetExpected), v(widgetProgress), v(animatorRoot), v(_appearanceLoader);
}

void UiFrameCollectRewardListItem::BindAppearance() {
  (void)kCollectRewardListItemTypes;
  if (_appearanceBound) return;
  // Marked before the look is loaded, so a row whose look is missing does not try again at every
  // Refresh.
  _appearanceBound = true;
  using DevKit_::Button_::ElementButton;
  // Without its look (the loader logs a missing one) the row shows nothing.
  const auto look = DevKit_::UI_::_Appearance::LoadAppearanceOn(*this, _appearanceLoader, kAppearance);
  if (!look) return;
  animatorRoot = look->Get<Engine::Animator>("animatorRoot");
  buttonRecieve = look->Get<ElementButton>("buttonRecieve");
  buttonReward = look->GetArray<ElementButton>("buttonReward");
  buttonSend = look->Get<ElementButton>("buttonSend");
  labelGauge = look->Get<Widgets::Label>("labelGauge");
  labelSendValue = look->Get<Widgets::Label>("labelSendValue");
  labelStepValue = look->GetArray<Widgets::Label>("labelStepValue");
  progressbar = look->Get<DevKit_::ProgressBar_::ElementProgressBarInt>("progressbar");
  widgetComplete = look->Get<Widgets::Widget>("widgetComplete");
  widgetExpected = look->Get<Widgets::Widget>("widgetExpected");
  widgetProgress = look->Get<Widgets::Widget>("widgetProgress");
  const Engine::Ref<UiFrameCollectRewardListItem> self(this);
  for (const auto& button : buttonReward) {
    if (!button) continue;
    ClrPassDrags(button);
    button->onClick.Set([self] {
      if (!self || !self->CurrentItemData()) return;
      Popup::OpenRewardGroupPreview(ToLocalize(kClrTextRewardTitle), self->CurrentItemData()->REWARD_GROUP);
    });
  }
  if (buttonSend) buttonSend->onClick.Set([self] {
      if (self) self->OnClickSend();
    });
  if (buttonRecieve) buttonRecieve->onClick.Set([self] {
      if (self) self->OnClickRecieve();
    });
}

UiFrameCollectRewardListItem& UiFrameCollectRewardListItem::Set(int32_t event_code, int32_t reward_key) {
  BindAppearance();
  _eventCode = event_code;
  // A key without a table row clears the level, and Refresh then leaves the marks and the hand-in
  // and claim buttons hidden.
  CurrentItemData(Zov::Table::Manager::event_collect_level.GetItem(reward_key));
  ClrPassDrags(buttonRecieve);
  ClrPassDrags(buttonSend);
  return Refresh();
}

UiFrameCollectRewardListItem& UiFrameCollectRewardListItem::PlayAnimation(const std::string& state) {
  BindAppearance();
  if (!animatorRoot) return *this;
  // The list calls this for each of its rows whenever a centring finishes, so the current state of
  // layer 0 is asked first: an open row is not restarted, and a row that is not open gets no
  // closing motion.
  const bool open = animatorRoot->GetCurrentAnimatorStateInfo(0).IsName(kClrOpen);
  if (state == kClrClose) {
    if (open) animatorRoot->Play(kClrClose);
  } else if (state == kClrOpen) {
    if (!open) animatorRoot->Play(kClrOpen);
  }
  return *this;
}

bool UiFrameCollectRewardListItem::IsProgress() const {
  const auto* state = ClrStateOf(_eventCode);
  const auto* current = CurrentItemData();
  return state && current && current->LEVEL == state->Level;
}

int32_t UiFrameCollectRewardListItem::SendMaximum() const {
  const auto* state = ClrStateOf(_eventCode);
  const auto* current = CurrentItemData();
  if (!state || !current) return 0;
  // The server's handed-in count may stand anywhere in its range: the
  // difference is taken in 64 bits, and the result is at most what is held.
  const int64_t needed = int64_t{current->EXP} - state->SaveCollectItemCount;
  // With EXP 100, 70 handed in and 50 held the answer is 30; with only 10 held it is 10. A
  // handed-in count of 120 makes the difference -20, which the lower bound turns into 0.
  return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(needed, state->CollectItemCount)));
}

UiFrameCollectRewardListItem& UiFrameCollectRewardListItem::Refresh() {
  namespace X = Zov::Scene::Ui::Extension;
  BindAppearance();
  const auto* state = ClrStateOf(_eventCode);
  // Everything is hidden first because the branches below only switch things on: without this, the
  // hand-in button of a level since filled would stay beside its claim button.
  ClrShow(widgetExpected, false);
  ClrShow(widgetComplete, false);
  ClrShow(widgetProgress, false);
  ClrShow(buttonSend, false);
  ClrShow(buttonRecieve, false);
  const auto* current = CurrentItemData();
  if (!state || !current) return *this;
  const auto& row = *current;
  const int32_t saved = state->SaveCollectItemCount, level = state->Level;

  // Gauge, bar and held count come from the event's record, not from the level, so all rows of one
  // event show the same figures; only the step number is the row's own.
  X::SetText(labelGauge, Zov::Text::Format("{0}/{1}", saved, state->MaxSaveCollectItemCount));
  if (progressbar) progressbar->SetMinMax(0, state->MaxSaveCollectItemCount).SetValue(saved);
  for (const auto& label : labelStepValue) X::SetText(label, Zov::Text::Format("{0}", row.LEVEL));
  X::SetText(labelSendValue, std::to_string(state->CollectItemCount));
  if (state->CollectItemCount != 0) {
    X::SetColorEnough(labelSendValue);
  } else {
    X::SetColorNotEnough(labelSendValue);
  }

  // With the event at level 3, 40 handed in and EXP 100, the row of level 3 lands here. With
  // nothing held the button stays visible but disabled.
  if (row.LEVEL == level && saved < row.EXP) {
    ClrShow(widgetProgress, true);
    ClrShow(buttonSend, true);
    if (buttonSend) buttonSend->isEnabled(state->CollectItemCount > 0);
  } else if (row.LEVEL < level || saved == row.EXP) {
    // Level 2 in that example is past, and level 3 itself comes here once the count equals its
    // EXP. The claimed keys then decide between the complete mark and the claim button; a record
    // without such a list counts as nothing claimed.
    const auto& taken = state->RecieveRewardKeys;
    if (taken && std::find(taken->begin(), taken->end(), row.KEY) != taken->end()) {
      ClrShow(widgetComplete, true);
    } else {
      ClrShow(widgetProgress, true);
      ClrShow(buttonRecieve, true);
    }
  } else if (row.LEVEL > level) {
    ClrShow(widgetExpected, true);
  }
  return *this;
}

// Opens the count popup; the request goes out only when its right button is pressed. The popup's
// functions capture plain numbers, not this row or a table pointer, so they still work if the list
// is rebuilt or the tables are read again while the popup is open.
void UiFrameCollectRewardListItem::OnClickSend() {
  const auto* current = CurrentItemData();
  if (!current) return;
  const auto* variation = Zov::Table::Manager::event_variation.GetItem(_eventCode);
  const int32_t itemId = variation ? variation->COLLECT_ITEM : 0;
  auto popup = Zov::UI_::OpenPopUp<Slider>(false, true);
  if (!popup) return;
  const int64_t max = SendMaximum();
  const int32_t eventCode = current->SUB_KEY;
  auto e = std::make_shared<Slider::Entity>();
  e->_onTitle = [](const Slider::Packet&) { return ToLocalize(kClrTextSendTitle); };
  e->_onName = [itemId](const Slider::Packet&) {
    const auto* item = Zov::Table::Manager::item_base.GetItem(itemId);
    return item ? item->NAME() : std::string();
  };
  e->_onShowIconItemCount = [](const Slider::Packet&) { return false; };
  e->_onDescriptionFirst = [](const Slider::Packet&) { return ToLocalize(kClrTextSendDescription); };
  e->_onMin = [](const Slider::Packet&) { return int64_t{0}; };
  e->_onMax = [max](const Slider::Packet&) { return max; };
  e->_onVlaue = [](const Slider::Packet&) { return int64_t{1}; };
  e->_onViewButton = [](const Slider::Packet&) { return static_cast<int32_t>(Slider::Left | Slider::Right); };
  e->_onLeftButtonText = [](const Slider::Packet&) { return ToLocalize(kClrTextCancel); };
  e->_onRightButtonText = [](const Slider::Packet&) { return ToLocalize(kClrTextSend); };
  e->_onRightButtonClick = [eventCode](const Slider::Packet& p) {
    // The lower bound is 0, so a count of 0 may be confirmed; it sends nothing.
    if (p._itemCount <= 0) return;
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CollectLegacySendEventItem>(
                                     eventCode, static_cast<int32_t>(p._itemCount)),
                                 Zov::Scene::Ui::LockType::Delayed);
  };
  popup->SetEntity(Slider::Packet(itemId, 1), e).Refresh();
}

// Both codes come from the table row looked up at the click. Nothing is marked as claimed here:
// the complete mark appears once the key stands in RecieveRewardKeys and the row is redrawn.
void UiFrameCollectRewardListItem::OnClickRecieve() {
  const auto* current = CurrentItemData();
  if (!current) return;
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CollectLegacyGetLevelUpReward>(
                                   current->SUB_KEY, current->KEY),
                               Zov::Scene::Ui::LockType::Delayed);
}

const Zov::Table::event_collect_levelTableItem* UiFrameCollectRewardListItem::CurrentItemData() const {
  return _currentItemKey ? Zov::Table::Manager::event_collect_level.GetItem(*_currentItemKey) : nullptr;
}

void UiFrameCollectRewardListItem::CurrentItemData(const Zov::Table::event_collect_levelTableItem* row) {
  // Held as an optional, so a level whose key is 0 stays distinct from no level.
  _currentItemKey = row ? std::optional<int32_t>(row->KEY) : std::nullopt;
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
