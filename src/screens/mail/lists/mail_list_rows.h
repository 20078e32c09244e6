#pragma once
// What both mail lists (the ordinary rows and the battle cards) keep of the
// category they show: its mails' ids, newest first, read again on every
// refresh; one row per mail in the virtualised view; and paging on the end
// of a drag. A list frame owns one and adds only how its own row is filled.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class ScrollView;
}

namespace Zov::Scene::Ui::Content::Mail::MailList {

class MailListRows {
 public:
  using Location = DevKit_::ScrollView_::ElementScrollView::Location;
  using Item = Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>;

  // Once: hides the row template and hands the view its controller.
  void Initialize(const Engine::Ref<DevKit_::ScrollView_::ElementScrollView>& view,
                  DevKit_::ScrollView_::IScrollViewController* controller, const Engine::Ref<Engine::Component>& rowTemplate);
  // A new category starts outside select mode.
  void Set(const std::string& categoryId);
  // Reads the category's mails again and rebuilds the view at `location`.
  void Refresh(const Engine::Ref<DevKit_::ScrollView_::ElementScrollView>& view, Location location);
  // One entry of the row template per mail.
  void Build(std::vector<Item>& buildMeta, const Item& rowTemplate) const;
  // The mail id of a row; none for an index outside the list.
  const std::string* IdAt(int index) const;
  // The shown row that `matches`; none when no row in view does.
  static Item ActiveRow(const Engine::Ref<DevKit_::ScrollView_::ElementScrollView>& view,
                        const std::function<bool(const Item&)>& matches);
  // On a drag end: asks for the next page when the drag calls for one;
  // `loaded` runs once it has been stored.
  void OnDragFinished(const Engine::Ref<Widgets::ScrollView>& scrollView, std::function<void()> loaded) const;

  const std::string& CategoryId() const { return _categoryId; }
  size_t Count() const { return _mailIds.size(); }
  bool Initialized() const { return _initialized; }

 private:
  std::string _categoryId;
  std::vector<std::string> _mailIds;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
