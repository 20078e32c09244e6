/*
 * Shows the community event's page: its texts, a web banner, a list of rewards and a link button
 * with a claim dot. InitializePage ties the list to the page once; OnOpen reads the reward group,
 * starts listening to the event's record and sends the server a request for the event's info. A
 * change of the record runs Refresh, which decides whether a reward is due and gives the button
 * its action. OnClose and the destructor both end the listening.
 */
#include "screens/events/communitypage/ui_event_community_page.h"

#include <string>

#include "core/util/scene/extension.h"
#include "data/records/record_context.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/store/settings/system_data.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::CommunityPage {

namespace {

using Zov::Data::Target::EventStructureForSNSFavoriteData;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

const bool kCommunityPageTypes = [] {
  using Item = UiEventCommunityPageRewardItem;
  Engine::TemplateTypes::Register<Item>(Item::FullName).Field("item", &Item::item);
  using Page = UiEventCommunityPage;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("sprite", &Page::sprite)
      .Field("eventimageBanner", &Page::eventimageBanner)
      .Field("labelDesc", &Page::labelDesc)
      .Field("labelRewardTitle", &Page::labelRewardTitle)
      .Field("scrollview", &Page::scrollview)
      .Field("scrollviewitemReward", &Page::scrollviewitemReward)
      .Field("reddotCommunity", &Page::reddotCommunity)
      .Field("buttonLink", &Page::buttonLink)
      .Field("labelLink", &Page::labelLink);
  UiWebImage::RegisterTypes();
  return true;
}();

void CommunityText(const Engine::Ref<Widgets::Label>& label, int32_t text) {
  if (label) label->text(Zov::Extension::ToLocalize(text));
}

}  // namespace

// ---- reward item ----

UiEventCommunityPageRewardItem::UiEventCommunityPageRewardItem() { (void)kCommunityPageTypes; }

UiEventCommunityPageRewardItem::UiEventCommunityPageRewardItem(const UiEventCommunityPageRewardItem& other)
    : IScrollViewItem(other), item(other.item) {}

void UiEventCommunityPageRewardItem::Set(const Zov::Table::item_group_rewardTableItem::GroupRewardData& reward) {
  if (!item) return;
  item->SetCount(reward.key, reward.num);
  Zov::Scene::Ui::Content::ExtensionUIItem::AttachTooltip(item, reward.key);
}

void UiEventCommunityPageRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(item);
}

// ---- page ----

struct UiEventCommunityPage::Bindings {
  // Kept because removing the registration takes the same callback that was added.
  Zov::Data::Callback<EventStructureForSNSFavoriteData> record;
};

// The list mark, the reward list and the callback are left out: a copy has to make itself the
// controller of its own scroll view and start its own listening when it opens.
UiEventCommunityPage::UiEventCommunityPage(const UiEventCommunityPage& other)
    : UiPageForZov(other),
      IScrollViewController(other),
      sprite(other.sprite),
      eventimageBanner(other.eventimageBanner),
      labelDesc(other.labelDesc),
      labelRewardTitle(other.labelRewardTitle),
      labelLink(other.labelLink),
      scrollview(other.scrollview),
      scrollviewitemReward(other.scrollviewitemReward),
      reddotCommunity(other.reddotCommunity),
      buttonLink(other.buttonLink) {}

// A page destroyed without OnClose would otherwise leave its callback registered.
UiEventCommunityPage::~UiEventCommunityPage() { Unbind(); }

void UiEventCommunityPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(sprite), v(eventimageBanner), v(labelDesc), v(labelRewardTitle), v(labelLink);
  v(scrollview), v(scrollviewitemReward), v(reddotCommunity), v(buttonLink);
}

void UiEventCommunityPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCommunityPageTypes;
  // The mark keeps a second InitializePage from initializing the scroll view again.
  if (scrollview && !_listBound) {
    scrollview->Initialize(this);
    _listBound = true;
  }
  // This is the template OnBuildScrollViewData hands out for each reward, not a row to be seen
  // itself.
  if (scrollviewitemReward) scrollviewitemReward->sceneObject()->SetActive(false);
  CommunityText(labelDesc, kTextDesc);
  CommunityText(labelLink, kTextLink);
  CommunityText(labelRewardTitle, kTextRewardTitle);
}

void UiEventCommunityPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Read at each opening: the tables are loaded again at each session start,
  // and a page opened again lists what they give now. A missing reward row
  // shows an empty list.
  _itemList.clear();
  const int32_t group = Zov::Table::Manager::event_config.GetInt("COMMUNITY_EVENT_REWARD");
  if (const auto* row = Zov::Table::Manager::item_group_reward.GetItem(group)) _itemList = row->GetRewardItemList();
  // Comes after _itemList is filled, since OnBuildScrollViewData takes the number of rows from it.
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
  // An opening with no close before it would otherwise overwrite the old bindings, and the
  // callback needed to remove that registration would be lost.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventCommunityPage> self(this);
  _bindings->record = Zov::Data::MakeCallback<EventStructureForSNSFavoriteData>(
      [self](const std::shared_ptr<EventStructureForSNSFavoriteData>&) {
        if (self) self->Refresh();
      });
  // Registered before the request goes out, so that a change its answer brings finds the page
  // listening.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EventStructureForSNSFavoriteData>(_bindings->record);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventCommunityInfo>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

void UiEventCommunityPage::OnClose() {
  Unbind();
  UiPageForZov::OnClose();
}

// May be called repeatedly: once the bindings are gone it returns at once. The removal comes
// before the reset because it needs the callback that the reset lets go.
void UiEventCommunityPage::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EventStructureForSNSFavoriteData>(_bindings->record);
  _bindings.reset();
}

void UiEventCommunityPage::Refresh() {
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    eventimageBanner->MainName(std::to_string(kEventCode));
  }
  const auto record = Zov::Data::Manager::Event::EventStructureForSNSFavoriteData();
  // Due once next_reward_time has passed: a time an hour ago gives true, an hour ahead false, and
  // no record at all counts as not due.
  const bool claimable =
      record && Zov::Extension::IsPassed(Zov::Data::Source::Packet::RecordContext::ToDate(record->next_reward_time));
  if (reddotCommunity) reddotCommunity->Set(claimable ? std::string("dot") : std::string());
  if (!buttonLink) return;
  const Engine::Ref<UiEventCommunityPage> self(this);
  // Bound anew at each Refresh, since the action carries the claimable value worked out above; dot
  // and button thus follow the same answer.
  buttonLink->onClick.Set([self, claimable] {
    if (!self) return;
    if (claimable) {
      using Reward = Zov::Net::Web::Protocol::EventCommunityReward;
      // The answer may come after the page has closed: then it changes nothing here.
      Zov::Scene::Ui::SendFor(self, std::make_shared<Reward>(), Reward::OnComplete([self](Reward& call) {
                                     // A failed claim leaves the dot as it was.
                                     if (call.IsSuccess() && self->reddotCommunity) {
                                       self->reddotCommunity->Set(std::string());
                                     }
                                   }),
                                   nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
    }
    // The link opens whether or not a reward is due, and does not wait for the claim's answer.
    self->OpenUrl();
  });
}

void UiEventCommunityPage::OpenUrl() {
  // The link is chosen by the system locale; a locale without a row gets a toast and no address is
  // opened.
  const auto* row = Zov::Table::Manager::event_sns_link.GetItem(Zov::Data::SystemData::SystemLocale());
  if (!row) {
    Zov::UI::ShowToastMessage(kMissingLink);
    return;
  }
  Engine::Application::OpenURL(row->LINK);
}

void UiEventCommunityPage::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemReward) return;
  // The same template goes in once per reward, so three rewards make three entries and an entry's
  // index is its place in _itemList.
  for (size_t i = 0; i < _itemList.size(); ++i) buildMeta.push_back(scrollviewitemReward);
}

void UiEventCommunityPage::OnUpdateScrollViewInstance(int index,
                                                      const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiEventCommunityPageRewardItem>();
  // An index refers to the list as the last build saw it, so one outside the present list is
  // skipped, as is an item of another type.
  if (!row || index < 0 || index >= static_cast<int>(_itemList.size())) return;
  row->Set(_itemList[static_cast<size_t>(index)]);
}

}  // namespace Zov::Scene::Ui::Content::Event::CommunityPage
