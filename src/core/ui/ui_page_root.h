#pragma once
// The top page of a screen: not opened by another page but found in the
// loaded scenes and reachable through Instance. It takes a frame id for
// itself when it is set up (never freed) and keeps its last history frame on
// the back key. The root is forgotten at every scene unload (and by ReInit)
// and found again on the next Instance.
#include "core/pool/singleton_support.h"
#include "core/ui/ui_page.h"
#include "platform/engine/scene_manager.h"

namespace Vantel::Framework::UI {

template <class TPageType>
class UiPageRoot : public UiPage {
 public:
  UiPageRoot() = default;
  UiPageRoot(const UiPageRoot&) = default;

  // The root of the type, found once and remembered; none while the loaded
  // scenes hold none (searched again on the next read).
  static Engine::Ref<TPageType> Instance() {
    RegisterReset();
    if (!_isInstanced) {
      _instance = Engine::FindObjectOfType<TPageType>();
      if (!_instance) return {};
      _isInstanced = true;
    }
    if (!_isInit) {
      Engine::SceneManager::sceneUnloaded().AddListener([](Engine::Scene) {
        _isInstanced = false;
        _instance = {};
      });
      _isInit = true;
    }
    return _instance;
  }
  static void ReInit() { _isInstanced = false; }

  void InitializePage() override {
    UiPage::InitializePage();
    SetId(AssingnedUiFrameId());
  }
  // Only with more than one history entry: a root never closes its last
  // history frame through the back key.
  bool Back() override { return PageHistory().Count() > 1 ? UiPage::Back() : false; }

 private:
  static void RegisterReset() {
    static const Engine::ResetRegistration reset(Singletons::ResetName<UiPageRoot, TPageType>(), [] {
      _isInstanced = false;
      _instance = {};
      _isInit = false;  // the engine reset dropped the handler
    });
  }
  static inline bool _isInstanced = false;
  static inline Engine::Ref<TPageType> _instance;
  static inline bool _isInit = false;
};

}  // namespace Vantel::Framework::UI
