/*
 * Replaces the sprite cache's asset loader with one that counts each request by name and then
 * tries its sources in order. A registered atlas wins; otherwise a bundle other than ui_frame, or
 * failLoads, gives an empty ref; last comes a prototype read from its template and kept for later
 * requests. Tests steer later loads through AddAtlas and failLoads once SetUp has run.
 */
#pragma once
// Icons made from the game's own icon templates (assets/resources/ui_frame),
// loaded through the sprite cache's scene-object seam as start-up wires it,
// with every load counted, and a slot root to put them under.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"
#include "ui/framework/sprite_cache.h"

namespace IconsTest {

class IconFixture : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      // Counted before any lookup, so failed and repeated requests count too.
      ++loads[name];
      // Matched by name alone, whatever the kind, and ahead of failLoads: a registered atlas still
      // loads while that flag is set.
      if (auto atlas = atlases.find(name); atlas != atlases.end()) return atlas->second;
      if (kind != BundleDefine::bundleKind::ui_frame || failLoads) return Engine::Ref<Engine::SceneObject>();
      // The lookup creates an empty entry, which a failed load leaves empty, so the next request
      // for that name tries the template again.
      auto& prototype = templates[name];
      if (!prototype) {
        auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
        if (!t) return Engine::Ref<Engine::SceneObject>();
        kept[name] = t;
        prototype = t->Prototype();
      }
      return prototype;
    };
    slot = Engine::SceneObject::Create("slot")->AddComponent<Widgets::Widget>();
    slot->width(160);
    slot->height(160);
  }
  void TearDown() override {
    LoopFixture::TearDown();
    Engine::Application::SetResourcesPath("");
  }

  // An atlas of the item icon bundle, filed in the sprite cache.
  void AddAtlas(const std::string& name, const std::vector<std::string>& sprites) {
    auto object = Engine::SceneObject::Create(name);
    auto component = object->AddComponent<Widgets::AtlasComponent>();
    component->atlas->name = name;
    for (const auto& sprite : sprites) component->atlas->spriteList.push_back(Widgets::SpriteData{sprite, 40, 40});
    Zov::Scene::Ui::SpriteCache::Register(BundleDefine::bundleKind::ui_atlas_icon_item, *component->atlas);
    atlases[name] = object;
  }

  std::map<std::string, int> loads;
  std::map<std::string, Engine::Ref<Engine::SceneObject>> atlases;
  bool failLoads = false;
  std::map<std::string, Engine::Ref<Engine::SceneObject>> templates;
  std::map<std::string, std::shared_ptr<Engine::Template>> kept;
  Engine::Ref<Widgets::Widget> slot;
};

// False for a null component. Looks at the object's own active flag, not at its parents'.
template <class T>
bool Shown(const Engine::Ref<T>& component) {
  return component && component->sceneObject()->activeSelf();
}

}  // namespace IconsTest
