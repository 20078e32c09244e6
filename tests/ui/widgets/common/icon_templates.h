#pragma once
// The shared icon pool's templates, loaded from the frame assets as the
// start-up wires them, for a test whose frames take pooled icons: installed
// after the fixture's own set-up (which resets the seams), held for the life
// of the object, the seam cleared again after it.
#include <map>
#include <memory>
#include <string>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"

namespace CommonWidgetsTest {

class IconTemplates {
 public:
  IconTemplates() = default;
  void Install() {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Engine::Ref<Engine::SceneObject>();
      auto& t = templates_[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Engine::Ref<Engine::SceneObject>();
    };
  }
  ~IconTemplates() { Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr; }
  IconTemplates(const IconTemplates&) = delete;
  IconTemplates& operator=(const IconTemplates&) = delete;

 private:
  std::map<std::string, std::shared_ptr<Engine::Template>> templates_;
};

}  // namespace CommonWidgetsTest
