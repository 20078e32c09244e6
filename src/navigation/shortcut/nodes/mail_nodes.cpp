/*
 * Opens the mailbox, a category's list, a single mail in a popup, or a private conversation. The
 * slots carry the ids as text, and each Process reads them back before choosing a page. The list
 * node loads a category's first page and lets its classification pick the screen; the messenger
 * node asks for the recent rooms only when the store lacks the room. Both end their step from the
 * answer, while the other two end it inside Process.
 */
#include "navigation/shortcut/nodes/mail_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/messenger.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_facade.h"
#include "screens/mail/contents/ui_mail_content_report.h"
#include "screens/mail/list/ui_mail_list.h"
#include "screens/mail/list/ui_mail_war_list.h"
#include "screens/mail/main/ui_mail_main.h"
#include "screens/mail/messenger/ui_messenger.h"
#include "screens/mail/messenger/ui_messenger_room_list.h"
#include "screens/mail/popup/ui_popup_mail.h"

namespace Zov::Shortcut::Node {

namespace {

using Classification = Data::Target::DataMail::Classification;
using Category = Data::Target::DataMail::TargetCategory::Information;
using Scene::Ui::Content::Mail::MailList::UiMailList;
using Scene::Ui::Content::Mail::MailMain::UiMailMain;
using Scene::Ui::Content::Mail::MessengerRoomList::UiMessengerRoomList;

}  // namespace

void OpenUiMailMain::Process() {
  UI_::OpenContent<UiMailMain>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiMailMain::CheckRefresh() { return UI_::IsTopContent<UiMailMain>(); }

OpenUiMailList& OpenUiMailList::SetCategory(const std::string& categoryId) {
  SetValue(0, categoryId);
  return *this;
}

bool OpenUiMailList::CheckRefresh() {
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(GetValue<std::string>(0));
  // An unknown category never counts as being on screen; Process is the place that reports it with
  // a warning and a toast.
  if (!category) return false;
  switch (category->Classification()) {
    case Classification::Mail: {
      // Another category's list on top is not this one.
      auto top = UI_::GetTopContent<UiMailList>();
      return top && top->CategoryId() == category->CategoryId;
    }
    // The category id is not compared here, unlike for the two mail lists: any room list on top
    // counts as the right one.
    case Classification::Messenger: return UI_::IsTopContent<UiMessengerRoomList>();
    case Classification::MailWar: {
      auto top = UI_::GetTopContent<Scene::Ui::Content::Mail::MailWarList::UiMailWarList>();
      return top && top->CategoryId() == category->CategoryId;
    }
    // A report category is always asked for again: its page shows the
    // latest reports, not the ones it opened with.
    case Classification::Report: return false;
  }
  // Reached only by a classification outside the four cases above; it is treated as not on screen.
  return false;
}

void OpenUiMailList::Process() {
  const std::string categoryId = GetValue<std::string>(0);
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
  if (!category) {
    ZOV_LOG_WARNING("{0}", "OpenUiMailList: no mail category '" + categoryId + "'");
    UI::ShowToastMessage(Extension::ToLocalize(kTextEmpty));
    // Ends with Success although nothing was opened, so an unknown category doesn't read as a
    // refused run.
    EndProcess(ResultEndProcess::Success);
    return;
  }
  auto end = EndLater();
  // The page may come after the HUD this run started over has gone: the list
  // then opens over nothing new.
  category->GetFristPage(Category::Callback(ForStep(end, [end, categoryId](const std::shared_ptr<Category>& loaded) {
    const bool exist = loaded && loaded->ExistMail();
    // A null result is taken as Mail with no mails: exist is false, every branch below is passed
    // over, and the player gets the toast for an empty category. The kind comes from the loaded
    // category, not from the one looked up before the request.
    const Classification kind = loaded ? loaded->Classification() : Classification::Mail;
    if (kind == Classification::Mail && exist) {
      if (auto page = UI_::OpenContent<UiMailList>()) page->SetData(categoryId);
    } else if (kind == Classification::Messenger) {
      // The one branch that doesn't ask for exist, so the room list opens even when it has nothing
      // to show.
      if (auto page = UI_::OpenContent<UiMessengerRoomList>()) page->SetData(categoryId);
    } else if (kind == Classification::Report && exist) {
      using Scene::Ui::Content::Mail::Mail::Reprot::UiMailContentReport;
      if (auto page = UI_::OpenContent<UiMailContentReport>()) page->SetData(categoryId);
    } else if (kind == Classification::MailWar && exist) {
      using Scene::Ui::Content::Mail::MailWarList::UiMailWarList;
      if (auto page = UI_::OpenContent<UiMailWarList>()) page->SetData(categoryId);
    } else {
      UI::ShowToastMessage(Extension::ToLocalize(kTextEmpty));
    }
    // Placed after all the branches, so the step ends the same way whether a list opened, a toast
    // was shown or OpenContent gave nothing back.
    end(ResultEndProcess::Success);
  })));
}

OpenUiPopupMail& OpenUiPopupMail::SetMailId(const std::string& mailId) {
  SetValue(0, mailId);
  return *this;
}

OpenUiPopupMail& OpenUiPopupMail::SetIgnoreRefreshMail(bool ignore) {
  // Stored as text, in the form the slot has when a shortcut is written out; Process reads it back
  // as a bool.
  SetValue(1, std::string(ignore ? "True" : "False"));
  return *this;
}

bool OpenUiPopupMail::CheckRefresh() { return UI_::IsTopContent<Scene::Ui::Content::Mail::Mail::UiPopupMail>(); }

void OpenUiPopupMail::Process() {
  const std::string mailId = GetValue<std::string>(0);
  // An empty id opens no popup, and the step still ends with Success.
  if (!mailId.empty()) {
    using Scene::Ui::Content::Mail::Mail::UiPopupMail;
    if (auto popup = UI_::OpenPopUp<UiPopupMail>(false, true)) popup->SetData(mailId, GetValue<bool>(1));
  }
  EndProcess(ResultEndProcess::Success);
}

OpenUiMessenger& OpenUiMessenger::SetTargetAccountId(const std::string& roomId) {
  SetValue(0, roomId);
  return *this;
}

bool OpenUiMessenger::CheckRefresh() {
  return UI_::IsTopContent<Scene::Ui::Content::Mail::Messenger::UiMessenger>();
}

void OpenUiMessenger::Process() {
  using Scene::Ui::Content::Mail::Messenger::UiMessenger;
  const std::string roomId = GetValue<std::string>(0);
  // A room the store already holds needs no request, so the page opens and the step ends in this
  // same call. The return keeps the request below from being sent as well.
  if (Data::Manager::Messenger::GetRoomById(roomId)) {
    if (auto page = UI_::OpenContent<UiMessenger>()) page->SetData(roomId);
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // The room may be new (a first message just made it): the recent rooms
  // come first, and the page opens on the id whether or not it is among them.
  namespace W = Net::Web::Protocol;
  auto end = EndLater();
  SendForStep(end, std::make_shared<W::MessengerGetRooms>(),
                          W::MessengerGetRooms::OnComplete([end, roomId](W::MessengerGetRooms& call) {
                            // Only the success of the call matters, not whether roomId was in the
                            // answer. After a failure no page opens, but end still runs so the
                            // step can't hang.
                            if (call.IsSuccess()) {
                              if (auto page = UI_::OpenContent<UiMessenger>()) page->SetData(roomId);
                            }
                            end(ResultEndProcess::Success);
                          }));
}

}  // namespace Zov::Shortcut::Node
