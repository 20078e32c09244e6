// The record pay page, its head with the tier boxes and gauge, and its tier slots.
#include "screens/fund/record/ui_record_pay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "data/state/base/inventory_targets.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::RecordPay {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using RecordState = RecordPayProduct::State;
using RecordReward = UiRecordPayProductSlotRewardItem;
using RecordSlot = UiRecordPayProductSlot;
using RecordBox = UiRecordPayTopSlotRewardBoxItem;
using RecordTop = UiRecordPayTopSlot;
using RecordPage = UiRecordPay;

// Text ids of the page's captions; they are turned into text through ToLocalize or SetLocalized at
// the moment a caption is set.
constexpr int32_t kTextPaidSoFar = 104290;
constexpr int32_t kTextHelp = 104288;
constexpr int32_t kTextTierPaid = 104294;
constexpr int32_t kTextTierBonus = 104295;
constexpr int32_t kTextRewardList = 102304;
constexpr int32_t kTextReceive = 101552;
constexpr int32_t kTextMove = 101854;
constexpr int32_t kRecordTextNotice = 101671;
constexpr const char* kRecordItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

const Engine::Color kStartTextColor(251 / 255.f, 129 / 255.f, 20 / 255.f, 1.f);
const Engine::Color kEndTextColor(249 / 255.f, 221 / 255.f, 41 / 255.f, 1.f);
// The arrow colours are copied from the text colours, so they have to stay below them: within one
// source file such constants are initialised from top to bottom.
const Engine::Color kStartArrowColor = kStartTextColor;
const Engine::Color kEndArrowColor = kEndTextColor;

// The lambda runs once, when the file's constants are initialised, and registers the five template
// types. The bool carries no information; the constructors name it only so that it counts as used.
// Fields filled at run time, such as the object lists and the stored ids, are not registered.
const bool kRecordPayTypes = [] {
  Engine::TemplateTypes::Register<RecordReward>(RecordReward::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemSlot", &RecordReward::itemSlot)
      .Field("widgetFxOuter", &RecordReward::widgetFxOuter);
  Engine::TemplateTypes::Register<RecordSlot>(RecordSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBg", &RecordSlot::spriteBg)
      .Field("labelRecordPay", &RecordSlot::labelRecordPay)
      .Field("labelBonusGold", &RecordSlot::labelBonusGold)
      .Field("widgetRewards", &RecordSlot::widgetRewards)
      .Field("uiframeRewardItem", &RecordSlot::uiframeRewardItem)
      .Field("gridRewards", &RecordSlot::gridRewards)
      .Field("widgetComplete", &RecordSlot::widgetComplete)
      .Field("labelReceiveButton", &RecordSlot::labelReceiveButton)
      .Field("buttonMove", &RecordSlot::buttonMove)
      .Field("labelMoveButton", &RecordSlot::labelMoveButton)
      .Field("buttonReceive", &RecordSlot::buttonReceive);
  Engine::TemplateTypes::Register<RecordBox>(RecordBox::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIconArrow", &RecordBox::spriteIconArrow)
      .Field("labelPoint", &RecordBox::labelPoint)
      .Field("widgetFxBoxOpen", &RecordBox::widgetFxBoxOpen)
      .Field("widgetBoxEmpty", &RecordBox::widgetBoxEmpty)
      .Field("widgetBoxLock", &RecordBox::widgetBoxLock)
      .Field("widgetBoxOpen", &RecordBox::widgetBoxOpen);
  Engine::TemplateTypes::Register<RecordTop>(RecordTop::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("_widthPerUnit", &RecordTop::_widthPerUnit)
      .Field("buttonHelp", &RecordTop::buttonHelp)
      .Field("labelCurrentRecordPay", &RecordTop::labelCurrentRecordPay)
      .Field("labelLeftTime", &RecordTop::labelLeftTime)
      .Field("uiscrollviewRewardBoxList", &RecordTop::uiscrollviewRewardBoxList)
      .Field("widgetRewardBoxList", &RecordTop::widgetRewardBoxList)
      .Field("uiframeRewardBox", &RecordTop::uiframeRewardBox)
      .Field("progressbarGauge", &RecordTop::progressbarGauge);
  Engine::TemplateTypes::Register<RecordPage>(RecordPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &RecordPage::widgetRoot)
      .Field("uiframeTop", &RecordPage::uiframeTop)
      .Field("labelRewardListTitle", &RecordPage::labelRewardListTitle)
      .Field("widgetProducts", &RecordPage::widgetProducts)
      .Field("uiframeProduct", &RecordPage::uiframeProduct)
      .Field("uiscrollviewProducts", &RecordPage::uiscrollviewProducts)
      .Field("tableProducts", &RecordPage::tableProducts);
  return true;
}();

// Accepts an empty reference and then does nothing, which lets callers pass template parts
// straight in without checking them first.
template <class C>
void RecordShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Pops a free object or makes one from the template, under `parent` with a
// default local transform, handed out as made and shown, and kept in the
// list in use.
template <class T>
Engine::Ref<T> RecordTake(std::vector<Engine::Ref<T>>& inUse, std::vector<Engine::Ref<T>>& free,
                          const Engine::Ref<T>& tmpl, const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<T> taken;
  // Entries that have become empty are dropped on the way, so the loop ends with a usable object
  // or an empty list. The list is used from the back: after A, B and C were freed, C is handed out
  // first. A tier therefore can't count on getting its former object back, and the caller's Set
  // has to write everything the object shows.
  while (!free.empty() && !taken) {
    taken = free.back();
    free.pop_back();
  }
  // A new object is made only when the free list gave none. Without a template, or if the clone
  // lacks the component, the result is empty, so callers test it before use.
  if (!taken && tmpl) {
    auto made = Engine::ObjectOps::Instantiate(tmpl->sceneObject(), parent, false);
    taken = made ? made->template GetComponent<T>() : Engine::Ref<T>();
  }
  if (!taken) return taken;
  // A reused object may still sit under its parking parent or at the place of its last use, as a
  // tier box does after SetPositionX. The parent is set first and the local transform after it,
  // since the local values are relative to that parent.
  auto t = taken->transform();
  t->SetParent(parent, false);
  t->localPosition({0, 0, 0});
  t->localRotation(Engine::Quaternion::identity());
  t->localScale({1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(taken);
  // The list in use is what RecordPushAll walks; an object handed out without being entered here
  // would never come back to the free list.
  inUse.push_back(taken);
  return taken;
}

// Hides every object in use (moved under `parking` when given) and frees it.
template <class T>
void RecordPushAll(std::vector<Engine::Ref<T>>& inUse, std::vector<Engine::Ref<T>>& free,
                   const Engine::Ref<Engine::Transform>& parking) {
  // Nothing is destroyed: each object moves from one list to the other and waits for the next
  // RecordTake. Empty entries are skipped and vanish with the clear.
  for (auto& used : inUse) {
    if (!used) continue;
    DevKit_::UI_::ParkOwnClone(used);
    if (parking) used->transform()->SetParent(parking, false);
    free.push_back(used);
  }
  inUse.clear();
}

// The localized text, wrapped in its own colour, serves as the format string, and the value goes
// in as its argument with a second colour pair nested inside the first. The value is 64 bits wide,
// so the 32-bit amounts of the tiers are widened on the way in.
std::string RecordColoured(const char* colour, int32_t text, const char* valueColour, int64_t value) {
  return Zov::Text::Format(std::string("[") + colour + "]" + ToLocalize(text) + "[-]",
                           std::string("[") + valueColour + "]" + X::ToNumberWithComma(value) + "[-]");
}

}  // namespace

// Maps the paid amount to a gauge length in which every tier takes the same width, however far
// apart the amounts are. With tiers at 100, 300 and 600, a width of 120 and 200 paid, tier 0 is
// passed, tier 1 is half done (100 of 200), and the result is 120 + 60 = 180. Exactly 300 paid
// gives 240, the place of the second box. Tiers must come in ascending order of amount; an empty
// list gives 0.
float RecordPayGaugeValue(const std::vector<RecordPayTier>& tiers, int32_t paid, int32_t widthPerUnit) {
  const float full = static_cast<float>(tiers.size()) * static_cast<float>(widthPerUnit);
  for (size_t i = 0; i < tiers.size(); ++i) {
    // A tier met exactly counts as passed. For later tiers the divisor below is thus above 0,
    // because this tier's amount is greater than the paid one and the previous tier's is not.
    if (tiers[i].PAID_GOLD <= paid) continue;
    // The server's amounts are apart by up to 2^32: the differences in 64 bits.
    const int64_t previous = i == 0 ? 0 : tiers[i - 1].PAID_GOLD;
    const float part = static_cast<float>(paid - previous) / static_cast<float>(tiers[i].PAID_GOLD - previous);
    return static_cast<float>(i) * static_cast<float>(widthPerUnit) + part * static_cast<float>(widthPerUnit);
  }
  // Reached when each tier is passed: paying beyond the last one leaves the gauge full and never
  // takes it past its end.
  return full;
}

// Sorts a copy for the slot list: tiers ready to collect come first, the others follow by the
// numeric value of their state. The product keeps its own order, which the boxes and the gauge in
// the head depend on.
std::vector<RecordPayTier> RecordPayListOrder(const std::vector<RecordPayTier>& tiers) {
  std::vector<RecordPayTier> ordered = tiers;
  // The sort is stable, so tiers with the same state keep the order in which the product lists
  // them. Two tiers of equal state compare as false both ways, as a sort comparison requires.
  std::stable_sort(ordered.begin(), ordered.end(), [](const RecordPayTier& a, const RecordPayTier& b) {
    const bool readyA = a.STATE == static_cast<int32_t>(RecordState::ReadyToReward);
    const bool readyB = b.STATE == static_cast<int32_t>(RecordState::ReadyToReward);
    if (readyA != readyB) return readyA;
    return a.STATE < b.STATE;
  });
  return ordered;
}

// Shared by the slot's collect button and the head's box. It sends up to three calls in a row,
// each only after the one before succeeded: the collection, the event's list, then the menu and
// its rewards. A call that fails ends the chain at that point.
void RecordPayCollect(int32_t eventId, int32_t recordPayId, int32_t tierId) {
  auto target = Zov::Data::Manager::FundCenter::RecordPayList();
  const auto* product = target ? target->GetRecordPayProduct(recordPayId) : nullptr;
  // Looked up again at the tap, since the product may have run out or gone from the list while the
  // page was open; in both cases nothing is sent.
  if (!product || product->IsPassed()) return;
  // The calls are sent with no opening as their owner, and the callback captures plain ids instead
  // of the slot or box that was tapped. That object may be parked or showing another tier by the
  // time the answer arrives.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::FundcenterRecordPayReceive>(recordPayId, tierId),
      [eventId, owner = Vantel::Framework::UI::Opening::None()](W::FundcenterRecordPayReceive& call) {
        if (!call.IsSuccess()) return;
        Zov::Scene::Ui::SendFor(owner,
            std::make_shared<W::FundCenterRecordPayList>(eventId),
            [](W::FundCenterRecordPayList& list) {
              if (list.IsSuccess()) Net::Web::Manager::Send(std::make_shared<W::FundCenterMenuAndReward>(), LockType::None);
            },
            nullptr, nullptr, LockType::Delayed);
      },
      nullptr, nullptr, LockType::Delayed);
}

// ---- reward item ----

RecordReward::UiRecordPayProductSlotRewardItem() { (void)kRecordPayTypes; }
RecordReward::UiRecordPayProductSlotRewardItem(const UiRecordPayProductSlotRewardItem& other)
    : UiFrame(other), itemSlot(other.itemSlot), widgetFxOuter(other.widgetFxOuter) {
  (void)kRecordPayTypes;
}

// The click handler holds its own copies of the key and the count, so it doesn't refer back to the
// tier record it was filled from. The argument passed by the click is ignored.
void RecordReward::Set(int32_t itemKey, int32_t count, bool accent) {
  if (itemSlot) {
    itemSlot->SetCount(itemKey, count);
    itemSlot->OnClickAction([itemKey, count](int32_t) {
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kRecordItemInfoNode),
                    std::vector<std::string>{std::to_string(itemKey), std::to_string(count)});
    });
  }
  RecordShow(widgetFxOuter, accent);
}

// Hands the frame's references to the visitor, after those of the base class. A reference added to
// the class needs a line here, besides its place in the copy constructor and the registration if
// the template fills it.
void RecordReward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemSlot);
  v(widgetFxOuter);
}

// ---- tier slot ----

RecordSlot::UiRecordPayProductSlot() { (void)kRecordPayTypes; }
// Copies the template's parts only. The item lists, the ids and the set-up mark are left out, so a
// copy doesn't share reward items with its source and binds its buttons to itself in its own
// SetUp.
RecordSlot::UiRecordPayProductSlot(const UiRecordPayProductSlot& other)
    : UiFrame(other), spriteBg(other.spriteBg), labelRecordPay(other.labelRecordPay),
      labelBonusGold(other.labelBonusGold), labelMoveButton(other.labelMoveButton),
      labelReceiveButton(other.labelReceiveButton), widgetRewards(other.widgetRewards),
      widgetComplete(other.widgetComplete), uiframeRewardItem(other.uiframeRewardItem), gridRewards(other.gridRewards),
      buttonMove(other.buttonMove), buttonReceive(other.buttonReceive) {
  (void)kRecordPayTypes;
}

// A slot sets itself up as it wakes: the template is hidden, its own height
// kept, its captions and buttons set.
void RecordSlot::Awake() {
  UiFrame::Awake();
  SetUp();
}

// Called from both Awake and Set, because a slot can be filled before it has woken; the mark makes
// the second call do nothing.
void RecordSlot::SetUp() {
  if (_setUp) return;
  _setUp = true;
  RecordShow(uiframeRewardItem, false);
  _widget = GetComponent<Widgets::Widget>();
  // Has to be read before Set changes the height for the first time: Set adds the reward rows to
  // this value, and a height read later would already include some.
  _defaultWidgetHeight = _widget ? _widget->height() : 0;
  for (const auto& label : labelReceiveButton) X::SetLocalized(label, kTextReceive);
  X::SetLocalized(labelMoveButton, kTextMove);
  X::SetClickEvent(buttonMove, [] { Zov::Scene::Ui::Content::StoreBM::OpenUiPackageStore("", 0); });
  // The handler reads the ids from the slot when tapped, not when bound. One binding is therefore
  // enough for the slot's whole life, though the slot is reused for other tiers.
  Engine::Ref<RecordSlot> self(this);
  X::SetClickEvent(buttonReceive, [self] {
    if (self) RecordPayCollect(self->_eventId, self->_recordPayId, self->_recordPayProductId);
  });
}

// Reward items are parked under widgetRewards; Set moves those it needs back under the grid
// through RecordTake.
void RecordSlot::AllPush() {
  RecordPushAll(_visibleItems, _poolItems, widgetRewards ? widgetRewards->transform() : Engine::Ref<Engine::Transform>());
}

// Fills the slot for one tier and can be called repeatedly. SetUp goes first because the height
// below builds on the value it keeps, and the items of the previous tier are put away before new
// ones are taken.
void RecordSlot::Set(int32_t eventId, int32_t recordPayId, const RecordPayTier& tier) {
  SetUp();
  AllPush();
  _recordPayId = recordPayId;
  _recordPayProductId = tier.ID;
  _eventId = eventId;
  X::SetText(labelRecordPay, RecordColoured("87D2FF", kTextTierPaid, "FFFFFF", tier.PAID_GOLD));
  X::SetText(labelBonusGold, RecordColoured("869AAB", kTextTierBonus, "FF9900", tier.GOLD_AMOUNT));
  // The finished mark, the way to the store and the collect button exclude each other, as each
  // belongs to one state. A state other than these three shows none of them.
  RecordShow(widgetComplete, tier.STATE == static_cast<int32_t>(RecordState::Complete));
  RecordShow(buttonMove, tier.STATE == static_cast<int32_t>(RecordState::Process));
  RecordShow(buttonReceive, tier.STATE == static_cast<int32_t>(RecordState::ReadyToReward));
  const auto parent = gridRewards ? gridRewards->transform() : transform();
  for (const auto& item : tier.ITEM) {
    if (auto reward = RecordTake(_visibleItems, _poolItems, uiframeRewardItem, parent)) {
      reward->Set(item.ITEM_ID, item.AMOUNT, item.ACCENT == 1);
    }
  }
  // Placing the items has to wait until the loop has put them all under the grid.
  if (gridRewards) gridRewards->Reposition();
  // A grid that is missing or has no line limit counts as one item per line, which also keeps the
  // division below from dividing by 0.
  const int perLine = gridRewards && gridRewards->maxPerLine > 0 ? gridRewards->maxPerLine : 1;
  const int rowHeight = widgetRewards ? widgetRewards->height() : 0;
  // The height starts from the kept default, not from the present height, so filling a slot again
  // doesn't make it grow. The division drops the remainder: 7 items at 3 per line add 7 / 3 = 2
  // row heights.
  if (_widget) _widget->height(_defaultWidgetHeight + rowHeight * (static_cast<int>(tier.ITEM.size()) / perLine));
  // Comes after the height change, so that the background is anchored to the new size.
  if (spriteBg) spriteBg->UpdateAnchors();
}

void RecordSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBg);
  for (auto* ref : {&labelRecordPay, &labelBonusGold, &labelMoveButton}) v(*ref);
  for (auto& l : labelReceiveButton) v(l);
  v(widgetRewards);
  v(widgetComplete);
  v(uiframeRewardItem);
  v(gridRewards);
  v(buttonMove);
  v(buttonReceive);
  for (auto& r : _visibleItems) v(r);
  for (auto& r : _poolItems) v(r);
  v(_widget);
}

// ---- tier box ----

RecordBox::UiRecordPayTopSlotRewardBoxItem() { (void)kRecordPayTypes; }
RecordBox::UiRecordPayTopSlotRewardBoxItem(const UiRecordPayTopSlotRewardBoxItem& other)
    : UiFrame(other), spriteIconArrow(other.spriteIconArrow), labelPoint(other.labelPoint),
      widgetFxBoxOpen(other.widgetFxBoxOpen), widgetBoxEmpty(other.widgetBoxEmpty), widgetBoxLock(other.widgetBoxLock),
      widgetBoxOpen(other.widgetBoxOpen) {
  (void)kRecordPayTypes;
}

void RecordBox::Awake() {
  UiFrame::Awake();
  SetUp();
}

// Runs once, from Awake or the first Set, whichever comes first. The button is a component of the
// box itself and not a template field, hence the lookup here.
void RecordBox::SetUp() {
  if (_setUp) return;
  _setUp = true;
  _rewardButton = GetComponent<DevKit_::Button_::ElementButton>();
  Engine::Ref<RecordBox> self(this);
  X::SetClickEvent(_rewardButton, [self] { if (self) self->OnClick(); });
}

// Fills one box of the head. maxPoint is the highest amount among the product's tiers and sets the
// scale for the colour.
void RecordBox::Set(int32_t eventId, int32_t recordPayId, const RecordPayTier& tier, int32_t maxPoint) {
  SetUp();
  _recordPayId = recordPayId;
  _recordPayProductId = tier.ID;
  _eventId = eventId;
  X::SetText(labelPoint, X::ToNumberWithComma(int64_t{tier.PAID_GOLD}));
  // The box's share of the highest amount picks its colour between start and end: with tiers at
  // 100, 300 and 600 the middle box gets 300 / 600 = 0.5, an even mix, and the last gets the full
  // end colour. If all amounts are 0, the start colour is used instead of dividing by 0.
  const float t = maxPoint == 0 ? 0.f : static_cast<float>(tier.PAID_GOLD) / static_cast<float>(maxPoint);
  if (labelPoint) labelPoint->color = Engine::Color::Lerp(kStartTextColor, kEndTextColor, t);
  if (spriteIconArrow) spriteIconArrow->color = Engine::Color::Lerp(kStartArrowColor, kEndArrowColor, t);
  RecordShow(widgetBoxEmpty, tier.STATE == static_cast<int32_t>(RecordState::Complete));
  RecordShow(widgetBoxLock, tier.STATE == static_cast<int32_t>(RecordState::Process));
  // An open box and its effect go together: both appear only while the reward waits to be
  // collected.
  RecordShow(widgetBoxOpen, tier.STATE == static_cast<int32_t>(RecordState::ReadyToReward));
  RecordShow(widgetFxBoxOpen, tier.STATE == static_cast<int32_t>(RecordState::ReadyToReward));
}

// Changes x alone; y and z stay as RecordTake left them.
void RecordBox::SetPositionX(float x) {
  auto p = transform()->localPosition();
  p.x = x;
  transform()->localPosition(p);
}

// Goes by the tier's state in the current list, not by what the box was drawn with. A tier that is
// ready is collected, one still in progress shows its rewards in a popup, and a finished one does
// nothing.
void RecordBox::OnClick() {
  auto target = Zov::Data::Manager::FundCenter::RecordPayList();
  const auto* product = target ? target->GetRecordPayProduct(_recordPayId) : nullptr;
  const auto* tier = product ? product->GetProduct(_recordPayProductId) : nullptr;
  // A product or tier that is no longer in the list is treated as finished, so tapping its box has
  // no effect.
  const int32_t state = tier ? tier->STATE : static_cast<int32_t>(RecordState::Complete);
  if (state == static_cast<int32_t>(RecordState::ReadyToReward)) {
    RecordPayCollect(_eventId, _recordPayId, _recordPayProductId);
  } else if (state == static_cast<int32_t>(RecordState::Process) && tier) {
    // The popup takes items in the data layer's own form, so id and amount are carried over one by
    // one.
    std::vector<Zov::Data::Target::Item> items;
    for (const auto& item : tier->ITEM) {
      Zov::Data::Target::Item record;
      record.Id = item.ITEM_ID;
      record.Count = item.AMOUNT;
      items.push_back(record);
    }
    if (auto popup = UI_::OpenPopUp<Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupInfo>(
            true, true)) {
      popup->SetContents(ToLocalize(kTextRewardList), items);
    }
  }
}

void RecordBox::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIconArrow);
  v(labelPoint);
  for (auto* ref : {&widgetFxBoxOpen, &widgetBoxEmpty, &widgetBoxLock, &widgetBoxOpen}) v(*ref);
  v(_rewardButton);
}

// ---- head ----

RecordTop::UiRecordPayTopSlot() { (void)kRecordPayTypes; }
// The timer, its subscription and the boxes stay with the source; a copy gets only the template's
// parts and the width per tier.
RecordTop::UiRecordPayTopSlot(const UiRecordPayTopSlot& other)
    : UiFrame(other), _widthPerUnit(other._widthPerUnit), buttonHelp(other.buttonHelp),
      labelCurrentRecordPay(other.labelCurrentRecordPay), labelLeftTime(other.labelLeftTime),
      uiscrollviewRewardBoxList(other.uiscrollviewRewardBoxList), widgetRewardBoxList(other.widgetRewardBoxList),
      uiframeRewardBox(other.uiframeRewardBox), progressbarGauge(other.progressbarGauge) {
  (void)kRecordPayTypes;
}
// The tick handler holds a reference to this head, so the countdown is ended before the object
// goes.
RecordTop::~UiRecordPayTopSlot() { StopTimer(); }

void RecordTop::SetUp() {
  if (_setUp) return;
  _setUp = true;
  RecordShow(uiframeRewardBox, false);
  X::SetClickEvent(buttonHelp, [] { Zov::UI::OpenMessageBoxOk(ToLocalize(kRecordTextNotice), ToLocalize(kTextHelp), nullptr); });
  // Set once, at the first fill, often while the slot is still hidden: a
  // hand-out's restore keeps this tap for the next fill.
  Widgets::TemplateState::Keep(buttonHelp, Widgets::TemplateState::KeepHandlers);
}

// The subscription is dropped before the timer stops, so that stopping can't reach the label any
// more. Calling it with no timer running does no harm; Set does so on the first fill.
void RecordTop::StopTimer() {
  _disposableUpdateTimer.Dispose();
  _disposableUpdateTimer = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

// No parking parent is given: freed boxes stay where they are in the strip, only hidden.
void RecordTop::AllPush() { RecordPushAll(_visibleItems, _poolItems, Engine::Ref<Engine::Transform>()); }

// Puts away the boxes and ends the countdown. Set uses it to start afresh, and the page calls it
// when going to sleep so that no timer ticks for a hidden head.
void RecordTop::Release() {
  AllPush();
  StopTimer();
}

// Draws the head for one product. Without a product it ends after the release, leaving no boxes
// and no countdown.
void RecordTop::Set(int32_t eventId, const RecordPayProduct* product) {
  SetUp();
  Release();
  if (!product) return;
  X::SetText(labelCurrentRecordPay, RecordColoured("54C8EE", kTextPaidSoFar, "FFFFFF", product->RECORD_PAID_GOLD));
  // A product that is over shows a remaining time of zero and gets no timer.
  if (product->IsPassed()) {
    X::SetText(labelLeftTime, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(0)));
  } else {
    const int64_t end = product->END_DATE;
    _timer = Vantel::Utility::Timer::CreateFromSeconds(product->START_DATE, end, int64_t{0});
    Engine::Ref<RecordTop> self(this);
    // Works out the time left from the end date on every tick instead of counting down a number,
    // so a late or skipped tick doesn't add up to an error.
    auto show = [self, end] {
      if (!self) return;
      const int64_t left = Zov::Utility::Time::Extensions::WholeSecondsLeft(end);
      X::SetText(self->labelLeftTime, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(left)));
    };
    if (_timer) {
      _disposableUpdateTimer = _timer->ObservableOnEverySecond().Subscribe([show](const Vantel::Utility::ITimerPtr&) { show(); });
      _timer->Start();
    }
    // Fills the label at once; otherwise it would keep its old text until the first tick. It also
    // covers the case where no timer was made.
    show();
  }
  // The highest amount is needed before the first box is filled, because each box's colour depends
  // on it; hence a pass of its own.
  int32_t maxPoint = 0;
  for (const auto& tier : product->PRODUCT) maxPoint = std::max(maxPoint, tier.PAID_GOLD);
  float x = 0;
  const auto parent = widgetRewardBoxList ? widgetRewardBoxList->transform() : transform();
  for (const auto& tier : product->PRODUCT) {
    // Advanced before placing, so that a box stands at the end of its tier's stretch: with a width
    // of 120 three boxes sit at 120, 240 and 360. This matches RecordPayGaugeValue, where reaching
    // tier i fills the gauge up to box i. The step is taken even if no box could be made, which
    // keeps the later ones in place.
    x += static_cast<float>(_widthPerUnit);
    if (auto box = RecordTake(_visibleItems, _poolItems, uiframeRewardBox, parent)) {
      box->Set(eventId, product->ID, tier, maxPoint);
      box->SetPositionX(x);
    }
  }
  if (widgetRewardBoxList) widgetRewardBoxList->width(static_cast<int>(x));
  if (uiscrollviewRewardBoxList) uiscrollviewRewardBoxList->ResetPosition();
  if (progressbarGauge) {
    // After the loop x is the number of tiers times the width, the same full length
    // RecordPayGaugeValue uses. The range is set before the value that is measured against it.
    progressbarGauge->SetMinMax(0.f, x);
    progressbarGauge->SetValue(RecordPayGaugeValue(product->PRODUCT, product->RECORD_PAID_GOLD, _widthPerUnit));
  }
}

void RecordTop::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonHelp);
  v(labelCurrentRecordPay);
  v(labelLeftTime);
  v(uiscrollviewRewardBoxList);
  v(widgetRewardBoxList);
  v(uiframeRewardBox);
  v(progressbarGauge);
  for (auto& b : _visibleItems) v(b);
  for (auto& b : _poolItems) v(b);
}

// ---- page ----

RecordPage::UiRecordPay() { (void)kRecordPayTypes; }
RecordPage::UiRecordPay(const UiRecordPay& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), widgetProducts(other.widgetProducts),
      uiframeTop(other.uiframeTop), labelRewardListTitle(other.labelRewardListTitle),
      uiframeProduct(other.uiframeProduct), uiscrollviewProducts(other.uiscrollviewProducts),
      tableProducts(other.tableProducts) {
  (void)kRecordPayTypes;
}

// The root stays hidden until the first Draw, so the unfilled template isn't seen while the list
// is on its way. Drawing hangs on the list event, bound for the time the page is awake.
void RecordPage::InitializePage() {
  UiPageForZov::InitializePage();
  RecordShow(widgetRoot, false);
  RecordShow(uiframeProduct, false);
  X::SetLocalized(labelRewardListTitle, kTextRewardList);
  Engine::Ref<RecordPage> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterRecordPayList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
}

// The page shows just the first product of the list. The pointer leads into the list's own
// storage, so it is for immediate use and must not be kept across a new list.
const RecordPayProduct* RecordPage::FirstProduct() {
  auto target = Zov::Data::Manager::FundCenter::RecordPayList();
  if (!target || target->Products().empty()) return nullptr;
  return &target->Products().front();
}

// Only stores the id and sends the request; the drawing is done by the handler bound in
// InitializePage.
void RecordPage::SetContent(int32_t eventId) {
  _eventId = eventId;
  RequestList();
}

void RecordPage::RequestList() {
  Net::Web::Manager::Send(std::make_shared<W::FundCenterRecordPayList>(_eventId), LockType::None);
}

void RecordPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // An id of 0 means SetContent hasn't been called yet, so there is nothing to ask for. On a later
  // wake-up the list is requested again, which is needed because OnSleep put all slots away.
  if (_eventId != 0) RequestList();
}

// The head's countdown and the slots are put away before the base class goes to sleep.
void RecordPage::OnSleep() {
  if (uiframeTop) uiframeTop->Release();
  AllPush();
  UiPageForZov::OnSleep();
}

void RecordPage::AllPush() {
  RecordPushAll(_visibleItems, _poolItems, widgetProducts ? widgetProducts->transform() : Engine::Ref<Engine::Transform>());
}

// Rebuilds the whole page on each list event. Slots in use are freed first and then taken again,
// so a redraw makes new ones only when there are more tiers than before.
void RecordPage::Draw() {
  RecordShow(widgetRoot, true);
  AllPush();
  const auto* product = FirstProduct();
  // Called even without a product, so that the head drops the boxes and countdown of an earlier
  // one.
  if (uiframeTop) uiframeTop->Set(_eventId, product);
  if (product) {
    const auto parent = tableProducts ? tableProducts->transform() : transform();
    for (const auto& tier : RecordPayListOrder(product->PRODUCT)) {
      if (auto slot = RecordTake(_visibleItems, _poolItems, uiframeProduct, parent)) slot->Set(_eventId, product->ID, tier);
    }
  }
  // The table is laid out once all slots have their final heights, and only then is the scroll
  // view moved back to its start.
  if (tableProducts) tableProducts->Reposition();
  if (uiscrollviewProducts) uiscrollviewProducts->ResetPosition();
  // Left to the end so that slots and boxes cloned during this draw are included in the depth
  // adjustment.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void RecordPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(widgetProducts);
  v(uiframeTop);
  v(labelRewardListTitle);
  v(uiframeProduct);
  v(uiscrollviewProducts);
  v(tableProducts);
  // Freed slots are visited as well as those in use, since the page still holds them for the next
  // draw.
  for (auto& s : _visibleItems) v(s);
  for (auto& s : _poolItems) v(s);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::RecordPay
