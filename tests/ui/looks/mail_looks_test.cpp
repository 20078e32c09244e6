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
#include "ui/mail/list/ui_frame_mail_list.h"
#include "ui/mail/list/ui_mail_list.h"
#include "ui/mail/main/ui_mail_main.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace ML = Zov::Scene::Ui::Content::Mail::MailList;
namespace MM = Zov::Scene::Ui::Content::Mail::MailMain;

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
  if (!Zov::Data::Manager::Mail::GetCategoryByCategoryId("system")) Zov::Data::Manager::Mail{};
}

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

void MailLookList(const Engine::Ref<UiFrame>& f, bool longTitles, bool select) {
  MailLookTables();
  MailLookBadges(2, 5);
  std::vector<std::shared_ptr<P::PacketBaseMail>> mails;
  if (longTitles) {
    for (int i = 0; i < 8; ++i) {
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
      if (auto mail = Zov::Data::Manager::Mail::GetMailById(id)) mail->Select(true);
    }
    page->uiframeList->Refresh(ML::UiFrameMailList::Location::None);
  }
}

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
}

const LookArea kMailLooks(AddMailLooks);

}  // namespace
}  // namespace UiWidgetsTest
