// The mail popup in the look test: a reward mail with its text, links, paid
// gold, items and the receive button; the same mail with a long text and a
// running countdown; a locked notice read alone on its page; and each of the
// page's frames on its own.
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/mail_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/ship_tables.h"
#include "data/records/commander_records.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "platform/widgets/label.h"
#include "data/records/mail_report_records.h"
#include "screens/mail/contents/ui_mail_content_beacon_scout.h"
#include "screens/mail/contents/ui_mail_content_command.h"
#include "screens/mail/contents/ui_mail_content_defence_support.h"
#include "screens/mail/contents/ui_mail_content_guild.h"
#include "screens/mail/contents/ui_mail_content_normal.h"
#include "screens/mail/frames/ui_frame_captain.h"
#include "screens/mail/frames/ui_frame_guild_info.h"
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"
#include "screens/mail/reports/ui_frame_battle_information.h"
#include "screens/mail/frames/ui_frame_item_container.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/chat/messenger_chat_frames.h"
#include "screens/mail/messenger/ui_messenger.h"
#include "screens/mail/messenger/ui_messenger_room_list.h"
#include "screens/mail/messenger/ui_popup_select_guild_rank.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"
#include "screens/mail/popup/ui_popup_mail.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace MP = Zov::Scene::Ui::Content::Mail::Mail;

// Returns the whole file as text, with the path taken from ZOV_SOURCE_DIR or, when that is unset,
// from the working directory. A file that can't be opened comes back as an empty string. The
// unnamed namespace keeps this helper private to the file.
std::string MailPopupLookAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample mail tables and one stored mail of the system category.
std::string MailPopupLookMail(bool longText, bool countdown, bool locked) {
  namespace T = Zov::Table;
  T::Manager::mail_base.LoadTable(MailPopupLookAsset("assets/tables/mail_base.txt"), true);
  T::Manager::mail_normal.LoadTable(MailPopupLookAsset("assets/tables/mail_normal.txt"), true);
  // The store is made again only when it lacks the "system" category. Otherwise it keeps what
  // earlier drawings put there, which is why the system mails are removed further down.
  if (!Zov::Data::Manager::Mail::GetCategoryByCategoryId("system")) Zov::Data::Manager::Reset();
  auto mail = std::make_shared<P::PacketMailBody>();
  // `locked` switches between two kinds of mail, not just the lock flag: a notice that is locked,
  // already received and without goods, or a reward that is unlocked, not yet received and with
  // goods. The two have different ids.
  mail->message_id = locked ? "look-popup-notice" : "look-popup-reward";
  mail->message_type = locked ? "system_notice" : "system_reward";
  // The long text wins over the kind of mail, so a long notice would lose its own title too.
  mail->title = longText ? kLongText : (locked ? "Welcome, commander" : "Weekly supply crate");
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_lock = locked;
  // The notice has nothing to take and counts as received. The reward stays unreceived, which is
  // the state that calls for the receive button.
  mail->is_recv = locked;
  // The short text holds both link forms, a map position in angle brackets and a {@short_cut/...}
  // link with its own caption. The long text repeats the long sentence twice and ends with a
  // position, so that link comes after wrapped lines.
  mail->context = longText ? std::string(kLongText) + " " + kLongText + " <120:64>"
                           : "Your weekly crate has arrived. Meet the convoy at <120:64>, or {@short_cut/501/open the store}.";
  if (!locked) {
    // An empty dictionary is assigned before any entry is written. The notice skips this block and
    // keeps the packet's default attachments.
    mail->attachments = Zov::X::Dict<int32_t>{};
    mail->attachments["gold_paid"] = 1500;
    mail->attachments["mineral"] = 25000;
    mail->attachments["silver"] = 1200;
  }
  if (countdown) {
    // Counted from the current synchronized time, so the countdown is still running whenever the
    // test is run. The offset is 172800 + 3725 = 176525 seconds, which is 2 days, 1 hour, 2
    // minutes and 5 seconds.
    mail->expired_time = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 2 * 86400 + 3725;
  }
  // Removing before adding leaves exactly one system mail, whichever variant was drawn earlier.
  Zov::Data::Manager::Mail::RemoveMailByCategoryId("system");
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceMailSetAndAdd>("system", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  if (countdown) {
    // This flag is set on the mail that the store hands back, so it can only follow the update
    // that files the mail. Setting it earlier would find no mail, or one left by another drawing.
    if (auto stored = Zov::Data::Manager::Mail::GetMailById(mail->message_id)) stored->IsExpiredTimeApply = 1;
  }
  // The id is what callers need: the content frames take an id, and the mail itself is already in
  // the store by then.
  return mail->message_id;
}

// A guild mail of that type, its guild with long names.
std::string MailPopupLookGuildMail(const std::string& type) {
  // Called for its side effects, and the returned id is dropped: it loads the mail tables and
  // makes the store again if needed. It also leaves a locked notice in the system category, which
  // this mail does not use.
  MailPopupLookMail(false, false, true);
  auto mail = std::make_shared<P::PacketMailBody>();
  // The type is part of the id, so mails of different types can sit in the store together.
  // "guild_invite" gives "look-guild-guild_invite".
  mail->message_id = "look-guild-" + type;
  mail->message_type = type;
  mail->title = "A word from the guild";
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  mail->context = kLongText;
  // Both levels are shared pointers, so each object has to be made before the fields below it can
  // be written.
  mail->extra_data = std::make_shared<P::ExtraData>();
  mail->extra_data->guild_info = std::make_shared<P::MailGuildInfo>();
  mail->extra_data->guild_info->guild_id = 7;
  mail->extra_data->guild_info->name = kLongText;
  mail->extra_data->guild_info->short_name = "LONG";
  mail->extra_data->guild_info->master_name = kLongText;
  mail->extra_data->guild_info->member_count = 30;
  // The largest 64-bit signed value, 19 digits, gives the widest force figure the frame can be
  // asked to show.
  mail->extra_data->guild_info->force_value = 9'223'372'036'854'775'807LL;
  mail->extra_data->guild_info->nation = "KR";
  // Filed under "guild", not "system". Nothing is removed first, so guild mails of earlier
  // drawings may still be there; the returned id tells the frame which one to show.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// Most fills here follow one pattern: a helper puts a mail into the store and returns its id, and
// that id goes straight to the frame. The helper is an argument of the frame's setter, so the mail
// is stored before the setter's body runs. Each fill makes its own mail and does not depend on the
// order of the drawings.
void AddMailPopupLooks(Looks& looks) {
  looks[typeid(MP::GuildInvite::UiMailContentGuildInvite)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::GuildInvite::UiMailContentGuildInvite>()->SetData(MailPopupLookGuildMail("guild_invite"));
       }},
  };
  looks[typeid(MP::GuildDeport::UiMailContentGuildDeport)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::GuildDeport::UiMailContentGuildDeport>()->SetData(MailPopupLookGuildMail("guild_deport"));
       }},
  };
  // `Nothing` leaves the frame as it opens, so this drawing shows the frame before any data is
  // set.
  looks[typeid(MP::UiFrameGuildInfo)] = {{"", Nothing}};
  looks[typeid(MP::Command::UiMailContentCommand)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::Command::UiMailContentCommand>()->SetData(MailPopupLookGuildMail("guild_command_move"));
       }},
  };
  // The three flags are long text, countdown and locked. The plain drawing has none of them,
  // "long" has the first two, and "notice" is locked only, which also means no attachments.
  looks[typeid(MP::UiPopupMail)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiPopupMail>()->SetData(MailPopupLookMail(false, false, false), true); }},
      {"long", [](const Ref<UiFrame>& f) { f.As<MP::UiPopupMail>()->SetData(MailPopupLookMail(true, true, false), true); }},
      {"notice", [](const Ref<UiFrame>& f) { f.As<MP::UiPopupMail>()->SetData(MailPopupLookMail(false, false, true), true); }},
  };
  // The same reward mail as the popup's plain drawing, here given to the content frame by itself.
  looks[typeid(MP::Normal::UiMailContentNormal)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::Normal::UiMailContentNormal>()->SetData(MailPopupLookMail(false, false, false)); }},
  };
  looks[typeid(MP::NormalCenterText::UiMailContentNormalCenterText)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::NormalCenterText::UiMailContentNormalCenterText>()->SetData(MailPopupLookMail(false, false, true));
       }},
  };
  looks[typeid(MP::UiFrameOption)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameOption>()->Set(MailPopupLookMail(false, false, true)); }},
  };
  // The callbacks are empty because the look only draws the buttons. The second drawing pairs a
  // short caption with the long text, so two buttons of very different caption length stand side
  // by side.
  looks[typeid(MP::UiFrameButton)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameButton>()->SetOneButton([] {}, "Receive"); }},
      {"two", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameButton>()->SetTwoButton([] {}, [] {}, "Reject", kLongText); }},
  };
  looks[typeid(MP::UiFrameBanner)] = {{"", Nothing}};
  looks[typeid(MP::UiFrameSprite)] = {{"", Nothing}};
  looks[typeid(MP::UiFrameMainText)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This frame takes the stored mail itself instead of an id. The inner call has to finish
         // first, since it both files the mail and yields the id for the lookup.
         f.As<MP::UiFrameMainText>()->Set(
             Zov::Data::Manager::Mail::GetMailById(MailPopupLookMail(true, false, false)));
       }},
  };
  // The largest 64-bit signed amount, the longest number this setter can be given if it takes 64
  // bits.
  looks[typeid(MP::UiFrameCoin)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameCoin>()->Set(9223372036854775807LL); }},
  };
  looks[typeid(MP::UiFrameShortcut)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameShortcut>()->SetText(101782); }},
  };
  looks[typeid(MP::UiFrameItemContainer)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The setters return the frame, so the calls chain. The map type is spelled out and pairs
         // a three-digit count with the largest 32-bit one, so both widths appear in one row of
         // items.
         f.As<MP::UiFrameItemContainer>()->SetTitle(std::string("Contents")).SetTitle(1).SetItems(
             std::map<std::string, int32_t>{{"gas", 300}, {"metal", 2147483647}});
       }},
  };
}

// A defence-support mail: two captains and every sample ship, long texts.
std::string MailPopupLookSupportMail() {
  // The returned id is dropped here as well: the call is made for the mail tables and the store.
  // The ship and hero tables are not covered by it and are loaded next, before any frame is given
  // this mail.
  MailPopupLookMail(false, false, true);
  namespace T = Zov::Table;
  T::Manager::unit_ship.LoadTable(MailPopupLookAsset("assets/tables/unit_ship.txt"), true);
  T::Manager::hero_base.LoadTable(MailPopupLookAsset("assets/tables/hero_base.txt"), true);
  T::Manager::hero_list.LoadTable(MailPopupLookAsset("assets/tables/hero_list.txt"), true);
  auto mail = std::make_shared<P::PacketMailBody>();
  mail->message_id = "look-support";
  mail->message_type = "defense_support";
  mail->title = kLongText;
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  mail->context = kLongText;
  mail->extra_data = std::make_shared<P::ExtraData>();
  auto fleet = std::make_shared<P::MailFleetInfo>();
  // Walks over the addresses of the two pointers, so that assigning through `slot` fills the
  // fleet's own members. Looping over the pointers by value would fill copies and leave both
  // captains unset. Each slot gets its own hero object, with equal contents.
  for (auto* slot : {&fleet->captain, &fleet->sub_captain}) {
    *slot = std::make_shared<P::hero>();
    (*slot)->hero_id = "1001_1";
    (*slot)->level = 60;
  }
  // Seven ship types, each at the largest 32-bit count. Added up they come to 15,032,385,529, so a
  // total over them only fits in 64 bits.
  for (const char* ship : {"1101", "1102", "1103", "2101", "2102", "3101", "4101"}) {
    fleet->departure_ships[ship] = 2147483647;
  }
  mail->extra_data->fleet_info = fleet;
  // Stored under the "guild" category, like the other mails that carry extra data, next to
  // whatever guild mails are already there.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// A beacon scout notice: a commander with the longest name and a far place.
std::string MailPopupLookBeaconMail() {
  // Sets up the tables and the store; the notice it files is not the mail shown.
  MailPopupLookMail(false, false, true);
  auto mail = std::make_shared<P::PacketMailBody>();
  mail->message_id = "look-beacon";
  mail->message_type = "beacon_scout";
  mail->title = kLongText;
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  mail->context = kLongText;
  mail->extra_data = std::make_shared<P::ExtraData>();
  // The scout's details hang off the mail's extra data, so that object is made first and the
  // finished scout is attached to it before the mail is stored. Four digits on each axis make the
  // position text long.
  auto scout = std::make_shared<P::MailScoutInfo>();
  scout->nickname = kLongText;
  scout->guild_short_name = "LONG";
  scout->level = 60;
  scout->location = {1199, 1199};
  mail->extra_data->scout_info = scout;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// The report blocks: full bars and the longest amounts, and a harvest far out.
void AddMailReportFrameLooks(Looks& looks) {
  // The plain drawing gives four zero amounts, the case with no resources at all. "rows" adds rows
  // to the frame instead.
  looks[typeid(MP::UiFrameResource)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameResource>()->SetResource(0, 0, 0, 0); }},
      {"rows", [](const Ref<UiFrame>& f) {
         MP::ResourceAmounts a;
         // The amounts cover different fill levels: mineral is equal to its total and so full,
         // metal is one short of its total at 999,999,999 of 1,000,000,000, and gas is a quarter
         // at 1 of 4. Silver is given without a total.
         a.mineral = a.mineralTotal = 9'223'372'036'854'775'807LL;
         a.metal = 999'999'999, a.metalTotal = 1'000'000'000, a.gas = 1, a.gasTotal = 4, a.silver = 5;
         // The same amounts are used twice, once under a long title and once under an empty one,
         // so both heading cases are drawn with equal contents.
         f.As<MP::UiFrameResource>()->AddFirst(kLongText, a).AddLast("", a);
       }},
  };
  looks[typeid(MP::UiFrameResourceCount)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameResourceCount>()->Set("mineral", 9'223'372'036'854'775'807LL); }},
  };
  // Two states of one frame: after Reset, and with a portrait and long texts. The second does not
  // call Reset, so it shows the setters working on a newly opened frame.
  looks[typeid(MP::UiFrameCaptain)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameCaptain>()->Reset(); }},
      {"filled", [](const Ref<UiFrame>& f) {
         f.As<MP::UiFrameCaptain>()->SetPortrait("hero_1001").SetTitle(kLongText).SetDescription(kLongText);
       }},
  };
  looks[typeid(MP::DefenceSupport::UiMailContentDefenceSupport)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::DefenceSupport::UiMailContentDefenceSupport>()->SetData(MailPopupLookSupportMail());
       }},
  };
  looks[typeid(MP::UiFrameSimpleListView)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto list = f.As<MP::UiFrameSimpleListView>();
         list->Init(kLongText, kLongText, kLongText);
         // The row is built between Init and the list's own Complete. The ship total is passed as
         // ready-made text with separators, while AddShip takes the count as a number. The
         // returned row is tested before use, and it is completed before the list is.
         auto support = list->AddDeffenceSupportInfo("", "LONG", kLongText, 60, "2,147,483,647", "");
         if (support) support->AddShip(1101, 2147483647, false).Complete();
         list->Complete();
       }},
  };
  looks[typeid(MP::BeaconScout::UiMailContentBeaconScout)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::BeaconScout::UiMailContentBeaconScout>()->SetData(MailPopupLookBeaconMail());
       }},
  };
  looks[typeid(MP::UiFrameTextInformation)] = {
      {"", [](const Ref<UiFrame>& f) {
         using Info = MP::UiFrameTextInformation;
         // A category is a heading, a value and an optional list of sub-rows. The first has two
         // sub-rows, one of long texts and one with the smallest 32-bit number; "Turrets" passes
         // nullopt and so is drawn without any.
         Info::CategoryData rows{kLongText, kLongText,
                                 std::vector<MP::CategoryInformationData>{{kLongText, kLongText}, {"Lost", "-2,147,483,648"}}};
         f.As<Info>()->SetTitle(kLongText).SetCategories(std::vector<Info::CategoryData>{rows, {"Turrets", "3", std::nullopt}});
       }},
  };
  looks[typeid(MP::UiFrameUserProfileAndInformation)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::UiFrameUserProfileAndInformation>()
             ->SetDefault()
             .SetTitle(kLongText)
             .SetUserPosition(1199, 1199)
             .SetUserName("LONG", kLongText, 9999)
             .AddUserInformation(kLongText, kLongText)
             .AddUserInformation("Power", "9,223,372,036,854,775,807");
       }},
  };
  looks[typeid(MP::UiFrameHorizontalScrollIcon)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The entity supplies the words for each icon through callbacks. The top one ignores the
         // id and writes the long text; the bottom one writes the id, so the eight icons read 1 to
         // 8 and can be told apart. It is held by a shared pointer and handed over with the ids.
         auto entity = std::make_shared<MP::UiFrameHorizontalScrollIcon::Entity>();
         entity->_onTopWord = [](int32_t, const Ref<Widgets::Label>& label) { label->text(kLongText); };
         entity->_onBottomWord = [](int32_t id, const Ref<Widgets::Label>& label) { label->text(std::to_string(id)); };
         f.As<MP::UiFrameHorizontalScrollIcon>()->SetTitle(kLongText).SetItemList({1, 2, 3, 4, 5, 6, 7, 8}, entity);
       }},
  };
  looks[typeid(MP::UiFrameInformation)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameInformation>()->Set(kLongText, kLongText); }},
  };
  looks[typeid(MP::UiFrameBattleInformation)] = {
      {"", [](const Ref<UiFrame>& f) {
         using Info = MP::UiFrameBattleInformation;
         auto frame = f.As<Info>();
         // Both sides get the same texts and numbers, so any difference between them comes from
         // the layout. The one exception is the last argument of SetTopInformation, which is true
         // for the left side only. Within a side the three profile places differ: a guild mark, a
         // commander with empty strings, and an empty place.
         for (const auto side : {Info::Locate::Left, Info::Locate::Right}) {
           frame->SetTeamTotalShipCount(side, "2,147,483,647")
               .SetTopInformation(side, kLongText, std::make_pair(1199, 1199), kLongText, kLongText,
                                  int64_t{9'223'372'036'854'775'807LL}, 1, 3, true, side == Info::Locate::Left)
               .SetBottomInformation(side, "100.0%", "2,147,483,647", "2,147,483,647", "2,147,483,647",
                                     "2,147,483,647", "2,147,483,647")
               .SetGuildMark(side, Info::ProfileLocate::Left, "3")
               .SetCommanderProfile(side, Info::ProfileLocate::Center, "", "")
               .SetEmptyProfile(side, Info::ProfileLocate::Right);
         }
         // Chosen after both sides are filled, so the ship figures are the bottom part on show.
         // The "text" drawing selects the text block instead and fills nothing else.
         frame->SetBottomInformationActive(Info::BottomInformationType::BattleShip);
       }},
      {"text", [](const Ref<UiFrame>& f) {
         using Info = MP::UiFrameBattleInformation;
         f.As<Info>()->SetBottomText(kLongText).SetBottomInformationActive(Info::BottomInformationType::Text);
       }},
  };
  looks[typeid(MP::UiFrameHarvest)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::UiFrameHarvest>()
             ->SetTitle(kLongText)
             .SetSendDate("2026-12-30 20:00")
             .SetResourceName(kLongText)
             .SetGetResource(int64_t{9'223'372'036'854'775'807LL})
             .SetPosition(1199, 1199);
       }},
  };
}

void AddMailMessengerLooks(Looks& looks) {
  using Send = Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;
  // The plain drawing has no receiver set. "preset" passes a long name and an account id, as when
  // the popup is opened for a known player.
  looks[typeid(Send)] = {
      {"", Nothing},
      {"preset", [](const Ref<UiFrame>& f) { f.As<Send>()->SetData(kLongText, "look-account"); }},
  };
  // The rooms come with the answer to the page's own request.
  looks[typeid(Zov::Scene::Ui::Content::Mail::MessengerRoomList::UiMessengerRoomList)] = {{"", Nothing}};
  using Rank = Zov::Scene::Ui::Content::Mail::UiPopupSelectGuildRank;
  looks[typeid(Rank)] = {{"", [](const Ref<UiFrame>& f) { f.As<Rank>()->SetContent(nullptr); }}};
  // A conversation with a long name and long messages from both sides, and
  // the guild room before its first message. The chat frames are wired as
  // the start-up wires them.
  using Messenger = Zov::Scene::Ui::Content::Mail::Messenger::UiMessenger;
  // Given as each variant's `before`, so it runs before the page opens; wiring the frames from the
  // fill would be too late for anything the page makes while opening. Where::AsListed has to be
  // written out because `before` follows it in Variant. The lambda captures nothing and is copied
  // into both variants, so it outlives this function.
  const auto chatFrames = [] { Zov::Scene::Ui::Content::Chatting::InstallMessengerChatFrames(); };
  looks[typeid(Messenger)] = {
      {"",
       [](const Ref<UiFrame>& f) {
         // Both messages have the same name, guild and text. Only the account id tells them apart
         // as the partner's or the player's own.
         auto message = [](const std::string& id, const std::string& account, int64_t time) {
           P::PacketMessengerMessage m;
           m.object_id = id;
           m.account_id = account;
           m.sender_name = kLongText;
           m.guild_short_name = "NOVA";
           m.time_stamp = time;
           m.message = kLongText;
           return m;
         };
         // The second message is the player's own: the account's facts go to
         // the triggers, which the look does not run.
         auto& local = Zov::Data::Local::LocalSeamsOf();
         if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
         auto account = std::make_shared<P::Account>();
         account->account_id = "look-me";
         Zov::Data::Manager::UpdateSourceData({account});
         const auto first = message("look-pm-1", "look-partner", 1767088000);
         // Sent 1000 seconds after the first message, which makes it the newest one, and it is
         // also the message that the room entry is given.
         const auto second = message("look-pm-2", "look-me", 1767089000);
         // The room and its messages go in together under the partner's account id, the same id
         // that SetData opens afterwards. The account was stored before them, so "look-me" is
         // already known as the player when they arrive.
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<P::SourceMessengerRoomSetAndAdd>("look-partner", second),
              std::make_shared<P::SourceMessengerMessageSetAndAdd>(
                  "look-partner", std::vector<P::PacketMessengerMessage>{first, second})});
         f.As<Messenger>()->SetData("look-partner");
       },
       Where::AsListed, chatFrames},
      {"guild", [](const Ref<UiFrame>& f) { f.As<Messenger>()->SetData(Messenger::kGuildRoomId); }, Where::AsListed,
       chatFrames},
  };
}

// Three separate adders, constructed in this order. They fill different frame types, so none
// overwrites another's drawings and the order does not matter.
const LookArea kMailPopupLooks(AddMailPopupLooks);
const LookArea kMailMessengerLooks(AddMailMessengerLooks);
const LookArea kMailReportFrameLooks(AddMailReportFrameLooks);

}  // namespace
}  // namespace UiWidgetsTest
