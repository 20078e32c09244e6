#include "screens/commander/profile/commander_ilust.h"

#include "platform/widgets/texture_widget.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Commander::IlustStage {

void Show(Engine::Ref<UIModelItemILust>& held, const std::string& character,
          const Engine::Ref<Widgets::TextureWidget>& texture, bool awake, float cameraSize) {
  Release(held);
  // The last character's picture goes with its stage: a commander without an
  // illustration shows none, not the one shown before.
  if (texture) texture->mainTexture(nullptr);
  auto stage = UiModel::GetCommanderTexture(character);
  auto model = stage.As<UIModelItemILust>();
  if (!model) {
    // A stage of another kind is not shown; its use is handed back at once.
    if (stage) UiModel::ReleaseTexture(stage);
    return;
  }
  held = model;
  if (texture) texture->mainTexture(model->TargetTexture());
  if (awake) model->SetCameraOrthographicSize(cameraSize);
}

void Release(Engine::Ref<UIModelItemILust>& held) {
  if (!held) return;
  UiModel::ReleaseTexture(held.As<UIModelItem>());
  held = {};
}

void Resize(const Engine::Ref<UIModelItemILust>& held, float cameraSize) {
  if (held) held->SetCameraOrthographicSize(cameraSize);
}

}  // namespace Zov::Scene::Ui::Content::Commander::IlustStage
