#pragma once
// A module page that hands over to another content page (the dispatch page
// for a join) closes itself and opens the other in one tap.
#include <functional>

namespace Vantel::Framework::UI {
class UiFrame;
}

namespace Zov::Scene::Ui::Content::Module {

// Opens what `open` opens, then closes `page`'s content shell beneath it:
// closing the top shell first would let its close take the new top with it.
void ReplaceContent(Vantel::Framework::UI::UiFrame& page, const std::function<void()>& open);

}  // namespace Zov::Scene::Ui::Content::Module
