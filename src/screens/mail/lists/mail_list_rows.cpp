/*
 * Turns a category id into rows for the virtualised view. Initialize connects the view once, Set
 * names the category, and Refresh caches its mail ids and has the view rebuild. The list frame
 * then fills the view from Build and resolves each row index with IdAt, so an index holds only
 * until the next Refresh.
 */
#include "screens/mail/lists/mail_list_rows.h"

#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/scroll_view.h"
#include "screens/mail/lists/mail_list_paging.h"

namespace Zov::Scene::Ui::Content::Mail::MailList {

void MailListRows::Initialize(const Engine::Ref<DevKit_::ScrollView_::ElementScrollView>& view,
                              DevKit_::ScrollView_::IScrollViewController* controller,
                              const Engine::Ref<Engine::Component>& rowTemplate) {
  if (_initialized) return;
  // The template is hidden even when the view is missing; the flag stays false in that case, so a
  // later call tries again.
  if (rowTemplate) rowTemplate->sceneObject()->SetActive(false);
  if (!view) return;
  view->Initialize(controller);
  _initialized = true;
}

void MailListRows::Set(const std::string& categoryId) {
  _categoryId = categoryId;
  if (auto mails = Data::Manager::Mail::Information()) mails->IsSelectMode(false);
}

void MailListRows::Refresh(const Engine::Ref<DevKit_::ScrollView_::ElementScrollView>& view, Location location) {
  _mailIds.clear();
  for (const auto& mail : Data::Manager::Mail::GetMailByCategoryId(_categoryId)) {
    if (mail) _mailIds.push_back(mail->Id);
  }
  if (view) view->BuildAndRefresh(location);
}

void MailListRows::Build(std::vector<Item>& buildMeta, const Item& rowTemplate) const {
  if (!rowTemplate) return;
  buildMeta.reserve(buildMeta.size() + _mailIds.size());
  // The same template is repeated: with 3 cached mails, 3 entries are appended after whatever
  // buildMeta already holds.
  buildMeta.insert(buildMeta.end(), _mailIds.size(), rowTemplate);
}

const std::string* MailListRows::IdAt(int index) const {
  // The negative test comes before the cast, which would turn -1 into a huge index; with 3 ids, 0
  // to 2 pass and 3 gives null.
  if (index < 0 || static_cast<size_t>(index) >= _mailIds.size()) return nullptr;
  return &_mailIds[static_cast<size_t>(index)];
}

MailListRows::Item MailListRows::ActiveRow(const Engine::Ref<DevKit_::ScrollView_::ElementScrollView>& view,
                                           const std::function<bool(const Item&)>& matches) {
  if (!view) return {};
  for (const auto& active : view->ActivateItems()) {
    if (active.Instance && active.Instance->sceneObject()->activeInHierarchy() && matches(active.Instance)) {
      return active.Instance;
    }
  }
  return {};
}

void MailListRows::OnDragFinished(const Engine::Ref<Widgets::ScrollView>& scrollView,
                                  std::function<void()> loaded) const {
  if (!scrollView) return;
  MailListPageOnDragEnd(*scrollView.Get(), _categoryId, std::move(loaded));
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
