// The voyage log's level purchase and reward preview popups.
#include "screens/fund/voyage/ui_voyage_log_popups.h"

#include <memory>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace PopupW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using PopupLocation = DevKit_::ScrollView_::ElementScrollView::Location;
using PopupLock = Zov::Net::Web::Manager::LockType;

// Name of the shortcut node that a tap on a reward icon runs. It is passed with two text values,
// the item key and then the count.
constexpr const char* kVoyagePopupItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

// Registers the popups and the preview row while the constants of this unit are initialized. The
// bool only gives the registration an initializer to run in. Each quoted name is the key of the
// field in the registry and is independent of the member pointer beside it, so renaming a member
// in C++ does not rename its key.
const bool kVoyagePopupTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiPopupVoyageBuy>(UiPopupVoyageBuy::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &UiPopupVoyageBuy::labelTitle)
      .Field("labelCurrentLevel", &UiPopupVoyageBuy::labelCurrentLevel)
      .Field("labelTargetLevel", &UiPopupVoyageBuy::labelTargetLevel)
      .Field("labelLevelCaption", &UiPopupVoyageBuy::labelLevelCaption)
      .Field("labelCancel", &UiPopupVoyageBuy::labelCancel)
      .Field("labelBuy", &UiPopupVoyageBuy::labelBuy)
      .Field("labelPrice", &UiPopupVoyageBuy::labelPrice)
      .Field("buttonClose", &UiPopupVoyageBuy::buttonClose)
      .Field("buttonCancel", &UiPopupVoyageBuy::buttonCancel)
      .Field("buttonBuy", &UiPopupVoyageBuy::buttonBuy)
      .Field("scrollview", &UiPopupVoyageBuy::scrollview)
      .Field("grid", &UiPopupVoyageBuy::grid)
      .Field("slider", &UiPopupVoyageBuy::slider);
  // The row is registered as a scroll view item, not as popup content, because the preview popup
  // hands it to its scroll view as the template for each line.
  TemplateTypes::Register<UiPopupVoyageLevelItem>(UiPopupVoyageLevelItem::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("item", &UiPopupVoyageLevelItem::item)
      .Field("labelName", &UiPopupVoyageLevelItem::labelName)
      .Field("labelCount", &UiPopupVoyageLevelItem::labelCount)
      .Field("labelLevel", &UiPopupVoyageLevelItem::labelLevel);
  // PopupContent is the base named here. The class is also an IScrollViewController, which is
  // plain C++ callback wiring and has no registered fields.
  TemplateTypes::Register<UiPopupVoyageLevel>(UiPopupVoyageLevel::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &UiPopupVoyageLevel::labelTitle)
      .Field("labelOk", &UiPopupVoyageLevel::labelOk)
      .Field("labelTrack", &UiPopupVoyageLevel::labelTrack)
      .Field("buttonClose", &UiPopupVoyageLevel::buttonClose)
      .Field("buttonOk", &UiPopupVoyageLevel::buttonOk)
      .Field("scrollview", &UiPopupVoyageLevel::scrollview)
      .Field("scrollviewItem", &UiPopupVoyageLevel::scrollviewItem);
  return true;
}();

// Does nothing for an unbound reference, so callers need no check of their own for a part that a
// layout leaves out.
template <class W_>
void VoyagePopupShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Pads with a leading zero up to two digits and leaves longer numbers whole: 7 gives "07", 12
// gives "12" and 105 gives "105".
std::string VoyagePopupTwoDigits(int64_t level) { return Zov::Text::FormatValues("{0:00}", level); }

// The first item of a reward group; none for a group without items.
bool VoyagePopupFirstItem(int32_t group, int32_t& key, int64_t& count) {
  // Group 0 stands for no reward. On every false return key and count are left as they came in, so
  // a caller must not read them without checking the result.
  if (group == 0) return false;
  const auto items = Zov::Table::Manager::item_group_reward.GetRewardItems(group);
  if (items.empty()) return false;
  // The first entry alone represents the group. Further items of the same group are neither shown
  // nor counted by the callers.
  key = items.front().Id;
  count = items.front().Count;
  return true;
}

}  // namespace

// ---- the purchase's sums ----

int64_t VoyageLevelBuyPrice(int32_t group, int32_t fromLevel, int32_t toLevel) {
  // Both the price on the popup and the cost given to the confirmation are computed here, so the
  // two agree as long as they are asked for the same levels.
  return Zov::Table::Manager::mission_voyagelog_reward.GetLevelUpTotalCredit(group, fromLevel, toLevel);
}

// Walks the reward groups in the order the table returns them and folds repeated items into one
// entry. Groups that yield (5, 10), (7, 1) and (5, 20) come out as (5, 30), (7, 1). The search is
// linear and keeps the order of first appearance, which a map sorted by key would lose.
std::vector<std::pair<int32_t, int64_t>> VoyageLevelBuyRewards(int32_t group, int32_t fromLevel, int32_t toLevel) {
  std::vector<std::pair<int32_t, int64_t>> rewards;
  for (int32_t rewardGroup :
       Zov::Table::Manager::mission_voyagelog_reward.GetLevelUpTotalReward(group, fromLevel, toLevel)) {
    int32_t key = 0;
    int64_t count = 0;
    // A group without items adds no entry, so the result never holds the placeholder key 0 set
    // above for such a group.
    if (!VoyagePopupFirstItem(rewardGroup, key, count)) continue;
    auto found = std::find_if(rewards.begin(), rewards.end(), [key](const auto& r) { return r.first == key; });
    if (found != rewards.end()) {
      found->second += count;
    } else {
      rewards.emplace_back(key, count);
    }
  }
  return rewards;
}

// ---- level purchase ----

UiPopupVoyageBuy::UiPopupVoyageBuy() { (void)kVoyagePopupTypes; }
// Copies the base and the bound widgets only. Event, group, level, count, rewards and pooled icons
// start at their defaults, so a copy never returns icons that the source popup still holds.
UiPopupVoyageBuy::UiPopupVoyageBuy(const UiPopupVoyageBuy& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelCurrentLevel(other.labelCurrentLevel),
      labelTargetLevel(other.labelTargetLevel), labelLevelCaption(other.labelLevelCaption),
      labelCancel(other.labelCancel), labelBuy(other.labelBuy), labelPrice(other.labelPrice),
      buttonClose(other.buttonClose), buttonCancel(other.buttonCancel), buttonBuy(other.buttonBuy),
      scrollview(other.scrollview), grid(other.grid), slider(other.slider) {}
// Covers a popup destroyed without being closed. After a normal close the list is already empty
// and this does nothing.
UiPopupVoyageBuy::~UiPopupVoyageBuy() { ReleaseIcons(); }

// Sets what does not depend on the season: the fixed texts, the close handlers and the slider
// callback. The buy button gets its handler in SetContent, once there is something to buy.
void UiPopupVoyageBuy::InitializePage() {
  PopupContent::InitializePage();
  X::SetText(labelTitle, ToLocalize(101813));
  X::SetText(labelCancel, ToLocalize(101654));
  X::SetText(labelBuy, ToLocalize(101813));
  X::SetText(labelLevelCaption, ToLocalize(104444));
  // The handlers hold this reference and test it before use, so a late callback on a popup that is
  // gone does nothing.
  Engine::Ref<UiPopupVoyageBuy> self(this);
  for (auto* button : {&buttonClose, &buttonCancel}) {
    X::SetClickEvent(*button, [self] {
      // The check for an open popup keeps a second tap, on either button, from closing it again.
      if (self && self->IsOpened()) self->Close();
    });
  }
  if (slider) {
    // Each slider change goes through Slider_onChange, the one place that updates the target
    // level, the price and the icons together.
    slider->AddOnChange([self](int64_t value) {
      if (self) self->Slider_onChange(value);
    });
  }
}

// The icons go back to the pool before the base class closes the popup, so a closed popup holds
// none while it waits to be used again.
void UiPopupVoyageBuy::OnClose() {
  ReleaseIcons();
  PopupContent::OnClose();
}

// Reads the player's group and level from the stored voyage log, then sets up the slider. Both
// fields must be assigned before the slider is touched, because its callback computes the target
// and the price from them. With no log or no season both are 0.
void UiPopupVoyageBuy::SetContent(int32_t eventId) {
  _eventId = eventId;
  auto list = Zov::Data::Manager::FundCenter::VoyageLogList();
  const auto* season = list ? list->GetFundCenterVoyageLog() : nullptr;
  _group = season ? season->GROUP : 0;
  _level = season ? season->LEVEL : 0;
  const int32_t top = Zov::Table::Manager::mission_voyagelog_reward.GetMaxLevel(_group);
  X::SetText(labelCurrentLevel, VoyagePopupTwoDigits(_level));
  if (slider) {
    slider->SetMinimumValueOne(true);
    // The slider counts levels to add, not the level to reach. With a top level of 50 and a
    // current level of 12 it runs up to 38. At or above the top the difference is held at 0
    // instead of going negative. The subtraction is done in 64 bits.
    slider->SetMinMaxValue(0, std::max<int64_t>(0, int64_t{top} - _level), 1, true);
  } else {
    // Without a slider nothing would trigger the first drawing, so the popup is filled directly
    // for a purchase of one level.
    Slider_onChange(1);
  }
  Engine::Ref<UiPopupVoyageBuy> self(this);
  // The handler captures no amounts. Buy reads the fields at the moment of the tap, so it uses the
  // last slider position.
  X::SetClickEvent(buttonBuy, [self] {
    if (self) self->Buy();
  });
}

// The parameter is the number of levels to add. At level 12 a value of 3 gives target 15, and the
// price and the rewards then cover levels 13 to 15. _count is stored first because Buy rebuilds
// the same target from it.
void UiPopupVoyageBuy::Slider_onChange(int64_t level) {
  _count = level;
  const int64_t target = int64_t{_level} + level;
  X::SetText(labelTargetLevel, VoyagePopupTwoDigits(target));
  X::SetText(labelPrice, X::ToNumberWithComma(VoyageLevelBuyPrice(_group, _level, static_cast<int32_t>(target))));
  // Kept in the member because the loop below reads it and Rewards() exposes it.
  _rewardList = VoyageLevelBuyRewards(_group, _level, static_cast<int32_t>(target));
  // The icons of the previous slider position must go back before new ones are taken. Otherwise
  // they would stay under the grid beside the new ones.
  ReleaseIcons();
  Engine::Ref<Widgets::ScrollView> view = scrollview;
  for (const auto& [key, count] : _rewardList) {
    auto handle = Zov::Scene::Ui::UiIconItem::Get();
    auto icon = handle ? handle->Target() : Engine::Ref<Zov::Scene::Ui::UiIconItem>();
    // A reward for which the pool gives no icon is left out of the grid but stays in _rewardList,
    // so the two can differ in length.
    if (!icon) continue;
    // The handle, not the icon, is what returns the object to the pool later, so it has to be kept
    // for ReleaseIcons.
    _pooledIconItemList.push_back(handle);
    auto t = icon->transform();
    // The icon goes under the grid, or under the popup itself when no grid is bound. The scale is
    // then set outright, so a pooled icon does not depend on the scale of its last use.
    t->SetParent(grid ? grid->transform() : transform(), false);
    t->localScale(Engine::Vector3::one());
    icon->sceneObject()->SetActive(true);
    icon->Set(key, count, false);
    // A pooled icon may already carry these components from an earlier slider change. Get-or-add
    // reuses them instead of stacking a second button or drag handler on the same object.
    auto button = icon->sceneObject()->GetOrAddComponent<Widgets::Button>();
    auto drag = icon->sceneObject()->GetOrAddComponent<Widgets::DragScrollView>();
    // Lets a drag that begins on an icon scroll the list, although the icon has a collider and a
    // button of its own.
    if (drag) drag->scrollView = view;
    if (auto widget = icon->sceneObject()->GetComponent<Widgets::Widget>()) {
      // Width and height match the collider size set below, so the area that takes taps is the
      // area that is drawn. Change both together.
      widget->width(100);
      widget->height(100);
    }
    auto collider = icon->sceneObject()->GetOrAddComponent<Widgets::BoxCollider>();
    if (collider) {
      collider->size = Engine::Vector3(100, 100, 0);
      collider->enabled(true);
    }
    // Plain copies for the click handler. The loop variables refer into _rewardList, which the
    // next slider change replaces while a handler may still exist.
    const int32_t itemKey = key;
    const int64_t itemCount = count;
    X::SetClickEvent(button, [itemKey, itemCount] {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kVoyagePopupItemInfoNode),
                    std::vector<std::string>{std::to_string(itemKey), std::to_string(itemCount)});
    });
  }
  // The order matters: the grid places the icons once all of them are parented, then the scroll
  // position is reset for the new layout. The depths are adjusted last, when every icon is in the
  // popup.
  if (grid) grid->Reposition();
  if (scrollview) scrollview->ResetPosition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

// Returns the live icons in reward order. Handles without a target are skipped, so an index here
// need not match the same index in Rewards().
std::vector<Engine::Ref<Zov::Scene::Ui::UiIconItem>> UiPopupVoyageBuy::Icons() const {
  std::vector<Engine::Ref<Zov::Scene::Ui::UiIconItem>> icons;
  for (const auto& handle : _pooledIconItemList) {
    if (auto icon = handle ? handle->Target() : Engine::Ref<Zov::Scene::Ui::UiIconItem>()) icons.push_back(icon);
  }
  return icons;
}

// May be called at any time and repeatedly. It runs on each slider change, on close and on
// destruction.
void UiPopupVoyageBuy::ReleaseIcons() {
  for (auto& handle : _pooledIconItemList) {
    if (handle) handle->RestoreToPool();
  }
  // Emptying the list is what keeps a later call from returning the same handles to the pool
  // twice.
  _pooledIconItemList.clear();
}

// Recomputes target and cost from the fields instead of reading them back from the labels. Level
// 12 with a count of 3 buys up to level 15. Target and event id are captured by value, so what the
// player confirms is what gets sent, even if the fields change while the dialog is open.
void UiPopupVoyageBuy::Buy() {
  const int32_t target = static_cast<int32_t>(int64_t{_level} + _count);
  const int64_t cost = VoyageLevelBuyPrice(_group, _level, target);
  const int32_t eventId = _eventId;
  Engine::Ref<UiPopupVoyageBuy> self(this);
  Zov::UI_::OpenConfirmCreditOrStore(
      cost,
      [self, target, eventId](Zov::Scene::Ui::Result result) {
        // Any answer but Yes sends nothing and leaves the popup open with its selection.
        if (result != Zov::Scene::Ui::Result::Yes) return;
        // The server takes the level to reach, not the number of levels.
        // The levels bought are read back (the log, then the marks) whatever
        // is open; the close is the popup's.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
            std::make_shared<PopupW::FundcenterVoyageLogLevelBuy>(target),
            std::function<void(PopupW::FundcenterVoyageLogLevelBuy&, const Vantel::Framework::UI::Opening&)>(
                [eventId](PopupW::FundcenterVoyageLogLevelBuy& call, const Vantel::Framework::UI::Opening&) {
                  // Only a purchase the server reports as done triggers the two reads below. A
                  // missing reply body counts as not done.
                  if (!call.IsSuccess() || !call.Receive || !call.Receive->result) return;
                  // Uses the event id captured at the tap, so the right log is read even if the
                  // popup has been closed or filled for another event by then.
                  Zov::Net::Web::Manager::Send(std::make_shared<PopupW::FundCenterVoyageLogList>(eventId),
                                               PopupLock::Delayed);
                  Zov::Net::Web::Manager::Send(std::make_shared<PopupW::FundCenterReward>(), PopupLock::None);
                }),
            nullptr, [self](PopupW::FundcenterVoyageLogLevelBuy&) { self->Close(); }, nullptr, PopupLock::Delayed);
      },
      ToLocalize(103016), true, true);
}

// Lists the same references as the copy constructor and the registration. A new reference field
// has to be added in all of them.
void UiPopupVoyageBuy::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelCurrentLevel), v(labelTargetLevel), v(labelLevelCaption), v(labelCancel), v(labelBuy);
  v(labelPrice), v(buttonClose), v(buttonCancel), v(buttonBuy), v(scrollview), v(grid), v(slider);
}

// ---- reward preview slot ----

UiPopupVoyageLevelItem::UiPopupVoyageLevelItem() = default;
UiPopupVoyageLevelItem::UiPopupVoyageLevelItem(const UiPopupVoyageLevelItem& other)
    : IScrollViewItem(other), item(other.item), labelName(other.labelName), labelCount(other.labelCount),
      labelLevel(other.labelLevel) {}
UiPopupVoyageLevelItem::~UiPopupVoyageLevelItem() = default;

// Fills one preview line. The count goes to the item icon and also to its own label, where it is
// printed with thousands separators.
void UiPopupVoyageLevelItem::Set(int32_t itemKey, int32_t count, int32_t level) {
  if (item) item->SetCount(itemKey, count);
  X::SetText(labelCount, X::ToNumberWithComma(count));
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  // The name falls back in steps: a missing row, a name id of 0 or an empty text each end in the
  // plain item key, so the line never lacks a label. Item 4001 without a text shows "4001".
  const std::string name = row && row->NAME_ != 0 ? ToLocalize(row->NAME_) : std::string();
  X::SetText(labelName, name.empty() ? std::to_string(itemKey) : name);
  X::SetText(labelLevel, Zov::Text::Format(ToLocalize(103219), level));
}

void UiPopupVoyageLevelItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(item), v(labelName), v(labelCount), v(labelLevel);
}

// ---- reward preview ----

UiPopupVoyageLevel::UiPopupVoyageLevel() = default;
// The copy shares the widgets but starts with an empty reward list on the free track. It shows
// nothing until its own SetContent runs.
UiPopupVoyageLevel::UiPopupVoyageLevel(const UiPopupVoyageLevel& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle), labelOk(other.labelOk),
      labelTrack(other.labelTrack), buttonClose(other.buttonClose), buttonOk(other.buttonOk),
      scrollview(other.scrollview), scrollviewItem(other.scrollviewItem) {}
UiPopupVoyageLevel::~UiPopupVoyageLevel() = default;

void UiPopupVoyageLevel::InitializePage() {
  PopupContent::InitializePage();
  // Registers this popup as the controller the view calls back, so it must precede the
  // BuildAndRefresh in SetContent.
  if (scrollview) scrollview->Initialize(this);
  X::SetText(labelTitle, ToLocalize(104450));
  X::SetText(labelOk, ToLocalize(101656));
  Engine::Ref<UiPopupVoyageLevel> self(this);
  for (auto* button : {&buttonClose, &buttonOk}) {
    X::SetClickEvent(*button, [self] {
      if (self && self->IsOpened()) self->Close();
    });
  }
  // The bound row is only the template for the lines, so it is hidden itself.
  VoyagePopupShow(scrollviewItem, false);
}

// Picks the rows to preview and rebuilds the list. The list is cleared first, so a second call
// replaces the former content.
void UiPopupVoyageLevel::SetContent(int32_t group, bool isPremium) {
  // Must be set for the whole life of this list: OnUpdateScrollViewInstance uses it to choose the
  // reward group, and that choice has to match the filter below.
  _isPremium = isPremium;
  X::SetText(labelTrack, ToLocalize(isPremium ? 103322 : 103321));
  _rewardList.clear();
  for (const auto* row : Zov::Table::Manager::mission_voyagelog_reward.GetGroup(group)) {
    // A row is listed when it is marked for preview and has a reward on the chosen track. A row
    // with a free reward but premium group 0 therefore appears only on the free track.
    if (!row || row->REWARD_PREVIEW == 0) continue;
    if ((isPremium ? row->RAID_REWARD_GROUP : row->FREE_REWARD_GROUP) == 0) continue;
    _rewardList.push_back(row);
  }
  // Comes last because the view asks for its lines through the two callbacks below, which read
  // _rewardList.
  if (scrollview) scrollview->BuildAndRefresh(PopupLocation::Front);
}

void UiPopupVoyageLevel::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewItem) return;
  // Adds one template per reward, so that a line's index in the view is also its index in
  // _rewardList.
  for (size_t i = 0; i < _rewardList.size(); ++i) buildMeta.push_back(scrollviewItem);
}

void UiPopupVoyageLevel::OnUpdateScrollViewInstance(int index,
                                                    const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto slot = item.As<UiPopupVoyageLevelItem>();
  // Guards the array access below: the index comes from the view and is checked against the
  // present list, not the one the view was built from.
  if (!slot || index < 0 || index >= static_cast<int>(_rewardList.size())) return;
  const auto* row = _rewardList[static_cast<size_t>(index)];
  int32_t key = 0;
  int64_t count = 0;
  if (!row || !VoyagePopupFirstItem(_isPremium ? row->RAID_REWARD_GROUP : row->FREE_REWARD_GROUP, key, count)) {
    // A row gone from the tables (loaded again at each session start), or a
    // reward group without its item, shows an empty line, nothing of the last
    // entry the line was handed out for.
    X::SetText(slot->labelCount, std::string());
    X::SetText(slot->labelName, std::string());
    X::SetText(slot->labelLevel, std::string());
    return;
  }
  slot->Set(key, static_cast<int32_t>(count), row->LEVEL);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

// Visits the bound widgets. _rewardList is left out because it refers to table rows, not to engine
// objects.
void UiPopupVoyageLevel::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelOk), v(labelTrack), v(buttonClose), v(buttonOk), v(scrollview), v(scrollviewItem);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog
