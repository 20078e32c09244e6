#pragma once
// A small badge that flashes a signed noble-coin change beside a counter:
// green "(+N)" or red "(-N)", shrinking from twice its size, held a second,
// then hidden. A new change finishes the running one first.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace Tweening {
class Sequence;
}  // namespace Tweening

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilGatherNobleCoinItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiCouncilGatherNobleCoinItem";
  UiCouncilGatherNobleCoinItem();
  UiCouncilGatherNobleCoinItem(const UiCouncilGatherNobleCoinItem& other);
  ~UiCouncilGatherNobleCoinItem() override;

  Engine::Ref<Vantel::Framework::UI::UiFrame> uiframeGatherCoin;
  Engine::Ref<Widgets::Label> labelGather;

  // Shows the change (nothing for 0) and returns the badge.
  Engine::Ref<UiCouncilGatherNobleCoinItem> PlayGatherAnimation(int64_t count);
  bool IsPlaying() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void FinishRunning();
  void OnSequenceEnd();
  Engine::Ref<Widgets::Widget> _cachedWidget;
  std::unique_ptr<Tweening::Sequence> _sequenceAnimation;
};

}  // namespace Zov::Scene::Ui::Content::Council
