// The mail screens in the look test: the mailbox with counts on some tiles,
// a category's list of mails (unread, locked, with goods to take), the same
// list in select mode with two mails checked, and a list of long titles.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "screens/mail/lists/ui_frame_mail_list.h"
#include "screens/mail/list/ui_mail_list.h"
#include "screens/mail/list/ui_mail_war_list.h"
#include "screens/mail/reports/ui_frame_mail_war_list.h"
#include "screens/mail/main/ui_mail_main.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace ML = Zov::Scene::Ui::Content::Mail::MailList;
namespace MM = Zov::Scene::Ui::Content::Mail::MailMain;

// Reads a file of the source tree as one string. The path is taken from ZOV_SOURCE_DIR, or from
// the working directory when that is unset: "assets/tables/mail_base.txt" then becomes
// "./assets/tables/mail_base.txt". The stream's state is not checked, so a path that can't be
// opened gives an empty string rather than an error.
std::string MailLookAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample mail tables, and the categories made again from them when an
// earlier look left them made from other rows.
void MailLookTables() {
  namespace T = Zov::Table;
  T::Manager::mail_base.LoadTable(MailLookAsset("assets/tables/mail_base.txt"), true);
  T::Manager::mail_normal.LoadTable(MailLookAsset("assets/tables/mail_normal.txt"), true);
  // The store made again, so that its categories and the records' routes
  // both come from these rows.
  if (!Zov::Data::Manager::Mail::GetCategoryByCategoryId("system")) Zov::Data::Manager::Reset();
}

// Puts unread and total counts for two tiles into the store. Badges are keyed by number strings
// ("1" for system, "5" for guild), while the mails themselves are filed under names such as
// "system". Only the system counts vary by caller; the guild tile holds 12 of 30 in each drawing
// that uses this helper.
void MailLookBadges(int32_t systemUnread, int32_t systemTotal) {
  Zov::X::Dict<P::PacketBadge> badges;
  P::PacketBadge system;
  system.unread = systemUnread;
  system.total = systemTotal;
  badges["1"] = system;
  P::PacketBadge guild;
  guild.unread = 12;
  guild.total = 30;
  badges["5"] = guild;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Badges>(badges)});
}

// Builds a mail header only, with no body text or attachments, which is as much as these list
// drawings supply. It returns the base type because SourceMailSetAndAdd takes a vector of base
// pointers. `sent` is in whole seconds since the epoch.
std::shared_ptr<P::PacketBaseMail> MailLookMail(const std::string& id, const std::string& type, const std::string& title,
                                                int64_t sent, bool read, bool received, bool locked) {
  auto mail = std::make_shared<P::PacketMailHeader>();
  mail->message_id = id;
  mail->message_type = type;
  mail->title = title;
  mail->send_time = sent;
  mail->is_read = read;
  mail->is_recv = received;
  mail->is_lock = locked;
  return mail;
}

// Fills the store first and the page last: tables, badges, mails and counts have to be in place
// before SetData names the category to show. `select` counts on the ids of the short list, so it
// is not combined with `longTitles`.
void MailLookList(const Engine::Ref<UiFrame>& f, bool longTitles, bool select) {
  MailLookTables();
  MailLookBadges(2, 5);
  std::vector<std::shared_ptr<P::PacketBaseMail>> mails;
  if (longTitles) {
    for (int i = 0; i < 8; ++i) {
      // Each mail is one hour older than the one before: i = 0 is sent at 1767090000 and i = 7 at
      // 1767064800, so the list has a definite order by time. Odd rows are read, even rows unread,
      // and only row 2 is locked.
      mails.push_back(MailLookMail("look-long-" + std::to_string(i), "system_notice", kLongText, 1767090000 - i * 3600,
                                   i % 2 == 1, true, i == 2));
    }
  } else {
    mails = {MailLookMail("look-5", "system_reward", "Weekly supply crate", 1767090000, false, false, false),
             MailLookMail("look-4", "system_notice", "Maintenance finished", 1767080000, false, true, false),
             MailLookMail("look-3", "system_notice", "Welcome, commander", 1767070000, true, true, true),
             MailLookMail("look-2", "system_reward", "Login reward", 1767060000, true, true, false),
             MailLookMail("look-1", "system_notice", "Patch notes", 1767050000, true, true, false)};
  }
  // Each drawing shows its own mails only.
  Zov::Data::Manager::Mail::RemoveMailByCategoryId("system");
  // The lock count agrees with the mails above: each of the two lists holds exactly one locked
  // mail, "look-3" or row 2.
  P::PacketCategoryCountInformation counts;
  counts.normal = 1;
  counts.lock = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>("system", mails),
                                        std::make_shared<P::GetCategoryUnreceive>("system", counts)});
  auto page = f.As<ML::UiMailList>();
  page->SetData("system");
  if (select) {
    page->SetSelectMode(true);
    for (const char* id : {"look-4", "look-2"}) {
      // The lookup goes by id because the check mark belongs to the stored mail, not to the packet
      // made above. A missing id is skipped.
      if (auto mail = Zov::Data::Manager::Mail::GetMailById(id)) mail->Select(true);
    }
    // The marks were set after SetData had filled the page, so the list is refreshed once more to
    // draw them.
    page->uiframeList->Refresh(ML::UiFrameMailList::Location::None);
  }
}

// Battle reports: a defence held (the owner on the left), an attack on a
// pirate outpost, and a report whose players wrote long names.
void MailLookWarList(const Engine::Ref<UiFrame>& f, bool longNames, bool select) {
  namespace MW = Zov::Scene::Ui::Content::Mail::MailWarList;
  IconTemplates();
  MailLookTables();
  Zov::X::Dict<P::PacketBadge> badges;
  P::PacketBadge battle;
  // These counts match the reports below: three in all, of which only "look-war-3" is unread.
  battle.unread = 1;
  battle.total = 3;
  badges["2"] = battle;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Badges>(badges)});
  Zov::Data::Manager::Mail::RemoveMailByCategoryId("battle");
  // Makes one report out of a plain mail header and its parameters. All reports share one send
  // time and count as received, so they differ only in type, title, read and lock state and in
  // what the parameters say.
  auto report = [](const std::string& id, const std::string& type, const std::string& title, bool read, bool locked,
                   Zov::X::Dict<std::string> params) {
    auto mail = MailLookMail(id, type, title, 1767086000, read, true, locked);
    mail->message_params = std::move(params);
    return mail;
  };
  const std::string name = longNames ? std::string(kLongText) : "Kestrel";
  // Parameters travel as text, numbers and flags included. The three reports leave out different
  // keys, so the rows are also drawn with gaps: "look-war-2" has no defender guild and no opponent
  // loss, and "look-war-1" has no objects or locations. 2147483647 is the largest 32-bit signed
  // value and gives the widest loss figure.
  std::vector<std::shared_ptr<P::PacketBaseMail>> mails = {
      report("look-war-3", "war_defence", "Your station held against " + name, false, false,
             {{"is_defender", "true"}, {"attacker_guild", longNames ? kLongText : "RAID"}, {"attacker_name", name},
              {"attacker_object", "Station"}, {"attacker_location", "412:88"}, {"attacker_assemble", "true"},
              {"defender_guild", "NOVA"}, {"defender_name", "Commander"}, {"defender_object", "Station"},
              {"defender_location", "120:64"}, {"owner_lost_power", "15400"}, {"opponent_lost_power", "2147483647"}}),
      report("look-war-2", "war_attack", "Attack on the pirate outpost", true, true,
             {{"is_defender", "false"}, {"attacker_guild", "NOVA"}, {"attacker_name", "Commander"},
              {"attacker_object", "Fleet 1"}, {"attacker_location", "120:64"}, {"defender_name", "Pirate outpost"},
              {"defender_object", "Outpost"}, {"defender_location", "130:70"}, {"owner_lost_power", "2200"}}),
      report("look-war-1", "war_attack", "Scout repelled", true, false,
             {{"is_defender", "false"}, {"attacker_name", "Commander"}, {"defender_name", "Vega"},
              {"defender_guild", "NOVA"}, {"owner_lost_power", "0"}, {"opponent_lost_power", "120"}})};
  P::PacketCategoryCountInformation counts;
  // One locked report, "look-war-2".
  counts.lock = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>("battle", mails),
                                        std::make_shared<P::GetCategoryUnreceive>("battle", counts)});
  auto page = f.As<MW::UiMailWarList>();
  page->SetData("battle");
  if (select) {
    page->SetSelectMode(true);
    if (auto mail = Zov::Data::Manager::Mail::GetMailById("look-war-3")) mail->Select(true);
    if (page->uiframeWarList) page->uiframeWarList->Refresh(MW::UiFrameMailWarList::Location::None);
  }
}

// Assigns the whole list of drawings for each frame type, so a second adder using the same type
// would replace these instead of adding to them. The fills only run when a drawing is made, and
// each sets up its own store data for that reason.
void AddMailLooks(Looks& looks) {
  looks[typeid(MM::UiMailMain)] = {
      {"", [](const Ref<UiFrame>& f) {
         MailLookTables();
         MailLookBadges(3, 9);
         f.As<MM::UiMailMain>()->RefreshCategory(nullptr);
       }},
  };
  looks[typeid(ML::UiMailList)] = {
      {"", [](const Ref<UiFrame>& f) { MailLookList(f, false, false); }},
      {"select", [](const Ref<UiFrame>& f) { MailLookList(f, false, true); }},
      {"long", [](const Ref<UiFrame>& f) { MailLookList(f, true, false); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Mail::MailWarList::UiMailWarList)] = {
      {"", [](const Ref<UiFrame>& f) { MailLookWarList(f, false, false); }},
      {"select", [](const Ref<UiFrame>& f) { MailLookWarList(f, false, true); }},
      {"long", [](const Ref<UiFrame>& f) { MailLookWarList(f, true, false); }},
  };
}

// No code refers to this object by name. Constructing it at program start hands the adder over, so
// the drawings above are found only if this object exists and the file is linked.
const LookArea kMailLooks(AddMailLooks);

}  // namespace
}  // namespace UiWidgetsTest
