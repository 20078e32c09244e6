// The donation ranking page, its list frame and its lines.
#include "screens/guild/membership/ranking/ui_guild_donation_rank.h"

#include <memory>
#include <utility>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildRanking {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Context = Zov::Data::Source::Packet::RecordContext;
using Item = UiGuildDonationRankItem;
using Frame = UiGuildDonationRankFrame;
using RankPage = UiGuildDonationRank;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using Entry = Zov::Data::Source::Packet::GuildDonateInfoData;

// Looked up by name at click time, so a click opens nothing when no frame class is found under it.
constexpr const char* kCommanderOther = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";
constexpr int32_t kOwnLineColour = 14;

// The constant exists for its initialiser, which registers the three classes before the page is
// used. The names given here tie the fields to their template entries, so renaming a string is not
// a local change.
const bool kDonationRankTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Field("spriteRank", &Item::spriteRank)
      .Field("commanderProfile", &Item::commanderProfile)
      .Field("labelName", &Item::labelName)
      .Field("labelValue", &Item::labelValue)
      .Field("buttonDetail", &Item::buttonDetail)
      .Field("labelRank", &Item::labelRank)
      .Field("labelRankSuffix", &Item::labelRankSuffix);
  Engine::TemplateTypes::Register<Frame>(Frame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelUpdateTitle", &Frame::labelUpdateTitle)
      .Field("labelUpdateValue", &Frame::labelUpdateValue)
      .Field("labelRankingTitle", &Frame::labelRankingTitle)
      .Field("labelCommanderTitle", &Frame::labelCommanderTitle)
      .Field("labelContributionTitle", &Frame::labelContributionTitle)
      .Field("itemFirst", &Frame::itemFirst)
      .Field("itemSecond", &Frame::itemSecond)
      .Field("itemThird", &Frame::itemThird)
      .Field("itemOther", &Frame::itemOther)
      .Field("scrollview", &Frame::scrollview)
      .Field("itemMine", &Frame::itemMine)
      .Field("labelMineTitle", &Frame::labelMineTitle);
  Engine::TemplateTypes::Register<RankPage>(RankPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("toggleGroupTab", &RankPage::toggleGroupTab)
      .Field("labelTabOn", &RankPage::labelTabOn)
      .Field("labelTabOff", &RankPage::labelTabOff)
      .Field("frameDaily", &RankPage::frameDaily)
      .Field("frameWeekly", &RankPage::frameWeekly)
      .Field("frameHistory", &RankPage::frameHistory);
  // Routes the shell's corner button message to the page, which answers it by opening its help
  // list.
  Engine::Messages::Register<RankPage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                       &RankPage::OnClickContentPageRightTopButton);
  return true;
}();

// Switches the whole scene object of the component, not the component alone. An unbound reference
// is skipped, so a layout may leave out optional widgets.
template <class C>
void RankShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

}  // namespace

// ---- line ----

Item::UiGuildDonationRankItem(const UiGuildDonationRankItem& other)
    : IScrollViewItem(other), spriteRank(other.spriteRank), commanderProfile(other.commanderProfile),
      labelName(other.labelName), labelValue(other.labelValue), buttonDetail(other.buttonDetail),
      labelRank(other.labelRank), labelRankSuffix(other.labelRankSuffix) {}

// Draws one line, for the list as well as for the player's own line below it. The own line is
// filled again on each change of content, so every branch sets both the rank icon and the rank
// label and leaves nothing behind from the previous rank. Rank 0 shows a dash, rank 2 its icon,
// rank 7 the number.
void Item::Set(const std::string& name, int value, int rank, const std::string& profile_image,
               const std::string& accountId) {
  // Nicknames are typed by players, so markup in them is escaped and shown as plain characters
  // instead of being interpreted by the label.
  X::SetText(labelName, Widgets::EscapeMarkup(name));
  X::SetText(labelValue, X::ToCount(static_cast<int64_t>(value), 1));
  // Below 1 means unranked. Only the player's own line can get here, since its rank starts at 0
  // when there is no donation record; list lines pass their index plus one.
  if (rank < 1) {
    RankShow(spriteRank, false);
    RankShow(labelRank, true);
    X::SetText(labelRank, "-");
    X::SetText(labelRankSuffix, "");
  } else if (rank <= 3) {
    RankShow(labelRank, false);
    RankShow(spriteRank, true);
    X::SetIconRankIcon(spriteRank, rank);
    // The icon stands for the whole rank, so a suffix left from an earlier, lower place has to be
    // emptied.
    X::SetText(labelRankSuffix, "");
  } else {
    RankShow(spriteRank, false);
    RankShow(labelRank, true);
    X::SetText(labelRank, std::to_string(rank));
    X::SetText(labelRankSuffix, "th");
  }
  // The account decides this, not the position of the line, so the player is highlighted in the
  // list as well as in the own line. Neither of them opens a detail page.
  if (Context::IsMe(accountId)) {
    X::SetColor(labelName, kOwnLineColour);
    X::SetColor(labelRank, kOwnLineColour);
    if (buttonDetail) X::ClearClickEvent(buttonDetail);
  } else {
    // Undoes the highlight in case this line showed the player before.
    for (const auto& label : {labelName, labelRank}) {
      if (label) label->color = Engine::Color::white();
    }
    // The account id is copied into the handler because the click comes long after Set has
    // returned, when the reference passed to it may no longer be valid.
    X::SetClickEvent(buttonDetail, [accountId, owner = Engine::Ref<Engine::Component>(this)] {
      Zov::Scene::Ui::SendFor(owner,
          std::make_shared<W::CommanderOtherInformation>(accountId),
          [](W::CommanderOtherInformation& call) {
            // The detail page opens only after the information call has succeeded; on failure this
            // handler leaves the ranking as it is.
            if (!call.IsSuccess()) return;
            if (auto page = UI_::FrameClassByName(kCommanderOther)) UI_::OpenContent(*page, UI_::ContentDataOf());
          },
          nullptr, nullptr, LockType::Delayed);
    });
  }
  if (commanderProfile) commanderProfile->Set(profile_image, accountId);
}

// Lists the same seven references as the copy constructor and the registration above. A new
// reference field belongs in all three.
void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteRank);
  v(commanderProfile);
  v(labelName);
  v(labelValue);
  v(buttonDetail);
  v(labelRank);
  v(labelRankSuffix);
}

// ---- list frame ----

Frame::UiGuildDonationRankFrame() = default;

// Copies the bound widgets only. Timer, subscription, entries and the prepared flag start fresh,
// so a copy prepares itself when it is enabled and never shares a countdown with its source.
Frame::UiGuildDonationRankFrame(const UiGuildDonationRankFrame& other)
    : UiFrame(other), IScrollViewController(other), labelUpdateTitle(other.labelUpdateTitle),
      labelUpdateValue(other.labelUpdateValue), labelRankingTitle(other.labelRankingTitle),
      labelCommanderTitle(other.labelCommanderTitle), labelContributionTitle(other.labelContributionTitle),
      itemFirst(other.itemFirst), itemSecond(other.itemSecond), itemThird(other.itemThird), itemOther(other.itemOther),
      scrollview(other.scrollview), itemMine(other.itemMine), labelMineTitle(other.labelMineTitle) {}

// The scroll view was given a plain pointer to this frame, so it is detached here; otherwise it
// could call a controller that no longer exists.
Frame::~UiGuildDonationRankFrame() {
  StopTimer();
  if (scrollview) scrollview->SetController(nullptr);
}

// Enabling happens again each time the tab is shown, while the texts and templates need setting up
// once. The flag is set before the scroll view is checked, so a frame without one is not prepared
// again either.
void Frame::OnEnable() {
  UiFrame::OnEnable();
  if (_prepared) return;
  _prepared = true;
  X::SetLocalized(labelMineTitle, 101981);
  X::SetLocalized(labelUpdateTitle, 103699);
  X::SetLocalized(labelRankingTitle, 101544);
  X::SetLocalized(labelCommanderTitle, 103193);
  X::SetLocalized(labelContributionTitle, 104508);
  if (!scrollview) return;
  scrollview->Initialize(this);
  // Places 1 to 3 have a template each and occur at most once in a list, so one preloaded instance
  // is enough for them. The last template serves every place from the fourth on.
  for (const auto& [item, preload] : {std::pair{itemFirst, 1}, std::pair{itemSecond, 1}, std::pair{itemThird, 1},
                                      std::pair{itemOther, -1}}) {
    if (item) scrollview->RegisterTemplate(Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>(item.Get()), preload);
  }
  scrollview->BuildAndRefresh(Location::None);
}

// Ends the countdown and its subscription together. SetContent calls this before it builds a new
// timer, so at most one countdown per frame writes to the label; the destructor calls it too.
void Frame::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
  _everySecond.Dispose();
}

// Reads the points that belong to the current page, so _page has to be set before this is called.
// The final 0 is reached only by a value outside the enum.
int Frame::Points(const Entry& entry) const {
  switch (_page) {
    case Page::Daily: return entry.daily_research_point;
    case Page::Weekly: return entry.weekly_research_point;
    case Page::History: return entry.whole_research_point;
  }
  return 0;
}

// Refills the frame from the stored donation record without sending a request. The old countdown
// goes first, then the page is set because Points depends on it, then the entries are collected,
// and the scroll view is rebuilt last, when _rank is complete. Without a record the list is empty
// and the own line shows a dash and no points.
void Frame::SetContent(Page page) {
  StopTimer();
  _page = page;
  auto info = Zov::Data::Manager::Guild::GuildDonateInfo();
  _rank.clear();
  const std::vector<Entry>* source = nullptr;
  if (info) source = page == Page::Daily ? &info->daily_rank : page == Page::Weekly ? &info->weekly_rank : &info->whole_rank;
  if (source) {
    for (const auto& entry : *source) {
      // Members without points on this page are left out. Nothing is sorted here: the order of the
      // record becomes the ranking, so points of 50, 30 and 0 give two lines with ranks 1 and 2.
      if (Points(entry) != 0) _rank.push_back(entry);
    }
  }
  int ownRank = 0;
  int ownPoints = 0;
  // The ranking over all time never restarts, so it has no countdown and its two labels are
  // hidden. The other pages show them again.
  if (info && page == Page::History) {
    RankShow(labelUpdateTitle, false);
    RankShow(labelUpdateValue, false);
    ownRank = info->GetMyWholeRank();
    if (const auto mine = info->GetMyWholeRankInfo()) ownPoints = mine->whole_research_point;
  } else if (info) {
    RankShow(labelUpdateTitle, true);
    RankShow(labelUpdateValue, true);
    const bool daily = page == Page::Daily;
    const int64_t end = daily ? info->next_daily_check_time : info->next_weekly_check_time;
    // Fractions of a second are cut off to compare with the whole seconds of the restart time.
    // With a restart at 1000 and a clock at 940.7 the countdown gets 60 seconds; a restart already
    // past gives 0, not a negative time.
    const auto now = Zov::Number::TruncToInt64(Context::SynchronizedSecond());
    // Counted on the records' clock, which the restart times are written in.
    _timer = Vantel::Utility::Timer::CreateFromSeconds(end > now ? end - now : 0, int64_t{0}, false);
    if (_timer) {
      Engine::Ref<Frame> self(this);
      _everySecond = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self && t) X::SetDHMSFromTicks(self->labelUpdateValue, t->RemainTicks());
      });
      _timer->Start();
      // Written once by hand so that the label does not keep its old text until the first tick.
      X::SetDHMSFromTicks(labelUpdateValue, _timer->RemainTicks());
    }
    ownRank = daily ? info->GetMyDailyRank() : info->GetMyWeeklyRank();
    const auto mine = daily ? info->GetMyDailyRankInfo() : info->GetMyWeeklyRankInfo();
    if (mine) ownPoints = daily ? mine->daily_research_point : mine->weekly_research_point;
  }
  // Drawn even when the player has no points and is therefore missing from the list. Passing the
  // player's own account id makes Set choose the highlighted look without a click. A missing
  // profile gives an empty image name.
  if (itemMine) {
    auto profile = Zov::Data::Manager::Common::AccountProfile();
    itemMine->Set(Zov::Data::Manager::Commander::Nickname(), ownPoints, ownRank,
                  profile ? profile->ProfileURLOrCharacter() : std::string(), Context::MyAccountId());
  }
  if (scrollview) scrollview->BuildAndRefresh(Location::Front);
}

// Names one template per entry, in ranking order; the position in this list is the index that
// comes back in OnUpdateScrollViewInstance. Five entries yield first, second, third, other, other.
void Frame::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  for (size_t i = 0; i < _rank.size(); ++i) {
    const Engine::Ref<Item>& tmpl = i == 0 ? itemFirst : i == 1 ? itemSecond : i == 2 ? itemThird : itemOther;
    if (tmpl) buildMeta.push_back(Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>(tmpl.Get()));
  }
}

void Frame::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto line = item.As<Item>();
  // An index outside the current entries, or an item of another class, leaves the line untouched.
  if (!line || index < 0 || static_cast<size_t>(index) >= _rank.size()) return;
  const Entry& entry = _rank[static_cast<size_t>(index)];
  // The index counts from 0 and ranks from 1, so index 0 is drawn as rank 1.
  line->Set(entry.nickname, Points(entry), index + 1, entry.profile_image, entry.account_id);
}

void Frame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelUpdateTitle);
  v(labelUpdateValue);
  v(labelRankingTitle);
  v(labelCommanderTitle);
  v(labelContributionTitle);
  v(itemFirst);
  v(itemSecond);
  v(itemThird);
  v(itemOther);
  v(scrollview);
  v(itemMine);
  v(labelMineTitle);
}

// ---- page ----

RankPage::UiGuildDonationRank(const UiGuildDonationRank& other)
    : UiPageForZov(other), toggleGroupTab(other.toggleGroupTab), labelTabOn(other.labelTabOn),
      labelTabOff(other.labelTabOff), frameDaily(other.frameDaily), frameWeekly(other.frameWeekly),
      frameHistory(other.frameHistory) {}

void RankPage::InitializePage() {
  UiPageForZov::InitializePage();
  // In the order of the Page values; the selected and unselected label of a tab share a text.
  constexpr int32_t kTabs[] = {104505, 104506, 104507};
  for (size_t i = 0; i < 3; ++i) {
    if (i < labelTabOn.size()) X::SetLocalized(labelTabOn[i], kTabs[i]);
    if (i < labelTabOff.size()) X::SetLocalized(labelTabOff[i], kTabs[i]);
  }
  // All frames stay hidden until OpenSubPage shows one of them.
  for (const auto& frame : {frameDaily, frameWeekly, frameHistory}) RankShow(frame, false);
  if (toggleGroupTab) {
    Engine::Ref<RankPage> self(this);
    toggleGroupTab->SetOnToggleChangeToTrue([self](int index) {
      // The toggle index is used directly as a Page value, so the toggles must be arranged as
      // daily, weekly, history. Other indices are ignored.
      if (self && index >= 0 && index <= 2) self->OpenSubPage(static_cast<Page>(index));
    });
  }
}

void RankPage::OnOpen() {
  UiPageForZov::OnOpen();
  // The shell shows the help button of an information page, whoever opened it.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    // Works on a copy of the shell's data, which keeps its other settings and leaves the object
    // the shell holds unchanged until SetContent hands over the new one.
    auto data = shell->Contents ? std::make_shared<UiContentPage::ContentData>(*shell->Contents)
                                : std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::information;
    shell->SetContent(data);
  }
}

// With a tab group the daily page opens through the handler registered in InitializePage, so that
// must have run before. Without a group the page is opened directly.
void RankPage::SetContent() {
  if (toggleGroupTab) {
    toggleGroupTab->Select(0, true);
    toggleGroupTab->ExecuteOnToggleChangeOfSelectToggle();
  } else {
    OpenSubPage(Page::Daily);
  }
}

// Shows one frame, hides the other two and refills the shown one, so each change of tab reads the
// stored record anew. The page value is an array index here and has to be 0 to 2.
void RankPage::OpenSubPage(Page page) {
  _currentPage = page;
  const Engine::Ref<UiGuildDonationRankFrame> frames[] = {frameDaily, frameWeekly, frameHistory};
  for (size_t i = 0; i < 3; ++i) RankShow(frames[i], static_cast<int32_t>(i) == static_cast<int32_t>(page));
  if (const auto& shown = frames[static_cast<size_t>(page)]) shown->SetContent(page);
  // Depths are adjusted last, when the chosen frame is active and filled.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void RankPage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(kHelpListKey); }

void RankPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(toggleGroupTab);
  for (auto& label : labelTabOn) v(label);
  for (auto& label : labelTabOff) v(label);
  v(frameDaily);
  v(frameWeekly);
  v(frameHistory);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildRanking
