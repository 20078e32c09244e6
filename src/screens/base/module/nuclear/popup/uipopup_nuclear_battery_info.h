#pragma once
// The information popup of one battery or one convergence: its icon, name and
// ability lines, an action button whose text and action the opener gives,
// and for convergences a favourites button while a VIP buff allows it.
#include <cstdint>
#include <functional>
#include <stack>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {
class UiCatalyticEffectInfoItem;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

class UipopupNuclearBatteryInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UipopupNuclearBatteryInfo";
  enum class eType : int32_t { battery = 0, nuclear = 1 };
  using EffectItem = Catalytic::UiCatalyticEffectInfoItem;

  UipopupNuclearBatteryInfo();
  UipopupNuclearBatteryInfo(const UipopupNuclearBatteryInfo& other);
  ~UipopupNuclearBatteryInfo() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetMiddle;
  Engine::Ref<Widgets::Label> labelAbilitiesTitle;
  Engine::Ref<Widgets::Grid> gridAbilities;
  Engine::Ref<EffectItem> uiframeEffectItem;
  Engine::Ref<Widgets::Widget> widgetChange;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonChange;
  std::vector<Engine::Ref<Widgets::Label>> labelChangeButton;
  Engine::Ref<Widgets::Widget> widgetChangeAndFavorite;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFavorite;
  Engine::Ref<Widgets::Label> labelFavoriteButton;

  // Either action may be none.
  void SetContents(eType type, int32_t key, const std::string& okText, std::function<void()> onClickOk,
                   std::function<void()> onClickFavorite);
  // The ability lines shown, in order.
  const std::vector<Engine::Ref<EffectItem>>& VisibleEffectItems() const { return _visibleEffectItems; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void AddEffect(const std::string& title, const std::string& value);
  std::function<void()> _onClickOkButton;
  std::function<void()> _onClickFavoriteButton;
  std::vector<Engine::Ref<EffectItem>> _visibleEffectItems;
  std::stack<Engine::Ref<EffectItem>> _poolEffectItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
