// A guild's join page and the first-join popup with its reward cells.
#include "screens/guild/membership/entry/ui_guild_join_info.h"

#include <memory>
#include <string>
#include <utility>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/response_code.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_popup_guild_create.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using JoinPage = UiGuildJoinInfo;
using Reward = UiFrameGuildJoinInfoRewardItem;
using FirstJoin = UiPopupGuildJoinInfo;

// The error-code rows whose message the web pipeline leaves to the screen.
constexpr int32_t kMessageTypeLeftToScreen = 20;

// Registers the join page, the reward cell and the first-join popup during static initialization.
// Besides its fields, the join page registers `SetContent` as a message taking a guild id, so its
// signature has to stay in step with the `<JoinPage, int32_t>` given there.
const bool kJoinInfoTypes = [] {
  Engine::TemplateTypes::Register<JoinPage>(JoinPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("buttonJoin", &JoinPage::buttonJoin)
      .Field("buttonSignup", &JoinPage::buttonSignup)
      .Field("buttonCancel", &JoinPage::buttonCancel)
      .Field("labelJoin", &JoinPage::labelJoin)
      .Field("labelSignup", &JoinPage::labelSignup)
      .Field("labelCancel", &JoinPage::labelCancel);
  // Screens of other areas (the chat's guild advertisements) hand the guild
  // over by message.
  Engine::Messages::Register<JoinPage, int32_t>("SetContent", &JoinPage::SetContent);
  Engine::TemplateTypes::Register<Reward>(Reward::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteResource", &Reward::spriteResource)
      .Field("labelCount", &Reward::labelCount)
      .Field("item", &Reward::item)
      .Field("labelName", &Reward::labelName);
  Engine::TemplateTypes::Register<FirstJoin>(FirstJoin::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &FirstJoin::buttonClose)
      .Field("labelBenefitsTitle", &FirstJoin::labelBenefitsTitle)
      .Field("tableBenefits", &FirstJoin::tableBenefits)
      .Field("labelBenefits", &FirstJoin::labelBenefits)
      .Field("labelRewardsTitle", &FirstJoin::labelRewardsTitle)
      .Field("rewardTemplate", &FirstJoin::rewardTemplate)
      .Field("rewardParent", &FirstJoin::rewardParent)
      .Field("tableRewardScroll", &FirstJoin::tableRewardScroll)
      .Field("scrollviewReward", &FirstJoin::scrollviewReward)
      .Field("tableReward", &FirstJoin::tableReward)
      .Field("labelRewardDesc", &FirstJoin::labelRewardDesc)
      .Field("buttonCreate", &FirstJoin::buttonCreate)
      .Field("buttonJoin", &FirstJoin::buttonJoin)
      .Field("labelCreate", &FirstJoin::labelCreate)
      .Field("labelJoin", &FirstJoin::labelJoin);
  return true;
}();

// Switches a component's whole scene object on or off and accepts an empty reference, so callers
// need no test of their own.
template <class C>
void JoinShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Without a command center the level is 0, which fails any join requirement above 0.
int32_t CommandCenterLevel() {
  auto cc = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return cc ? cc->Level() : 0;
}

// Shows the explanation and nothing else. Testing the condition and opening the founding popup are
// done by the caller, the create button of the first-join popup.
void OpenFoundingOrExplain() {
  Zov::UI::OpenMessageBoxOk("", ToLocalize(101718), nullptr, true, false, "");
}

}  // namespace

// ---- join information page ----

JoinPage::UiGuildJoinInfo(const UiGuildJoinInfo& other)
    : UiPageForZov(other), buttonJoin(other.buttonJoin), buttonSignup(other.buttonSignup),
      buttonCancel(other.buttonCancel), labelJoin(other.labelJoin), labelSignup(other.labelSignup),
      labelCancel(other.labelCancel) {}

// Sets texts and handlers once. The page has no guild at this point, so it ends with all three
// buttons hidden, and they stay so until `Refresh` runs with a guild.
void JoinPage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelJoin, 100350);
  X::SetLocalized(labelSignup, 101712);
  X::SetLocalized(labelCancel, 101713);
  Engine::Ref<JoinPage> self(this);
  X::SetClickEvent(buttonJoin, [self] { if (self) self->OnJoin(); });
  X::SetClickEvent(buttonSignup, [self] { if (self) self->OnSignup(); });
  X::SetClickEvent(buttonCancel, [self] { if (self) self->OnCancel(); });
  // When the player's requests change, `Refresh` chooses the button again, for example from cancel
  // back to join.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildJoinRequestList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  HideAll();
}

// Asks for the guild's information and draws nothing new itself: a successful answer goes through
// `ShowGuild` to `Refresh`, which picks the button. A failed answer, or one without a guild,
// changes nothing.
void JoinPage::SetContent(int32_t guildId) {
  // A page handed another guild shows nothing of the one before until this
  // guild's answer, and nothing at all when it fails: an action left on
  // screen would join the guild seen before. The same guild read again
  // (after a refused join) keeps what it shows.
  if (_guild && _guild->guild_id != guildId) ClearGuild();
  Engine::Ref<JoinPage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildInfo>(_serverId, guildId),
      [self](W::GuildInfo& call) {
        if (!call.IsSuccess() || !call.Receive->guild) return;
        // The answer supplies only the id; the guild itself is taken from the stored data on other
        // guilds, under the same server id as the request. Without that store the guild becomes
        // null, and `Refresh` then returns at once.
        auto others = Zov::Data::Manager::Guild::OtherGuildInfo();
        self->ShowGuild(others ? others->GetOtherGuild(call.Receive->guild->guild_id, self->_serverId) : nullptr);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Replaces the page's guild and redraws. `_guild` is what the join, signup and cancel handlers act
// on, so it has to be set before the buttons are shown.
void JoinPage::ShowGuild(std::shared_ptr<Zov::Data::Target::Guild> guild) {
  _guild = std::move(guild);
  Refresh();
}

// Chooses one button for the guild. A pending request comes first: a guild with join_type 0 that
// the player has already asked shows cancel, not join. Without a request, join_type 0 shows join,
// 1 shows signup, and other values show no button.
void JoinPage::Refresh() {
  // Before the guild's information arrives a request change shows nothing.
  if (!_guild) return;
  // The detail frame is opened and filled on every refresh, so it follows the guild data along
  // with the buttons.
  _detail = OpenUiFrame<UiGuildInfoDetail>(true);
  if (_detail) _detail->SetContent(OwnServerId(), _guild);
  auto requests = Zov::Data::Manager::Guild::GuildRequestList();
  if (requests && requests->HasRequestGuild(_guild->guild_id)) {
    ShowCancel();
  } else if (_guild->join_type == 0) {
    ShowJoin();
  } else if (_guild->join_type == 1) {
    ShowSignup();
  } else {
    HideAll();
  }
}

// Brings the page back to the state it had before any guild: no guild, no buttons, no detail
// frame. Used when another guild is handed over and when the page closes.
void JoinPage::ClearGuild() {
  _guild.reset();
  HideAll();
  // The frame is closed while `_detail` still refers to it; emptying the reference first would
  // leave nothing to close.
  if (_detail) CloseUiFrame(Engine::Ref<Vantel::Framework::UI::UiFrame>(_detail));
  _detail = {};
}

// The page goes back to the pool: its next opening starts without a guild.
void JoinPage::OnClose() {
  UiPageForZov::OnClose();
  ClearGuild();
}

// This and the three methods after it each set all three buttons, so the result does not depend on
// what was shown before and no two of them are visible together.
void JoinPage::ShowJoin() {
  JoinShow(buttonJoin, true);
  JoinShow(buttonSignup, false);
  JoinShow(buttonCancel, false);
}
void JoinPage::ShowSignup() {
  JoinShow(buttonJoin, false);
  JoinShow(buttonSignup, true);
  JoinShow(buttonCancel, false);
}
void JoinPage::ShowCancel() {
  JoinShow(buttonJoin, false);
  JoinShow(buttonSignup, false);
  JoinShow(buttonCancel, true);
}
void JoinPage::HideAll() {
  JoinShow(buttonJoin, false);
  JoinShow(buttonSignup, false);
  JoinShow(buttonCancel, false);
}

// Tests the requirements before sending, so a player who falls short gets a toast and no request
// goes out. The level must reach both the game's minimum and the guild's own. With a minimum of 5,
// a join_level of 8 and a join_force of 20000, level 8 with power 20000 passes, while level 7
// fails at any power.
void JoinPage::OnJoin() {
  if (!_guild) return;
  const int32_t level = CommandCenterLevel();
  // Widened to 64 bits before it is compared with the guild's required force.
  const int64_t power = int64_t{Zov::Data::Manager::Commander::TotalPower()};
  const bool qualifies = level >= Zov::Table::Manager::game_config.GetInt("GUILD_JOIN_LEVEL") &&
                         power >= _guild->join_force && level >= _guild->join_level;
  if (!qualifies) {
    Zov::UI::ShowToastMessage(ToLocalize(103350));
    return;
  }
  SendJoin();
}

// Sends the same request as a join but without the level and power tests. Which of the two it
// became is read from join_status in the answer.
void JoinPage::OnSignup() {
  if (_guild) SendJoin();
}

namespace {

// What a join's answer means for the player, whatever is open by then: its
// toast and, once in the guild, the guild's home page over the main page in
// place of every screen (the join page included).
void AfterJoin(W::GuildJoin& call) {
  // A refusal is not handled here but in `JoinStatus`, the page's own callback.
  if (!call.IsSuccess() || !call.Receive) return;
  // 0 and 1 only bring a toast and leave the screens as they are; 2 means the player is now in the
  // guild; other values do nothing.
  switch (call.Receive->join_status) {
    case 0:
      Zov::UI::ShowToastMessage(JoinPage::kStatusZeroToast);
      return;
    case 1:
      Zov::UI::ShowToastMessage(ToLocalize(104524));
      return;
    case 2: {
      // An answer without guild data still counts as joined; the toast then has an empty name.
      const std::string name = call.Receive->guild ? call.Receive->guild->name : std::string();
      // The main page comes first, because the guild's home page is opened as content over it. The
      // toast follows last.
      UI_::OpenMainPage();
      UI_::OpenContent<GuildMain::UiGuildMain>(ToLocalize(GuildMain::UiGuildMain::kTextTitle),
                                               UI_::EContentType::information);
      // Guild names are text chosen by players, so markup characters are escaped and appear as
      // written instead of styling the toast.
      Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(100418), Widgets::EscapeMarkup(name)));
      return;
    }
    default:
      return;
  }
}

}  // namespace

// Needs a guild: `_guild` is read without a test, and both callers test it beforehand. The answer
// is split in two: `AfterJoin` does the player's part, and `JoinStatus` does the page's.
void JoinPage::SendJoin() {
  Engine::Ref<JoinPage> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildJoin>(_guild->guild_id),
      std::function<void(W::GuildJoin&, const Vantel::Framework::UI::Opening&)>(
          [](W::GuildJoin& call, const Vantel::Framework::UI::Opening&) { AfterJoin(call); }),
      [self](W::GuildJoin& call) { self->JoinStatus(call); },
      nullptr, nullptr, LockType::Delayed);
}

// Works as a chain: cancel the request, show the toast, read the request list again, then redraw.
// The button is not changed before the new list is in, because `Refresh` chooses it from that
// list.
void JoinPage::OnCancel() {
  if (!_guild) return;
  Engine::Ref<JoinPage> self(this);
  // The cancel is told and the list of guilds asked is read again whatever
  // is open; the redraw is the page's.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildRequestCancelJoin>(_guild->guild_id),
      std::function<void(W::GuildRequestCancelJoin&, const Vantel::Framework::UI::Opening&)>(
          [self](W::GuildRequestCancelJoin& call, const Vantel::Framework::UI::Opening& opening) {
            // A failed cancel ends the chain here, so the cancel button stays and can be pressed
            // again.
            if (!call.IsSuccess()) return;
            Zov::UI::ShowToastMessage(ToLocalize(100026));
            // Sent with the `opening` handed to the callback, not with the page as its sender.
            Zov::Scene::Ui::SendFor(opening,
                std::make_shared<W::GuildRequestGuildList>(),
                [self](W::GuildRequestGuildList& list) {
                  // Once the list no longer holds this guild, the redraw falls through to
                  // join_type and offers join or signup again.
                  if (list.IsSuccess()) self->Refresh();
                },
                nullptr, nullptr, LockType::Delayed);
          }));
}

void JoinPage::JoinStatus(W::GuildJoin& call) {
  // A success is the player's (AfterJoin); the page's own part is a refusal
  // because the guild changed meanwhile: it shows the guild again.
  if (call.IsSuccess()) return;
  const int32_t code = static_cast<int32_t>(call.ResponseCode());
  // The guild is tested again because the page may have been closed, and so cleared, between
  // sending and the answer.
  if (code != kCodeJoinRefused || !_guild) return;
  // The table is keyed by the code with its sign turned: a code of -1234 would look up row 1234.
  const auto* row = Zov::Table::Manager::error_code.GetItem(-code);
  // For other message types the screen adds no toast, as their message is not left to it.
  if (!row || row->MSG_TYPE != kMessageTypeLeftToScreen) return;
  Zov::UI::ShowToastMessage(ToLocalize(101391));
  // Asks for the same guild again, so `SetContent` does not clear the page first. The answer may
  // bring a new join_type and with it another button.
  SetContent(_guild->guild_id);
}

void JoinPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonJoin);
  v(buttonSignup);
  v(buttonCancel);
  v(labelJoin);
  v(labelSignup);
  v(labelCancel);
  // The detail frame is opened at run time and is visited like the template fields. `_guild` is a
  // shared pointer to data and is not passed to the visitor.
  v(_detail);
}

// ---- reward cell ----

Reward::UiFrameGuildJoinInfoRewardItem(const UiFrameGuildJoinInfoRewardItem& other)
    : UiFrame(other), spriteResource(other.spriteResource), labelCount(other.labelCount), item(other.item),
      labelName(other.labelName) {}

// Shows a resource through the sprite and hides the item widget. The amount appears twice: alone
// in the count label, and after the name, so "Gold" with 50 reads "Gold 50". Returns the cell so
// that calls can be chained.
Reward& Reward::SetResource(int32_t resourceItemKey, const std::string& name, int32_t count) {
  JoinShow(spriteResource, true);
  JoinShow(item, false);
  X::SetIconItem(spriteResource, resourceItemKey);
  const std::string amount = X::ToNumberWithComma(count);
  X::SetText(labelCount, amount);
  X::SetText(labelName, name + " " + amount);
  return *this;
}

// The counterpart for items: the item widget draws the count itself, so the cell's own count label
// is emptied and no earlier amount stays behind.
Reward& Reward::SetItem(int32_t itemId, int32_t count) {
  JoinShow(spriteResource, false);
  JoinShow(item, true);
  X::SetText(labelCount, "");
  if (item) item->SetCount(itemId, count);
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  // An item without a table row, or with the name key 0, gets an empty name instead of a lookup.
  X::SetText(labelName, row && row->NAME_ != 0 ? ToLocalize(row->NAME_) : std::string());
  return *this;
}

void Reward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteResource);
  v(labelCount);
  v(item);
  v(labelName);
}

// ---- first-join popup ----

FirstJoin::UiPopupGuildJoinInfo(const UiPopupGuildJoinInfo& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelBenefitsTitle(other.labelBenefitsTitle),
      tableBenefits(other.tableBenefits), labelBenefits(other.labelBenefits), labelRewardsTitle(other.labelRewardsTitle),
      rewardTemplate(other.rewardTemplate), rewardParent(other.rewardParent), tableRewardScroll(other.tableRewardScroll),
      scrollviewReward(other.scrollviewReward), tableReward(other.tableReward), labelRewardDesc(other.labelRewardDesc),
      buttonCreate(other.buttonCreate), buttonJoin(other.buttonJoin), labelCreate(other.labelCreate),
      labelJoin(other.labelJoin) {}

// Sets up texts and buttons once. The reward cells are not made here but at the first opening.
void FirstJoin::InitializePage() {
  PopupContent::InitializePage();
  JoinShow(rewardTemplate, false);
  X::SetLocalized(labelBenefitsTitle, 106480);
  X::SetLocalized(labelRewardsTitle, 106482);
  X::SetLocalized(labelRewardDesc, 106483);
  X::SetLocalized(labelCreate, 106484);
  X::SetLocalized(labelJoin, 106485);
  constexpr size_t kBenefits = sizeof(BENEFITS_STRING_KEYS) / sizeof(BENEFITS_STRING_KEYS[0]);
  // Fits the label slots to the list of benefit texts. With five slots and three keys, slots 0 to
  // 2 get a text and slots 3 and 4 are hidden. If there are more keys than slots, the remaining
  // keys are not shown.
  for (size_t i = 0; i < labelBenefits.size(); ++i) {
    if (!labelBenefits[i]) continue;
    const bool shown = i < kBenefits;
    labelBenefits[i]->sceneObject()->SetActive(shown);
    // The test on `shown` also keeps the index inside the key array.
    if (shown) X::SetLocalized(labelBenefits[i], BENEFITS_STRING_KEYS[i]);
  }
  Engine::Ref<FirstJoin> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonCreate, [self] {
    if (!self) return;
    // When founding is not possible the popup stays open beneath the message, so the player can
    // still choose to join.
    if (!Zov::Data::Manager::Guild::IsAbleGuildCreateCondition()) {
      OpenFoundingOrExplain();
      return;
    }
    // The popup closes before the next screen opens; the join button below keeps the same order.
    self->Close();
    UI_::OpenPopUp<UiPopupGuildCreate>();
  });
  X::SetClickEvent(buttonJoin, [self] {
    if (!self) return;
    self->Close();
    // The entry page fills itself as it opens.
    UI_::OpenContent<UiGuildCreateAndList>(ToLocalize(UiGuildCreateAndList::kTextTitle));
  });
}

namespace {
// A reward cell sits at its parent's origin, unturned and unscaled, whatever
// the template's cell carries.
void DefaultLocalTransform(const Engine::Ref<Engine::Transform>& t) {
  if (!t) return;
  t->localPosition(Engine::Vector3(0, 0, 0));
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3(1, 1, 1));
}
}  // namespace

// Makes one visible cell under `rewardParent`, or returns an empty reference when the template,
// the parent or the copy is missing; both callers in `BuildRewards` test for that.
Engine::Ref<Reward> FirstJoin::CreateRewardItem() {
  if (!rewardTemplate || !rewardParent) return {};
  auto copy = Engine::Instantiate(rewardTemplate, rewardParent->transform());
  if (!copy) return {};
  DefaultLocalTransform(copy->transform());
  // The template was switched off in `InitializePage`, so a copy has to be switched on explicitly.
  copy->sceneObject()->SetActive(true);
  return copy;
}

// Fills the reward list from one mission row, resources first and item rewards after them, then
// moves the cells into the table that suits their number. Meant to run once: a second run would
// add the same cells to `_visibleItems` again.
void FirstJoin::BuildRewards() {
  // Set before anything can return, so a missing mission row is not looked up again on the next
  // opening.
  _rewardsMade = true;
  const int32_t key = Zov::Table::Manager::game_config.GetInt("UI_POPUP_GUILD_FIRST_JOIN_MISSION_KEY");
  const auto* mission = Zov::Table::Manager::mission_main.GetItem(key);
  if (!mission) return;
  // Each entry pairs an amount of the mission with the item key for its icon and the text key for
  // its name. The order here is the order of the cells.
  const struct {
    int32_t value, itemKey, text;
  } resources[] = {{mission->GET_EXP, 130200, 101444},   {mission->RESOURCE1, 110100, 100194},
                   {mission->RESOURCE2, 110200, 100195}, {mission->RESOURCE3, 110300, 100196},
                   {mission->RESOURCE4, 110400, 100197}, {mission->CREDIT, 110500, 100198}};
  for (const auto& r : resources) {
    // A resource the mission does not give gets no cell. With GET_EXP 100, CREDIT 50, the rest 0
    // and two item rewards, four cells are made, which is enough for the scrolling table; with one
    // item reward there are three and the plain table is used.
    if (r.value <= 0) continue;
    if (auto cell = CreateRewardItem()) {
      cell->SetResource(r.itemKey, ToLocalize(r.text), r.value);
      _visibleItems.push_back(cell);
    }
  }
  for (const auto& reward : Zov::Table::Manager::item_group_reward.GetRewardItems(mission->REWARD)) {
    if (auto cell = CreateRewardItem()) {
      cell->SetItem(reward.Id, reward.Count);
      _visibleItems.push_back(cell);
    }
  }
  // More than three go into the table that scrolls.
  auto table = _visibleItems.size() > 3 ? tableRewardScroll : tableReward;
  // Without a table the cells stay where they were made, under `rewardParent`.
  if (!table) return;
  for (const auto& cell : _visibleItems) {
    // The table can be chosen only when the number of cells is known, so the cells are made under
    // `rewardParent` first and moved here.
    cell->transform()->SetParent(table->transform(), false);
    // Reset once more under the new parent, so that the table starts its layout from cells with
    // plain transforms.
    DefaultLocalTransform(cell->transform());
  }
  // Laid out once, after the last cell has moved in.
  table->Reposition();
}

// Back to the start on every opening, not on waking up: the create button's
// box wakes the popup as it closes, and the list stays where it was.
void FirstJoin::OnOpen() {
  PopupContent::OnOpen();
  // The cells are kept between openings, so only the first one builds them.
  if (!_rewardsMade) BuildRewards();
  // A frame later: the popup is not shown yet while it opens, and its list's
  // bounds are those of its shown rows.
  Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(scrollviewReward);
  if (tableBenefits) tableBenefits->Reposition();
}

void FirstJoin::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelBenefitsTitle);
  v(tableBenefits);
  for (auto& label : labelBenefits) v(label);
  v(labelRewardsTitle);
  v(rewardTemplate);
  v(rewardParent);
  v(tableRewardScroll);
  v(scrollviewReward);
  v(tableReward);
  v(labelRewardDesc);
  v(buttonCreate);
  v(buttonJoin);
  v(labelCreate);
  v(labelJoin);
  // The cells made in `BuildRewards` are held by this popup alone among the shown types, and are
  // visited in addition to the template's fields.
  for (auto& cell : _visibleItems) v(cell);
}

}  // namespace Zov::Scene::Ui::Content::Guild
