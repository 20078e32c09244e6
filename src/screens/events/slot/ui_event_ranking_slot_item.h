#pragma once
// One line of a ranking: the medal of ranks 1 to 3 or the rank in digits,
// the commander's portrait and the name.
#include <cstdint>
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class UiEventRankingSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventRankingSlotItem";
  // Ranks below this show a medal.
  static constexpr int32_t LIMIT_MAX = 4;
  UiEventRankingSlotItem() = default;
  UiEventRankingSlotItem(const UiEventRankingSlotItem& other);
  ~UiEventRankingSlotItem() override;

  Engine::Ref<Widgets::Label> labelRank, labelNickname;
  Engine::Ref<Widgets::Sprite> spriteRankBg, spriteCommander;

  // `userName` is shown as it stands: the caller escapes what a player typed.
  void Set(int32_t Rank, const std::string& profileImg, const std::string& userName);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
