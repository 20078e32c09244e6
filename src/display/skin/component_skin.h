#pragma once
// Cosmetic skins on screen elements: a ComponentSkin finds the skin that an
// account has applied for its category, loads that skin's template from the
// skin bundle once (shared by every skin component through one pool), and
// places an instance anchored to its element. The pool is emptied when any
// scene is unloaded.
#include <cstdint>
#include <memory>
#include <string>

#include "core/pool/object_pool_multi_source.h"
#include "core/ui/ui_frame.h"
#include "data/state/commander/skin_targets.h"
#include "platform/engine/component.h"

namespace Widgets {
class Widget;
}

namespace Zov::Scene::Skin::Category {

// The root of a skin template.
class BaseUiSkin : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Skin.Category.BaseUiSkin";
  BaseUiSkin();
  BaseUiSkin(const BaseUiSkin& other);
  ~BaseUiSkin() override;
  // The object's widget, added when it has none.
  Engine::Ref<Widgets::Widget> Widget();

 protected:
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
};

}  // namespace Zov::Scene::Skin::Category

namespace Zov::Scene::Skin {

class ComponentSkin : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Skin.ComponentSkin";
  using SkinPool = Vantel::Framework::ObjectPoolMultiSource<std::string, Category::BaseUiSkin>;

  ComponentSkin();
  ComponentSkin(const ComponentSkin& other);
  ~ComponentSkin() override;

  // Template data: the skin type this element shows.
  int32_t _category = 0;

  // The instance of the owner's applied skin, anchored here; none when the
  // owner applies none of this category (or it expired) or it cannot load.
  Engine::Ref<Engine::SceneObject> GetOrLoad(const std::string& main_name, const std::string& account_id);
  static std::shared_ptr<SkinPool>& pool();

 protected:
  void Awake() override;

 private:
  static void OnUnloadScene();

  std::string _accountId;
  // The applied skin the last request found; none when it found none.
  std::shared_ptr<Zov::Data::Target::Skin::TargetSkinView::Information> _skin;
};

}  // namespace Zov::Scene::Skin
