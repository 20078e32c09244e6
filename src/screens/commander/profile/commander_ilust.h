#pragma once
// The commander illustration the profile pages show in a texture: a stage
// of the character's model, held by the page and handed back when the page
// lets it go or shows another character.
#include <string>

#include "platform/engine/object.h"

namespace Widgets {
class TextureWidget;
}
namespace Zov::Scene::Ui::Content {
class UIModelItemILust;
}

namespace Zov::Scene::Ui::Content::Commander::IlustStage {

// Releases `held`, then takes the character's stage into it and shows its
// picture in `texture`; a stage of another kind is not shown and is handed
// back at once. A page already awake gives the stage its camera size.
void Show(Engine::Ref<UIModelItemILust>& held, const std::string& character,
          const Engine::Ref<Widgets::TextureWidget>& texture, bool awake, float cameraSize);
// Hands the held stage back; nothing when none is held.
void Release(Engine::Ref<UIModelItemILust>& held);
// The held stage's camera size, when one is held.
void Resize(const Engine::Ref<UIModelItemILust>& held, float cameraSize);

}  // namespace Zov::Scene::Ui::Content::Commander::IlustStage
