/*
 * Fills the journey war ranking page from two sources: the event data passed to SetContent, which
 * is drawn at once, and the ranking answer, which arrives later through a bound event. SetContent
 * selects the grade tab, marks the grade buttons and sends the request. OnToggleChange and
 * OnClickGrade then decide which list a group redraws from _rankingData. Until the answer comes,
 * the lists show their empty line and the player's own figures come from _eventData. The page must
 * be initialized before the request goes out, because InitializePage binds the handler that
 * receives the answer.
 */
#include "screens/events/journeywar/ui_journey_war_ranking.h"

#include <algorithm>
#include <string>

#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/council_records.h"
#include "data/state/progress/collect_sector_journey.h"
#include "data/state/progress/event_structures.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::JourneyWar {

namespace {

namespace DT = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::ToNumberWithComma;

// Ids handed to ToLocalize when a text is set. The reward ids are also kept in _rewardTitle and
// localized only when the popup opens.
constexpr int32_t kJwrTextRankReward = 101549, kJwrTextGrade = 100609, kJwrTextAll = 105249;
constexpr int32_t kJwrTextGradeReward = 100618, kJwrTextGradeRank = 100613, kJwrTextGradePoint = 100612;
constexpr int32_t kJwrTextAllReward = 100620, kJwrTextAllRank = 100614, kJwrTextAllPoint = 105251;
constexpr int32_t kJwrTextRankFormat = 103307, kJwrTextNotice = 100912, kJwrTextNone = 105613;
constexpr int32_t kJwrHelpList = 30100007;
// Both targets are found by string at run time, so the compiler does not notice if one of them is
// renamed.
constexpr const char* kJwrCommanderNode = "Zov.Shortcut.Node.OpenUiCommander";
constexpr const char* kJwrOtherCommanderPage = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";

// The value itself carries nothing: its initializer runs once during static initialization and
// registers the four frame types. Each field is listed under its member's name, so renaming a
// member means looking at the string beside it as well.
const bool kJourneyWarRankingTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  using G = UiJourneyWarRankingGradeItem;
  TemplateTypes::Register<G>(G::FullName)
      .Inherits<UiFrame>()
      .Field("button", &G::button)
      .Field("widgetSelect", &G::widgetSelect)
      .Field("widgetUnselect", &G::widgetUnselect)
      .Field("widgetOff", &G::widgetOff)
      .Field("labelGradeDeco", &G::labelGradeDeco)
      .Field("labelGrade", &G::labelGrade)
      .Field("labelRank", &G::labelRank);
  using R = UiJourneyWarRankingRankItem;
  TemplateTypes::Register<R>(R::FullName)
      .Inherits<UiFrame>()
      .Field("button", &R::button)
      .Field("spriteRank", &R::spriteRank)
      .Field("widgetRankLabel", &R::widgetRankLabel)
      .Field("labelRank", &R::labelRank)
      .Field("labelAlliance", &R::labelAlliance)
      .Field("labelNickname", &R::labelNickname)
      .Field("labelPoint", &R::labelPoint)
      .Field("commanderProfile", &R::commanderProfile);
  using L = UiJourneyWarRankingRankGroup;
  TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("scrollView", &L::scrollView)
      .Field("table", &L::table)
      .Field("uiframeRank1", &L::uiframeRank1)
      .Field("uiframeRankNormal", &L::uiframeRankNormal)
      .Field("labelNotice", &L::labelNotice)
      .Field("labelNone", &L::labelNone);
  using P = UiJourneyWarRanking;
  TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("commanderProfile", &P::commanderProfile)
      .Field("labelUserName", &P::labelUserName)
      .Field("labelTitleGradeRanking", &P::labelTitleGradeRanking)
      .Field("labelGradeRanking", &P::labelGradeRanking)
      .Field("labelTitleGradePoint", &P::labelTitleGradePoint)
      .Field("labelGradePoint", &P::labelGradePoint)
      .Field("labelRankingReward", &P::labelRankingReward)
      .Field("buttonRankingReward", &P::buttonRankingReward)
      .Field("togglegroupMain", &P::togglegroupMain)
      .Field("labelToggleGrade", &P::labelToggleGrade)
      .Field("labelToggleAll", &P::labelToggleAll)
      .Field("widgetGrade", &P::widgetGrade)
      .Field("gridGrade", &P::gridGrade)
      .Field("uiframeGrade", &P::uiframeGrade)
      .Field("uiframeRankingGroupGrade", &P::uiframeRankingGroupGrade)
      .Field("uiframeRankingGroupAll", &P::uiframeRankingGroupAll);
  // The top right button reaches this page through a message name, so
  // OnClickContentPageRightTopButton has no direct caller here.
  Engine::Messages::Register<P>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                &P::OnClickContentPageRightTopButton);
  return true;
}();

// Switches the scene object of a widget or frame on or off. An unset reference is skipped, so
// callers can pass optional parts without a check.
template <class W>
void JwrShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

void JwrText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

void JwrTexts(const std::vector<Engine::Ref<Widgets::Label>>& labels, const std::string& text) {
  for (const auto& label : labels) JwrText(label, text);
}

// The own ranks: none, a ranked place, or past the listed thousand.
std::string JwrRankText(int32_t rank) {
  // Zero and negative ranks mean no rank. Rank 1000 is still written as a number, while 1001
  // becomes "1000+".
  if (rank <= 0) return "-";
  if (rank > 1000) return "1000+";
  return ToNumberWithComma(rank);
}

// Finds the highest STEP among the event's point rows, whatever their order: steps 1, 5 and 3 give
// 5. Without rows the result is 0, which makes OnToggleChange hide all the grade buttons.
int32_t JwrLastStep(int32_t eventCode) {
  int32_t last = 0;
  for (const auto* row : Zov::Table::Manager::event_mission_stage.GetPointList(eventCode)) {
    if (row) last = std::max(last, row->STEP);
  }
  return last;
}

// Looks a list up by its name and returns the first match. The pointer leads into the caller's
// data, so it may be used only while that data lives and is unchanged. Null means there is no such
// list, and Refresh accepts that as an empty one.
const std::vector<DT::RankingSlot>* JwrListOf(
    const std::vector<std::pair<std::string, std::vector<DT::RankingSlot>>>& lists, const std::string& key) {
  for (const auto& [name, list] : lists) {
    if (name == key) return &list;
  }
  return nullptr;
}

}  // namespace

// ---- a grade button ----

UiJourneyWarRankingGradeItem::UiJourneyWarRankingGradeItem(const UiJourneyWarRankingGradeItem& other)
    : UiFrame(other),
      button(other.button),
      widgetSelect(other.widgetSelect),
      widgetUnselect(other.widgetUnselect),
      widgetOff(other.widgetOff),
      labelGradeDeco(other.labelGradeDeco),
      labelGrade(other.labelGrade),
      labelRank(other.labelRank) {}

UiJourneyWarRankingGradeItem::~UiJourneyWarRankingGradeItem() = default;

// A new reference field has to be added here, in the copy constructor and in the type
// registration; the three lists are kept by hand.
void UiJourneyWarRankingGradeItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button), v(widgetSelect), v(widgetUnselect), v(widgetOff), v(labelGradeDeco), v(labelGrade), v(labelRank);
}

void UiJourneyWarRankingGradeItem::Awake() {
  UiFrame::Awake();
  (void)kJourneyWarRankingTypes;
  if (button) {
    // _onClick is read at the moment of the click, so SetOnClick may run before or after Awake,
    // and a later action replaces the earlier one.
    button->onClick.Set([this] {
      // A grade not reached yet cannot be chosen.
      if (widgetOff && widgetOff->sceneObject()->activeSelf()) return;
      if (_onClick) _onClick(*this);
    });
  }
}

// Writes the texts only; the select, unselect and off marks belong to Selected and Off. Grade 3
// gives "03" for the decorated labels. A rank of 0 shows "-", and a rank above 1000 goes into the
// rank format as "1000+".
UiJourneyWarRankingGradeItem& UiJourneyWarRankingGradeItem::SetContent(int32_t rank, int32_t grade) {
  JwrTexts(labelGradeDeco, Zov::Text::FormatValues("{0:00}", grade));
  JwrTexts(labelGrade, Zov::Text::Format("{0} {1}", ToLocalize(kJwrTextGrade), grade));
  const std::string rankText =
      rank == 0 ? std::string("-")
                : Zov::Text::Format(ToLocalize(kJwrTextRankFormat), rank > 1000 ? std::string("1000+") : ToNumberWithComma(rank));
  JwrTexts(labelRank, rankText);
  return *this;
}

// Switching off hides both selection marks. Switching on again removes only the off mark and
// brings neither of the others back, so a call to Selected has to follow.
UiJourneyWarRankingGradeItem& UiJourneyWarRankingGradeItem::Off(bool off) {
  if (off) {
    JwrShow(widgetSelect, false);
    JwrShow(widgetUnselect, false);
  }
  JwrShow(widgetOff, off);
  return *this;
}

UiJourneyWarRankingGradeItem& UiJourneyWarRankingGradeItem::Selected(bool selected) {
  // An off button keeps its look, which lets OnClickGrade call this on the whole row of buttons.
  // Off must therefore be settled first, since its mark is what is read here.
  if (widgetOff && widgetOff->sceneObject()->activeSelf()) return *this;
  JwrShow(widgetSelect, selected);
  JwrShow(widgetUnselect, !selected);
  return *this;
}

UiJourneyWarRankingGradeItem& UiJourneyWarRankingGradeItem::SetOnClick(
    std::function<void(UiJourneyWarRankingGradeItem&)> action) {
  _onClick = std::move(action);
  return *this;
}

// ---- a ranking row ----

UiJourneyWarRankingRankItem::UiJourneyWarRankingRankItem(const UiJourneyWarRankingRankItem& other)
    : UiFrame(other),
      button(other.button),
      spriteRank(other.spriteRank),
      widgetRankLabel(other.widgetRankLabel),
      labelRank(other.labelRank),
      labelAlliance(other.labelAlliance),
      labelNickname(other.labelNickname),
      labelPoint(other.labelPoint),
      commanderProfile(other.commanderProfile) {}

UiJourneyWarRankingRankItem::~UiJourneyWarRankingRankItem() = default;

void UiJourneyWarRankingRankItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button), v(spriteRank), v(widgetRankLabel), v(labelRank), v(labelAlliance), v(labelNickname), v(labelPoint);
  v(commanderProfile);
}

void UiJourneyWarRankingRankItem::Awake() {
  UiFrame::Awake();
  (void)kJourneyWarRankingTypes;
  if (button) button->onClick.Set([this] { OnClickRow(); });
}

// Fills the row from one slot and overwrites what an earlier slot left, including the visibility
// of the medal, the number and the alliance, because rows can be filled again on the next refresh.
UiJourneyWarRankingRankItem& UiJourneyWarRankingRankItem::SetContent(const DT::RankingSlot& slot) {
  _accountId = slot.account_id;
  // Ranks below 4 show the medal sprite and no number; rank 4 is the first one written as text.
  const bool medal = slot.rank < 4;
  JwrShow(spriteRank, medal);
  // The number's holder is switched when there is one, otherwise the label itself.
  JwrShow(widgetRankLabel ? widgetRankLabel : Engine::Ref<Widgets::Widget>(labelRank), !medal);
  if (medal) {
    Zov::Scene::Ui::Extension::SetIconRankIcon(spriteRank, slot.rank);
  } else {
    JwrText(labelRank, std::to_string(slot.rank));
  }
  if (commanderProfile) commanderProfile->Set(slot.profile_image, slot.skin_account_id);
  // A player without a guild has an empty short name. The label is then hidden, and its old text
  // can stay because it is not seen.
  JwrShow(labelAlliance, !slot.guild_short_name.empty());
  if (!slot.guild_short_name.empty()) JwrText(labelAlliance, Widgets::EscapedTag(slot.guild_short_name));
  // The name is player text and the label reads bracketed codes, so it is escaped before it is
  // shown.
  JwrText(labelNickname, Widgets::EscapeMarkup(slot.name));
  JwrText(labelPoint, ToNumberWithComma(slot.point));
  return *this;
}

void UiJourneyWarRankingRankItem::OnClickRow() {
  // Rows without an account, or whose id contains "npc" anywhere, do not react to a click.
  if (_accountId.empty() || _accountId.find("npc") != std::string::npos) return;
  const auto account = Zov::Data::Manager::Common::Account();
  // The player's own row goes to the own commander screen through the shortcut node and needs no
  // request.
  if (account && account->IsMe(_accountId)) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kJwrCommanderNode), false,
                  std::function<void()>());
    return;
  }
  // For another player the information is requested first, and the page opens from the callback
  // rather than at the click. The request carries the server id of the viewer's account, or 0 when
  // there is no account.
  auto call = std::make_shared<Zov::Net::Web::Protocol::CommanderOtherInformation>(_accountId);
  call->Send.server_id = account ? account->server_id : 0;
  Zov::Scene::Ui::SendFor(*this, call, nullptr, [](Zov::Net::Web::Protocol::CommanderOtherInformation&) {
    // The page class is looked up by name; if the lookup finds none, nothing opens.
    if (auto page = Zov::UI_::FrameClassByName(kJwrOtherCommanderPage)) Zov::UI_::OpenContent(*page, nullptr);
  });
}

// ---- a list ----

UiJourneyWarRankingRankGroup::UiJourneyWarRankingRankGroup(const UiJourneyWarRankingRankGroup& other)
    : UiFrame(other),
      scrollView(other.scrollView),
      table(other.table),
      uiframeRank1(other.uiframeRank1),
      uiframeRankNormal(other.uiframeRankNormal),
      labelNotice(other.labelNotice),
      labelNone(other.labelNone) {}

UiJourneyWarRankingRankGroup::~UiJourneyWarRankingRankGroup() = default;

void UiJourneyWarRankingRankGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(table), v(uiframeRank1), v(uiframeRankNormal), v(labelNotice), v(labelNone);
  // The created rows are held by _rankingItems and not by a registered field, so they have to be
  // visited separately.
  _rankingItems.Visit(v);
}

void UiJourneyWarRankingRankGroup::Awake() {
  UiFrame::Awake();
  EnsureInitialized();
}

// Runs from Awake or from Refresh, whichever comes first. The flag matters when Refresh was first:
// without it, a later Awake would hide the first place or the empty line that Refresh had just
// shown.
void UiJourneyWarRankingRankGroup::EnsureInitialized() {
  if (_initialized) return;
  _initialized = true;
  (void)kJourneyWarRankingTypes;
  JwrText(labelNotice, ToLocalize(kJwrTextNotice));
  JwrText(labelNone, ToLocalize(kJwrTextNone));
  // Both row frames start hidden. uiframeRankNormal serves as the sample for further rows, while
  // uiframeRank1 is itself the first place's row.
  JwrShow(uiframeRank1, false);
  JwrShow(uiframeRankNormal, false);
  JwrShow(labelNone, false);
}

// Rebuilds the list from nothing on each call. It reads the list during the call and does not keep
// the pointer, so the caller's data need not outlive it.
void UiJourneyWarRankingRankGroup::Refresh(const std::vector<DT::RankingSlot>* list) {
  EnsureInitialized();
  // The old first place and the old rows go before the empty check; otherwise a grade without a
  // list would still show the previous grade's players.
  JwrShow(uiframeRank1, false);
  _rankingItems.Reset(uiframeRankNormal);
  if (scrollView) scrollView->ResetPosition();
  if (!list || list->empty()) {
    JwrShow(labelNone, true);
    return;
  }
  JwrShow(labelNone, false);
  // First place is taken by position, not by the slot's rank, so the list has to arrive sorted.
  if (uiframeRank1) {
    JwrShow(uiframeRank1, true);
    uiframeRank1->SetContent(list->front());
    uiframeRank1->transform()->SetAsFirstSibling();
  }
  // Starts at 1 because the front entry has its own frame: a list of five slots gives that frame
  // and four rows here.
  for (size_t i = 1; i < list->size(); ++i) {
    // Without a table the rows hang directly under this group.
    auto row = _rankingItems.Next(uiframeRankNormal, table ? table->transform() : transform());
    if (!row) continue;
    row->SetContent((*list)[i]);
    // Moving each row to the end in turn makes the sibling order follow the list order, whatever
    // order the rows were in before.
    row->transform()->SetAsLastSibling();
  }
  // Laid out once after the last row is in place; the scroll reset that follows depends on the
  // finished layout.
  if (table) table->Reposition();
  // The list starts at its first place, measured on the rows it now holds.
  if (scrollView) scrollView->ResetPosition();
}

std::vector<Engine::Ref<UiJourneyWarRankingRankItem>> UiJourneyWarRankingRankGroup::Rows() const {
  return _rankingItems.Shown();
}

// ---- the page ----

UiJourneyWarRanking::UiJourneyWarRanking(const UiJourneyWarRanking& other)
    : UiPageForZov(other),
      commanderProfile(other.commanderProfile),
      labelUserName(other.labelUserName),
      labelTitleGradeRanking(other.labelTitleGradeRanking),
      labelGradeRanking(other.labelGradeRanking),
      labelTitleGradePoint(other.labelTitleGradePoint),
      labelGradePoint(other.labelGradePoint),
      labelRankingReward(other.labelRankingReward),
      buttonRankingReward(other.buttonRankingReward),
      togglegroupMain(other.togglegroupMain),
      labelToggleGrade(other.labelToggleGrade),
      labelToggleAll(other.labelToggleAll),
      widgetGrade(other.widgetGrade),
      gridGrade(other.gridGrade),
      uiframeGrade(other.uiframeGrade),
      uiframeRankingGroupGrade(other.uiframeRankingGroupGrade),
      uiframeRankingGroupAll(other.uiframeRankingGroupAll) {}

UiJourneyWarRanking::~UiJourneyWarRanking() = default;

void UiJourneyWarRanking::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(commanderProfile), v(labelUserName), v(labelTitleGradeRanking), v(labelGradeRanking), v(labelTitleGradePoint);
  v(labelGradePoint), v(labelRankingReward), v(buttonRankingReward), v(togglegroupMain), v(labelToggleGrade);
  v(labelToggleAll), v(widgetGrade), v(gridGrade), v(uiframeGrade), v(uiframeRankingGroupGrade);
  v(uiframeRankingGroupAll);
}

// Sets the fixed texts and connects the handlers. The listeners are added here and not in OnOpen,
// so opening the page again does not add them a second time.
void UiJourneyWarRanking::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kJourneyWarRankingTypes;
  JwrText(labelRankingReward, ToLocalize(kJwrTextRankReward));
  JwrTexts(labelToggleGrade, ToLocalize(kJwrTextGrade));
  JwrTexts(labelToggleAll, ToLocalize(kJwrTextAll));
  const Engine::Ref<UiJourneyWarRanking> self(this);
  if (togglegroupMain) {
    togglegroupMain->OnToggleChange.AddListener([self](int index, bool on) {
      if (self) self->OnToggleChange(index, on);
    });
  }
  if (buttonRankingReward) {
    buttonRankingReward->onClick.Set([self] {
      // _rewardCode is 0 until a tab has been filled, and the button does nothing till then. Code
      // and title are read at the click, so the popup matches the tab shown at that moment.
      if (!self || self->_rewardCode == 0) return;
      if (auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>()) {
        popup->SetContens(ToLocalize(self->_rewardTitle), self->_rewardCode);
      }
    });
  }
  // Receives the ranking answer. Only the tab in view is redrawn; the other one reads the stored
  // _rankingData when it is switched to.
  EventHandlerExtensions::BindEvent<DT::JourneyWarRankingData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<DT::JourneyWarRankingData>& data) {
        if (!self) return;
        self->_rankingData = data;
        // Without a toggle group the page counts as being on the grade tab.
        const int selected = self->togglegroupMain ? self->togglegroupMain->SelectIndex() : 0;
        if (selected == 1) {
          self->RefreshRankingGroupAll();
        } else {
          // Uses the grade chosen by now, which may differ from the current one if the player
          // clicked another button while waiting.
          self->RefreshRankingGroupGrade(self->_selectedGrade);
        }
      },
      EventBind::OpenAndClose);
}

void UiJourneyWarRanking::OnOpen() {
  UiPageForZov::OnOpen();
  // Rankings come with this opening's answer, never from the last opening.
  _rankingData.reset();
  if (commanderProfile) {
    const auto profile = Zov::Data::Manager::Common::AccountProfile();
    commanderProfile->Set(profile ? profile->ProfileURLOrCharacter() : std::string());
  }
  std::string name = Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname());
  const auto mine = Zov::Data::Manager::Guild::MyGuild();
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  // The guild tag needs both the membership and a guild record with a short name. With "ABC" and
  // the name "Kim" the label text is "[FFA800FF][ABC][-] Kim": a colour code, the tag in brackets,
  // the end of the colour, then the name.
  if (mine && mine->guild_id != 0 && guild && !guild->short_name.empty()) {
    name = "[FFA800FF][" + Widgets::EscapeMarkup(guild->short_name) + "][-] " + name;
  }
  JwrText(labelUserName, name);
}

void UiJourneyWarRanking::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kJwrHelpList); }

// Entry point for whoever opens the page. Null data is accepted: the grade falls back to 1, the
// grade buttons are hidden and the own figures are drawn from zeros.
UiJourneyWarRanking& UiJourneyWarRanking::SetContent(const std::shared_ptr<DT::EventStructureForJourneyWarData>& data) {
  _eventData = data;
  _selectedGrade = data ? data->rotate : 1;
  // The grade tab fills now, whether or not it was already the one selected.
  if (togglegroupMain) togglegroupMain->Select(0, false);
  // Called directly so that the fill does not depend on the toggle group reporting a change, or on
  // there being a toggle group.
  OnToggleChange(0, true);
  // Sent after the page is drawn from the event data, so the player sees the page with empty lists
  // while the answer is under way.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventJourneyWarRank>(),
                               Zov::Scene::Ui::LockType::Delayed);
  return *this;
}

void UiJourneyWarRanking::SetOwn(int32_t rank, int64_t point) {
  JwrText(labelGradeRanking, JwrRankText(rank));
  JwrText(labelGradePoint, ToNumberWithComma(point));
}

// Switches the page to a tab: its widgets, reward code, titles, own figures and list. Index 0 is
// the grade tab and any other index is the overall one.
void UiJourneyWarRanking::OnToggleChange(int toggleIndex, bool isToggle) {
  // Reports of a tab being switched off are ignored, since the tab switched on sets both sides.
  if (!isToggle) return;
  if (toggleIndex == 0) {
    JwrShow(widgetGrade, true);
    JwrShow(uiframeRankingGroupGrade, true);
    JwrShow(uiframeRankingGroupAll, false);
    _rewardTitle = kJwrTextGradeReward;
    _rewardCode = DT::JourneyWarRankingData::JOURNEYWAR_GRADE_CODE;
    JwrText(labelRankingReward, ToLocalize(kJwrTextGradeReward));
    JwrText(labelTitleGradeRanking, ToLocalize(kJwrTextGradeRank));
    JwrText(labelTitleGradePoint, ToLocalize(kJwrTextGradePoint));
    // These figures come from the event data and stand until the answer is in; the refresh at the
    // end of the branch then replaces them.
    SetOwn(_eventData ? _eventData->ranking : 0, _eventData ? _eventData->point : 0);
    const int32_t last = _eventData ? JwrLastStep(_eventData->event_code) : 0;
    const int32_t rotate = _eventData ? _eventData->rotate : 0;
    Engine::Ref<UiJourneyWarRankingGradeItem> current;
    const Engine::Ref<UiJourneyWarRanking> self(this);
    for (size_t i = 0; i < uiframeGrade.size(); ++i) {
      const auto& item = uiframeGrade[i];
      if (!item) continue;
      const int32_t grade = static_cast<int32_t>(i) + 1;
      // The event's last step limits the buttons. With seven buttons, a last step of 5 and rotate
      // 3, buttons 6 and 7 are hidden, 4 and 5 are shown off, and 3 becomes the current one.
      if (grade > last) {
        JwrShow(item, false);
        continue;
      }
      JwrShow(item, true);
      int32_t rank = 0;
      if (_eventData) {
        // The own ranks are keyed by the grade written as text. A grade without an entry keeps
        // rank 0, which the button shows as "-".
        const auto found = _eventData->my_rank_list.find(std::to_string(grade));
        if (found != _eventData->my_rank_list.end()) rank = found->second;
      }
      item->SetContent(rank, grade).Off(grade > rotate).SetOnClick([self](UiJourneyWarRankingGradeItem& clicked) {
        if (self) self->OnClickGrade(clicked);
      });
      if (grade == rotate) current = item;
    }
    // Done after the loop, when it is settled which buttons are shown.
    if (gridGrade) gridGrade->Reposition();
    // Waits for the end of the loop because OnClickGrade marks the whole row and Selected reads
    // the off marks. Returning to this tab therefore goes back to the current grade, not the one
    // last clicked. If no shown button matches rotate, neither selection nor list changes here.
    if (current) OnClickGrade(*current.Get());
    return;
  }
  JwrShow(widgetGrade, false);
  JwrShow(uiframeRankingGroupGrade, false);
  JwrShow(uiframeRankingGroupAll, true);
  _rewardTitle = kJwrTextAllReward;
  _rewardCode = DT::JourneyWarRankingData::JOURNEYWAR_ALL_CODE;
  JwrText(labelRankingReward, ToLocalize(kJwrTextAllReward));
  JwrText(labelTitleGradeRanking, ToLocalize(kJwrTextAllRank));
  JwrText(labelTitleGradePoint, ToLocalize(kJwrTextAllPoint));
  SetOwn(_eventData ? _eventData->rankingAll : 0, _eventData ? _eventData->total_point : 0);
  RefreshRankingGroupAll();
}

// Finds the clicked button by address, so the item has to be one from uiframeGrade; for another
// item _selectedGrade stays as it is. Whether a grade is off is checked in the button's own click
// handler, not here.
void UiJourneyWarRanking::OnClickGrade(UiJourneyWarRankingGradeItem& item) {
  for (size_t i = 0; i < uiframeGrade.size(); ++i) {
    const auto& grade = uiframeGrade[i];
    if (!grade) continue;
    const bool clicked = grade.Get() == &item;
    grade->Selected(clicked);
    if (clicked) _selectedGrade = static_cast<int32_t>(i) + 1;
  }
  RefreshRankingGroupGrade(_selectedGrade);
}

// Before the answer arrives the list is emptied and the own figures are left alone, which keeps
// the ones OnToggleChange took from the event data.
void UiJourneyWarRanking::RefreshRankingGroupGrade(int32_t selectedGrade) {
  if (!uiframeRankingGroupGrade) return;
  if (!_rankingData) {
    uiframeRankingGroupGrade->Refresh(nullptr);
    return;
  }
  // The lists are named by grade number, so grade 3 looks for "3". A missing name leads to the
  // empty line.
  uiframeRankingGroupGrade->Refresh(JwrListOf(_rankingData->ranking_data, std::to_string(selectedGrade)));
  const auto& mine = _rankingData->current_user_ranking_data;
  // The own rank and points come from the same record whichever grade is selected; without that
  // record they show "-" and zero.
  SetOwn(mine ? mine->my_grade_rank : 0, mine ? mine->point : 0);
}

void UiJourneyWarRanking::RefreshRankingGroupAll() {
  if (!uiframeRankingGroupAll) return;
  if (!_rankingData) {
    uiframeRankingGroupAll->Refresh(nullptr);
    return;
  }
  const auto& history = _rankingData->history_data;
  // Shows the first history entry and ignores its key and the entries behind it. The pointer stays
  // valid during the call because _rankingData holds the lists.
  uiframeRankingGroupAll->Refresh(history.empty() ? nullptr : &history.front().second);
  const auto& mine = _rankingData->current_user_ranking_data;
  SetOwn(mine ? mine->my_total_rank : 0, mine ? mine->total_point : 0);
}

}  // namespace Zov::Scene::Ui::Content::Event::JourneyWar
