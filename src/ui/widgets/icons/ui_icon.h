#pragma once
// The small pictures of game things (items, captains, skills, equipment,
// profile pictures, red dots, ships, guild missions). Each icon class is a
// frame made from its own template of the UI frame bundle and reused
// through one process-wide pool keyed by the class: long lists take and
// give back icons instead of creating and destroying them.
//
//   auto handle = UiIconItem::Get();          // none without a template
//   auto icon = handle->Target();
//   Utility::Extensions::SetParentFit(icon, slotRoot);
//   icon->Set(110101, 5);
//   ...
//   handle->RestoreToPool();                  // deactivated, queued
//
// Every hand-out gives an icon as it was made: its pictures, texts, marks,
// colours, grey look, click and long-press actions, the key it stood for and
// its own size (its last slot's fit) are put back before its new owner sees it, so that no setter that leaves
// something unset (a key without its table row) can show or run anything of
// an earlier owner. An icon a slot keeps across the uses of its row is put
// back the same way whenever its row or frame is handed out again. The pool
// lives from its first use to the next scene unload (the templates and idle
// icons of the unloaded scene go with it).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/pool/object_pool_multi_source.h"
#include "core/ui/ui_frame.h"
#include "platform/widgets/template_state.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui {

class UiIcon;

// The handle of a taken icon, giving it as TIcon.
template <class TIcon>
using IconHandle = std::shared_ptr<Vantel::Framework::PooledObject<UiIcon, TIcon>>;

class UiIcon : public Vantel::Framework::UI::UiFrame, public Widgets::MadeStateListener {
 public:
  using Pool = Vantel::Framework::ObjectPoolMultiSource<std::type_index, UiIcon>;

  UiIcon() = default;
  UiIcon(const UiIcon&) = default;

  // Wired in the template; either may be missing.
  Engine::Ref<Widgets::Sprite> SpriteIcon;
  Engine::Ref<Widgets::Sprite> SpriteBackground;

  // The widget on the icon's own object, looked up once.
  Engine::Ref<Widgets::Widget> widget();

  // The pool, made on first access.
  static Pool& IconPool();
  // Destroys every idle icon of every class and forgets the templates; the
  // pool object stays. Nothing when no pool exists.
  static void ClearIconPool();
  // Whether the pool exists (it does from the first access to the next
  // scene unload).
  static bool HasIconPool();

  // An icon of TIcon from the pool, which must hold TIcon's template
  // already; none without a pool or a template.
  template <class TIcon>
  static IconHandle<TIcon> Get() {
    auto pooled = GetPooled(typeid(TIcon));
    if (!pooled) return nullptr;
    return std::make_shared<Vantel::Framework::PooledObject<UiIcon, TIcon>>(pooled);
  }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // Before the icon's tree is put back as made: its grey look is lifted, the
  // long-press and press actions of its buttons dropped, and its class
  // forgets what it held for its last use.
  void OnMadeStateRestored() final;

 protected:
  // What a class holds for one use beyond its widgets (a key, an action):
  // cleared at every hand-out.
  virtual void ForgetLastUse() {}
  // Puts the icon back as it was made (what a hand-out does), for a setter
  // given nothing to show.
  void ShowAsMade();

  // What each class's own static Get does: loads and registers the class's
  // template (`templateName` of the UI frame bundle) when the pool has none,
  // then takes an icon. `pick` finds the class's component on the loaded
  // template.
  template <class TIcon>
  static IconHandle<TIcon> GetFromTemplate(const char* templateName) {
    if (!EnsureTemplate(typeid(TIcon), templateName, [](const Engine::Ref<Engine::SceneObject>& object) {
          return Engine::Ref<UiIcon>(object->GetComponent<TIcon>());
        })) {
      return nullptr;
    }
    auto handle = Get<TIcon>();
    return handle && handle->Target() ? handle : nullptr;
  }

 private:
  using Pick = Engine::Ref<UiIcon> (*)(const Engine::Ref<Engine::SceneObject>&);
  static bool EnsureTemplate(std::type_index iconClass, const char* templateName, Pick pick);
  static std::shared_ptr<Vantel::Framework::PooledObject<UiIcon>> GetPooled(std::type_index iconClass);

  Engine::Ref<Widgets::Widget> _widget;
};

}  // namespace Zov::Scene::Ui
