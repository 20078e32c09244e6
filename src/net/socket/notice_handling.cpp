/*
 * Routes a notice packet to the handler registered for its id and turns it into effects on the
 * client. ProcessNotice finds the handler in a table built on first use; the handler then posts
 * records to the store, starts web calls or shows something through the UI, often several of
 * these. Handlers that read fields parse through Read and throw when the payload gives no message,
 * while plain forwarding passes on whatever the parse returned, null included. Handlers keep no
 * state between packets, so callbacks that outlive a handler carry copies of the values they need.
 */
#include "net/socket/notice_handling.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/records/guild_flag_red_dot_source.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "data/records/socket/connection_messages.h"
#include "data/records/socket/notice_messages.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Socket {

namespace {

using namespace Zov::Net::Socket::Protocol;
using Zov::Data::Source::Packet::RecordContext;
using Zov::Scene::Ui::LockType;
namespace Src = Zov::Data::Source::Packet;
using Records = Zov::Net::NetSeams::Records;

void Post(const Records& records) {
  ZOV_CALL_SEAM(Zov::Net::Seams().UpdateSourceData, records);
}

// The message in the packet; a handler that reads its fields cannot go on
// without one, and the manager logs the failure.
template <typename T>
std::shared_ptr<T> Read(const Packet& packet) {
  auto message = T::ParsePacket(packet);
  if (!message) throw std::runtime_error(std::string(T::FullName) + ": the payload is no message object");
  return message;
}

// One record, posted in a list kept for the purpose: the store reads the list
// during the call only, so a message costs no list of its own. A post made
// while the kept list is in use (from the store's own reaction) gets a list
// of its own. The list is emptied after the call either way, so the record
// lives no longer than it did in a list made for it.
void PostOne(std::shared_ptr<Zov::X::XObject> record) {
  // Per thread, so handlers running on different threads never share the list or the flag.
  thread_local Records kept;
  thread_local bool inUse = false;
  if (inUse) {
    // A nested post must leave the kept list alone: the outer Post is still reading it, and adding
    // or clearing here would change it under that reader.
    Post(Records{std::move(record)});
    return;
  }
  struct Release {
    // Runs on an exception too, so a throwing post cannot leave the flag set and the record held.
    // The flag drops only after the clear, so a post made from a record's destructor during the
    // clear still counts as nested.
    ~Release() {
      kept.clear();
      inUse = false;
    }
  } release;
  inUse = true;
  kept.push_back(std::move(record));
  Post(kept);
}

template <typename T>
void PostMessage(const Packet& packet) {
  // An unreadable payload posts nothing (the store skips a null record).
  PostOne(T::ParsePacket(packet));
}

bool IsEmbassyConstructed() {
  return ZOV_CALL_SEAM(Store().IsModuleConstructed, Manager::kEmbassyModuleType);
}

std::string ExpandText(const std::string& text, const Zov::X::Dict<std::string>& param) {
  return Zov::Utility::TextParser::TextParser::ParseParam(text, param, false).Text;
}

// A decimal integer the way the server writes it; std::invalid_argument otherwise.
int32_t ParseInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so "+12" is cut to "12" first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Blank text, a number outside int32_t and trailing characters are each refused, so "12a" throws
  // rather than giving 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
  }
  return value;
}

// Builds an entry without an end time. The handlers that delete radar entries use it;
// OnCautionApproach calls the longer constructor for an addition.
std::shared_ptr<Src::RadarNotify> Radar(const std::string& eventId, std::string_view type, bool ignore) {
  return std::make_shared<Src::RadarNotify>(eventId, type, ignore);
}

// Parses without Read, so a null message does not throw here: the main page still opens and the
// null is posted.
void OnShortcutLocation(const Packet& packet) {
  auto message = RESPONSE_SHORT_CUT_LOCATION::ParsePacket(packet);
  Zov::UI::OpenMainPage();
  Post({message});
}

void OnChatMessage(const Packet& packet) {
  auto message = Read<CHAT_MESSAGE_NOTIFY>(packet);
  // The skin has to go out first: the next line moves the message away, after which its fields can
  // no longer be read.
  if (!message->skin.empty()) Post({std::make_shared<Src::SourceViewSkins>(message->object_id, message->skin)});
  PostOne(std::move(message));
}

void OnFirstKill(const Packet& packet) {
  PostMessage<MONSTER_FIRST_KILL_NOTIFY>(packet);
  ZOV_CALL_SEAM(WebCalls().RemoveFirstKillInfo, LockType::None);
}

void OnCouncilPosition(const Packet& packet) {
  PostMessage<COUNCIL_POSITION_CHANGE_NOTIFY>(packet);
  ZOV_CALL_SEAM(WebCalls().CouncilInformation, RecordContext::MyServerId(), LockType::Delayed);
}

void OnCouncilAbility(const Packet& packet) {
  auto message = Read<API_COUNCIL_ABILITY_NOTIFY>(packet);
  if (!message->hacking_info) throw std::runtime_error("API_COUNCIL_ABILITY_NOTIFY: no hacking_info");
  // The ability record takes its server id from hacking_info, so a message without one cannot be
  // used even though the ability itself is there.
  auto info = std::make_shared<Src::CouncilAbilityInfo>(message->council_ability,
                                                        Zov::Number::ClampTo<int32_t>(message->hacking_info->server_id));
  Post({info, message->hacking_info});
}

void OnPrivateMessage(const Packet& packet) {
  auto message = Read<ARRIVE_PRIVATE_MESSAGE_NOTIFY>(packet);
  if (!message->message_info) throw std::runtime_error("ARRIVE_PRIVATE_MESSAGE_NOTIFY: no message_info");
  // A copy, not a reference into the message: the web callback below captures it and may run after
  // the message is gone.
  const Src::PacketMessengerMessage info = *message->message_info;
  const std::string& roomId = info.account_id;
  const bool roomHeld = ZOV_CALL_SEAM(Store().ExistRoomById, roomId);
  // A room already in the store takes the message at once. An unknown room, or one keyed by the
  // player's own account, waits for the room list to be fetched.
  if (roomHeld && !RecordContext::IsMe(roomId)) {
    if (!info.skin.empty()) Post({std::make_shared<Src::SourceViewSkins>(info.object_id, info.skin)});
    Post({std::make_shared<Src::SourceMessengerRoomSetAndAdd>(roomId, info),
          std::make_shared<Src::SourceMessengerMessageSetAndAdd>(roomId, std::vector<Src::PacketMessengerMessage>{info})});
    return;
  }
  // The message is added from the callback, not beside the request, so that the room it belongs to
  // can arrive first.
  ZOV_CALL_SEAM(WebCalls().MessengerGetRooms, LockType::Delayed, [info] {
    Post({std::make_shared<Src::SourceMessengerMessageSetAndAdd>(info.account_id,
                                                                 std::vector<Src::PacketMessengerMessage>{info})});
  });
}

void OnCallGuildSupport(const Packet& packet) {
  auto message = Read<CALL_GUILD_SUPPORT_NOTIFY>(packet);
  if (!message->call_support_info) throw std::runtime_error("CALL_GUILD_SUPPORT_NOTIFY: no call_support_info");
  // The store is asked about the embassy only when the request came from someone else; the
  // player's own request ends the check early.
  if (RecordContext::IsMe(message->call_support_info->account_id) || !IsEmbassyConstructed()) return;
  ZOV_CALL_SEAM(WebCalls().GuildActionSupportList, LockType::Delayed);
}

void OnReceiveSupport(const Packet& packet) {
  constexpr int32_t kSupportArrivedText = 101482;
  auto message = Read<RECEIVE_SUPPORT>(packet);
  if (!message->support_info) throw std::runtime_error("RECEIVE_SUPPORT: no support_info");
  // Only this request depends on the embassy; the toast and the refresh below happen either way.
  if (IsEmbassyConstructed()) ZOV_CALL_SEAM(WebCalls().GuildActionSupportList, LockType::Delayed);
  Zov::UI::ShowToastMessage(
      Zov::Text::Format(Zov::Extension::ToLocalize(kSupportArrivedText), message->support_info->nickname));
  ZOV_CALL_SEAM(WebCalls().Refresh, std::vector<RefreshFlag>{RefreshFlag::Task, RefreshFlag::Workbench}, LockType::None,
       WebCallSeam::Success());
}

// Fixes the lock type to Delayed for the guild refresh branches. OnGuildWar calls the web seam
// directly because it passes LockType::None.
void RefreshGuild(std::vector<RefreshGuildFlag> flags) {
  ZOV_CALL_SEAM(WebCalls().RefreshGuild, std::move(flags), LockType::Delayed);
}

void OnGuildRefresh(const Packet& packet) {
  using G = RefreshGuildFlag;
  auto message = Read<GUILD_REFRESH_NOTIFY>(packet);
  // The condition selects which parts of the guild data are requested again. A value without a
  // case does nothing and is not logged.
  switch (message->condition) {
    case 3:
    case 4:
      RefreshGuild({G::Info, G::Member, G::War});
      break;
    case 5:
      // Out of the guild: its chat, its flags on the field and the membership go.
      ZOV_CALL_SEAM(Store().ClearMessageGroup, std::string("guild"));
      ZOV_CALL_SEAM(Store().ClearAllGuildFlags);
      Post({std::make_shared<Src::MyGuild>(0, 0)});
      break;
    case 8:
    case 25:
    case 26:
      // The guild data is requested from Refresh's callback, so it follows the rank refresh
      // instead of running beside it.
      ZOV_CALL_SEAM(WebCalls().Refresh, std::vector<RefreshFlag>{RefreshFlag::GuildRank}, LockType::Delayed,
           [] { RefreshGuild({G::Info, G::Member}); });
      break;
    case 22:
    case 24:
      ZOV_CALL_SEAM(WebCalls().Refresh, std::vector<RefreshFlag>{RefreshFlag::GuildRank}, LockType::Delayed, [] {
        // Both requests wait for the rank refresh, but neither is chained to the other's callback.
        RefreshGuild({G::Info, G::GuildFlags});
        ZOV_CALL_SEAM(WebCalls().GetPrevChattingMessage, int32_t{1}, int64_t{0}, LockType::Delayed);
      });
      break;
    case 29:
      RefreshGuild({G::Info, G::Member});
      break;
    case 30:
      RefreshGuild({G::GuildOccupiedPlanet});
      break;
    case 31:
      RefreshGuild({G::GuildBuilding});
      break;
    case 32:
      RefreshGuild({G::Research});
      break;
    case 34:
      RefreshGuild({G::PirateResourceBaseCount});
      break;
    default:
      break;
  }
}

void OnGuildMaintenance(const Packet& packet) {
  auto message = Read<GUILD_MAINTENANCE_NOTIFY>(packet);
  Post({std::make_shared<Src::GuildMaintenanceButtonInfo>(message->guild_maintenance_object_id, message->button)});
}

void OnGuildFlag(const Packet& packet) {
  auto message = Read<GUILD_FLAG_NOTIFY>(packet);
  if (!message->guild_flag_info) throw std::runtime_error("GUILD_FLAG_NOTIFY: no guild_flag_info");
  Post({message, std::make_shared<Zov::Data::Source::GuildFlagRedDotSource>(message->is_add)});
  // The flag is repackaged as a map entity and posted in the same message types that the
  // MAP_ENTITIES notices forward, so the store sees it arrive or leave like an entity in those
  // notices.
  auto entity = std::make_shared<Src::guildflag_MapEntity>(*message->guild_flag_info);
  if (message->is_add) {
    auto add = std::make_shared<MAP_ENTITIES_ADD_NOTIFY>();
    add->seq_id = 0;
    add->entities.push_back(entity);
    Post({add});
  } else {
    auto remove = std::make_shared<MAP_ENTITIES_REMOVE_NOTIFY>();
    remove->entities.push_back(entity);
    Post({remove});
  }
}

void OnCautionApproach(const Packet& packet) {
  auto message = Read<CAUTION_APPROACH_NOTIFY>(packet);
  if (!message->approach_info) throw std::runtime_error("CAUTION_APPROACH_NOTIFY: no approach_info");
  const auto& info = *message->approach_info;
  // An addition carries the end time and the ignore mark from the packet; the deletions have no
  // end time and pass false for the mark.
  Post({std::make_shared<Src::AddRadarNotify>(
      std::make_shared<Src::RadarNotify>(info.event_id, info.approach_type, info.event_end_time, info.is_ignore))});
}

void OnCancelApproach(const Packet& packet) {
  auto message = Read<CANCEL_APPROACH_NOTIFY>(packet);
  if (!message->approach_info) throw std::runtime_error("CANCEL_APPROACH_NOTIFY: no approach_info");
  Post({std::make_shared<Src::DeleteRadarNotify>(
      Radar(message->approach_info->event_id, message->approach_info->approach_type, false))});
}

// Shared by three notices after which a radar entry is deleted. Only event_id is read from the
// message, so the type is filled in as "none", whereas OnCancelApproach passes the type it
// received.
template <typename T>
void OnRadarEntryEnded(const Packet& packet) {
  auto message = Read<T>(packet);
  Post({std::make_shared<Src::DeleteRadarNotify>(Radar(message->event_id, "none", false))});
}

void OnPersonalText(const Packet& packet) {
  auto message = Read<PERSONAL_TEXT_MESSAGE_NOTIFY>(packet);
  Zov::UI::ShowToastMessage(ExpandText(message->message, message->param));
}

void OnCouncilConquer(const Packet& packet) {
  auto message = Read<COUNCIL_CONQUER_UPDATE>(packet);
  // Only the occupant held inside the message is posted, not the message itself.
  Post({message->council_occupant});
}

void OnSystemNotice(const Packet& packet) {
  auto message = Read<SYSTEM_NOTICE_MESSAGE_NOTIFY>(packet);
  ZOV_CALL_SEAM(Store().AddTopNoticeToast, ExpandText(message->notice_message, message->param));
}

void OnGuildPosition(const Packet& packet) {
  PostMessage<GUILD_POSITION_CHANGE_NOTIFY>(packet);
  // Membership is checked after the post, so if the store's reaction changes it, the check sees
  // the new state.
  if (RecordContext::IsGuildJoined()) ZOV_CALL_SEAM(WebCalls().GuildMember, RecordContext::MyGuildId(), LockType::Delayed);
}

void OnGuildWar(const Packet& packet) {
  PostMessage<GUILD_WAR_EVENT_NOTIFY>(packet);
  ZOV_CALL_SEAM(WebCalls().RefreshGuild, std::vector<RefreshGuildFlag>{RefreshGuildFlag::War}, LockType::None);
}

// package_no holds a package id, optionally followed by an underscore and a popup kind; text after
// a second underscore is ignored. For example, "3001_2_9" gives package 3001 and kindText "2_9",
// from which the callback reads popup 2. Both "3001" and "3001_" leave kindText empty and keep
// popup 0.
void OnPackagePopup(const Packet& packet) {
  auto message = Read<PACKAGE_POPUP>(packet);
  const std::string& text = message->package_no;
  const size_t cut = text.find('_');
  // Without an underscore, cut is npos and substr takes the whole text. A bad id throws here,
  // before any request is made.
  const int32_t packageId = ParseInt(std::string_view(text).substr(0, cut));
  const std::string kindText = cut == std::string::npos ? std::string() : text.substr(cut + 1);
  ZOV_CALL_SEAM(WebCalls().StoreProductInfo, packageId, LockType::Delayed,
       [kindText](std::shared_ptr<Zov::X::XObject> package) {
         int32_t popup = 0;
         if (!kindText.empty()) {
           const std::string_view rest(kindText);
           try {
             // Caught here because this runs inside the callback, where the exception would
             // otherwise escape into whatever runs it. A bad kind also skips the product list
             // request.
             popup = ParseInt(rest.substr(0, rest.find('_')));
           } catch (const std::invalid_argument& e) {
             // The kind cannot be told: no popup.
             Debug::LogError(std::string("PACKAGE_POPUP: bad popup kind: ") + e.what());
             return;
           }
         }
         ZOV_CALL_SEAM(WebCalls().PackageStoreProductList, LockType::Delayed);
         ZOV_CALL_SEAM(Store().AddPackagePopup, std::move(package), popup);
       });
}

void OnRefreshEvent(const Packet& packet) {
  constexpr int32_t kRebelEvent = 112;
  auto message = Read<REFRESH_EVENT>(packet);
  if (message->event_id == kRebelEvent) ZOV_CALL_SEAM(WebCalls().EventRebelsinfo, LockType::Delayed);
}

void OnServerAchievement(const Packet& packet) {
  auto message = Read<SERVER_ACHIEVEMENT_UPDATE>(packet);
  // One message becomes three records in a single post; the completed list goes into both the
  // mission state and the clear mission record.
  Post({std::make_shared<Src::SourceSectorAchievementLogIndex>(message->log_index),
        std::make_shared<Src::SourceSectorAchievementMissionState>(message->achievement_key, message->complete_list),
        std::make_shared<Src::SourceSectorAchievementClearMission>(message->achievement_key, message->complete_list)});
}

void OnSpawnPopup(const Packet& packet) {
  auto message = Read<SPAWN_POPUP_NOTIFY>(packet);
  if (!message->entity) throw std::runtime_error("SPAWN_POPUP_NOTIFY: no entity");
  // Plain integers are copied out because the message box callback can run after this handler has
  // returned and released the message.
  const int32_t serverId = message->entity->server_id;
  const auto& location = message->entity->location;
  // Missing coordinates become 0: a location holding only 120 gives x = 120 and y = 0.
  const int32_t x = location.size() > 0 ? location[0] : 0;
  const int32_t y = location.size() > 1 ? location[1] : 0;
  using Zov::Extension::ToLocalize;
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(101671), ToLocalize(105404),
      [serverId, x, y](Zov::Scene::Ui::Result result) {
        // Any other answer does nothing.
        if (result == Zov::Scene::Ui::Result::Yes) ZOV_CALL_SEAM(Store().FocusFieldPosition, serverId, x, y);
      },
      ToLocalize(105405), ToLocalize(101656), false, true);
}

using Handler = void (*)(const Packet&);

// The handlers by packet id, in a small open table: every packet looks its
// id up, and finds its slot within a probe or two of its home, where a hash
// map walks a bucket list. Half empty at most, so every probe ends.
class NoticeHandlers {
 public:
  // `id` handled by `handler` (a later one for the same id replaces it).
  void Set(uint16_t id, Handler handler) {
    Slot& slot = slots_[SlotIndex(id)];
    if (!slot.handler) {
      // Only a new id raises the count, so replacing a handler never fails. The limit is 128 ids;
      // the 129th throws, which guarantees SlotIndex an empty slot to stop on.
      if (++count_ > kSlots / 2) throw std::logic_error("NoticeHandlers: the table is full");
      slot.id = id;
    }
    slot.handler = handler;
  }
  // Null when no handler has the id.
  Handler Find(uint16_t id) const { return slots_[SlotIndex(id)].handler; }

 private:
  static constexpr size_t kSlots = 256;
  struct Slot {
    uint16_t id = 0;
    // Null marks the slot as empty, whatever id says. So 0 is a usable id, and Set must not be
    // given a null handler.
    Handler handler = nullptr;
  };
  // The slot of `id`, or the empty one where it would go.
  size_t SlotIndex(uint16_t id) const {
    // The product is cut to 16 bits and its high byte is the home slot. Id 1 gives 40503 and slot
    // 158; id 2 gives 81006, cut to 15470, and slot 60. The u suffix matters: 65535 * 40503 does
    // not fit a signed 32-bit int.
    for (size_t at = static_cast<uint16_t>(id * 40503u) >> 8;; ++at) {
      const Slot& slot = slots_[at % kSlots];
      // Slots are never freed, so the first empty one on the path proves the id absent. The modulo
      // carries a probe from slot 255 on to slot 0.
      if (!slot.handler || slot.id == id) return at % kSlots;
    }
  }
  Slot slots_[kSlots];
  size_t count_ = 0;
};

// The table is built on the first call, which C++ guards against concurrent callers for a
// function-local static. It is const afterwards, so lookups need no lock.
const NoticeHandlers& Handlers() {
  static const NoticeHandlers handlers = [] {
    NoticeHandlers h;
    // Handler is a plain function pointer, so a lambda registered here must not capture anything.
    auto on = [&h](PacketType id, Handler handler) { h.Set(static_cast<uint16_t>(id), handler); };
    using P = PacketType;
    on(P::RESPONSE_MAP_ENTITIES, PostMessage<RESPONSE_MAP_ENTITIES>);
    on(P::RESPONSE_MAP_ENTITIES_END, PostMessage<RESPONSE_MAP_ENTITIES_END>);
    on(P::RESPONSE_MAP_ENTITY_SEARCH, PostMessage<RESPONSE_MAP_ENTITY_SEARCH>);
    on(P::RESPONSE_SHORT_CUT_LOCATION, OnShortcutLocation);
    on(P::INSTANCE_MESSAGE_NOTIFY, PostMessage<INSTANCE_MESSAGE_NOTIFY>);
    // Parsed and then dropped: nothing is posted, but the entry makes IsNoticeId true for this id.
    on(P::ASSEMBLE_MEMBER_CHANGE_NOTIFY, [](const Packet& p) { (void)ASSEMBLE_MEMBER_CHANGE_NOTIFY::ParsePacket(p); });
    on(P::CHAT_MESSAGE_NOTIFY, OnChatMessage);
    on(P::MAP_ENTITIES_ADD_NOTIFY, PostMessage<MAP_ENTITIES_ADD_NOTIFY>);
    on(P::MAP_ENTITIES_REMOVE_NOTIFY, PostMessage<MAP_ENTITIES_REMOVE_NOTIFY>);
    on(P::STATION_ENTITY_MOVE_START_NOTIFY, PostMessage<STATION_ENTITY_MOVE_START_NOTIFY>);
    on(P::STATION_ENTITY_MOVE_END_NOTIFY, PostMessage<STATION_ENTITY_MOVE_END_NOTIFY>);
    on(P::FLEET_INFO_UPDATE_NOTIFY, PostMessage<FLEET_INFO_UPDATE_NOTIFY>);
    on(P::STATION_LOCATION_UPDATE_NOTIFY, PostMessage<STATION_LOCATION_UPDATE_NOTIFY>);
    // The packet is only a signal; its payload is not parsed.
    on(P::ATTACKED_STATION_NOTIFY, [](const Packet&) { ZOV_CALL_SEAM(WebCalls().StationAttackInfo, LockType::Delayed); });
    on(P::MONSTEER_FIRST_KILL_NOTIFY, OnFirstKill);
    on(P::ATTACK_COUNCIL_TURRET_NOTIFY, PostMessage<ATTACK_COUNCIL_TURRET_NOTIFY>);
    on(P::COUNCIL_POSITION_CHANGE_NOTIFY, OnCouncilPosition);
    // The mission notices from here on differ in the record type that wraps update_missions. Read
    // throws rather than return null, so its result can be dereferenced at once.
    on(P::REFRESH_MISSION_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SocketMissionDatas>(Read<REFRESH_MISSION_NOTIFY>(p)->update_missions)});
    });
    on(P::REFRESH_DAILY_MISSION_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SocketDailyMissionDatas>(Read<REFRESH_DAILY_MISSION_NOTIFY>(p)->update_missions)});
    });
    on(P::REFRESH_ACHIEVEMENT_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SocketRefreshAchievementDatas>(Read<REFRESH_ACHIEVEMENT_NOTIFY>(p)->update_missions)});
    });
    on(P::REFRESH_PERSONAL_EVENT_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SocketRefreshPersonalEventNotify>(
          Read<REFRESH_PERSONAL_EVENT_NOTIFY>(p)->update_missions)});
    });
    on(P::REFRESH_SEVEN_DAYS_MISSION_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SocketSevenDaysMissionDatas>(
          Read<REFRESH_SEVEN_DAYS_MISSION_NOTIFY>(p)->update_missions)});
    });
    on(P::API_COUNCIL_ABILITY_NOTIFY, OnCouncilAbility);
    on(P::REFRESH_UI_OPEN_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SourceUnlockedUIAdd>(Read<REFRESH_UI_OPEN_NOTIFY>(p)->update_missions)});
    });
    // The message type read here is MAIL_NOTIFY, not one named after the id, and only its badge
    // list is passed on.
    on(P::YOU_VE_GOT_MAIL_NOTIFY,
       [](const Packet& p) { Post({std::make_shared<Src::Badges>(Read<MAIL_NOTIFY>(p)->badge_list)}); });
    on(P::ARRIVE_PRIVATE_MESSAGE_NOTIFY, OnPrivateMessage);
    on(P::YOU_VE_GOT_MAIL_ALARM_NOTIFY, [](const Packet& p) {
      Post({std::make_shared<Src::SourceMailAlarmAdd>(Read<YOU_VE_GOT_MAIL_ALARM_NOTIFY>(p)->notify_list)});
    });
    on(P::CALL_GUILD_SUPPORT_NOTIFY, OnCallGuildSupport);
    on(P::RECEIVE_SUPPORT, OnReceiveSupport);
    on(P::GUILD_REFRESH_NOTIFY, OnGuildRefresh);
    on(P::GUILD_MAINTENANCE_NOTIFY, OnGuildMaintenance);
    on(P::GUILD_FLAG_NOTIFY, OnGuildFlag);
    on(P::CAUTION_APPROACH_NOTIFY, OnCautionApproach);
    on(P::YOU_RE_UNDER_ATTACK_NOTIFY, OnRadarEntryEnded<YOU_RE_UNDER_ATTACK_NOTIFY>);
    on(P::CANCEL_APPROACH_NOTIFY, OnCancelApproach);
    on(P::ARRIVE_DEFENSE_SUPPORT_NOTIFY, OnRadarEntryEnded<ARRIVE_DEFENSE_SUPPORT_NOTIFY>);
    on(P::ARRIVE_SCOUT_NOTIFY, OnRadarEntryEnded<ARRIVE_SCOUT_NOTIFY>);
    on(P::PERSONAL_TEXT_MESSAGE_NOTIFY, OnPersonalText);
    on(P::COUNCIL_CONQUER_UPDATE, OnCouncilConquer);
    on(P::SYSTEM_NOTICE_MESSAGE_NOTIFY, OnSystemNotice);
    on(P::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY, PostMessage<OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>);
    on(P::OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY, PostMessage<OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY>);
    on(P::GUILD_EVENT_NOTIFY, PostMessage<GUILD_EVENT_NOTIFY>);
    on(P::GUILD_POSITION_CHANGE_NOTIFY, OnGuildPosition);
    on(P::GUILD_WAR_EVENT_NOTIFY, OnGuildWar);
    on(P::UPDATE_GUILD_INFO_NOTIFY, PostMessage<UPDATE_GUILD_INFO_NOTIFY>);
    on(P::REFRESH_INFO_NOTIFY, PostMessage<REFRESH_INFO_NOTIFY>);
    on(P::PACKAGE_POPUP, OnPackagePopup);
    on(P::REFRESH_EVENT, OnRefreshEvent);
    on(P::COMPLETE_VOYAGELOG_MISSION, [](const Packet&) { ZOV_CALL_SEAM(WebCalls().FundCenterReward, LockType::Delayed); });
    on(P::SERVER_ACHIEVEMENT_UPDATE, OnServerAchievement);
    on(P::CHAPTER_MISSION_UPDATE, PostMessage<CHAPTER_MISSION_UPDATE>);
    on(P::UI_REFRESH_NOTIFY, PostMessage<UI_REFRESH_NOTIFY>);
    on(P::SPAWN_POPUP_NOTIFY, OnSpawnPopup);
    return h;
  }();
  return handlers;
}

}  // namespace

// An id without a handler is dropped silently. An exception from a handler is not caught here and
// reaches the caller.
void ProcessNotice(const Packet& packet) {
  if (const Handler handler = Handlers().Find(packet._msgid)) handler(packet);
}

// Asks the same table as ProcessNotice, so the two cannot disagree about which ids are handled.
bool IsNoticeId(uint16_t id) { return Handlers().Find(id) != nullptr; }

}  // namespace Zov::Net::Socket
