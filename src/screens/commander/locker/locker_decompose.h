#pragma once
// Decomposing one stored piece of equipment from the locker's equipment
// popups: refused for a worn piece, confirmed with the number of pieces it
// took and its grade, sent on Yes; on success the popup that started it
// closes and the result popup shows what came back.
#include <string>

#include "platform/engine/object.h"

namespace Zov::Scene::Ui {
class PopupContent;
}

namespace Zov::Scene::Ui::Content::Locker::Popup {

enum class DecomposeVariant { Commander, Captain };

void DecomposeEquip(const Engine::Ref<PopupContent>& from, const std::string& equipId, DecomposeVariant variant);

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
