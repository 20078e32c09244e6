#pragma once
// An amount shown plainly (K/M/B form or with separators) or as gold,
// silver and bronze coins: 1 gold is 100 silver, 1 silver 100 bronze. Every
// widget may be missing from a template; a missing one is skipped.
#include <cstdint>

#include "platform/engine/component.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Module::Nuclear::ResourceStore {

class UiMoney : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.ResourceStore.UiMoney";
  enum class eType : int32_t { eNormal_KMB = 0, eNormal_Comma = 1, eMoney_Comma = 2, eMoney_KMB = 3 };

  UiMoney() = default;
  UiMoney(const UiMoney& other);
  ~UiMoney() override;

  Engine::Ref<Widgets::Label> _gold, _silver, _bronze, _Normal;
  Engine::Ref<Widgets::Sprite> _spGold, _spsilver, _spbronze;

  void Set(eType type, int64_t amount);
  void OnOffCoin(bool show);
  void SetMoney(eType type, int64_t amount);
  void SetNormal(eType type, int64_t amount);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::ResourceStore
