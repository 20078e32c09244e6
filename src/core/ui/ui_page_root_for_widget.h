#pragma once
// The widget-toolkit root page. Unlike the plain root it keeps the plain
// page's back (the back key may close its last history frame), it can tell
// whether its stored root is still alive, it forgets its root when the root
// component is disabled, and at a scene unload it only marks the root to be
// searched again (the stale reference stays until the next search).
#include "core/pool/singleton_support.h"
#include "core/ui/ui_page_for_widget.h"
#include "platform/engine/scene_manager.h"

namespace Vantel::Framework::UI::Widget {

template <class TPageType>
class UiPageRootForWidget : public UiPageForWidget {
 public:
  UiPageRootForWidget() = default;
  UiPageRootForWidget(const UiPageRootForWidget&) = default;

  static Engine::Ref<TPageType> Instance() {
    RegisterReset();
    if (!IsInstanced_) {
      _instance = Engine::FindObjectOfType<TPageType>();
      if (!_instance) return {};
      IsInstanced_ = true;
    }
    if (!_isInit) {
      Engine::SceneManager::sceneUnloaded().AddListener([](Engine::Scene) { IsInstanced_ = false; });
      _isInit = true;
    }
    return _instance;
  }
  static bool IsInstanced() { return IsInstanced_; }
  // Whether the stored root is a live object; does not search.
  static bool IsValid() { return static_cast<bool>(_instance); }
  static void ReInit() { IsInstanced_ = false; }

  void InitializePage() override {
    UiPageForWidget::InitializePage();
    SetId(AssingnedUiFrameId());
  }

 protected:
  void OnDisable() override {
    IsInstanced_ = false;
    _instance = {};
  }

 private:
  static void RegisterReset() {
    static const Engine::ResetRegistration reset(Singletons::ResetName<UiPageRootForWidget, TPageType>(), [] {
      IsInstanced_ = false;
      _instance = {};
      _isInit = false;
    });
  }
  static inline Engine::Ref<TPageType> _instance;
  static inline bool _isInit = false;
  static inline bool IsInstanced_ = false;
};

}  // namespace Vantel::Framework::UI::Widget
