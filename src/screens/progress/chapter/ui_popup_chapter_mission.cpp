// The chapter mission popup and its mission slots.
#include "screens/progress/chapter/ui_popup_chapter_mission.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/state/progress/chapter_targets.h"
#include "data/state/progress/mission_entry.h"
#include "data/store/categories/chapter.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "data/state/base/inventory_targets.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/progress/chapter/ui_popup_chapter_reward.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Chapter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using ChapterSlot = UiChapterMissionItem;
using ChapterPopup = UiPopupChapterMission;
using Flag = T::Mission::FlagType;

// The initialiser runs for its side effect: during static initialisation it registers both types
// under their FullName and ties each field name to a member. The same members appear in the copy
// constructors and in VisitReferences(), so a new template field needs a line in all three places.
const bool kChapterMissionTypes = [] {
  TemplateTypes::Register<ChapterSlot>(ChapterSlot::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelDesc", &ChapterSlot::labelDesc)
      .Field("labelRecieve", &ChapterSlot::labelRecieve)
      .Field("labelMove", &ChapterSlot::labelMove)
      .Field("labelProgress", &ChapterSlot::labelProgress)
      .Field("buttonRecieve", &ChapterSlot::buttonRecieve)
      .Field("buttonMove", &ChapterSlot::buttonMove)
      .Field("buttonComplete", &ChapterSlot::buttonComplete)
      .Field("progressBar", &ChapterSlot::progressBar)
      .Field("widgetComplete", &ChapterSlot::widgetComplete)
      .Field("widgetAnimation", &ChapterSlot::widgetAnimation);
  TemplateTypes::Register<ChapterPopup>(ChapterPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelMainTitle", &ChapterPopup::labelMainTitle)
      .Field("labelSubTitle", &ChapterPopup::labelSubTitle)
      .Field("labelMissionTitle", &ChapterPopup::labelMissionTitle)
      .Field("labelRewardTitle", &ChapterPopup::labelRewardTitle)
      .Field("labelReward", &ChapterPopup::labelReward)
      .Field("buttonClose", &ChapterPopup::buttonClose)
      .Field("buttonReward", &ChapterPopup::buttonReward)
      .Field("MissionList", &ChapterPopup::MissionList)
      .Field("widgetReward", &ChapterPopup::widgetReward)
      .Field("scrollviewReward", &ChapterPopup::scrollviewReward)
      .Field("gridReward", &ChapterPopup::gridReward)
      .Field("rewardTemplate", &ChapterPopup::rewardTemplate);
  // The popup inherits a finder interface for Chapter and one for MissionChapter;
  // FindSceneObject() below branches on those same two names.
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<ChapterPopup>();
  return true;
}();

template <class C>
void ChapterShow(const Engine::Ref<C>& c, bool shown) {
  // An empty reference is skipped, so a template that leaves a field unset does not stop the rest
  // of the setup.
  if (c) c->sceneObject()->SetActive(shown);
}

template <class C>
bool ChapterShown(const Engine::Ref<C>& c) {
  return c && c->sceneObject()->activeSelf();
}

// The whole text as an integer; false for anything else.
bool ChapterParseInt(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // Parsing may stop early: for "12a" it stores 12 and stops at the 'a', so ptr differs from end
  // and the result is false. The value can therefore be written even on failure, and callers must
  // look at the result first. A number too large for int32_t fails through ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Splits at the one separator; false when the text does not make two parts.
bool ChapterSplitTwo(const std::string& text, char separator, std::string& first, std::string& second) {
  // "3_ReceiveButton" split at '_' gives "3" and "ReceiveButton"; "a_b_c" is refused for its
  // second separator, and both outputs then stay untouched. A part may be empty: "_x" passes here,
  // and ChapterParseInt() then refuses the empty number.
  const auto at = text.find(separator);
  if (at == std::string::npos || text.find(separator, at + 1) != std::string::npos) return false;
  first = text.substr(0, at);
  second = text.substr(at + 1);
  return true;
}

// These names are compared with the flag part of a "MissionChapter" id, so they are lookup keys
// and not display text. A flag without a case gives an empty string and not null, because the
// result is compared with a std::string.
const char* ChapterFlagName(Flag flag) {
  switch (flag) {
    case Flag::None: return "None";
    case Flag::Processing: return "Processing";
    case Flag::ReadyToReward: return "ReadyToReward";
    case Flag::Complete: return "Complete";
    case Flag::PassedRewardPeriod: return "PassedRewardPeriod";
    default: return "";
  }
}

// Both numbers go through the same display conversion, so the two sides of the slash stay in one
// unit.
std::string ChapterProgressText(const T::Mission& mission, int32_t current, int32_t target) {
  return X::ToNumberWithComma(X::MissionDisplayValue(mission, current)) + "/" +
         X::ToNumberWithComma(X::MissionDisplayValue(mission, target));
}

// The reward button's grey is a look only: the claim is sent in any state and
// the server decides. The scaler the button would add by itself switches its
// collider off while grey, so it gets one that keeps the collider.
void ChapterRewardGreyLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  DevKit_::Button_::SetGreyLookOnly(button, grey);
}

// The press and release of a tap tint the button's face back to its plain
// colours; a grey button that was tapped takes its grey look again, so a
// claim the server refuses leaves it as it was.
void ChapterRewardKeepLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  if (button && button->grayScaler && button->grayScaler->isGray()) button->grayScaler->SetGrayScale(true);
}

}  // namespace

// ---- slot ----

ChapterSlot::UiChapterMissionItem(const UiChapterMissionItem& other)
    : IScrollViewItem(other), labelDesc(other.labelDesc), labelRecieve(other.labelRecieve),
      labelMove(other.labelMove), labelProgress(other.labelProgress), buttonRecieve(other.buttonRecieve),
      buttonMove(other.buttonMove), buttonComplete(other.buttonComplete), progressBar(other.progressBar),
      widgetComplete(other.widgetComplete), widgetAnimation(other.widgetAnimation) {}

// Binds the click handlers once. They read the mission and the actions at the moment of the click,
// so Set() can give the slot a new mission without binding anything again.
void ChapterSlot::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelRecieve, 101552);
  X::SetLocalized(labelMove, 101854);
  _animator = sceneObject()->GetComponentInChildren<Engine::Animator>(true);
  // Kept off until PlayCompleteAnimation() turns it on, so a slot does not animate merely because
  // it is shown.
  if (_animator) _animator->enabled(false);
  Engine::Ref<ChapterSlot> self(this);
  X::SetClickEvent(buttonMove, [self] {
    if (self && self->_moveAction && self->_mission) self->_moveAction(self->_mission);
  });
  // This button sits on the slot's own object, so a tap on the slot itself runs the mission
  // action, while the move button has its own handler above.
  X::SetClickEvent(sceneObject()->GetComponent<DevKit_::Button_::ElementButton>(), [self] {
    if (self && self->_missionAction && self->_mission) self->_missionAction(self->_mission);
  });
}

void ChapterSlot::OnDisable() {
  // A hidden slot goes back to its first pose, so the next completion plays
  // from the start.
  if (_animator && !_animator->CurrentState().empty()) {
    // Stepping by the negative of the elapsed time rewinds the state: at 0.8 it steps by -0.8 and
    // lands on 0. The zero step that follows moves no time and lets the animator settle on that
    // pose. An animator without a current state is left alone.
    _animator->Update(-static_cast<float>(_animator->StateTime()));
    _animator->Update(0.0f);
  }
  IScrollViewItem::OnDisable();
}

// Fills the slot for one mission and returns it for chaining. The mission and actions are stored
// before the null test, so a null mission turns both click handlers into no-ops, while the texts
// and buttons keep what they showed before.
ChapterSlot& ChapterSlot::Set(const std::shared_ptr<T::ChapterMission>& mission, MissionAction, MissionAction missionAction,
                MissionAction moveAction) {
  _mission = mission;
  _missionAction = std::move(missionAction);
  _moveAction = std::move(moveAction);
  if (!mission) return *this;
  X::SetText(labelDesc, X::Description(*mission));
  const Flag flag = mission->Flag();
  ChapterShow(widgetComplete, flag == Flag::Complete);
  const int32_t target = mission->MaxValue();
  // Open means neither ready to claim nor complete, so a mission flagged PassedRewardPeriod that
  // is not ready still counts as open and keeps its move button.
  const bool open = !mission->IsReadyToReward() && flag != Flag::Complete;
  ChapterShow(buttonMove, open);
  // Hidden on every call along with the complete button, so after Set() the move button is the
  // only one of the three that can be showing.
  ChapterShow(buttonRecieve, false);
  ChapterShow(buttonComplete, false);
  // Anything not open is drawn full: with a target of 10, a ready or complete mission shows 10
  // whatever CurrentValue() says, and an open one with 4 done shows 4.
  const int32_t current = open ? mission->CurrentValue() : target;
  if (progressBar) {
    // Slots are reused between missions, so the new range goes in before the value that belongs to
    // it.
    progressBar->SetMinMax(0, target);
    progressBar->SetValue(current);
  }
  X::SetText(labelProgress, ChapterProgressText(*mission, current, target));
  // A mission completed earlier rests without animation. Refresh() calls SetCompleteAnimation()
  // after Set(), which turns the animator on again for newly rewarded missions; in the reverse
  // order this line would switch that animation off.
  if (flag == Flag::Complete && !mission->IsReadyToReward() && _animator) _animator->enabled(false);
  return *this;
}

void ChapterSlot::SetCompleteAnimation(float) {
  // Every slot starts at once: the delays only order slots that are all
  // shown together.
  PlayCompleteAnimation();
}

void ChapterSlot::PlayCompleteAnimation() {
  // Looks again because the slot may have no animator yet, either because Awake() has not run or
  // because it found none. Without one the call does nothing.
  if (!_animator) _animator = sceneObject()->GetComponentInChildren<Engine::Animator>(true);
  if (!_animator) return;
  // Awake() and Set() may have left the animator off, so it is enabled before Play().
  _animator->enabled(true);
  _animator->Play("", 0, 0.0f);
}

Engine::Ref<Engine::SceneObject> ChapterSlot::ActivedButton() const {
  for (const auto* button : {&buttonComplete, &buttonMove, &buttonRecieve}) {
    // Tests activeInHierarchy() and not activeSelf(), so a button that is itself on but sits in a
    // hidden slot or a hidden popup is not returned.
    if (*button && (*button)->sceneObject()->activeInHierarchy()) return (*button)->sceneObject();
  }
  return {};
}

void ChapterSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelDesc);
  v(labelRecieve);
  v(labelMove);
  v(labelProgress);
  v(buttonRecieve);
  v(buttonMove);
  v(buttonComplete);
  v(progressBar);
  v(widgetComplete);
  v(widgetAnimation);
  // Found at run time and so not a registered template field, yet it is a reference the slot holds
  // and is visited with the rest.
  v(_animator);
}

// ---- popup ----

ChapterPopup::UiPopupChapterMission(const UiPopupChapterMission& other)
    : PopupContent(other), labelMainTitle(other.labelMainTitle), labelSubTitle(other.labelSubTitle),
      labelMissionTitle(other.labelMissionTitle), labelRewardTitle(other.labelRewardTitle),
      labelReward(other.labelReward), buttonClose(other.buttonClose), buttonReward(other.buttonReward),
      MissionList(other.MissionList), widgetReward(other.widgetReward), scrollviewReward(other.scrollviewReward),
      gridReward(other.gridReward), rewardTemplate(other.rewardTemplate) {}

ChapterPopup::~UiPopupChapterMission() = default;

// The base runs on every call, while the texts, click handlers and event binding below are set up
// once, guarded by _built. Without the guard a second call would bind the chapter event again.
void ChapterPopup::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  X::SetLocalized(labelMissionTitle, 106107);
  X::SetLocalized(labelRewardTitle, 106108);
  X::SetLocalized(labelReward, 101552);
  // The template itself stays hidden; AddRewardItem() shows clones of it.
  ChapterShow(rewardTemplate, false);
  Engine::Ref<ChapterPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonReward, [self] { if (self) self->OnClickReward(); });
  // Every ChapterInfo event ends in Refresh(), which redoes the titles, slots and claims but not
  // the reward icons. Those are built in SetContent() alone.
  EventHandlerExtensions::BindEvent<T::ChapterInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnChangeChapterInfo(); },
      EventBind::OpenAndClose);
}

// The open report follows the base call and the close report in OnClose() comes before it, so both
// are made while the base regards the popup as open.
void ChapterPopup::OnOpen() {
  PopupContent::OnOpen();
  ReportTriggerUI("UiPopupChapterMission", true);
}

void ChapterPopup::OnClose() {
  ReportTriggerUI("UiPopupChapterMission", false);
  PopupContent::OnClose();
}

// Hiding the slots lets their OnDisable() rewind the animators before the popup rests, so the next
// opening does not begin on a finished pose.
void ChapterPopup::OnSleep() {
  for (const auto& slot : MissionList) ChapterShow(slot, false);
  PopupContent::OnSleep();
}

void ChapterPopup::OnChangeChapterInfo() { Refresh(); }

// Refreshes the missions, then rebuilds the reward icons. PushAll() has to come before the first
// AddRewardItem(): it returns the icons of the last call to the pool, so they are reused and do
// not stay in the grid beside the new ones.
ChapterPopup& ChapterPopup::SetContent() {
  Refresh();
  PushAll();
  auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  const auto* row = chapter ? Zov::Table::Manager::chapter_base.GetItem(chapter->ChapterBaseTableKey()) : nullptr;
  // With no chapter, no table row or a reward already taken, no icons are added and the grid is
  // left empty.
  if (chapter && row && !chapter->Rewarded()) {
    const std::pair<int32_t, const char*> resources[] = {
        {row->R1, "mineral"}, {row->R2, "metal"}, {row->R3, "gas"}, {row->R4, "silver"}, {row->CREDIT, "gold"}};
    // Zero amounts get no icon. With R1 at 500, CREDIT at 20 and the rest 0, this adds "mineral"
    // 500 and then "gold" 20; the credit column goes under the key "gold".
    for (const auto& [amount, key] : resources) {
      if (amount > 0) AddRewardItem(amount, key, false);
    }
    for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(row->REWARD_GROUP)) {
      // The item id travels as decimal text because resources and items share one key parameter;
      // AddRewardItem() parses it back for the tooltip.
      AddRewardItem(item.Count, std::to_string(item.Id), true);
    }
  }
  // Laid out once, after the last icon has been given the grid as its parent.
  if (gridReward) gridReward->Reposition();
  ExtensionUIScrollView::ResetPositionDelayed(scrollviewReward);
  return *this;
}

// Walks the chapter's missions in order and, for each, fills a slot, notes an unsent claim and
// starts the completion animation if the mission was just rewarded. The claims then go out
// together in one call. It runs from SetContent() and again on every ChapterInfo event, so it has
// to bear being repeated while a claim is under way.
void ChapterPopup::Refresh() {
  // Everything is hidden first, so slots beyond the last mission, or all of them when there is no
  // chapter, stay hidden.
  for (const auto& slot : MissionList) ChapterShow(slot, false);
  auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  // Leaves early with the titles and the reward button's look unchanged.
  if (!chapter) return;
  const auto* row = Zov::Table::Manager::chapter_base.GetItem(chapter->ChapterBaseTableKey());
  if (row) {
    X::SetText(labelMainTitle, Zov::Text::Format(ToLocalize(106106), row->CHAPTER_STRING));
    X::SetText(labelSubTitle, ToLocalize(row->TITLE));
  }
  const auto& rewarded = chapter->RewardMissionKeyList();
  std::vector<int32_t> toClaim;
  Engine::Ref<ChapterPopup> self(this);
  size_t index = 0;
  float delay = 0;
  for (const auto& mission : chapter->MissionList()) {
    // Stops at five missions or at the number of slots the template holds, whichever is smaller;
    // missions past that point are neither shown nor claimed here.
    if (index >= static_cast<size_t>(kMissionSlots) || index >= MissionList.size()) break;
    if (!mission) continue;
    // The index moves on even when the slot reference is empty, so the mission is left undrawn but
    // can still be claimed below.
    auto slot = MissionList[index++];
    if (slot) {
      ChapterShow(slot, true);
      slot->Set(
          mission, nullptr, [self](const auto& m) { if (self) self->OnClickMission(m); },
          [self](const auto& m) { if (self) self->OnClickMove(m); });
    }
    const int32_t key = mission->MissionId;
    // A ready mission is claimed only if its key is not already on its way. With 11 and 12 ready
    // and 11 sent earlier, only 12 is collected; without this test each chapter event before the
    // answer would send 11 again.
    if (mission->IsReadyToReward() &&
        std::find(_sendMissionKeyList.begin(), _sendMissionKeyList.end(), key) == _sendMissionKeyList.end()) {
      toClaim.push_back(key);
    }
    if (slot && std::find(rewarded.begin(), rewarded.end(), key) != rewarded.end()) {
      // Must follow Set(), which may have just switched the animator off for this completed
      // mission.
      slot->SetCompleteAnimation(delay);
      delay += 1;
    }
    // In a chapter of type 1 the missions appear one after another: with flags Complete,
    // Processing, None, the first two are shown and the loop ends. The break comes after the claim
    // test, so the last mission shown can still be claimed.
    if (row && row->CHAPTER_MISSION_TYPE == 1 && mission->Flag() != Flag::Complete) break;
  }
  // Called after the loop, because rewarded may refer to the chapter's own list and is read for
  // each slot above.
  chapter->ClearMissionKeyList();
  if (!toClaim.empty()) {
    // Recorded before the call is sent, so a Refresh() that runs before the answer already finds
    // these keys and skips them.
    _sendMissionKeyList.insert(_sendMissionKeyList.end(), toClaim.begin(), toClaim.end());
    // Sent for no opening: the list of claims on their way belongs to the
    // popup object, and a claim whose answer comes after the popup closed
    // must leave it too, or a refused claim would never be sent again.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
        std::make_shared<W::GetChapterMissionReward>(toClaim),
        [self, toClaim](W::GetChapterMissionReward& call) {
          if (!self) return;
          auto& sent = self->_sendMissionKeyList;
          // This callback serves success and failure alike. A successful answer removes the keys
          // it names; a failed or empty one removes every key of this call, so a later Refresh()
          // can claim them again.
          const auto& done = call.IsSuccess() && call.Receive ? call.Receive->mission_keys : toClaim;
          for (int32_t key : done) sent.erase(std::remove(sent.begin(), sent.end(), key), sent.end());
        },
        nullptr, nullptr, LockType::None);
  }
  ChapterRewardGreyLook(buttonReward, !chapter->IsChapterComplete());
}

// Takes an icon from the pool, or clones the template when the pool is empty, and places it in the
// grid. With neither a pooled icon nor a template the reward is left out. The caller repositions
// the grid afterwards.
void ChapterPopup::AddRewardItem(int64_t count, const std::string& key, bool isItem) {
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> icon;
  if (!_pooledRewardItems.empty()) {
    icon = _pooledRewardItems.back();
    _pooledRewardItems.pop_back();
  } else if (rewardTemplate) {
    icon = Engine::Instantiate(rewardTemplate->sceneObject())->GetComponent<Zov::Scene::Ui::Content::UiItem>();
  }
  if (!icon) return;
  // Listed as visible straight away, since PushAll() finds icons to take back through this list
  // alone.
  visibleRewardItems.push_back(icon);
  // A pooled icon was parked under widgetReward, so its parent, position and scale are all set
  // again here.
  if (gridReward) icon->transform()->SetParent(gridReward->transform(), false);
  icon->transform()->localPosition(Engine::Vector3{0, 0, 0});
  icon->transform()->localScale(Engine::Vector3{1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(icon);
  // An icon from the pool already has this component from its first use, so it is looked up before
  // one is added; adding without looking would stack another on every reuse.
  auto drag = icon->sceneObject()->GetComponent<Widgets::DragScrollView>();
  if (!drag) drag = icon->sceneObject()->AddComponent<Widgets::DragScrollView>();
  if (drag) drag->scrollView = scrollviewReward;
  if (isItem) {
    icon->Set(key, count);
    int32_t id = 0;
    // A key that is not a whole number still gets its icon but no tooltip.
    if (ChapterParseInt(key, id)) ExtensionUIItem::AttachTooltip(icon, id);
  } else {
    icon->SetResource(key, count);
    ExtensionUIItem::AttachTooltipResource(icon, key);
  }
}

// Parks every visible icon for reuse. An empty reference is dropped and not pooled, so
// AddRewardItem() is not handed one later.
void ChapterPopup::PushAll() {
  for (const auto& icon : visibleRewardItems) {
    if (!icon) continue;
    DevKit_::UI_::ParkOwnClone(icon);
    // Moved out of the grid so that a later Reposition() has no parked icons among its children.
    if (widgetReward) icon->transform()->SetParent(widgetReward->transform(), false);
    _pooledRewardItems.push_back(icon);
  }
  // Cleared once all are pooled; otherwise an icon would sit in both lists and could be handed out
  // while still counted as visible.
  visibleRewardItems.clear();
}

// Opens the mission's reward popup, where a ready mission can also be claimed by hand. A complete
// mission has nothing left to show there and is ignored.
void ChapterPopup::OnClickMission(const std::shared_ptr<T::ChapterMission>& mission) {
  if (!mission || mission->Flag() == Flag::Complete) return;
  if (auto popup = UI_::OpenPopUp<UiPopupChapterMissionReward>()) popup->Set(mission);
}

void ChapterPopup::OnClickMove(const std::shared_ptr<T::ChapterMission>& mission) {
  if (!mission) return;
  const auto* row = mission->TableItem();
  // A mission without a shortcut has nowhere to lead, so the move button then acts like a tap on
  // the slot.
  if (!row || row->SHORTCUT == 0) {
    OnClickMission(mission);
    return;
  }
  // The popup is closed before the shortcut runs, so it does not remain over the place the
  // shortcut leads to.
  Close();
  mission->RunShortcut();
}

void ChapterPopup::OnClickReward() {
  ChapterRewardKeepLook(buttonReward);
  auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  const int32_t number = chapter ? chapter->ChapterNumber() : 0;
  // Reported on the tap, before the server has answered; chapter 3 gives "ch1-3 reward receive".
  // Without a chapter the number is 0 and nothing is reported.
  if (number == 3 || number == 4) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent,
                  "ch1-" + std::to_string(number) + " reward receive");
  }
  Engine::Ref<ChapterPopup> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GetChapterReward>(), nullptr,
      [self](W::GetChapterReward& call) {
        self->Close();
        // An answer without a body still closes this popup but opens no reward popup.
        if (!call.Receive) return;
        auto current = Zov::Data::Manager::Chapter::ChapterInfo();
        const auto* row =
            current ? Zov::Table::Manager::chapter_base.GetItem(current->ChapterBaseTableKey()) : nullptr;
        // Taken from the answer itself, and 0 when the answer names no chapter.
        const int32_t rewardedNumber = call.Receive->chapter_info ? call.Receive->chapter_info->chapter_number : 0;
        if (auto popup = UI_::OpenPopUp<UiPopupChapterReward>()) {
          popup->Set(rewardedNumber, call.Receive->resource_reward, call.Receive->item_reward,
                     row ? row->CHAPTER_STRING : std::string());
        }
      },
      nullptr, LockType::Delayed);
}

// Entry point for finding a button by text id. An unknown type name, a malformed id or a state
// that does not match all give an empty reference.
Engine::Ref<Engine::SceneObject> ChapterPopup::FindSceneObject(const std::string& typeName, const std::string& id) {
  if (typeName == "Chapter") return FindSceneObjectChapter(id);
  if (typeName == "MissionChapter") return FindSceneObjectMissionChapter(id);
  return {};
}

// Reads an id such as "3_ReceiveButton". Both part names lead to the same button: "ReceiveButton"
// matches once chapter 3 is complete and "ProcessButton" until then, so the caller can wait for
// one state. Another chapter's number finds nothing.
Engine::Ref<Engine::SceneObject> ChapterPopup::FindSceneObjectChapter(const std::string& id) {
  std::string numberText, part;
  int32_t number = 0;
  if (!ChapterSplitTwo(id, '_', numberText, part) || !ChapterParseInt(numberText, number)) return {};
  auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  if (!chapter || !buttonReward || chapter->ChapterNumber() != number) return {};
  const bool complete = chapter->IsChapterComplete();
  if ((part == "ReceiveButton" && complete) || (part == "ProcessButton" && !complete)) {
    return buttonReward->sceneObject();
  }
  return {};
}

Engine::Ref<Engine::SceneObject> ChapterPopup::FindSceneObjectMissionChapter(const std::string& id) {
  std::string keyText, flagName;
  int32_t key = 0;
  if (!ChapterSplitTwo(id, ':', keyText, flagName) || !ChapterParseInt(keyText, key)) return {};
  auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  if (!chapter) return {};
  const auto& missions = chapter->MissionList();
  for (size_t i = 0; i < missions.size(); ++i) {
    const auto& mission = missions[i];
    // The id carries the expected state as well, as in "1203:Processing", so a mission that has
    // moved on to another flag no longer matches.
    if (!mission || mission->MissionId != key || flagName != ChapterFlagName(mission->Flag())) continue;
    if (i >= static_cast<size_t>(kMissionSlots) || i >= MissionList.size() || !MissionList[i]) return {};
    return MissionList[i]->ActivedButton();
  }
  return {};
}

void ChapterPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* label : {&labelMainTitle, &labelSubTitle, &labelMissionTitle, &labelRewardTitle, &labelReward}) v(*label);
  v(buttonClose);
  v(buttonReward);
  for (auto& slot : MissionList) v(slot);
  v(widgetReward);
  v(scrollviewReward);
  v(gridReward);
  v(rewardTemplate);
  // The icons are run-time clones and not template fields, so both lists are visited, the parked
  // ones as well as those on show.
  for (auto& icon : visibleRewardItems) v(icon);
  for (auto& icon : _pooledRewardItems) v(icon);
}

}  // namespace Zov::Scene::Ui::Content::Chapter
