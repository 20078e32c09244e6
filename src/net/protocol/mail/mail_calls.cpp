/*
 * Turns the answers of the mailbox calls into records and hands them to Post. The OnSuccess
 * methods read the answer from Receive but take the category from the request still held in Send.
 * Where mails are posted, the skins found on them go out first, in a Post of their own. Mail,
 * lock, attachment and delete answers are checked with Need before anything is posted, so an
 * answer without a required part changes nothing.
 */
#include "net/protocol/mail/mail_calls.h"

#include "core/util/debug/logs.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterMailCalls,
              MailAlarm,
              MailGetCategorys,
              MailGetList,
              MailGetListReport,
              MailRead,
              MailLock,
              MailReceiveItem,
              MailReadAllAndReceiveItem,
              MailRemove,
              MailRemoveAll,
              MailGetBattleDetails,
              MailGetLatestScoutMessageID)

namespace {

using Mails = std::vector<std::shared_ptr<Packet::PacketBaseMail>>;

// Each mail's skins, under the skin's account id followed by the mail's id;
// skins without an account id are dropped.
template <typename TMail>
void AddMailSkins(const TMail& mail, std::vector<Packet::DataSkinInformation>& skins) {
  for (const auto& skin : mail.skin_data) {
    if (!skin.account_id.empty()) skins.emplace_back(mail.message_id, skin);
  }
}

// Posts the skins alone, when there are any.
void PostSkins(std::vector<Packet::DataSkinInformation> skins) {
  if (!skins.empty()) Post({New<Packet::SourceViewSkins>(std::move(skins))});
}

// Copies each mail into its own shared object of its full type, so the posted list does not depend
// on the response's vector and keeps the order of the answer.
template <typename TMail>
Mails AsMails(const std::vector<TMail>& list) {
  Mails mails;
  for (const auto& mail : list) mails.push_back(std::make_shared<TMail>(mail));
  return mails;
}

// The four records of an attachment receipt.
template <typename TResponse>
void PostReceipt(const TResponse& r, const std::string& categoryName) {
  // The badge is dereferenced without a test, so callers must check it with Need first. Its key is
  // the category's meta key, not the name, and is empty when no table row has that name.
  Post({r.resource, New<Packet::Items>(r.items), New<Packet::NotifyReceiveItems>(&r.attachments),
        New<Packet::Badge>(MailCategoryMetaKey(categoryName), *r.badge)});
}

}  // namespace

std::string MailCategoryMetaKey(const std::string& categoryId) {
  // A plain scan that stops at the first match; a matching row with KEY 12 gives "12".
  for (const auto& entry : Zov::Table::Manager::mail_base.dicData) {
    if (entry.value->CATEGORY == categoryId) return DecimalText(entry.value->KEY);
  }
  return "";
}

void MailGetList::OnSuccess() {
  const Response& r = *Receive;
  std::vector<Packet::DataSkinInformation> skins;
  for (const auto& header : r.messages) AddMailSkins(header, skins);
  PostSkins(std::move(skins));
  // The first page also carries the category's unreceived counts, which go
  // out with its headers; a first page without them leaves the mails as the
  // client holds them rather than post headers with counts it cannot give.
  const bool firstPage = Send.page == std::optional<std::string>("0");
  if (firstPage && !r.unrecv) {
    Zov::Utility::Log::Logs::LogError("MailGetList.OnSuccess: the answer has no unrecv; only the skins posted");
    return;
  }
  const std::string category = Send.category_name.value_or("");
  auto mails = New<Packet::SourceMailSetAndAdd>(category, AsMails(r.messages));
  // Stays null for later pages: a request for page "1" posts its mails without counts. On page "0"
  // the check above has already made sure that unrecv can be dereferenced.
  Ptr<Packet::GetCategoryUnreceive> counts;
  if (firstPage) counts = New<Packet::GetCategoryUnreceive>(category, *r.unrecv);
  Post({mails, IfPresent(counts)});
}

// Unlike MailGetList, treats the first page like the others, as this answer has no unreceived
// counts.
void MailGetListReport::OnSuccess() {
  const Response& r = *Receive;
  std::vector<Packet::DataSkinInformation> skins;
  for (const auto& report : r.messages) AddMailSkins(report, skins);
  PostSkins(std::move(skins));
  Post({New<Packet::SourceMailSetAndAdd>(Send.category_name.value_or(""), AsMails(r.messages))});
}

void MailRead::OnSuccess() {
  const Response& r = *Receive;
  // Both parts are checked before the skins go out, so a missing badge also holds back the mail
  // and its skins.
  if (!Need(r.read_message, "read_message") || !Need(r.badge, "badge")) return;
  std::vector<Packet::DataSkinInformation> skins;
  AddMailSkins(*r.read_message, skins);
  PostSkins(std::move(skins));
  const std::string category = Send.category_name.value_or("");
  // The same category serves twice: by name to file the mail, and translated to its meta key for
  // the badge.
  Post({New<Packet::SourceMailSetAndAdd>(category, Mails{r.read_message}),
        New<Packet::Badge>(MailCategoryMetaKey(category), *r.badge)});
}

void MailLock::OnSuccess() {
  const Response& r = *Receive;
  // Locking posts no badge; the returned mail alone is needed, and it is filed again under the
  // category that was sent.
  if (!Need(r.lock_message, "lock_message")) return;
  std::vector<Packet::DataSkinInformation> skins;
  AddMailSkins(*r.lock_message, skins);
  PostSkins(std::move(skins));
  Post({New<Packet::SourceMailSetAndAdd>(Send.category_name.value_or(""), Mails{r.lock_message})});
}

void MailReceiveItem::OnSuccess() {
  // PostReceipt dereferences the badge, so this check has to come first.
  if (!Need(Receive->badge, "badge")) return;
  PostReceipt(*Receive, Send.category_name.value_or(""));
}

void MailReadAllAndReceiveItem::OnSuccess() {
  if (!Need(Receive->badge, "badge")) return;
  PostReceipt(*Receive, Send.category_name.value_or(""));
}

void MailRemove::OnSuccess() {
  if (!Need(Receive->badge, "badge")) return;
  // The constructors already put the meta key in category_name, so it is used as it stands;
  // passing it through MailCategoryMetaKey would look for a category of that name.
  Post({New<Packet::Badge>(Send.category_name.value_or(""), *Receive->badge)});
}

void MailRemoveAll::OnSuccess() {
  if (!Need(Receive->badge, "badge")) return;
  Post({New<Packet::Badge>(Send.category_name.value_or(""), *Receive->badge)});
}

}  // namespace Zov::Net::Web::Protocol
