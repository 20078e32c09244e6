/*
 * Fills a fixed row of slots with the leading commanders of one dark-zone edition and lets the
 * player send likes to them. Opening the page empties the slots and registers one data callback
 * per edition; SetDarkZoneType then merely sends a request. When the target data changes, the
 * callback passes the hall and its edition to RefreshRankingList, which hands each slot its entry
 * or marks it vacant. A slot keeps the account id, edition and remaining likes from that call, and
 * its like button works from them alone. The callbacks live in Bindings from OnOpen until Unbind.
 */
#include "screens/events/darkzone/ui_dark_zone_hall_of_honor.h"

#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/state/social/council_targets.h"
#include "data/state/target_data.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

namespace DT = Zov::Data::Target;
namespace RP = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;

// Ids for ToLocalize: kHallTextTitle names the surrounding shell, while kHallTextNormal and
// kHallTextDeep are the two choices for the page's own labelTitle.
constexpr int32_t kHallTextLike = 101800, kHallTextNone = 102279, kHallTextTitle = 100481;
constexpr int32_t kHallTextNormal = 101553, kHallTextDeep = 101798;
constexpr int32_t kHallHelpList = 30100002;

// The lambda runs once, during static initialization, and the bool merely gives it something to
// initialize. Each string is tied to the member beside it, so a new Ref member of either class
// needs an entry here as well as in the copy constructor and VisitReferences.
const bool kHallOfHonorTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiFrameHallOfHonorItem;
  using Page = UiDarkZoneHallOfHonor;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderbigProfile", &Item::commanderbigProfile)
      .Field("widgetInformation", &Item::widgetInformation)
      .Field("labelName", &Item::labelName)
      .Field("labelServer", &Item::labelServer)
      .Field("labelForce", &Item::labelForce)
      .Field("labelLikeCount", &Item::labelLikeCount)
      .Field("labelLikeButton", &Item::labelLikeButton)
      .Field("buttonLike", &Item::buttonLike);
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("labelTitle", &Page::labelTitle)
      .Field("uiframeSlot", &Page::uiframeSlot);
  // The shell's corner button reaches the page through this message, so no click handler is set
  // for it in OnOpen.
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

}  // namespace

// ---- slot ----

UiFrameHallOfHonorItem::UiFrameHallOfHonorItem(const UiFrameHallOfHonorItem& other)
    : UiFrame(other),
      commanderbigProfile(other.commanderbigProfile),
      widgetInformation(other.widgetInformation),
      labelName(other.labelName),
      labelServer(other.labelServer),
      labelForce(other.labelForce),
      labelLikeCount(other.labelLikeCount),
      labelLikeButton(other.labelLikeButton),
      buttonLike(other.buttonLike) {}

UiFrameHallOfHonorItem::~UiFrameHallOfHonorItem() = default;

void UiFrameHallOfHonorItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderbigProfile), v(widgetInformation), v(labelName), v(labelServer), v(labelForce), v(labelLikeCount);
  v(labelLikeButton), v(buttonLike);
}

void UiFrameHallOfHonorItem::Awake() {
  UiFrame::Awake();
  (void)kHallOfHonorTypes;
  Zov::Scene::Ui::Extension::SetLocalized(labelLikeButton, kHallTextLike);
  Engine::Ref<UiFrameHallOfHonorItem> self(this);
  if (buttonLike) {
    // Done once here because SetUser changes just the grey look; whether a tap sends anything is
    // decided in OnClickLike.
    DevKit_::Button_::KeepTouchesWhenGrey(buttonLike);
    Zov::Scene::Ui::Extension::SetClickEvent(buttonLike, [self] {
      if (self) self->OnClickLike();
    });
  }
}

UiFrameHallOfHonorItem& UiFrameHallOfHonorItem::SetUser(const RP::BaseRankingDarkZoneHallOfHonor& entry, bool deep, int32_t remainLikes) {
  _accountId = entry.account_id;
  _darkZoneType = deep ? DT::EventDarkZoneType::Deep : DT::EventDarkZoneType::Normal;
  _remainLikes = remainLikes;
  if (commanderbigProfile) {
    // Slots are reused between redraws, so what SetNoneUser hid has to be shown again.
    commanderbigProfile->sceneObject()->SetActive(true);
    commanderbigProfile->Set(entry.profile_image);
  }
  if (widgetInformation) widgetInformation->sceneObject()->SetActive(true);
  Zov::Scene::Ui::Extension::SetComma(labelForce, entry.force);
  Zov::Scene::Ui::Extension::SetComma(labelLikeCount, entry.like_count);
  // Player-written text is escaped before the colour tags are added, so brackets in a name are not
  // read as markup while the tags below still work. A guild AB and name Kim give
  // "[FF9E00FF][AB][-]", a line break, then Kim; without a guild the first line stays blank, which
  // keeps the name on the second.
  const std::string name = Widgets::EscapeMarkup(entry.name);
  if (labelName) {
    labelName->text(entry.guild_short_name.empty()
                        ? "\n" + name
                        : "[FF9E00FF][" + Widgets::EscapeMarkup(entry.guild_short_name) + "][-]\n" + name);
  }
  // The pointer form of the cast yields null for an entry of the normal edition instead of
  // throwing. The server label is then set to empty text, which also clears a value left by an
  // earlier entry; a deep entry with server_id 12 shows #12.
  const auto* deepEntry = dynamic_cast<const RP::RankingDarkZoneDeepHallOfHonor*>(&entry);
  if (labelServer) labelServer->text(deep && deepEntry ? Zov::Text::Format("#{0}", deepEntry->server_id) : std::string());
  // Grey only looks disabled: the tap still lands, and with no likes left it sends nothing.
  if (buttonLike) buttonLike->SetGrayScaler(remainLikes < 1);
  return *this;
}

// Clearing the account id is what stops likes from a vacant slot, since _remainLikes keeps its
// last value. The name label is reused for the vacancy text.
UiFrameHallOfHonorItem& UiFrameHallOfHonorItem::SetNoneUser() {
  _accountId.clear();
  if (commanderbigProfile) commanderbigProfile->sceneObject()->SetActive(false);
  if (widgetInformation) widgetInformation->sceneObject()->SetActive(false);
  if (labelName) labelName->text(ToLocalize(kHallTextNone));
  if (labelServer) labelServer->text("");
  return *this;
}

void UiFrameHallOfHonorItem::OnClickLike() {
  // Covers a vacant slot (empty id) and a spent allowance, as the greyed button still delivers
  // taps. Neither the count nor the label changes on sending; both wait for the next SetUser.
  if (_accountId.empty() || _remainLikes < 1) return;
  if (_darkZoneType == DT::EventDarkZoneType::Deep) {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneDeepHallOfFameLike>(_accountId),
                                 Zov::Scene::Ui::LockType::Delayed);
  } else {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneHallOfFameLike>(_accountId),
                                 Zov::Scene::Ui::LockType::Delayed);
  }
}

// ---- page ----

struct UiDarkZoneHallOfHonor::Bindings {
  // Kept as members because removal takes the same callback objects that were registered.
  Zov::Data::Callback<DT::Ranking::RankingDarkZoneHallOfHonor> normal;
  Zov::Data::Callback<DT::Ranking::RankingDarkZoneDeepHallOfHonor> deep;
};

// Bindings are not copied: a copy has no callbacks registered until its own OnOpen runs.
UiDarkZoneHallOfHonor::UiDarkZoneHallOfHonor(const UiDarkZoneHallOfHonor& other)
    : UiPageForZov(other), labelTitle(other.labelTitle), uiframeSlot(other.uiframeSlot) {}

// Covers a page destroyed without OnClose. Defined here because the unique_ptr needs the complete
// Bindings type to delete it.
UiDarkZoneHallOfHonor::~UiDarkZoneHallOfHonor() { Unbind(); }

void UiDarkZoneHallOfHonor::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelTitle);
  v(uiframeSlot);
}

void UiDarkZoneHallOfHonor::OnOpen() {
  UiPageForZov::OnOpen();
  (void)kHallOfHonorTypes;
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    // Existing contents are reused, with only the type and title overwritten; Refresh comes last
    // so that it sees both.
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::information;
    shell->Contents->Title = ToLocalize(kHallTextTitle);
    shell->Refresh();
  }
  // Shows every slot as vacant until a callback delivers a hall.
  for (const auto& slot : uiframeSlot) {
    if (slot) slot->SetNoneUser();
  }
  // A second OnOpen without a close would otherwise overwrite the old callbacks while they were
  // still registered, leaving no handle to remove them.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiDarkZoneHallOfHonor> self(this);
  _bindings->normal = Zov::Data::MakeCallback<DT::Ranking::RankingDarkZoneHallOfHonor>(
      [self](const std::shared_ptr<DT::Ranking::RankingDarkZoneHallOfHonor>& hall) {
        if (self) self->RefreshRankingList(hall, false);
      });
  _bindings->deep = Zov::Data::MakeCallback<DT::Ranking::RankingDarkZoneDeepHallOfHonor>(
      [self](const std::shared_ptr<DT::Ranking::RankingDarkZoneDeepHallOfHonor>& hall) {
        if (self) self->RefreshRankingList(hall, true);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneHallOfHonor>(_bindings->normal);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneDeepHallOfHonor>(_bindings->deep);
}

void UiDarkZoneHallOfHonor::Unbind() {
  // Null bindings mean nothing is registered, so OnOpen, OnClose and the destructor can all call
  // this in any order.
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneHallOfHonor>(_bindings->normal);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneDeepHallOfHonor>(_bindings->deep);
  _bindings.reset();
}

// Closed while the answer is on the way: it changes nothing here.
void UiDarkZoneHallOfHonor::OnClose() {
  Unbind();
  UiPageForZov::OnClose();
}

void UiDarkZoneHallOfHonor::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHallHelpList); }

UiDarkZoneHallOfHonor& UiDarkZoneHallOfHonor::SetDarkZoneType(EventDarkZoneType type) {
  // Any value other than Deep asks for the normal edition. The type is not stored; the callback
  // that fires tells the redraw which edition it is.
  if (type == EventDarkZoneType::Deep) {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneDeepHallOfFame>(), Zov::Scene::Ui::LockType::Delayed);
  } else {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneHallOfFame>(), Zov::Scene::Ui::LockType::Delayed);
  }
  return *this;
}

void UiDarkZoneHallOfHonor::RefreshRankingList(
    const std::shared_ptr<DT::Ranking::BaseRankingDarkZoneHallOfHonor>& hall, bool deep) {
  if (labelTitle) labelTitle->text(ToLocalize(deep ? kHallTextDeep : kHallTextNormal));
  // A null hall becomes an empty list with no likes left, so the loop below marks every slot
  // vacant.
  const auto entries = hall ? hall->RankingBaseList() : std::vector<const RP::BaseRankingDarkZoneHallOfHonor*>{};
  const int32_t likes = hall ? hall->RemainLikeCount() : 0;
  for (size_t i = 0; i < uiframeSlot.size(); ++i) {
    const auto& slot = uiframeSlot[i];
    if (!slot) continue;
    const RP::BaseRankingDarkZoneHallOfHonor* holder = nullptr;
    for (const auto* entry : entries) {
      // Matches by rank rather than list position, so the list may be unsorted or have gaps: slot
      // 0 takes rank 1, and if rank 2 is missing slot 1 stays vacant while slot 2 still gets rank
      // 3. With duplicate ranks the first entry wins, and ranks beyond the last slot are not
      // shown.
      if (entry && entry->rank == static_cast<int32_t>(i) + 1) {
        holder = entry;
        break;
      }
    }
    if (holder) {
      slot->SetUser(*holder, deep, likes);
    } else {
      slot->SetNoneUser();
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
