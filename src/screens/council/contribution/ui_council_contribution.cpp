// The noble-coin contribution page and its tier rows.
#include "screens/council/contribution/ui_council_contribution.h"

#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/content/council/ui_council_gather_noble_coin_item.h"
#include "screens/council/contribution/ui_council_contribution_ranking.h"
#include "screens/council/contribution/ui_council_contribution_store.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace ContribX = Zov::Scene::Ui::Extension;
namespace ContribW = Zov::Net::Web::Protocol;
using ContribPage = UiCouncilContribution;
using ContribRow = UiCouncilContributionItem;
using ContribLocation = DevKit_::ScrollView_::ElementScrollView::Location;

// Shows the player's and the council's noble coins with the player's contribution points, and lets
// the player give coins in one of three tiers. InitializePage hides the template parts, reads the
// tiers from the settings and binds buttons and data events, so it has to run before SetContent
// builds the list. The scroll view asks the page for its rows, and each row hands its tier back to
// OnClickContribute when pressed. That sends the call to the server and does not touch the shown
// balances; these change when a data event runs Refresh.
constexpr int32_t kContribTextPersonalCoin = 101659;
constexpr int32_t kContribTextCouncilCoin = 103054;
constexpr int32_t kContribTextPoints = 101744;
constexpr int32_t kContribTextRanking = 101757;
constexpr int32_t kContribTextStore = 101758;
constexpr int32_t kContribTextTierName = 101748;
constexpr int32_t kContribTextTierInfo = 101751;
constexpr int32_t kContribTextContribute = 101706;
constexpr int32_t kContribTextNoCoins = 101759;
constexpr int32_t kContribTextGiven = 101760;
constexpr int32_t kContribTextRankingTitle = 101543;

// The three tiers' settings, in tier order: coins given, points earned.
constexpr const char* kTierKeys[3][2] = {{"COIN_CONTRIBUTE1", "CONTRIBUTE_GET_POINT1"},
                                         {"COIN_CONTRIBUTE2", "CONTRIBUTE_GET_POINT2"},
                                         {"COIN_CONTRIBUTE3", "CONTRIBUTE_GET_POINT3"}};

// A part the template leaves unset is skipped, so a layout without it still works.
template <class T>
void ShowContribPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Passes the button on as the Widgets::Button type that SetClickEvent is given here. Without a
// button the action is dropped and nothing is bound.
void OnContribClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) ContribX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

// Gives 0 while the resources record is absent, which OnClickContribute then treats like a player
// without coins.
int64_t MyNobleCoins() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->noble_coin : 0;
}

// Runs during static initialization, so both types are registered before any page code uses them.
// Each string repeats the name of the member it is bound to; a renamed or added widget field needs
// its entry changed here too.
const bool kContributionTypes = [] {
  Engine::TemplateTypes::Register<ContribRow>(ContribRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("scrollviewitem", &ContribRow::scrollviewitem)
      .Field("spriteIconItem", &ContribRow::spriteIconItem)
      .Field("labelItemName", &ContribRow::labelItemName)
      .Field("labelItemInfo", &ContribRow::labelItemInfo)
      .Field("buttonContribution", &ContribRow::buttonContribution)
      .Field("labelContribution", &ContribRow::labelContribution);
  Engine::TemplateTypes::Register<ContribPage>(ContribPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelPersonalNovelCoin", &ContribPage::labelPersonalNovelCoin)
      .Field("labelPersonalNovelCoinValue", &ContribPage::labelPersonalNovelCoinValue)
      .Field("uiframePersonalGatherCoin", &ContribPage::uiframePersonalGatherCoin)
      .Field("labelServerNovelCoin", &ContribPage::labelServerNovelCoin)
      .Field("labelServerNovelCoinValue", &ContribPage::labelServerNovelCoinValue)
      .Field("uiframeServerGatherCoin", &ContribPage::uiframeServerGatherCoin)
      .Field("labelContributionPoint", &ContribPage::labelContributionPoint)
      .Field("labelContributionPointValue", &ContribPage::labelContributionPointValue)
      .Field("scrollview", &ContribPage::scrollview)
      .Field("scrollviewitem", &ContribPage::scrollviewitem)
      .Field("buttonRanking", &ContribPage::buttonRanking)
      .Field("labelRanking", &ContribPage::labelRanking)
      .Field("buttonStore", &ContribPage::buttonStore)
      .Field("labelStore", &ContribPage::labelStore);
  return true;
}();

}  // namespace

// ---- tier row ----

ContribRow::UiCouncilContributionItem(const UiCouncilContributionItem& other)
    : IScrollViewItem(other), scrollviewitem(other.scrollviewitem), spriteIconItem(other.spriteIconItem),
      labelItemName(other.labelItemName), labelItemInfo(other.labelItemInfo),
      buttonContribution(other.buttonContribution), labelContribution(other.labelContribution) {}

void ContribRow::Awake() {
  IScrollViewItem::Awake();
  // The button text is the same for every tier, so it is set once here and Set leaves it alone.
  ContribX::SetLocalized(labelContribution, kContribTextContribute);
}

// Fills the row for one tier. With 100 coins and 10 points, for example, the name text is
// formatted with 100 and the info text with 100 and then 10.
void ContribRow::Set(const UiCouncilContribution::NovelCoinContributionData& data, Engine::Ref<UiCouncilContribution> page) {
  ContribX::SetText(labelItemName, Zov::Text::Format(Zov::Extension::ToLocalize(kContribTextTierName), data.CoinContribute));
  ContribX::SetText(labelItemInfo, Zov::Text::Format(Zov::Extension::ToLocalize(kContribTextTierInfo), data.CoinContribute,
                                                     data.ContributeGetPoint));
  // A pooled row gives the tier it shows now.
  OnContribClick(buttonContribution, [page, data] {
    // The lambda owns copies of the page reference and the tier, so a press does not depend on the
    // caller's data still existing. A page that is gone makes the press do nothing.
    if (page) page->OnClickContribute(data);
  });
}

// Reports each widget reference the row holds. A new reference field belongs here as well as in
// the copy constructor and the type registration.
void ContribRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitem);
  v(spriteIconItem);
  v(labelItemName);
  v(labelItemInfo);
  v(buttonContribution);
  v(labelContribution);
}

// ---- page ----

ContribPage::UiCouncilContribution(const UiCouncilContribution& other)
    : UiPageForZov(other), ICouncilScreen(other), IScrollViewController(other),
      labelPersonalNovelCoin(other.labelPersonalNovelCoin),
      labelPersonalNovelCoinValue(other.labelPersonalNovelCoinValue),
      uiframePersonalGatherCoin(other.uiframePersonalGatherCoin), labelServerNovelCoin(other.labelServerNovelCoin),
      labelServerNovelCoinValue(other.labelServerNovelCoinValue),
      uiframeServerGatherCoin(other.uiframeServerGatherCoin), labelContributionPoint(other.labelContributionPoint),
      labelContributionPointValue(other.labelContributionPointValue), scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem), buttonRanking(other.buttonRanking), labelRanking(other.labelRanking),
      buttonStore(other.buttonStore), labelStore(other.labelStore) {}

// The scroll view was given this page as its controller in InitializePage. Clearing that link
// keeps it from calling into a destroyed page.
ContribPage::~UiCouncilContribution() {
  if (scrollview) scrollview->SetController(nullptr);
}

void ContribPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kContributionTypes;
  // Guards the one-time setup. A second pass would bind the events again and append the tiers once
  // more, giving six rows instead of three. The copy constructor does not copy the flag, so a
  // copied page starts with false and does its own setup.
  if (_built) return;
  _built = true;
  ShowContribPart(uiframePersonalGatherCoin, false);
  ShowContribPart(uiframeServerGatherCoin, false);
  // This item is only the pattern for the rows that OnBuildScrollViewData asks for, so the pattern
  // itself stays hidden.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  ContribX::SetLocalized(labelPersonalNovelCoin, kContribTextPersonalCoin);
  ContribX::SetLocalized(labelServerNovelCoin, kContribTextCouncilCoin);
  ContribX::SetLocalized(labelContributionPoint, kContribTextPoints);
  ContribX::SetLocalized(labelRanking, kContribTextRanking);
  ContribX::SetLocalized(labelStore, kContribTextStore);
  // The tiers are read once per page: a setting changed later shows on the next page.
  for (const auto& keys : kTierKeys) {
    // The first key of a pair gives the coins and the second the points. The order of kTierKeys
    // becomes the order of the list, and so the row index.
    NovelCointContributeDataList.emplace_back(Zov::Table::Manager::game_config.GetInt(keys[0]),
                                              Zov::Table::Manager::game_config.GetInt(keys[1]));
  }
  // The store page opens straight from the press, with no call sent from here first. SetContent
  // runs only if the page could be opened.
  OnContribClick(buttonStore, [] {
    if (auto store = Zov::UI_::OpenContent<UiCouncilContributionStore>(Zov::Extension::ToLocalize(kContribTextStore))) {
      store->SetContent();
    }
  });
  // The ranking page fills itself from the ranking held in the council data, so it is opened from
  // the answer's callback and not directly from the press.
  OnContribClick(buttonRanking, [owner = Engine::Ref<Engine::Component>(this)] {
    // A failed answer still opens the page, on the last ranking received.
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<ContribW::CouncilContributeRanking>(),
        [](ContribW::CouncilContributeRanking&) {
          if (auto ranking =
                  Zov::UI_::OpenContent<UiCouncilContributionRanking>(Zov::Extension::ToLocalize(kContribTextRankingTitle))) {
            ranking->SetContent();
          }
        },
        nullptr, nullptr, LockType::Delayed);
  });
  // The page must be the list's controller before SetContent calls BuildAndRefresh, since the rows
  // come from the controller's methods.
  if (scrollview) scrollview->Initialize(this);
  Engine::Ref<ContribPage> self(this);
  // Takes any event type because it ignores what the event carries: Refresh reads the current
  // records again. The reference is tested in case the page is gone when an event arrives.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  // Plays the coin movement only; the numbers in the labels are left to Refresh. A notice of 50
  // coins plays 50 on the council's side and -50 on the player's.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnNotifyCouncilContributeInfo>(
      frame,
      [self](const std::shared_ptr<Zov::Data::Target::OnNotifyCouncilContributeInfo>& notice) {
        if (!self || !notice) return;
        // The coins went from the player to the council.
        if (self->uiframeServerGatherCoin) self->uiframeServerGatherCoin->PlayGatherAnimation(notice->use_noble_coin);
        if (self->uiframePersonalGatherCoin) {
          self->uiframePersonalGatherCoin->PlayGatherAnimation(-notice->use_noble_coin);
        }
      },
      EventBind::WakeUpAndSleep);
}

// Builds the tier rows and then fills the balances. It relies on InitializePage having read the
// tiers; with an empty list no rows are asked for.
void ContribPage::SetContent() {
  if (scrollview) scrollview->BuildAndRefresh(ContribLocation::None);
  Refresh();
}

// Rewrites the three balance labels from the current records and leaves the tier rows alone, so it
// can run on every data event without rebuilding the list.
void ContribPage::Refresh() {
  auto resources = Zov::Data::Manager::Common::Resources();
  // Missing resources show as 0 for both coins and points, unlike the council's coins below, which
  // show a dash when unknown.
  ContribX::SetCount(labelPersonalNovelCoinValue, resources ? resources->noble_coin : 0, 1);
  ContribX::SetCount(labelContributionPointValue, resources ? resources->contribution_point : 0, 1);
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  auto council = councils ? councils->Get(_serverId) : nullptr;
  // Without the sector's record the council's pot is not known yet.
  if (council) {
    ContribX::SetCount(labelServerNovelCoinValue, council->noble_coin, 1);
  } else {
    ContribX::SetText(labelServerNovelCoinValue, "-");
  }
}

// Called from a tier row's button. The call names the player's own server and the tier's coins;
// the points are not sent, as they only serve the display.
void ContribPage::OnClickContribute(const NovelCoinContributionData& data) {
  // Only a player without any coins is stopped here: fewer coins than the
  // tier asks is the server's to answer.
  if (MyNobleCoins() <= 0) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kContribTextNoCoins));
    return;
  }
  // Copied out because the answer arrives later, when the data reference may no longer be valid.
  const int32_t coin = data.CoinContribute;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<ContribW::CouncilContribute>(Zov::Data::Source::Packet::RecordContext::MyServerId(), coin),
      [coin](ContribW::CouncilContribute& call, const Vantel::Framework::UI::Opening&) {
        // A failed call shows no thanks. On success only the message is shown here, with the
        // number of coins that was sent.
        if (!call.IsSuccess()) return;
        Zov::UI::ShowToastMessage(Zov::Text::Format(Zov::Extension::ToLocalize(kContribTextGiven), coin));
      });
}

// Adds the same pattern once per tier, so three tiers give three rows and row i stands for list
// entry i. Without a pattern the list stays empty.
void ContribPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < NovelCointContributeDataList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void ContribPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<ContribRow>();
  // The negative test comes before the cast, since -1 as size_t would be a huge number. With three
  // tiers, indexes 0 to 2 pass and 3 is refused.
  if (!row || index < 0 || static_cast<size_t>(index) >= NovelCointContributeDataList.size()) return;
  row->Set(NovelCointContributeDataList[static_cast<size_t>(index)], Engine::Ref<ContribPage>(this));
}

void ContribPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The labels share one reference type, so a single loop over their addresses covers them; the
  // other widgets differ in type and follow one by one. The tier list holds plain numbers and has
  // nothing to visit.
  for (auto* ref : {&labelPersonalNovelCoin, &labelPersonalNovelCoinValue, &labelServerNovelCoin,
                    &labelServerNovelCoinValue, &labelContributionPoint, &labelContributionPointValue, &labelRanking,
                    &labelStore}) {
    v(*ref);
  }
  v(uiframePersonalGatherCoin);
  v(uiframeServerGatherCoin);
  v(scrollview);
  v(scrollviewitem);
  v(buttonRanking);
  v(buttonStore);
}

}  // namespace Zov::Scene::Ui::Content::Council
