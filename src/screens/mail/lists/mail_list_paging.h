#pragma once
// The paging rule both mail lists share (the ordinary rows and the battle
// cards): a drag that ends with the content pulled more than 5 units past
// the list's end asks the category for its next page while some of its
// mails are not cached yet.
#include <functional>
#include <optional>
#include <string>

namespace Widgets {
class ScrollView;
}

namespace Zov::Scene::Ui::Content::Mail::MailList {

// A drag must end further than this past the list's end to load the next page.
constexpr float kMailListNextPageOvershoot = -5.0f;

// How far the content lies past the list's end along the list's movement:
// negative when it was pulled past its end; positive when it was pulled away
// from its start (its leading edge inside the clip area); none for a list
// that does not move along one axis.
std::optional<float> MailListOvershoot(const Widgets::ScrollView& scrollView);

// On a drag end: the next page when the overshoot asks for it and mails are
// missing; `loaded` runs once it has been stored, after any completion the
// category already waited on (none: the page step alone, unforced). True
// when it was asked for.
bool MailListPageOnDragEnd(const Widgets::ScrollView& scrollView, const std::string& categoryId,
                           std::function<void()> loaded);

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
