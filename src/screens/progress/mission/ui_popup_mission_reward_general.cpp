// The mission reward popups and their reward lines.
#include "screens/progress/mission/ui_popup_mission_reward_general.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mission {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Engine::TemplateTypes;
using ItemLine = UiPopupMissionRewardGeneralItem;
using ResourceLine = UiPopupMissionRewardGeneralResourceItem;
using SharedList = UiPopupMissionRewardList;
using MissionPopup = UiPopupMissionRewardGeneral;
using BoxPreview = UiPopupMissionRewardGeneralConfirm;
using BoxRecieve = UiPopupMissionRewardGeneralRecieve;
using ERewardType = SharedList::ERewardType;

// Registers and runs three reward popups that share one scrolling list: a single mission's
// rewards, a preview of the next box, and a box ready to claim. Each setter refills _rewardList
// and calls Rebuild; the shared base then picks a line template per reward and records which
// reward each line shows. Build does the wiring common to all three once per object, and its
// result tells the derived popup whether to do its own. Claims are sent to the server, and the
// answer decides whether the popup closes.
const bool kMissionRewardTypes = [] {
  TemplateTypes::Register<ItemLine>(ItemLine::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("uiItem", &ItemLine::uiItem)
      .Field("labelName", &ItemLine::labelName)
      .Field("labelValue", &ItemLine::labelValue);
  TemplateTypes::Register<ResourceLine>(ResourceLine::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("spriteIcon", &ResourceLine::spriteIcon)
      .Field("labelName", &ResourceLine::labelName)
      .Field("labelValue", &ResourceLine::labelValue);
  TemplateTypes::Register<SharedList>("Zov.Scene.Ui.Content.Mission.UiPopupMissionRewardList")
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &SharedList::buttonClose)
      .Field("labelTitle", &SharedList::labelTitle)
      .Field("scrollView", &SharedList::scrollView)
      .Field("itemTemplate", &SharedList::itemTemplate)
      .Field("resourceTemplate", &SharedList::resourceTemplate);
  TemplateTypes::Register<MissionPopup>(MissionPopup::FullName)
      .Inherits<SharedList>()
      .Field("spriteIcon", &MissionPopup::spriteIcon)
      .Field("labelInfo", &MissionPopup::labelInfo)
      .Field("labelProgress", &MissionPopup::labelProgress)
      .Field("labelRewardTitle", &MissionPopup::labelRewardTitle)
      .Field("labelConfirm", &MissionPopup::labelConfirm)
      .Field("labelRecieve", &MissionPopup::labelRecieve)
      .Field("progressBar", &MissionPopup::progressBar)
      .Field("buttonConfirm", &MissionPopup::buttonConfirm)
      .Field("buttonRecieve", &MissionPopup::buttonRecieve);
  Engine::Messages::Register<MissionPopup, std::shared_ptr<Zov::Data::Target::Mission>>(
      "SetRecommandMission", &MissionPopup::SetRecommandMission);
  TemplateTypes::Register<BoxPreview>(BoxPreview::FullName)
      .Inherits<SharedList>()
      .Field("labelInfo", &BoxPreview::labelInfo)
      .Field("labelRewardTitle", &BoxPreview::labelRewardTitle)
      .Field("labelConfirm", &BoxPreview::labelConfirm)
      .Field("buttonConfirm", &BoxPreview::buttonConfirm);
  TemplateTypes::Register<BoxRecieve>(BoxRecieve::FullName)
      .Inherits<SharedList>()
      .Field("labelRecieve", &BoxRecieve::labelRecieve)
      .Field("buttonRecieve", &BoxRecieve::buttonRecieve);
  return true;
}();

template <class C>
void RewardShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The name text and item-atlas icon of each non-item reward.
std::pair<int32_t, int32_t> ResourceLook(ERewardType type) {
  switch (type) {
    case ERewardType::exp: return {101444, 130200};
    case ERewardType::mineral: return {100194, 110100};
    case ERewardType::metal: return {100195, 110200};
    case ERewardType::gas: return {100196, 110300};
    case ERewardType::silver: return {100197, 110400};
    case ERewardType::credit: return {100198, 110500};
    // Items have no entry here because OnUpdateScrollViewInstance handles them separately, taking
    // name and icon from the item key.
    default: return {0, 0};
  }
}

// Caps a 64-bit sum at the largest int32 so that the narrowing cast cannot wrap. Two amounts of
// 1,500,000,000 add up to 3,000,000,000 and come out as 2,147,483,647.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---- lines ----

ItemLine::UiPopupMissionRewardGeneralItem(const UiPopupMissionRewardGeneralItem& other)
    : IScrollViewItem(other), uiItem(other.uiItem), labelName(other.labelName), labelValue(other.labelValue) {}

void ItemLine::Set(int32_t itemKey, const std::string& name, const std::string& value) {
  if (uiItem) uiItem->Set(itemKey);
  X::SetText(labelName, name);
  X::SetText(labelValue, value);
}

void ItemLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(uiItem);
  v(labelName);
  v(labelValue);
}

ResourceLine::UiPopupMissionRewardGeneralResourceItem(const UiPopupMissionRewardGeneralResourceItem& other)
    : IScrollViewItem(other), spriteIcon(other.spriteIcon), labelName(other.labelName), labelValue(other.labelValue) {}

// The key is the icon number chosen by ResourceLook, not the key of the reward entry, which is 0
// for resources.
void ResourceLine::Set(int32_t resourceKey, const std::string& name, const std::string& value) {
  X::SetIconItem(spriteIcon, resourceKey);
  X::SetText(labelName, name);
  X::SetText(labelValue, value);
}

void ResourceLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteIcon);
  v(labelName);
  v(labelValue);
}

// ---- the shared list ----

SharedList::UiPopupMissionRewardList(const UiPopupMissionRewardList& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose),
      labelTitle(other.labelTitle), scrollView(other.scrollView), itemTemplate(other.itemTemplate),
      resourceTemplate(other.resourceTemplate) {}

// The scroll view holds a plain pointer to this controller from Build on, so it has to be cleared
// before the object goes away.
SharedList::~UiPopupMissionRewardList() {
  if (scrollView) scrollView->SetController(nullptr);
}

// Returns true only on the first call. Each derived InitializePage stops on false, which keeps its
// own click handlers and fixed texts from being set up again. The controller is attached here, so
// Build has to run before a Rebuild can list anything.
bool SharedList::Build() {
  if (_built) return false;
  _built = true;
  RewardShow(itemTemplate, false);
  RewardShow(resourceTemplate, false);
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<SharedList> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  return true;
}

// Appends to the list without clearing it, so callers clear first. Group 0 means no items. An item
// the group names twice gets two entries and two lines; nothing is merged here. The entry takes
// the amount before the key.
void SharedList::AddGroupItems(int32_t rewardGroup) {
  if (rewardGroup == 0) return;
  for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(rewardGroup)) {
    _rewardList.emplace_back(ERewardType::item, item.Count, item.Id);
  }
}

// Has to follow every change to _rewardList, because _listedRewards holds positions in it and is
// refilled only while the view is being built.
void SharedList::Rebuild() {
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
}

void SharedList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  _listedRewards.clear();
  for (size_t i = 0; i < _rewardList.size(); ++i) {
    const bool isItem = _rewardList[i].type == ERewardType::item;
    Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> line;
    if (isItem) {
      line = itemTemplate;
    } else {
      line = resourceTemplate;
    }
    // A reward without a template is left out of both lists, which keeps them the same length and
    // the line indexes correct.
    if (!line) continue;
    buildMeta.push_back(line);
    _listedRewards.push_back(i);
  }
}

void SharedList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (index < 0 || static_cast<size_t>(index) >= _listedRewards.size()) return;
  const size_t entry = _listedRewards[static_cast<size_t>(index)];
  // The position was recorded at the last build, so it is checked again in case _rewardList has
  // become shorter since.
  if (entry >= _rewardList.size()) return;
  const auto& reward = _rewardList[entry];
  const std::string amount = X::ToNumberWithComma(reward.value);
  if (reward.type == ERewardType::item) {
    if (auto line = item.As<ItemLine>()) {
      // An item missing from the table still gets its line, with an empty name and the amount.
      const auto* row = Zov::Table::Manager::item_base.GetItem(reward.key);
      line->Set(reward.key, row ? row->NAME() : std::string(), amount);
    }
    return;
  }
  if (auto line = item.As<ResourceLine>()) {
    // For metal this gives text 100195 and icon 110200; the reward's key is not used.
    const auto [text, icon] = ResourceLook(reward.type);
    line->Set(icon, Zov::Extension::ToLocalize(text), amount);
  }
}

void SharedList::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(scrollView);
  v(itemTemplate);
  v(resourceTemplate);
}

// ---- one mission ----

MissionPopup::UiPopupMissionRewardGeneral(const UiPopupMissionRewardGeneral& other)
    : SharedList(other), spriteIcon(other.spriteIcon), labelInfo(other.labelInfo),
      labelProgress(other.labelProgress), labelRewardTitle(other.labelRewardTitle), labelConfirm(other.labelConfirm),
      labelRecieve(other.labelRecieve), progressBar(other.progressBar), buttonConfirm(other.buttonConfirm),
      buttonRecieve(other.buttonRecieve) {}

void MissionPopup::InitializePage() {
  SharedList::InitializePage();
  // The base page is initialised on every call, and everything after this line once per object.
  if (!Build()) return;
  Engine::Ref<MissionPopup> self(this);
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetLocalized(labelRewardTitle, 102304);
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelRecieve, 101552);
  // A default title; Set overwrites it for each mission according to the recommand flag.
  X::SetLocalized(labelTitle, 100722);
}

// Shows one mission and may be called repeatedly on the same popup. The rewards are cleared before
// the null check, so a null mission changes only the title and leaves an empty list.
void MissionPopup::Set(const std::shared_ptr<Zov::Data::Target::Mission>& mission, bool recommand) {
  _mission = mission;
  _rewardList.clear();
  X::SetLocalized(labelTitle, recommand ? 100721 : 100722);
  if (!mission) {
    Rebuild();
    return;
  }
  const auto* row = Zov::Table::Manager::mission_main.GetItem(mission->MissionId);
  const bool ready = mission->IsReadyToReward();
  // Exactly one of the two buttons is visible: claim when the mission is ready, plain close when
  // it is not.
  RewardShow(buttonRecieve, ready);
  RewardShow(buttonConfirm, !ready);
  const int32_t target = X::MissionValue(*mission);
  // A ready mission is shown as exactly full whatever its counter says. With a target of 10 and a
  // counter of 12, the bar and the label both show 10 of 10.
  const int32_t current = ready ? target : mission->CurrentValue();
  if (progressBar) {
    progressBar->SetMinMax(0, target);
    progressBar->SetValue(current);
  }
  X::SetText(labelProgress, X::ToNumberWithComma(X::MissionDisplayValue(*mission, current)) + "/" +
                                X::ToNumberWithComma(X::MissionDisplayValue(*mission, target)));
  Engine::Ref<MissionPopup> self(this);
  // The id is copied into the handler, so the claim names the mission this call displayed and does
  // not read _mission at click time.
  const int32_t missionId = mission->MissionId;
  // Wired here and not in InitializePage because the handler depends on the mission being shown.
  X::SetClickEvent(buttonRecieve, [self, missionId] {
    Zov::Scene::Ui::SendFor(self,
        std::make_shared<W::MissionGetReward>(missionId),
        [self](W::MissionGetReward& call) {
          // Only a successful claim closes the popup; after a failure it stays open with the claim
          // button still visible.
          if (call.IsSuccess()) self->Close();
        },
        nullptr, nullptr, LockType::Delayed);
  });
  X::SetText(labelInfo, X::Description(*mission));
  X::SetIconMission(spriteIcon, row ? row->ICON_TYPE : std::string());
  if (row) {
    // The order of this table is the order of the lines, with the group's items after them.
    const std::pair<ERewardType, int32_t> amounts[] = {
        {ERewardType::exp, row->GET_EXP},       {ERewardType::mineral, row->RESOURCE1},
        {ERewardType::metal, row->RESOURCE2},   {ERewardType::gas, row->RESOURCE3},
        {ERewardType::silver, row->RESOURCE4},  {ERewardType::credit, row->CREDIT}};
    for (const auto& [type, value] : amounts) {
      // Zero amounts get no line. With GET_EXP 50, CREDIT 5 and the resources at 0, the list
      // starts with exp 50 and credit 5. The key is 0 because a resource is identified by its type
      // alone.
      if (value != 0) _rewardList.emplace_back(type, value, 0);
    }
    AddGroupItems(row->REWARD);
  }
  Rebuild();
}

void MissionPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  SharedList::VisitReferences(v);
  v(spriteIcon);
  // The array holds pointers so that the visitor receives the label members themselves and not
  // copies of the references.
  for (auto* label : {&labelInfo, &labelProgress, &labelRewardTitle, &labelConfirm, &labelRecieve}) v(*label);
  v(progressBar);
  v(buttonConfirm);
  v(buttonRecieve);
}

// ---- the next box ----

BoxPreview::UiPopupMissionRewardGeneralConfirm(const UiPopupMissionRewardGeneralConfirm& other)
    : SharedList(other), labelInfo(other.labelInfo), labelRewardTitle(other.labelRewardTitle),
      labelConfirm(other.labelConfirm), buttonConfirm(other.buttonConfirm) {}

void BoxPreview::InitializePage() {
  SharedList::InitializePage();
  if (!Build()) return;
  Engine::Ref<BoxPreview> self(this);
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetLocalized(labelRewardTitle, 102304);
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelTitle, 101031);
}

// Shows how many missions are still needed and what the box will give. With MISSION_COUNT 10 and
// mission_count 7 the text is formatted with 3. Without a table row the number is 0 and the list
// is empty.
void BoxPreview::SetContent(const Zov::Data::Target::MissionExtra& missionExtra) {
  _rewardList.clear();
  const auto* row = missionExtra.TableItem();
  const int32_t left = row ? row->MISSION_COUNT - missionExtra.mission_count : 0;
  X::SetText(labelInfo, Zov::Text::Format(Zov::Extension::ToLocalize(100723), left));
  if (row) AddGroupItems(row->REWARD_GROUP);
  Rebuild();
}

void BoxPreview::VisitReferences(Engine::ReferenceVisitor& v) {
  SharedList::VisitReferences(v);
  v(labelInfo);
  v(labelRewardTitle);
  v(labelConfirm);
  v(buttonConfirm);
}

// ---- the ready box ----

BoxRecieve::UiPopupMissionRewardGeneralRecieve(const UiPopupMissionRewardGeneralRecieve& other)
    : SharedList(other), labelRecieve(other.labelRecieve), buttonRecieve(other.buttonRecieve) {}

// Besides the shared close button, only the claim button is wired. Its handler can be set up once,
// because the claim request carries no id and the rewards are read from the list at click time.
void BoxRecieve::InitializePage() {
  SharedList::InitializePage();
  if (!Build()) return;
  X::SetLocalized(labelTitle, 101031);
  X::SetLocalized(labelRecieve, 101552);
  X::SetCustomUISound(buttonRecieve, 303045);
  Engine::Ref<BoxRecieve> self(this);
  X::SetClickEvent(buttonRecieve, [self] { if (self) self->OnClickRecieve(); });
}

// The list filled here is both what the player sees and what OnClickRecieve later totals for the
// toast. Without a table row it stays empty.
void BoxRecieve::SetContent(const Zov::Data::Target::MissionExtra& missionExtra) {
  _rewardList.clear();
  if (const auto* row = missionExtra.TableItem()) AddGroupItems(row->REWARD_GROUP);
  Rebuild();
}

void BoxRecieve::OnClickRecieve() {
  // While a claim is marked as sent, further clicks are dropped, so one opening does not send the
  // same claim twice.
  if (_onSend) return;
  // Marked before the request goes out, so the guard above already holds while the answer is
  // pending.
  _onSend.Sent(*this);
  Engine::Ref<BoxRecieve> self(this);
  // The toast of what came is the player's answer, told whatever is open; it
  // shows the rewards this popup showed when the player claimed them. The
  // popup's own flag and its closing belong to this opening.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::MissionGetExtraReward>(),
      [self, rewards = _rewardList](W::MissionGetExtraReward& call, const Vantel::Framework::UI::Opening& opening) {
        // Read once at the start, because the answer may arrive after this opening has ended and
        // both the flag and the close depend on it.
        const bool open = opening.IsCurrent();
        // Cleared before the success check, so a failed claim can be tried again. For an outdated
        // opening the flag is left alone, since it may by then mark a claim sent by a newer one.
        if (open) self->_onSend.Clear();
        if (!call.IsSuccess()) return;
        // Sums in 64 bits: a group may name one item many times.
        std::vector<std::pair<std::string, int64_t>> items;
        // The slots hold mineral, metal, gas and silver, the order in which ShowToastReceiveItems
        // is given them below.
        int64_t resources[4] = {0, 0, 0, 0};
        for (const auto& reward : rewards) {
          switch (reward.type) {
            case ERewardType::item: {
              const std::string key = std::to_string(reward.key);
              // Entries for the same item are merged in first-seen order: item 7 with 3 and later
              // again with 2 becomes a single "7" with 5. The linear search keeps that order,
              // which a map sorted by its text keys would not.
              auto it = std::find_if(items.begin(), items.end(), [&key](const auto& p) { return p.first == key; });
              if (it == items.end()) {
                items.emplace_back(key, reward.value);
              } else {
                it->second += reward.value;
              }
              break;
            }
            case ERewardType::mineral: resources[0] += reward.value; break;
            case ERewardType::metal: resources[1] += reward.value; break;
            case ERewardType::gas: resources[2] += reward.value; break;
            case ERewardType::silver: resources[3] += reward.value; break;
            // Exp and credit are left out of the totals, as the toast call below passes only items
            // and the four resources.
            default: break;
          }
        }
        std::vector<std::pair<std::string, int32_t>> shown;
        // The cap is applied to the finished sums and not to each addition, so the totals stay
        // exact until they are handed to the toast.
        for (const auto& [key, count] : items) shown.emplace_back(key, ClampToInt32(count));
        // A current popup closes before the toast appears. If the opening has ended, only the
        // toast is shown, from the captured copy of the rewards.
        if (open) self->Close();
        UI_::ShowToastReceiveItems(shown, ClampToInt32(resources[0]), ClampToInt32(resources[1]),
                                   ClampToInt32(resources[2]), ClampToInt32(resources[3]));
      });
}

void BoxRecieve::VisitReferences(Engine::ReferenceVisitor& v) {
  SharedList::VisitReferences(v);
  v(labelRecieve);
  v(buttonRecieve);
}

}  // namespace Zov::Scene::Ui::Content::Mission
