#pragma once
// The commander's appearances: a browser over every character of the
// character table that switches to an owned one (with a change ticket or
// gold) or buys one that is not owned. The commander's own character shows
// the in-use mark and neither button.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct item_baseTableItem;
struct commander_listTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content {
class UIModelItemILust;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiCommanderChangeAppearance : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderChangeAppearance";
  static constexpr int32_t kTextChange = 103439;
  static constexpr int32_t kTextBuy = 106114;
  static constexpr int32_t kTextApply = 106116;
  static constexpr int32_t kTextChanged = 103202;
  static constexpr int32_t kTextBuyQuestion = 106115;
  static constexpr int32_t kTextUseGold = 101898;
  static constexpr int32_t kTicketCode = 1314;

  UiCommanderChangeAppearance();
  UiCommanderChangeAppearance(const UiCommanderChangeAppearance& other);
  ~UiCommanderChangeAppearance() override;

  Engine::Ref<Widgets::TextureWidget> textureCommanderIlust;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBefore;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNext;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChange;
  Engine::Ref<Widgets::Sprite> spriteCredit;
  Engine::Ref<Widgets::Label> labelChangeButton;
  Engine::Ref<Widgets::Label> labelCredit;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy;
  Engine::Ref<Widgets::Label> labelBuyButton;
  Engine::Ref<Widgets::Label> labelBuyButtonPrice;
  Engine::Ref<Widgets::Widget> widgetApply;
  Engine::Ref<Widgets::Label> labelApply;
  float _ilustOrthCameraOrthographicSize = 1.0f;

  // Centres the browser on the commander's character and redraws.
  void Refresh();
  // Steps the browser (-1, 0 or 1), wrapping at both ends, and redraws.
  void Move(int step);
  // The change cost and the purchase price of the browsed character.
  void RefreshChangeButton();
  void RefreshCommanderIlust(const std::string& character);
  void ReleaseCommanderIlust();
  void ResizeCommanderIlust();

  const std::string& CurrentKey() const;
  Engine::Ref<UIModelItemILust> CommanderIlust() const { return _commanderIlustModel; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  const Table::commander_listTableItem* CurrentRow() const;
  void LoadKeys();
  void OnClickChange();
  void OnClickBuy();

  int _currentIndex = 0;
  std::string _activeCharacter;
  std::vector<std::string> _keys;
  Engine::Ref<UIModelItemILust> _commanderIlustModel;
};

}  // namespace Zov::Scene::Ui::Content::Commander
