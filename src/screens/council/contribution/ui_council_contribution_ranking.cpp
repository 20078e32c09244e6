// The council's contribution ranking page and its rows.
#include "screens/council/contribution/ui_council_contribution_ranking.h"

#include <memory>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/store/local/local_seams.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace ContribRankX = Zov::Scene::Ui::Extension;
namespace ContribRankW = Zov::Net::Web::Protocol;
namespace ContribRankP = Zov::Data::Source::Packet;
using ContribRankPage = UiCouncilContributionRanking;
using ContribRankRow = UiCouncilContributionRankingItem;

// Shows the council's contribution ranking from the last answer held in the council data, and
// sends no ranking request itself. SetContent builds the list through the scroll view's two
// callbacks, corrects the drawing depth and then fills the player's own row. The building callback
// picks a look for each place, and the updating one fills the row from the entry at the same
// index. Both callbacks and the own row read the held ranking afresh through HeldRanking, so each
// must cope with it being absent. Pressing a profile opens the player's own commander page or,
// after a server call, another player's.
constexpr int32_t kContribRankTextTitle = 101757;
constexpr int32_t kContribRankTextNo = 101543;
constexpr int32_t kContribRankTextName = 101545;
// The contribution page uses this same text id for its tier buttons, so a change to the text shows
// in both places.
constexpr int32_t kContribRankTextContribution = 101706;
constexpr int32_t kContribRankTextMine = 101981;
constexpr int32_t kContribRankTextEmpty = 100904;
constexpr const char* kContribOpenUiCommander = "Zov.Shortcut.Node.OpenUiCommander";
// The page class is looked up by this string at run time, so renaming the class without changing
// the string would stop the page from opening.
constexpr const char* kContribCommanderOther = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";

// Registers the row and the page during static initialization. The strings match the member names,
// and the page's four row patterns are separate fields, one for each of the first three places and
// one for the rest.
const bool kContributionRankingTypes = [] {
  Engine::TemplateTypes::Register<ContribRankRow>(ContribRankRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("commanderProfile", &ContribRankRow::commanderProfile)
      .Field("labelName", &ContribRankRow::labelName)
      .Field("labelContributionValue", &ContribRankRow::labelContributionValue)
      .Field("labelRank", &ContribRankRow::labelRank);
  Engine::TemplateTypes::Register<ContribRankPage>(ContribRankPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelContributionRanking", &ContribRankPage::labelContributionRanking)
      .Field("labelTabNo", &ContribRankPage::labelTabNo)
      .Field("labelTabName", &ContribRankPage::labelTabName)
      .Field("labelTabContribution", &ContribRankPage::labelTabContribution)
      .Field("scrollview", &ContribRankPage::scrollview)
      .Field("scrollviewitemRank1st", &ContribRankPage::scrollviewitemRank1st)
      .Field("scrollviewitemRank2nd", &ContribRankPage::scrollviewitemRank2nd)
      .Field("scrollviewitemRank3rd", &ContribRankPage::scrollviewitemRank3rd)
      .Field("scrollviewitemRankOther", &ContribRankPage::scrollviewitemRankOther)
      .Field("labelEmpty", &ContribRankPage::labelEmpty)
      .Field("labelMyRanking", &ContribRankPage::labelMyRanking)
      .Field("labelMyRankNum", &ContribRankPage::labelMyRankNum)
      .Field("labelMyRankTh", &ContribRankPage::labelMyRankTh)
      .Field("commanderMyProfile", &ContribRankPage::commanderMyProfile)
      .Field("labelMyName", &ContribRankPage::labelMyName)
      .Field("labelMyContributionValue", &ContribRankPage::labelMyContributionValue);
  return true;
}();

// Goes through the shortcut node and sends no information call from here, unlike the way to
// another player's page.
void OpenOwnCommander() {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kContribOpenUiCommander), false, nullptr);
}

// Another player's page opens only once the server sent that player.
void OpenOtherCommander(const Engine::Ref<Engine::Component>& owner, const std::string& accountId) {
  Zov::Scene::Ui::SendFor(owner,
      std::make_shared<ContribRankW::CommanderOtherInformation>(accountId),
      [](ContribRankW::CommanderOtherInformation& call) {
        // A failed call ends here without opening anything. A class name that is not found also
        // leaves the current page as it is.
        if (!call.IsSuccess()) return;
        if (auto page = Zov::UI_::FrameClassByName(kContribCommanderOther)) {
          Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf());
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

// "[tag]name" as the players typed them, the name alone without a tag.
std::string ContribRankName(const std::string& guildName, const std::string& nickname) {
  // Escaping comes after the join, so it covers both the guild tag and the nickname. Without it,
  // markup typed into either would be read as formatting by the label.
  return Widgets::EscapeMarkup(ContribRankX::ToFullName(guildName, nickname));
}

// Null means that no ranking is held yet. The returned shared pointer keeps the ranking alive
// while a caller reads from it, even if a newer one replaces it meanwhile.
std::shared_ptr<ContribRankP::CouncilContributeRanking> HeldRanking() {
  auto target = Zov::Data::Manager::Council::CouncilContributeRanking();
  return target ? target->councilRanking : nullptr;
}

}  // namespace

// ---- row ----

ContribRankRow::UiCouncilContributionRankingItem(const UiCouncilContributionRankingItem& other)
    : IScrollViewItem(other), commanderProfile(other.commanderProfile), labelName(other.labelName),
      labelContributionValue(other.labelContributionValue), labelRank(other.labelRank) {}

// Fills one row completely, whatever it showed before. The parameters begin with six strings in a
// row, so a swapped pair would still compile.
void ContribRankRow::Set(const std::string& accountId, const std::string& rank, const std::string& nickname,
                         const std::string& guildName, const std::string& contribution, const std::string& image_url,
                         bool mine) {
  if (labelName) {
    // Both cases set a color because a reused row may still carry the other one. The player's own
    // name is amber, about 1.0, 0.75 and 0.07 in red, green and blue; other names are white.
    labelName->color = mine ? Engine::Color(1.0f, 190.0f / 255.0f, 19.0f / 255.0f, 1.0f) : Engine::Color::white();
  }
  if (commanderProfile) {
    // The action is replaced on each call for the same reason: a row that showed the player may
    // now show someone else.
    if (mine) {
      commanderProfile->SetClickAction([] { OpenOwnCommander(); });
    } else {
      // The account id is captured by value, because the parameter is a reference that may be gone
      // by the time of the press. The row itself is the owner handed to the call.
      commanderProfile->SetClickAction([accountId, owner = Engine::Ref<Engine::Component>(this)] { OpenOtherCommander(owner, accountId); });
    }
  }
  ContribRankX::SetText(labelRank, rank);
  ContribRankX::SetText(labelName, ContribRankName(guildName, nickname));
  ContribRankX::SetText(labelContributionValue, contribution);
  if (commanderProfile) commanderProfile->Set(image_url, accountId);
}

// Reports the row's widget references; a field added to the row has to be added here, in the copy
// constructor and in the registration.
void ContribRankRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(commanderProfile);
  v(labelName);
  v(labelContributionValue);
  v(labelRank);
}

// ---- page ----

ContribRankPage::UiCouncilContributionRanking(const UiCouncilContributionRanking& other)
    : UiPageForZov(other), IScrollViewController(other), labelContributionRanking(other.labelContributionRanking),
      labelTabNo(other.labelTabNo), labelTabName(other.labelTabName), labelTabContribution(other.labelTabContribution),
      scrollview(other.scrollview), scrollviewitemRank1st(other.scrollviewitemRank1st),
      scrollviewitemRank2nd(other.scrollviewitemRank2nd), scrollviewitemRank3rd(other.scrollviewitemRank3rd),
      scrollviewitemRankOther(other.scrollviewitemRankOther), labelEmpty(other.labelEmpty),
      labelMyRanking(other.labelMyRanking), labelMyRankNum(other.labelMyRankNum), labelMyRankTh(other.labelMyRankTh),
      commanderMyProfile(other.commanderMyProfile), labelMyName(other.labelMyName),
      labelMyContributionValue(other.labelMyContributionValue) {}

// Undoes the link made by Initialize, so that the scroll view does not keep a controller that no
// longer exists.
ContribRankPage::~UiCouncilContributionRanking() {
  if (scrollview) scrollview->SetController(nullptr);
}

// Matches the whole number: 2 gives "nd" and 4 gives "th". The -1 of an unlisted player is handled
// in SetMyRanking and does not get here.
std::string ContribRankPage::RankSuffix(int32_t rank) {
  switch (rank) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

void ContribRankPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kContributionRankingTypes;
  // Setup runs once per page object. A copied page starts with the flag false, as the copy
  // constructor leaves it out, and so registers itself with its own scroll view.
  if (_built) return;
  _built = true;
  // The four patterns are hidden, since only the rows made from them should be seen. The loop
  // works on addresses, and an unset pattern is skipped.
  for (auto* row : {&scrollviewitemRank1st, &scrollviewitemRank2nd, &scrollviewitemRank3rd, &scrollviewitemRankOther}) {
    if (*row) (*row)->sceneObject()->SetActive(false);
  }
  if (scrollview) scrollview->Initialize(this);
  ContribRankX::SetLocalized(labelContributionRanking, kContribRankTextTitle);
  ContribRankX::SetLocalized(labelTabNo, kContribRankTextNo);
  ContribRankX::SetLocalized(labelTabName, kContribRankTextName);
  ContribRankX::SetLocalized(labelTabContribution, kContribRankTextContribution);
  ContribRankX::SetLocalized(labelMyRanking, kContribRankTextMine);
  ContribRankX::SetLocalized(labelEmpty, kContribRankTextEmpty);
}

// The list comes first because the depth correction has to find the new rows already in place.
// Calling it before BuildAndRefresh would miss them.
void ContribRankPage::SetContent() {
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  // The rows just made draw above the page's own widgets.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  SetMyRanking();
}

// Fills the player's own row in one of three ways: a numbered rank, "1000+" for a record whose
// rank is -1, or a dash when there is no record. Each way writes all of the labels, so nothing
// stays from an earlier call.
void ContribRankPage::SetMyRanking() {
  auto ranking = HeldRanking();
  // A plain pointer into the held ranking; it stays valid because the local shared pointer lives
  // until the method ends.
  const ContribRankP::CouncilContributeRankingData* mine = ranking ? ranking->my_ranking.get() : nullptr;
  if (mine) {
    if (mine->rank == -1) {
      ContribRankX::SetText(labelMyRankNum, "1000+");
      ContribRankX::SetText(labelMyRankTh, "");
    } else {
      // The number and its suffix go to separate labels, so rank 2 becomes "2" and "nd". The other
      // two cases empty the suffix label.
      ContribRankX::SetText(labelMyRankNum, std::to_string(mine->rank));
      ContribRankX::SetText(labelMyRankTh, RankSuffix(mine->rank));
    }
    ContribRankX::SetText(labelMyName, ContribRankName(mine->guild_short_name, mine->name));
    if (commanderMyProfile) commanderMyProfile->Set(mine->profile_image, mine->account_id);
    ContribRankX::SetText(labelMyContributionValue, ContribRankX::ToCount(int64_t{mine->contribution_coin}, 1));
  } else {
    ContribRankX::SetText(labelMyRankNum, "-");
    ContribRankX::SetText(labelMyRankTh, "");
    // Without a record, the name, picture and account id come from the player's local data and the
    // contribution reads 0. The name here is already the full one, so it is only escaped and not
    // joined with a tag.
    ContribRankX::SetText(labelMyName, Widgets::EscapeMarkup(Zov::Data::Manager::Commander::FullName()));
    if (commanderMyProfile) {
      auto profile = Zov::Data::Manager::Common::AccountProfile();
      // An empty picture address is passed when the account profile is absent.
      commanderMyProfile->Set(profile ? profile->ProfileURLOrCharacter() : std::string(),
                              ContribRankP::RecordContext::MyAccountId());
    }
    ContribRankX::SetText(labelMyContributionValue, "0");
  }
  // Stands after both branches because this row is the player's in either case.
  if (commanderMyProfile) commanderMyProfile->SetClickAction([] { OpenOwnCommander(); });
}

void ContribRankPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto ranking = HeldRanking();
  const size_t count = ranking ? ranking->ranking_data.size() : 0;
  // Set on each build in both directions, so the empty notice disappears again once a later
  // ranking has entries.
  if (labelEmpty) labelEmpty->sceneObject()->SetActive(count == 0);
  // The look follows the place in the list, not the rank the entry carries.
  const Engine::Ref<UiCouncilContributionRankingItem> looks[] = {scrollviewitemRank1st, scrollviewitemRank2nd,
                                                                 scrollviewitemRank3rd};
  for (size_t i = 0; i < count; ++i) {
    // Five entries take the first, second and third looks and then the common look twice. The test
    // on i also keeps the index inside the array of three.
    const auto& look = i < 3 ? looks[i] : scrollviewitemRankOther;
    if (look) buildMeta.push_back(look);
  }
}

void ContribRankPage::OnUpdateScrollViewInstance(int index,
                                                 const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<ContribRankRow>();
  auto ranking = HeldRanking();
  // The ranking is read again for each row and may be a different one from when the list was
  // built, so the index is checked against its present size. With five entries, index 5 is
  // refused.
  if (!row || !ranking || index < 0 || static_cast<size_t>(index) >= ranking->ranking_data.size()) return;
  const auto& entry = ranking->ranking_data[static_cast<size_t>(index)];
  // The number shown is the rank the entry carries, written without a suffix. Comparing the
  // entry's account with the player's decides both the name color and which page a press opens.
  row->Set(entry.account_id, std::to_string(entry.rank), entry.name, entry.guild_short_name,
           ContribRankX::ToCount(int64_t{entry.contribution_coin}, 1), entry.profile_image,
           ContribRankP::RecordContext::IsMe(entry.account_id));
}

void ContribRankPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // Labels and row patterns each share a type and are visited by loop; the scroll view and the
  // player's profile are visited singly. A new reference field has to join one of these groups.
  for (auto* ref : {&labelContributionRanking, &labelTabNo, &labelTabName, &labelTabContribution, &labelEmpty,
                    &labelMyRanking, &labelMyRankNum, &labelMyRankTh, &labelMyName, &labelMyContributionValue}) {
    v(*ref);
  }
  v(scrollview);
  for (auto* row : {&scrollviewitemRank1st, &scrollviewitemRank2nd, &scrollviewitemRank3rd, &scrollviewitemRankOther}) {
    v(*row);
  }
  v(commanderMyProfile);
}

}  // namespace Zov::Scene::Ui::Content::Council
