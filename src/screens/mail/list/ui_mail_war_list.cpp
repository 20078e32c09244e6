/*
 * Puts the battle cards behind the ordinary list page: the page's ListSet and ListRefresh hooks go
 * to uiframeWarList instead of the base page's own list frame, and a page without that frame
 * ignores both.
 */
#include "screens/mail/list/ui_mail_war_list.h"

#include "platform/engine/template.h"
#include "screens/mail/reports/ui_frame_mail_war_list.h"

namespace Zov::Scene::Ui::Content::Mail::MailWarList {

namespace {
const bool kMailWarListPageTypes = [] {
  Engine::TemplateTypes::Register<UiMailWarList>(UiMailWarList::FullName)
      .Inherits<MailList::UiMailList>()
      .Field("uiframeWarList", &UiMailWarList::uiframeWarList);
  return true;
}();
}  // namespace

UiMailWarList::UiMailWarList(const UiMailWarList& other) : UiMailList(other), uiframeWarList(other.uiframeWarList) {}
UiMailWarList::~UiMailWarList() = default;

void UiMailWarList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiMailList::VisitReferences(v);
  v(uiframeWarList);
}

void UiMailWarList::ListSet(const std::string& categoryId) {
  if (uiframeWarList) uiframeWarList->Set(categoryId);
}

// The page only says whether to go to the front; this turns that into the frame's Location, so
// false becomes Location::None.
void UiMailWarList::ListRefresh(bool toFront) {
  if (uiframeWarList) {
    uiframeWarList->Refresh(toFront ? UiFrameMailWarList::Location::Front : UiFrameMailWarList::Location::None);
  }
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailWarList
