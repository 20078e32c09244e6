#pragma once
// A captain's next star: the stars now and after, the piece item the next
// star needs with the count held, and the buttons to star up (to recruit, for
// a captain not yet acquired), to go and get pieces, or to exchange common
// pieces. The result presentation (`UiPopupCaptainStarUpResult`) follows
// the store's star-up notice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/row_ref.h"
#include "platform/engine/math.h"
#include "ui/framework/popup_content.h"

namespace Engine {
class Animator;
}
namespace Widgets {
class AnimatedAlpha;
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Table {
struct hero_baseTableItem;
}
namespace Zov::Data::Source::Packet {
struct hero;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainStarUp : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainStarUp";
  static constexpr int32_t kTextStarUp = 102425;
  static constexpr int32_t kTextObtain = 102307;
  static constexpr int32_t kTextConfirm = 101669;
  static constexpr int32_t kTextMove = 102690;
  static constexpr int32_t kTextExchange = 102802;

  // What the result presentation is given as the skip delay.
  static constexpr float kResultDelaySkip = 2.0f;

  UiPopupCaptainStarUp() = default;
  UiPopupCaptainStarUp(const UiPopupCaptainStarUp& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<UiCaptain> captain;
  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Widget> widgetExchange;
  Engine::Ref<Widgets::Sprite> spriteCommonItem;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;
  Engine::Ref<Widgets::Button> buttonStarUp;
  Engine::Ref<Widgets::Label> labelStarUp;
  Engine::Ref<Widgets::Button> buttonObtain;
  Engine::Ref<Widgets::Label> labelObtain;
  Engine::Ref<Widgets::Button> buttonExchange;
  Engine::Ref<Widgets::Label> labelExchange;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStarBefore;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStarAfter;

  void SetContent(const std::string& heroListKey);
  void RefreshNeedItem();
  const Table::hero_baseTableItem* NextHeroBaseItem() const { return _nextHeroBaseItem; }
  const std::vector<Engine::Ref<Engine::Animator>>& StarAnimators() const { return _starAnimators; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickUpgrade();
  void OnClickExchange();
  void OnStarUpResult(const Data::Source::Packet::hero& record);
  void ResetStars();

  std::string _heroListKey;
  Table::RowRef<Table::hero_baseTableItem> _heroBaseItem;
  Table::RowRef<Table::hero_baseTableItem> _nextHeroBaseItem;
  int32_t _currentItemCount = 0;
  std::vector<Engine::Ref<Engine::Animator>> _starAnimators;
  std::vector<Engine::Ref<Widgets::AnimatedAlpha>> _starAlphas;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
