// The chat list's speech bubbles: the ordinary one and the translated one.
#include "screens/chat/ui_frame_speech_bubble.h"

#include "platform/widgets/template_state.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_utility.h"
#include "core/x/x_json_parser.h"
#include "data/records/commander_records.h"
#include "data/records/record_context.h"
#include "data/state/social/chat_state.h"
#include "data/store/local/chat_param.h"
#include "data/store/local/chat_state.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "core/ui/page_opening.h"
#include "core/ui/ui_opening.h"
#include "core/ui/ui_page.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/state/social/guild_targets.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/chat/chat_ui_seams.h"
#include "screens/chat/chatting_frames.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/chat/ui_popup_chatting_bubble_touch.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "core/ui/ui_frame_extension.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_small_behaviours.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DC = Zov::Data::Target::DataChat;
namespace LS = Zov::Data::Local::ChattingMessage::Source;
using DC::MessageType;
using Zov::Extension::ToLocalize;
using Bubble = UiFrameSpeechBubble;
using Translated = UiFrameSpeechBubbleTranslate;
using MessengerVote = UiFrameSpeechBubbleMessengerVote;

constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";
constexpr const char* kOpenAchievementNode = "Zov.Shortcut.Node.OpenUiAchievement";
constexpr const char* kOpenGuildStoreNode = "Zov.Shortcut.Node.Guild.OpenUiGuildStore";

// Runs during static initialisation and names the fields of the three bubble classes for the
// template system. A new field also needs a line in that class's copy constructor and, as a
// reference, in its VisitReferences.
const bool kBubbleTypes = [] {
  Engine::TemplateTypes::Register<Bubble>(Bubble::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItemSize>()
      .Field("widgetSize", &Bubble::widgetSize)
      .Field("spriteBackground", &Bubble::spriteBackground)
      .Field("skinview", &Bubble::skinview)
      .Field("iconprofile", &Bubble::iconprofile)
      .Field("TableNameZone", &Bubble::TableNameZone)
      .Field("labelName", &Bubble::labelName)
      .Field("labelVip", &Bubble::labelVip)
      .Field("labelTitleName", &Bubble::labelTitleName)
      .Field("widgetClanLeader", &Bubble::widgetClanLeader)
      .Field("labelClanLeader", &Bubble::labelClanLeader)
      .Field("labelContents", &Bubble::labelContents)
      .Field("buttonSendFail", &Bubble::buttonSendFail)
      .Field("spriteWaiting", &Bubble::spriteWaiting)
      .Field("buttonTranslate", &Bubble::buttonTranslate)
      .Field("buttonChangeTranslate", &Bubble::buttonChangeTranslate)
      .Field("labelTouch", &Bubble::labelTouch)
      .Field("labelTime", &Bubble::labelTime)
      .Field("WidgetTouchPopup", &Bubble::WidgetTouchPopup)
      .Field("iconMegaphone", &Bubble::iconMegaphone)
      .Field("labelVoteTitle", &Bubble::labelVoteTitle);
  Engine::TemplateTypes::Register<Translated>(Translated::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItemSize>()
      .Field("widgetSize", &Translated::widgetSize)
      .Field("spriteBackground", &Translated::spriteBackground)
      .Field("skinview", &Translated::skinview)
      .Field("iconprofile", &Translated::iconprofile)
      .Field("TableNameZone", &Translated::TableNameZone)
      .Field("labelName", &Translated::labelName)
      .Field("labelVip", &Translated::labelVip)
      .Field("labelTitleName", &Translated::labelTitleName)
      .Field("widgetClanLeader", &Translated::widgetClanLeader)
      .Field("labelClanLeader", &Translated::labelClanLeader)
      .Field("labelContents", &Translated::labelContents)
      .Field("labelTranslate", &Translated::labelTranslate)
      .Field("buttonChangeTranslate", &Translated::buttonChangeTranslate)
      .Field("labelTime", &Translated::labelTime)
      .Field("WidgetTouchPopup", &Translated::WidgetTouchPopup)
      .Field("iconMegaphone", &Translated::iconMegaphone);
  Engine::TemplateTypes::Register<MessengerVote>(MessengerVote::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItemSize>()
      .Field("widgetSize", &MessengerVote::widgetSize)
      .Field("spriteBackground", &MessengerVote::spriteBackground)
      .Field("iconprofile", &MessengerVote::iconprofile)
      .Field("TableNameZone", &MessengerVote::TableNameZone)
      .Field("labelName", &MessengerVote::labelName)
      .Field("labelVip", &MessengerVote::labelVip)
      .Field("labelTitleName", &MessengerVote::labelTitleName)
      .Field("widgetClanLeader", &MessengerVote::widgetClanLeader)
      .Field("labelClanLeader", &MessengerVote::labelClanLeader)
      .Field("labelTime", &MessengerVote::labelTime)
      .Field("labelVoteTitle", &MessengerVote::labelVoteTitle)
      .Field("labelContents", &MessengerVote::labelContents)
      .Field("labelVoteStatus", &MessengerVote::labelVoteStatus);
  return true;
}();

// An unset part is skipped, so a bubble layout may leave parts out.
template <class C>
void BubbleShow(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

// Accepts a string only if the whole of it is one int32. "120" gives 120, while an empty text,
// "12a", " 12", "+5" or a number too large for 32 bits gives nullopt.
std::optional<int32_t> BubbleInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void BubbleRunNode(const std::string& node, const std::vector<std::string>& values) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, node, values);
}

void BubbleSelectFieldPosition(int32_t x, int32_t y) {
  // The values go by position. The player's own server id comes last, since links and requests
  // bring only x and y.
  BubbleRunNode(kSelectFieldPositionNode, {std::to_string(x), std::to_string(y), "",
                                           std::to_string(Zov::Data::Source::Packet::RecordContext::MyServerId())});
}

// A link of the text: back to the main screen, then the map to "x:y".
void BubbleOnLink(const std::string& link) {
  // Opened before the link is read, so a malformed link still leads back to the main screen.
  // "120:45" then goes on to x 120, y 45, while "120" or "a:b" stops there. Parts after the second
  // are ignored.
  Zov::UI::OpenMainPage();
  const auto parts = Zov::Utility::String::StringExtentions::Split(link, ':');
  if (parts.size() < 2) return;
  const auto x = BubbleInt(parts[0]);
  const auto y = BubbleInt(parts[1]);
  if (!x || !y) return;
  BubbleSelectFieldPosition(*x, *y);
}

// A message without a parameter counts as not from a GM.
bool BubbleIsGm(const DC::Message& message) { return message.param && message.param->IsGMMessage(); }

namespace W = Zov::Net::Web::Protocol;

// A page of another area, by its class name (the facade logs a missing one).
void BubbleOpenNamed(const char* page, int32_t title) {
  // An unknown class name opens nothing here, and a title of 0 opens the page without a title
  // text.
  if (auto type = Zov::UI_::FrameClassByName(page)) {
    Zov::UI_::OpenContent(*type, title ? Zov::UI_::ContentDataOf(ToLocalize(title)) : Zov::UI_::ContentDataOf());
  }
}

// The guild's join page on the guild a message names (titled 101300).
void BubbleOpenGuildJoinInfo(int32_t guildId) {
  auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Guild.UiGuildJoinInfo");
  if (!type) return;
  auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(ToLocalize(101300)));
  // The guild id travels as a message because the page is known here only by its class name, not
  // by its type.
  if (page) {
    Engine::Messages::Send(page->sceneObject(), "SetContent", guildId, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

// Sends the call for the page that owns the bubble and runs onSuccess only if the call succeeded.
// The callback is not given the call, so callers that need the answer capture a weak pointer to
// it.
template <class TCall>
void BubbleSendThen(const Vantel::Framework::UI::Opening& owner, std::shared_ptr<TCall> call, std::function<void()> onSuccess) {
  Zov::Scene::Ui::SendFor(owner,
      std::move(call),
      [onSuccess = std::move(onSuccess)](TCall& done) {
        if (done.IsSuccess() && onSuccess) onSuccess();
      },
      nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
}

// Gives null for a missing parameter as well as for one of another kind, so a single test covers
// both. The pointer belongs to the message and is good only while the message keeps its parameter.
template <class TParam>
const TParam* BubbleParam(const DC::Message& message) {
  return dynamic_cast<const TParam*>(message.param.get());
}

void BubbleRunNodeTo(const std::string& node, const std::string& value) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, node, value);
}

void BubbleRunPlainNode(const std::string& node) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, node, false, nullptr);
}

// The clicks of the shared contents and requests every bubble answers alike.
// False for a type these do not cover.
bool BubbleShareClick(const Vantel::Framework::UI::Opening& owner, const DC::Message& message, bool translated) {
  const std::string sender = message.accountID;
  // The result says whether the type belongs here, not whether something opened. A CaptainShare
  // without its parameter still returns true.
  switch (message.messageType) {
    case MessageType::CaptainShare:
    case MessageType::GuildTimeLineCaptainShare:
      if (const auto* p = BubbleParam<LS::ChatParamShareCaptain>(message)) {
        auto call = std::make_shared<W::GetSharedCaptainInfo>(sender, p->captain_id);
        // Lets the callback read the answer without keeping the call alive itself. If the call is
        // gone by then, the lock gives null and nothing opens.
        std::weak_ptr<W::GetSharedCaptainInfo> weak = call;
        BubbleSendThen(owner, call, [weak] {
          auto done = weak.lock();
          if (!done || !done->Receive || !done->Receive->captain) return;
          // The popup lives in another area: it takes the shared captain by
          // the name of its own operation.
          auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainOtherInfo");
          auto popup = type ? Zov::UI_::OpenPopUp(*type, false, true) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
          if (popup) {
            Engine::Messages::Send(popup->sceneObject(), "SetContent",
                                   Zov::Data::Source::Packet::OtherHero(*done->Receive->captain),
                                   Engine::SendMessageOptions::DontRequireReceiver);
          }
        });
      }
      return true;
    case MessageType::BattleReportShare:
    case MessageType::GuildBattleReportShare:
    case MessageType::GuildScoutReportShare:
      if (const auto* p = BubbleParam<LS::ChatParamShareReport>(message)) {
        // Three message types share this request, so the type's number goes along with the report
        // id to tell them apart.
        auto call = std::make_shared<W::GetSharedReportInfo>(sender, p->report_id,
                                                              static_cast<int32_t>(message.messageType));
        std::weak_ptr<W::GetSharedReportInfo> weak = call;
        BubbleSendThen(owner, call, [weak] {
          auto done = weak.lock();
          if (done && done->Receive && done->Receive->report) {
            // The answer has stored the report as a shared copy: the mail
            // popup shows it without asking to read another player's mail.
            BubbleRunNode("Zov.Shortcut.Node.OpenUiPopupMail", {done->Receive->report->message_id, "True"});
          }
        });
      }
      return true;
    case MessageType::EquipmentShare:
    case MessageType::GuildTimeLineEquipmentShare:
      if (const auto* p = BubbleParam<LS::ChatParamEquipmentShare>(message)) {
        // The item popup lives in another area: it takes the item and its
        // grade by the message of its own operation.
        auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingItemInfo");
        auto popup = type ? Zov::UI_::OpenPopUp(*type) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
        if (popup) {
          Engine::Messages::Send(popup->sceneObject(), "SetContent", std::make_pair(p->item_key, p->grade),
                                 Engine::SendMessageOptions::DontRequireReceiver);
        }
      }
      return true;
    case MessageType::GuildAd:
      if (const auto* p = BubbleParam<LS::ChatParamGuildAD>(message)) {
        const int32_t mine = Zov::Data::Source::Packet::RecordContext::MyGuildId();
        // A player in guild 7 who taps an ad for guild 7 gets the guild's main page from the plain
        // bubble, but the join page from the translated one. From the plain bubble, an ad for
        // guild 9 first asks for that guild's data. An id of 0 or less means the player has no
        // guild.
        if (translated || mine <= 0) {
          BubbleOpenGuildJoinInfo(p->guild_id);
        } else if (mine == p->guild_id) {
          BubbleRunPlainNode("Zov.Shortcut.Node.Guild.OpenUiGuildMain");
        } else {
          auto call = std::make_shared<W::GuildInfo>(p->guild_id);
          std::weak_ptr<W::GuildInfo> weak = call;
          BubbleSendThen(owner, call, [weak] {
            auto done = weak.lock();
            if (!done) return;
            // The advertised guild as the answer stored it, in the player's sector.
            const int64_t sector = Zov::Data::Source::Packet::RecordContext::MyServerId();
            // If the answer carries no guild, the id that was asked for is used, so the lookup in
            // the store still has a key.
            const int32_t guildId = done->Receive && done->Receive->guild ? done->Receive->guild->guild_id
                                                                          : done->Send.target_guild_id;
            auto others = Zov::Data::Manager::Guild::OtherGuildInfo();
            auto type = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Guild.UiGuildInfo");
            auto page = type ? Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(ToLocalize(101300)))
                             : Engine::Ref<Vantel::Framework::UI::UiFrame>();
            if (page) {
              Engine::Messages::Send(page->sceneObject(), "SetContent",
                                     std::make_pair(sector, others ? others->GetOtherGuild(guildId, sector) : nullptr),
                                     Engine::SendMessageOptions::DontRequireReceiver);
            }
          });
        }
      }
      return true;
    case MessageType::GuildCreate:
      if (const auto* p = BubbleParam<LS::ChatParamGuildCreate>(message);
          p && Zov::Data::Source::Packet::RecordContext::MyGuildId() <= 0) {
        BubbleOpenGuildJoinInfo(p->guild_id);
      }
      return true;
    case MessageType::SectorAchievement:
      // The parameter is only tested for its kind; nothing in it is read. A tap on the translated
      // bubble is handled without opening the page.
      if (!translated && BubbleParam<LS::ChatParamAchievement>(message)) {
        BubbleRunPlainNode("Zov.Shortcut.Node.OpenUiAchievement");
      }
      return true;
    case MessageType::GuildAssembleAttack:
    case MessageType::GuildSuperAssembleAttack:
      if (const auto* p = BubbleParam<LS::ChatParamCreateAssemble>(message)) {
        auto call = std::make_shared<W::GetAssembleMemberList>(p->assemble_id);
        std::weak_ptr<W::GetAssembleMemberList> weak = call;
        BubbleSendThen(owner, call, [weak] {
          auto done = weak.lock();
          if (!done) return;
          // The rally's page shows the fleets and the rally the answer brought.
          namespace CC = Zov::Scene::Ui::Content::Module::ControlCenter;
          auto page = Zov::UI_::OpenContent<CC::UiAssembleStatus>(ToLocalize(CC::UiAssembleStatus::kTextTitle));
          if (!page) return;
          CC::UiAssembleStatus::FleetList fleets;
          for (const auto& fleet : done->team_list) {
            // Each fleet is copied into an object of its own, so the page's list does not depend
            // on how long the answer lives.
            fleets.push_back(std::make_shared<Zov::Data::Source::Packet::FleetInfo>(fleet));
          }
          page->SetContent(fleets, done->assemble_info);
        });
      }
      return true;
    case MessageType::GuildVoteResult:
      if (const auto* p = BubbleParam<LS::ChatParamShareGuildVoteResult>(message)) {
        // The vote screen shows the vote the answer brought.
        Zov::Scene::Ui::SendFor(owner,
            std::make_shared<W::GetSharedGuildVoteResult>(p->vote_id),
            [](W::GetSharedGuildVoteResult& call) {
              // Here the callback receives the call itself, so no weak pointer is needed. A failed
              // call or an answer without a vote opens nothing.
              if (!call.IsSuccess() || !call.Receive || !call.Receive->vote) return;
              ZOV_CALL_SEAM(ChatUiSeamsOf().OpenGuildVoteResult, *call.Receive->vote);
            },
            nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
      }
      return true;
    case MessageType::GuildTimeLineMissionRequest:
      BubbleRunNodeTo("Zov.Shortcut.Node.Guild.OpenUiGuildMission", "2");
      return true;
    case MessageType::SystemMegaphone:
      if (translated) return true;
      if (const auto* p = BubbleParam<LS::ChatParamGMMessage>(message)) {
        // The shortcut arrives as text. An empty or non-numeric one gives no key, and the tap does
        // nothing.
        if (const auto key = BubbleInt(p->short_cut)) {
          ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutByPush, *key);
        }
      }
      return true;
    default:
      return false;
  }
}

// A guild mate asks for resources: the exchange sends them, so without a
// built exchange the player is told which module it takes; the supply page
// opens on that mate while a fleet slot is free.
void BubbleResourceSupport(const std::string& sender) {
  using Zov::Data::EModuleType;
  // The checks run from the player's own side to the sender's: the exchange, then a free slot,
  // then the sender's membership. The first one that fails ends the tap.
  auto exchange = Zov::Data::Manager::Module::GetUnique(EModuleType::exchange);
  if (!exchange || !exchange->IsConstructed()) {
    Zov::UI::OpenMessageBoxOk(
        Zov::Text::Format(ToLocalize(103186), Zov::Data::EnumExtension::ToText(EModuleType::exchange)));
    return;
  }
  if (!Zov::Data::Helper::CheckFieldSlot()) return;
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  // A request can stay in the chat after its sender has left the guild, so the member list is
  // asked at the time of the tap.
  if (!members || !members->IsGuildMemeber(sender)) return;
  BubbleRunNodeTo("Zov.Shortcut.Node.OpenUiExchangeSupply", sender);
}

void BubbleOpenTouchMenu(const std::shared_ptr<DC::Message>& message, const Engine::Ref<Widgets::Widget>& anchor) {
  auto popup = Zov::UI_::OpenPopUp<UiPopupChattingBubbleTouch>(true, true);
  // Without an anchor the menu gets an empty transform reference.
  if (popup) popup->SetContent(message, anchor ? anchor->transform() : Engine::Ref<Engine::Transform>());
}

// The clicks every bubble shares: the touch menu of plain speech and the
// shortcuts of the messages that point somewhere. `gmMenu` lets a GM
// message open the menu too.
void BubbleClick(const Engine::Component& bubble, const std::shared_ptr<DC::Message>& message, const Engine::Ref<Widgets::Widget>& anchor,
                 bool gmMenu) {
  if (!message) return;
  switch (message->messageType) {
    case MessageType::All:
    case MessageType::Guild:
    case MessageType::Vip:
      // A GM line in the plain bubble opens no menu; the translated bubble passes gmMenu as true
      // and does open it.
      if (gmMenu || !BubbleIsGm(*message)) BubbleOpenTouchMenu(message, anchor);
      return;
    case MessageType::GuildDefenseSupportRequest: {
      // The player's own request is ignored, as is one below for resources: both ask others for
      // help.
      if (message->isMine()) return;
      auto* p = dynamic_cast<LS::ChatParamDefenseSupportRequest*>(message->param.get());
      // Both coordinates must be there. A location with fewer than two entries does nothing.
      if (p && p->target_location.size() >= 2) BubbleSelectFieldPosition(p->target_location[0], p->target_location[1]);
      return;
    }
    // These carry nothing the action reads, but a message without the
    // parameter of its kind is not one of them: its tap does nothing.
    case MessageType::GuildShopItemRequest:
      if (BubbleParam<LS::ChatParamGuildStoreItemRequest>(*message)) BubbleRunPlainNode(kOpenGuildStoreNode);
      return;
    case MessageType::GuildShopItemRecharge:
      if (BubbleParam<LS::ChatParamGuildStoreItemRecharge>(*message)) BubbleRunPlainNode(kOpenGuildStoreNode);
      return;
    case MessageType::GuildResourceSupportRequest:
      if (!message->isMine() && BubbleParam<LS::ChatParamResourceSupportRequest>(*message)) {
        BubbleResourceSupport(message->accountID);
      }
      return;
    default:
      // gmMenu is true only when the translated bubble calls, so it serves as the `translated`
      // argument too. The result is not used, because a type unknown there simply has no tap.
      BubbleShareClick(Vantel::Framework::UI::OpeningOfItsPage(bubble), *message, gmMenu);
      return;
  }
}

// The name row: the guild tag in brackets before the name, except in guild chat.
// Written over `out`, the row's own buffer.
void WriteBubbleName(std::string& out, const DC::Message& message) {
  // With the tag "ABC" and the sender "Nova", the row reads "[ABC] Nova" in world chat and "Nova"
  // in guild chat. The opening bracket, the tag and the name are escaped, so markup characters
  // typed by players show as text.
  out.clear();
  if (!message.isGuildChat() && !message.guildShortName.empty()) {
    Widgets::AppendEscapedMarkup(out, "[");
    Widgets::AppendEscapedMarkup(out, message.guildShortName);
    out += "] ";
  }
  Widgets::AppendEscapedMarkup(out, message.senderName);
}

std::string BubblePositionText(int32_t position) {
  // Positions 1 to 4 have a title; another number gives an empty text.
  switch (position) {
    case 1: return ToLocalize(100090);
    case 2: return ToLocalize(100091);
    case 3: return ToLocalize(100092);
    case 4: return ToLocalize(100093);
    default: return std::string();
  }
}

// Fills the name row shared by the three bubble classes. Rows are reused, so the VIP label and the
// badge are switched both on and off here; setting them only when needed would leave the previous
// sender's showing.
template <class B>
void BubbleNameRow(B& b, const DC::Message& message, std::string& nameText) {
  WriteBubbleName(nameText, message);
  X::SetText(b.labelName, nameText);
  if (message.VIP < 1) {
    BubbleShow(b.labelVip, false);
  } else {
    BubbleShow(b.labelVip, true);
    // The VIP name comes from the table. A level without a row there leaves the label visible but
    // empty.
    const auto* row = Zov::Table::Manager::skill_vip_list.GetItem(message.VIP);
    X::SetText(b.labelVip, row ? row->NAME : std::string());
  }
  BubbleShow(b.labelTitleName, false);
  const bool master = message.isGuildLeader();
  // The badge belongs to guild chat alone. The leader's title wins over the position: a leader
  // with position 4 shows the master text, not the text of position 4.
  const bool badge = message.isGuildChat() && (master || message.guildPosition >= 1);
  BubbleShow(b.widgetClanLeader, badge);
  if (badge) X::SetText(b.labelClanLeader, master ? ToLocalize(Bubble::kTextMaster) : BubblePositionText(message.guildPosition));
  if (b.widgetClanLeader) {
    // The badge may follow its text's size through its anchors; whenever its
    // size changes, the name row is laid out again around it.
    b.widgetClanLeader->onChange = [table = b.TableNameZone] {
      if (table) table->Reposition();
    };
    // Called after onChange is set, so a size change it causes already lays the row out again.
    if (badge) b.widgetClanLeader->UpdateAnchors();
  }
  // Needed as well as the handler: the name or the VIP label can change while the badge keeps its
  // size, and then onChange does not fire.
  if (b.TableNameZone) b.TableNameZone->Reposition();
}

// The bubble grows with its text; the list measures it after this. The list
// centres a row on its slot, so everything hangs from the row's top edge:
// the name row, the text (its labels one under the other) on its body, and
// the time under the body.
template <class B>
int BubbleLayout(B& b, std::initializer_list<Engine::Ref<Widgets::Label>> labels) {
  // The name zone lays its labels out downward from where it stands, so the
  // name row hangs from just under the top, clear of the body below it.
  constexpr float kNameRow = 5.0f, kTextTop = 40.0f, kBodyPad = 8.0f;
  int text = 0;
  for (const auto& label : labels) {
    if (!label) continue;
    // Fits the label to its new text first; the height read on the next line would otherwise
    // belong to the old text.
    label->MakePixelPerfect();
    text += label->height();
  }
  // Short texts are held at kMinSize, so the row does not shrink below it.
  const int height = std::max(Bubble::kMinSize, text + Bubble::kTextMargin);
  if (b.widgetSize) b.widgetSize->height(height);
  // Heights count from the centre of the row. With a height of 120 the top is 60, so the name row
  // lands at 55, the portrait at 24, the first text label at 20 and the time at -48.
  const float top = static_cast<float>(height) * 0.5f;
  auto place = [](const auto& c, float y) {
    if (!c) return;
    // Changes y alone and keeps the x and z of the template, so the player's own and other
    // players' layouts can differ sideways.
    auto p = c->transform()->localPosition();
    p.y = y;
    c->transform()->localPosition(p);
  };
  place(b.TableNameZone, top - kNameRow);
  place(b.iconprofile, top - 36.0f);
  // Stacks the labels in the order given. Starting at 20, a first label 30 high puts the second at
  // -10.
  float y = top - kTextTop;
  for (const auto& label : labels) {
    if (!label) continue;
    place(label, y);
    y -= static_cast<float>(label->height());
  }
  if (b.spriteBackground) {
    // The body surrounds the text with kBodyPad above and below. With a row height of 120 and 50
    // of text it is 66 high and centred at -5, so it runs from 28 to -38 around text from 20 to
    // -30.
    b.spriteBackground->height(text + static_cast<int>(2 * kBodyPad));
    place(b.spriteBackground, top - kTextTop - static_cast<float>(text) * 0.5f);
  }
  place(b.labelTime, -top + 12.0f);
  // The vote bubble has no touch menu to anchor.
  if constexpr (requires { b.WidgetTouchPopup; }) place(b.WidgetTouchPopup, top - kTextTop);
  return height;
}

// Holding a portrait hands the sender's name and account id on through the local source data, so
// the bubble does not need to know who uses the mention.
void BubbleHoldMention(const DC::Message& message) {
  Zov::Data::Local::Manager::UpdateSourceData<LS::SourceHashTag>(
      {std::make_shared<LS::SourceHashTag>(message.senderName, message.accountID)});
}

// The bubble's look in the sender's chat-bubble skin (the view falls back to
// its kind's default skin), its parts renumbered over the skin.
template <class B>
void BubbleSkin(B& b, const std::string& key) {
  // A bubble without a skin view keeps its layout's look, and its depths are left alone too.
  if (!b.skinview) return;
  b.skinview->Set(key, std::string());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(b.transform());
}

// The picture and its skin (the key written over `skinKey`, the row's own
// buffer); with `bind`, the picture's taps, which act on the message the row
// shows when they come, so a row binds them once.
template <class B>
void BubbleProfile(B& b, const std::shared_ptr<DC::Message>& message, bool holdForGm, std::string& skinKey, bool bind) {
  // Joins the account id and the message id: account "42" with message "1001" gives "421001". It
  // is written before the portrait check because Set passes the same key to BubbleSkin, even in a
  // layout without a portrait.
  skinKey.assign(message->accountID);
  skinKey += message->id;
  if (!b.iconprofile) return;
  b.iconprofile->Set(message->profileImage);
  b.iconprofile->SetSkin(skinKey);
  if (!bind) return;
  // The handlers hold the row and not the message. They ask ShownMessage() at the tap, so a reused
  // row acts for the sender it shows then.
  Engine::Ref<B> self(&b);
  b.iconprofile->SetClickEvent([self] {
    const auto m = self ? self->ShownMessage() : nullptr;
    // A GM's portrait does not answer a tap. The player's own opens their commander page directly,
    // while another player's is requested first and its page opens only on success.
    if (!m || BubbleIsGm(*m)) return;
    if (m->isMine()) {
      BubbleRunPlainNode("Zov.Shortcut.Node.OpenUiCommander");
      return;
    }
    BubbleSendThen(Vantel::Framework::UI::OpeningOfItsPage(*self.Get()), std::make_shared<W::CommanderOtherInformation>(m->accountID),
                   [] { BubbleOpenNamed("Zov.Scene.Ui.Content.Commander.UiCommanderOther", 0); });
  });
  b.iconprofile->SetHoldEvent([self, holdForGm] {
    const auto m = self ? self->ShownMessage() : nullptr;
    // The plain bubble passes holdForGm as false and the translated one as true, so a GM can be
    // mentioned by a hold only from the translated bubble.
    if (!m || (!holdForGm && BubbleIsGm(*m))) return;
    BubbleHoldMention(*m);
  });
}

void BubbleLinks(const Engine::Ref<Widgets::Label>& label, std::function<void(const std::optional<std::string>&)> click) {
  if (!label) return;
  // Uses the label's click handler if it has one and adds it otherwise, so calling this again
  // replaces the action and does not pile up components. An empty link in the callback stands for
  // a tap beside the links.
  auto handler = label->GetComponent<UiLabelClickEventHandler>();
  if (!handler) handler = label->sceneObject()->AddComponent<UiLabelClickEventHandler>();
  if (handler) handler->SetClickEvent(std::move(click));
}

std::string BubbleParsedOrRaw(const DC::Message& message, const std::string& text) {
  if (message.param) {
    // The parameter turns the text into its display form, which is returned as it is. Without a
    // parameter, or if that form is empty, the raw text is escaped, so markup in it shows as plain
    // characters.
    std::string shown = message.param->ParseMessage(text);
    if (!shown.empty()) return shown;
  }
  return Widgets::EscapeMarkup(text);
}

}  // namespace

// ---- ordinary bubble ----

Bubble::UiFrameSpeechBubble(const UiFrameSpeechBubble& other)
    : IScrollViewItemSize(other), widgetSize(other.widgetSize), spriteBackground(other.spriteBackground),
      skinview(other.skinview), iconprofile(other.iconprofile), TableNameZone(other.TableNameZone),
      labelName(other.labelName), labelVip(other.labelVip), labelTitleName(other.labelTitleName),
      widgetClanLeader(other.widgetClanLeader), labelClanLeader(other.labelClanLeader),
      labelContents(other.labelContents), buttonSendFail(other.buttonSendFail),
      spriteWaiting(other.spriteWaiting), buttonTranslate(other.buttonTranslate),
      buttonChangeTranslate(other.buttonChangeTranslate), labelTouch(other.labelTouch), labelTime(other.labelTime),
      WidgetTouchPopup(other.WidgetTouchPopup), iconMegaphone(other.iconMegaphone),
      labelVoteTitle(other.labelVoteTitle) {}

Bubble::~UiFrameSpeechBubble() = default;

// Sets the two texts that do not depend on a message, so Set need not write them for each row.
void Bubble::Awake() {
  (void)kBubbleTypes;
  X::SetLocalized(labelTouch, kTextTouch);
  X::SetLocalized(labelVoteTitle, kTextVoteTitle);
}

// Reads the height of the last layout, so CalcBubbleSize or Set has to run first for the size to
// fit a message. Without the widget it falls back to the minimum.
int Bubble::Size() const { return widgetSize ? widgetSize->height() : kMinSize; }

void Bubble::StopWait() {
  // The subscription goes first, so stopping the timer cannot reach the end handler, which would
  // mark the message as failed.
  _disposableEnd.Dispose();
  if (receive_wait_timer) receive_wait_timer->Stop();
  receive_wait_timer.reset();
}

// A row that leaves the view must drop its wait, or the timer would later show the failed button
// over whatever message the row holds by then.
void Bubble::OnDisable() { StopWait(); }

// Fills a pooled row for one message; null leaves it unchanged. The order matters: BubbleProfile
// writes the key that BubbleSkin uses near the end, and the layout must follow the text it
// measures.
Bubble& Bubble::Set(const std::shared_ptr<DC::Message>& message) {
  if (!message) return *this;
  _message = message;
  message_id = message->id;
  // The taps read the message the row shows when they come: bound once.
  const bool bind = !_tapsBound;
  // The copy constructor does not copy this flag. A cloned row therefore decides for itself and
  // binds taps that point to itself, not to its template.
  _tapsBound = true;
  BubbleProfile(*this, message, false, _skinKey, bind);
  // The wait belongs to the message shown before, so it ends before the new one is drawn.
  StopWait();
  BubbleNameRow(*this, *message, _nameText);
  Engine::Ref<Bubble> self(this);
  if (bind) {
    BubbleLinks(labelContents, [self](const std::optional<std::string>& link) {
      if (self) self->OnClickBubble(link);
    });
  }
  X::SetText(labelContents, ChatDisplayText(*message));
  X::WriteLocalTimeText(_timeText, message->time);
  X::SetText(labelTime, _timeText);
  BubbleLayout(*this, {labelContents});
  message->isNew = false;
  // Being drawn counts as being read. The list's search for unread lines relies on this flag.
  message->isRead = true;
  // This type stands for a line still waiting for its echo. Its resend tap is bound again at each
  // Set and, unlike the body tap, is not marked to be kept.
  if (message->messageType == MessageType::ReceiveWaitMessage) {
    X::SetClickEvent(buttonSendFail, [self] {
      if (self) self->OnResend();
    });
    BubbleShow(iconMegaphone, false);
    BubbleShow(spriteWaiting, false);
    // The failure is stored on the message, not on the row, so the button comes back when the line
    // scrolls into view again.
    BubbleShow(buttonSendFail, message->isSendFail);
  } else {
    BubbleShow(iconMegaphone, message->messageType == MessageType::Megaphone);
    BubbleShow(buttonSendFail, false);
    BubbleShow(spriteWaiting, false);
  }
  // The two buttons take turns: a foreign line offers the translation first, and once it is
  // translated, the switch between both texts. Language "ALL" gets no offer. For own lines both
  // buttons are left as the template has them.
  if (!message->isMine()) {
    BubbleShow(buttonTranslate, message->language != "ALL" && !message->isTranslated());
    BubbleShow(buttonChangeTranslate, message->isTranslated());
  }
  BubbleSkin(*this, _skinKey);
  if (spriteBackground && bind) {
    const auto body = spriteBackground->GetComponent<Widgets::Button>();
    // A tap on the body carries no link, so OnClickBubble goes by the message type.
    X::SetClickEvent(body, [self] {
      if (self) self->OnClickBubble(std::nullopt);
    });
    // Kept across hand-outs: bound once, the tap reads the message the row shows.
    Widgets::TemplateState::Keep(body, Widgets::TemplateState::KeepHandlers);
  }
  return *this;
}

// The id is read from the row at the tap, not when the handler is bound. Set updates message_id,
// so one binding serves all messages the row shows in turn.
Bubble& Bubble::SetClickTranslateEvent(std::function<void(const std::string&)> onClick) {
  if (!buttonTranslate) return *this;
  Engine::Ref<Bubble> self(this);
  X::SetClickEvent(buttonTranslate, [self, onClick = std::move(onClick)] {
    if (self && onClick) onClick(self->message_id);
  });
  // Kept across hand-outs: the list binds it once; it names the message shown.
  Widgets::TemplateState::Keep(buttonTranslate, Widgets::TemplateState::KeepHandlers);
  return *this;
}

// Works like the translate tap above, but the list answers by flipping isShowTranslated, which
// replaces the row by one of the other template.
Bubble& Bubble::SetClickChangeTranslateEvent(std::function<void(const std::string&)> onClick) {
  if (!buttonChangeTranslate) return *this;
  Engine::Ref<Bubble> self(this);
  X::SetClickEvent(buttonChangeTranslate, [self, onClick = std::move(onClick)] {
    if (self && onClick) onClick(self->message_id);
  });
  // Kept across hand-outs: the list binds it once; it names the message shown.
  Widgets::TemplateState::Keep(buttonChangeTranslate, Widgets::TemplateState::KeepHandlers);
  return *this;
}

// Writes the same text into the same label as Set, so the measured height matches the drawn one; a
// change to one must be made in the other. The message shown and its taps are not touched.
void Bubble::CalcBubbleSize(const DC::Message& message) {
  X::SetText(labelContents, ChatDisplayText(message));
  BubbleLayout(*this, {labelContents});
}

// Passes the length on to the text label, the part that shows the message's line. A layout without
// it needs no room.
void Bubble::ReserveTextRoom(size_t length) {
  if (labelContents) labelContents->ReserveText(length);
}

void Bubble::SetSkin(const std::string& accountId) {
  // An empty id keeps the skin the bubble has.
  if (!accountId.empty()) BubbleSkin(*this, accountId);
}

void Bubble::SetWaitStatus(bool enableSprite, bool enableButton) {
  BubbleShow(spriteWaiting, enableSprite);
  // Each wait spins from the start; a layout without the tween shows it still.
  if (enableSprite && spriteWaiting) {
    if (auto spin = spriteWaiting->sceneObject()->GetComponent<Widgets::TweenRotation>()) {
      spin->PlayForward();
      spin->ResetToBeginning();
    }
  }
  BubbleShow(buttonSendFail, enableButton);
}

void Bubble::SetReceiveWaitTimer(int32_t seconds, bool enableSprite, const std::shared_ptr<DC::Message>& message) {
  // Ends an earlier wait first, so two timers cannot work on the same row.
  StopWait();
  receive_wait_timer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{seconds}, int64_t{0}, false);
  // The spinner starts with the wait and the failed button is hidden until the time is up.
  SetWaitStatus(enableSprite, false);
  Engine::Ref<Bubble> self(this);
  // The timer holds the message weakly: a message dropped during the wait is not kept alive by it.
  std::weak_ptr<DC::Message> weak = message;
  _disposableEnd = receive_wait_timer->ObservableOnEnd().Subscribe([self, weak](const Vantel::Utility::ITimerPtr&) {
    // Time is up without an echo: the button replaces the spinner, and the mark on the message
    // lets later rows show the failure too.
    if (self) self->SetWaitStatus(false, true);
    if (auto m = weak.lock()) m->isSendFail = true;
  });
  // Started only after the subscription is in place, so a very short wait cannot end unheard.
  receive_wait_timer->Start();
}

void Bubble::OnResend() {
  if (!_message) return;
  std::string param;
  // Only a ChatParam is turned into JSON. Without one the text is sent again with an empty
  // parameter.
  if (auto* p = dynamic_cast<LS::ChatParam*>(_message->param.get())) param = Zov::X::XJsonParser::ToJson(*p);
  Zov::Net::Socket::Manager::ResendChat(_message->content, param);
  // Shows the spinner for 3 seconds. Unless StopWait comes first, through a new Set or the row
  // being disabled, the failed button then returns.
  SetReceiveWaitTimer(3, true, _message);
}

// A link wins over the message type: tapping a position in the text goes to the map, while a tap
// elsewhere on the bubble does what its type calls for.
void Bubble::OnClickBubble(const std::optional<std::string>& data) {
  if (data) {
    BubbleOnLink(*data);
    return;
  }
  BubbleClick(*this, _message, WidgetTouchPopup, false);
}

// Reports the references to the engine. A reference field added to the class has to be added here
// as well.
void Bubble::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widgetSize);
  v(spriteBackground);
  v(skinview);
  v(iconprofile);
  v(TableNameZone);
  for (auto* l : {&labelName, &labelVip, &labelTitleName, &labelClanLeader, &labelContents, &labelTouch, &labelTime,
                  &labelVoteTitle}) {
    v(*l);
  }
  v(widgetClanLeader);
  v(buttonSendFail);
  v(spriteWaiting);
  v(buttonTranslate);
  v(buttonChangeTranslate);
  v(WidgetTouchPopup);
  v(iconMegaphone);
}

// ---- translated bubble ----

Translated::UiFrameSpeechBubbleTranslate(const UiFrameSpeechBubbleTranslate& other)
    : IScrollViewItemSize(other), widgetSize(other.widgetSize), spriteBackground(other.spriteBackground),
      skinview(other.skinview), iconprofile(other.iconprofile), TableNameZone(other.TableNameZone),
      labelName(other.labelName), labelVip(other.labelVip), labelTitleName(other.labelTitleName),
      widgetClanLeader(other.widgetClanLeader), labelClanLeader(other.labelClanLeader),
      labelContents(other.labelContents), labelTranslate(other.labelTranslate), buttonChangeTranslate(other.buttonChangeTranslate),
      labelTime(other.labelTime), WidgetTouchPopup(other.WidgetTouchPopup), iconMegaphone(other.iconMegaphone) {}

// Shares the plain bubble's minimum, since BubbleLayout uses that one limit for the three classes.
int Translated::Size() const { return widgetSize ? widgetSize->height() : Bubble::kMinSize; }

// Does the plain bubble's work with two texts and without the resend and waiting parts. This class
// has no Awake here, so the registration is referred to in Set.
Translated& Translated::Set(const std::shared_ptr<DC::Message>& message) {
  if (!message) return *this;
  (void)kBubbleTypes;
  _message = message;
  message_id = message->id;
  // The taps read the message the row shows when they come: bound once.
  const bool bind = !_tapsBound;
  _tapsBound = true;
  // The `true` lets a hold on the portrait mention a GM as well.
  BubbleProfile(*this, message, true, _skinKey, bind);
  BubbleNameRow(*this, *message, _nameText);
  Engine::Ref<Translated> self(this);
  if (bind) {
    auto click = [self](const std::optional<std::string>& link) {
      if (self) self->OnClickBubble(link);
    };
    // The handler is copied into both labels, so a link works in the translation and in the
    // original alike.
    BubbleLinks(labelTranslate, click);
    BubbleLinks(labelContents, click);
  }
  // Both texts go through the same parser, so links and names look alike in the two versions.
  X::SetText(labelTranslate, BubbleParsedOrRaw(*message, message->translated));
  X::SetText(labelContents, BubbleParsedOrRaw(*message, message->content));
  X::WriteLocalTimeText(_timeText, message->time);
  X::SetText(labelTime, _timeText);
  // The order in the list is the order on screen: the translation on top and the original under
  // it.
  BubbleLayout(*this, {labelTranslate, labelContents});
  message->isNew = false;
  message->isRead = true;
  BubbleShow(iconMegaphone, message->messageType == MessageType::Megaphone);
  // Rows of other players show the switch back to the original here; own rows are left as the
  // template has them.
  if (!message->isMine()) BubbleShow(buttonChangeTranslate, message->isTranslated());
  BubbleSkin(*this, _skinKey);
  if (spriteBackground && bind) {
    const auto body = spriteBackground->GetComponent<Widgets::Button>();
    X::SetClickEvent(body, [self] {
      if (self) self->OnClickBubble(std::nullopt);
    });
    // Kept across hand-outs: bound once, the tap reads the message the row shows.
    Widgets::TemplateState::Keep(body, Widgets::TemplateState::KeepHandlers);
  }
  return *this;
}

// The list binds this once per row. The id is read at the tap, so the handler stays right when the
// row is filled with another message.
Translated& Translated::SetClickChangeTranslateEvent(std::function<void(const std::string&)> onClick) {
  if (!buttonChangeTranslate) return *this;
  Engine::Ref<Translated> self(this);
  X::SetClickEvent(buttonChangeTranslate, [self, onClick = std::move(onClick)] {
    if (self && onClick) onClick(self->message_id);
  });
  // Kept across hand-outs: the list binds it once; it names the message shown.
  Widgets::TemplateState::Keep(buttonChangeTranslate, Widgets::TemplateState::KeepHandlers);
  return *this;
}

// Must fill both labels as Set does and in the same order, or the row's slot would not match its
// drawn height.
void Translated::CalcBubbleSize(const DC::Message& message) {
  X::SetText(labelTranslate, BubbleParsedOrRaw(message, message.translated));
  X::SetText(labelContents, BubbleParsedOrRaw(message, message.content));
  BubbleLayout(*this, {labelTranslate, labelContents});
}

void Translated::SetSkin(const std::string& accountId) {
  if (!accountId.empty()) BubbleSkin(*this, accountId);
}

void Translated::OnClickBubble(const std::optional<std::string>& data) {
  if (data) {
    BubbleOnLink(*data);
    return;
  }
  // Passing `true` opens the touch menu for GM lines and also selects the translated behaviour for
  // shared contents, such as the join page for a guild ad.
  BubbleClick(*this, _message, WidgetTouchPopup, true);
}

void Translated::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widgetSize);
  v(spriteBackground);
  v(skinview);
  v(iconprofile);
  v(TableNameZone);
  for (auto* l : {&labelName, &labelVip, &labelTitleName, &labelClanLeader, &labelContents, &labelTranslate,
                  &labelTime}) {
    v(*l);
  }
  v(widgetClanLeader);
  v(buttonChangeTranslate);
  v(WidgetTouchPopup);
  v(iconMegaphone);
}

// ---- guild vote of a personal chat ----

MessengerVote::UiFrameSpeechBubbleMessengerVote(const UiFrameSpeechBubbleMessengerVote& other)
    : IScrollViewItemSize(other), widgetSize(other.widgetSize), spriteBackground(other.spriteBackground),
      iconprofile(other.iconprofile), TableNameZone(other.TableNameZone), labelName(other.labelName),
      labelVip(other.labelVip), labelTitleName(other.labelTitleName), widgetClanLeader(other.widgetClanLeader),
      labelClanLeader(other.labelClanLeader), labelTime(other.labelTime), labelVoteTitle(other.labelVoteTitle),
      labelContents(other.labelContents), labelVoteStatus(other.labelVoteStatus) {}

MessengerVote::~UiFrameSpeechBubbleMessengerVote() {
  // The subscription is dropped before the timer, so the end handler does not run while the bubble
  // is being destroyed.
  _disposable.Dispose();
  if (remain_timer) remain_timer->Dispose();
}

int MessengerVote::Size() const { return widgetSize ? widgetSize->height() : Bubble::kMinSize; }

void MessengerVote::OnDisable() {
  _disposable.Dispose();
  // Set starts it again for the vote shown next.
  if (remain_timer) remain_timer->Stop();
}

// Unlike the other two bubbles, this one binds its taps at each Set. The portrait's tap therefore
// belongs to the message of that call.
MessengerVote& MessengerVote::Set(const std::shared_ptr<DC::Message>& message) {
  if (!message) return *this;
  (void)kBubbleTypes;
  _message = message;
  // The portrait's skin is the sender's alone, and a hold mentions nobody.
  if (iconprofile) {
    iconprofile->Set(message->profileImage);
    iconprofile->SetSkin(message->accountID);
    // Held weakly so that the tap does not keep an old message alive. If the message is gone, the
    // tap does nothing.
    std::weak_ptr<DC::Message> weak = message;
    iconprofile->SetClickEvent([weak, owner = Engine::Ref<Engine::Component>(this)] {
      auto m = weak.lock();
      if (!m || BubbleIsGm(*m)) return;
      if (m->isMine()) {
        BubbleRunPlainNode("Zov.Shortcut.Node.OpenUiCommander");
        return;
      }
      if (!owner) return;
      BubbleSendThen(Vantel::Framework::UI::OpeningOfItsPage(*owner.Get()), std::make_shared<W::CommanderOtherInformation>(m->accountID),
                     [] { BubbleOpenNamed("Zov.Scene.Ui.Content.Commander.UiCommanderOther", 0); });
    });
    // Clears the hold action, so an earlier one cannot remain on a reused portrait.
    iconprofile->SetHoldEvent(nullptr);
  }
  BubbleNameRow(*this, *message, _nameText);
  // Drops the subscription for the vote shown before. Without this, the end of the reused timer
  // could still run the old handler.
  _disposable.Dispose();
  const auto* vote = BubbleParam<LS::ChatParamPersonalChattingVote>(*message);
  // A message without the vote parameter gets an end of 0, so it is shown as ended.
  const int64_t end = vote ? vote->end_time : 0;
  // Compares whole seconds, and the end second itself counts as over. With an end of 1000, a clock
  // at 999.9 is cut to 999 and the vote runs; at 1000.2 it is cut to 1000 and the vote has ended.
  if (Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()) >= end) {
    X::SetText(labelVoteStatus, "[" + ToLocalize(kTextEnded) + "]");
  } else {
    X::SetText(labelVoteStatus, "[" + ToLocalize(kTextRunning) + "]");
    // One timer per bubble, set again for the vote a pooled bubble shows now.
    Vantel::Utility::Timer::SetOrCreateFromSeconds(remain_timer, 0, end);
    // The handler holds the label and not the bubble, which is all it needs to change the status.
    Engine::Ref<Widgets::Label> status = labelVoteStatus;
    // Changes the status text in place when the vote ends while it is on screen. The row is not
    // laid out again.
    _disposable = remain_timer->ObservableOnEnd().Subscribe([status](const Vantel::Utility::ITimerPtr&) {
      X::SetText(status, "[" + ToLocalize(kTextEnded) + "]");
    });
  }
  X::SetLocalized(labelVoteTitle, kTextVoteTitle);
  // A touch on the text is a touch on the body, unless it lands on a link.
  Engine::Ref<MessengerVote> self(this);
  BubbleLinks(labelContents, [self](const std::optional<std::string>& link) {
    if (link) {
      BubbleOnLink(*link);
    } else if (self) {
      self->OnClickBubble();
    }
  });
  X::SetText(labelContents, BubbleParsedOrRaw(*message, message->content));
  X::SetText(labelTime, X::ToLocalTimeText(message->time));
  // The status label counts towards the height, so its text has to be set above before this call.
  BubbleLayout(*this, {labelVoteTitle, labelContents, labelVoteStatus});
  message->isNew = false;
  message->isRead = true;
  if (spriteBackground) {
    X::SetClickEvent(spriteBackground->GetComponent<Widgets::Button>(), [self] {
      if (self) self->OnClickBubble();
    });
  }
  return *this;
}

void MessengerVote::CalcBubbleSize(const DC::Message& message) {
  // The title is written here too, because the list can measure a bubble before its first Set, and
  // the title's height is part of the sum.
  X::SetLocalized(labelVoteTitle, kTextVoteTitle);
  X::SetText(labelContents, BubbleParsedOrRaw(message, message.content));
  BubbleLayout(*this, {labelVoteTitle, labelContents, labelVoteStatus});
}

void MessengerVote::OnClickBubble() {
  const auto* vote = _message ? BubbleParam<LS::ChatParamPersonalChattingVote>(*_message) : nullptr;
  // The vote id arrives as text and must be a whole number: "57" asks for vote 57, while "57a" or
  // an empty id sends nothing.
  const auto id = vote ? BubbleInt(vote->vote_id) : std::nullopt;
  if (!id) return;
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::OpeningOfItsPage(*this),
      std::make_shared<W::GetSharedGuildVoteResult>(*id),
      [](W::GetSharedGuildVoteResult& call) {
        // A failed call or an answer without a vote leaves the chat as it is.
        if (!call.IsSuccess() || !call.Receive || !call.Receive->vote) return;
        ZOV_CALL_SEAM(ChatUiSeamsOf().OpenGuildVoteResult, *call.Receive->vote);
      },
      nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
}

void MessengerVote::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widgetSize);
  v(spriteBackground);
  v(iconprofile);
  v(TableNameZone);
  for (auto* l : {&labelName, &labelVip, &labelTitleName, &labelClanLeader, &labelTime, &labelVoteTitle,
                  &labelContents, &labelVoteStatus}) {
    v(*l);
  }
  v(widgetClanLeader);
}

}  // namespace Zov::Scene::Ui::Content::Chatting
