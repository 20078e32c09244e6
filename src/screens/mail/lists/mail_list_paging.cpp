#include "screens/mail/lists/mail_list_paging.h"

#include <memory>

#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"

namespace Zov::Scene::Ui::Content::Mail::MailList {

std::optional<float> MailListOvershoot(const Widgets::ScrollView& scrollView) {
  const auto panel = scrollView.panel();
  if (!panel) return std::nullopt;
  const Engine::Vector4 clip = panel->finalClipRegion();
  const Widgets::Bounds b = scrollView.bounds();
  const Engine::Vector2 min(b.min.x, b.min.y);
  const Engine::Vector2 max(b.max.x, b.max.y);
  if (scrollView.movement == Widgets::ScrollView::Movement::Vertical) {
    // Content lying wholly below the clip area was pulled down from its
    // start: the gap is positive. Otherwise the offset that brings the
    // content back, negative when it was pulled up past its end.
    const float clipBottom = clip.y - clip.w / 2;
    return max.y < clipBottom ? clipBottom - max.y : panel->CalculateConstrainOffset(min, max).y;
  }
  if (scrollView.movement == Widgets::ScrollView::Movement::Horizontal) {
    const float clipLeft = clip.x - clip.z / 2;
    return min.x > clipLeft ? clipLeft - min.x : panel->CalculateConstrainOffset(min, max).x;
  }
  return std::nullopt;
}

bool MailListPageOnDragEnd(const Widgets::ScrollView& scrollView, const std::string& categoryId,
                           std::function<void()> loaded) {
  const auto overshoot = MailListOvershoot(scrollView);
  if (!overshoot || !(*overshoot < kMailListNextPageOvershoot)) return false;
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
  if (!category || category->CacheCount() >= category->TotalCount) return false;
  using Category = Data::Target::DataMail::TargetCategory::Information;
  if (!loaded) {
    category->GetNextPage(false);
    return true;
  }
  // The category keeps one completion for its page loads: one already
  // waited on (a shortcut opening the list, an earlier drag) still runs,
  // before this list's own.
  auto pending = std::move(category->OnGetPageProcessEnd);
  category->GetNextPage(Category::Callback(
      [pending = std::move(pending), loaded = std::move(loaded)](const std::shared_ptr<Category>& done) {
        if (pending) pending(done);
        loaded();
      }));
  return true;
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
