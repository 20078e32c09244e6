/*
 * Declares a popup that lists captains as rows, together with the type of one row. A caller
 * supplies the group, the list key to start from and the callback through SetCaptainList, or sends
 * a CaptainPositionChoice to SetCaptainChoice. The popup holds its rows in two vectors, one for
 * visible rows and one for pooled rows, and gives read access to the visible ones.
 */
#pragma once
// The captain for one duty of the command centre: the owned captains at home
// that hold no other duty, strongest first, the current holder marked and
// chosen first; confirm hands the chosen list key to the duty.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
// Forward declarations are enough here because the members hold these types through Engine::Ref;
// code that uses a widget must include its own header.
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
}
namespace Zov::Scene::Ui::Content::Module::CommandCenter {
// Passed by const reference only, so a caller that builds a choice needs the full definition from
// elsewhere.
struct CaptainPositionChoice;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiFrameCaptainSelectPositionItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameCaptainSelectPositionItem";
  static constexpr int32_t kTextPosition = 101850;

  UiFrameCaptainSelectPositionItem() = default;
  // Memberwise, so a copied row carries HeroListKey along with the widget references.
  UiFrameCaptainSelectPositionItem(const UiFrameCaptainSelectPositionItem&) = default;

  Engine::Ref<UiCaptain> captain;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetPosition;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<Widgets::Sprite> spriteCover;
  std::string HeroListKey;

  // Every field is set again: rows are pooled.
  UiFrameCaptainSelectPositionItem& Set(const Data::Target::DataHero::Hero& hero, bool isPosition);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupCaptainSelectPosition : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainSelectPosition";
  static constexpr int32_t kTextTitle = 102476;
  static constexpr int32_t kTextEmpty = 103703;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupCaptainSelectPosition() = default;
  UiPopupCaptainSelectPosition(const UiPopupCaptainSelectPosition&) = default;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<UiFrameCaptainSelectPositionItem> uiframeItem;
  Engine::Ref<Widgets::Widget> widgetList;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  int32_t skillJobGroup = 0;
  std::string selectedHeroListKey;
  // Empty until a callback is assigned; calling an empty std::function throws
  // std::bad_function_call, so test it first.
  std::function<void(const std::string&)> onSelectHero;

  // The callback is taken by value, so a caller may move it in, and the returned reference allows
  // chained calls.
  UiPopupCaptainSelectPosition& SetCaptainList(int32_t group, const std::string& firstSelectHeroListKey,
                                               std::function<void(const std::string&)> onSelect);
  // The form a duty sends by message.
  void SetCaptainChoice(const CommandCenter::CaptainPositionChoice& choice);
  void Refresh(const std::string& firstSelectHeroListKey);
  void AllPush();
  void OnUpdateHeroData();
  // Refers to the live member: later changes show through it, and an insertion that reallocates
  // invalidates iterators into it.
  const std::vector<Engine::Ref<UiFrameCaptainSelectPositionItem>>& VisibleItems() const { return visibleItems; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FocusSelected();

  std::vector<Engine::Ref<UiFrameCaptainSelectPositionItem>> visibleItems;
  std::vector<Engine::Ref<UiFrameCaptainSelectPositionItem>> poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
