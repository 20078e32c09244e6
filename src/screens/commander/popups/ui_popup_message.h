#pragma once
// The general two-button message popup: a title, up to two content lines, a
// close button and a left and a right button. What it shows and does comes
// from an entity of callbacks; the popup lays the texts out and closes after
// a button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/kit/ui_object.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupMessage : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupMessage";

  // Carries nothing: the argument every callback of the entity is given.
  struct Packet : DevKit_::UI_::IUiPacket {};

  class Entity : public DevKit_::UI_::BaseEntity<Packet> {
   public:
    std::function<std::string(const UiPopupMessage::Packet&)> _onTitle;
    std::function<std::string(const UiPopupMessage::Packet&)> _onContentFirst;
    std::function<std::string(const UiPopupMessage::Packet&)> _onContentSecond;
    std::function<std::string(const UiPopupMessage::Packet&)> _onLeftButtonText;
    std::function<std::string(const UiPopupMessage::Packet&)> _onRightButtonText;
    std::function<void(const UiPopupMessage::Packet&)> _onClickLeftButton;
    std::function<void(const UiPopupMessage::Packet&)> _onClickRightButton;

    // Each text is its callback's answer for the entity's packet, empty without one.
    std::string Title() const;
    std::string ContentFirst() const;
    std::string ContentSecond() const;
    std::string LeftButtonText() const;
    std::string RightButtonText() const;
    // An action that runs the click callback (when set) with the packet.
    std::function<void()> OnClickLeftButton() const;
    std::function<void()> OnClickRightButton() const;
  };

  UiPopupMessage() = default;
  UiPopupMessage(const UiPopupMessage&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Table> tableContent;
  // The first and the second content line.
  std::vector<Engine::Ref<Widgets::Label>> labelContent;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft;
  Engine::Ref<Widgets::Label> labelLeftButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRight;
  Engine::Ref<Widgets::Label> labelRightButton;

  UiPopupMessage& SetEntity(std::shared_ptr<Entity> entity);
  // Without an entity nothing changes.
  UiPopupMessage& Refresh();
  const std::shared_ptr<Entity>& GetEntity() const { return _entity; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickButton(bool left);

  std::shared_ptr<Entity> _entity;
};

}  // namespace Zov::Scene::Ui::Content::Commander
