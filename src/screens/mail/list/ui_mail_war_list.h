#pragma once
// The battle category's list page: the ordinary list page's bar and rules
// over the battle cards, which re-check select-all only after a mail's own
// change and without the locked-mails condition.
#include <string>

#include "screens/mail/list/ui_mail_list.h"

namespace Zov::Scene::Ui::Content::Mail::MailWarList {

class UiFrameMailWarList;

class UiMailWarList : public MailList::UiMailList {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailWarList.UiMailWarList";

  UiMailWarList() = default;
  UiMailWarList(const UiMailWarList& other);
  ~UiMailWarList() override;

  Engine::Ref<UiFrameMailWarList> uiframeWarList;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void ListSet(const std::string& categoryId) override;
  void ListRefresh(bool toFront) override;
  bool IsWarList() const override { return true; }
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailWarList
