/*
 * Fills a message box from an entity of callbacks and wires its buttons in InitializePage. A
 * caller hands the entity over with SetEntity and then calls Refresh, because SetEntity alone
 * draws nothing. Refresh asks the entity for the texts; a tap on the left or right button runs the
 * matching entity action and then closes the popup. The entity is the state these steps share, and
 * OnClose drops it together with the texts.
 */
#include "screens/commander/popups/ui_popup_message.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using MessagePopup = UiPopupMessage;

const bool kMessageTypes = [] {
  Engine::TemplateTypes::Register<MessagePopup>(MessagePopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &MessagePopup::labelTitle)
      .Field("buttonClose", &MessagePopup::buttonClose)
      .Field("tableContent", &MessagePopup::tableContent)
      .Field("labelContent", &MessagePopup::labelContent)
      .Field("buttonLeft", &MessagePopup::buttonLeft)
      .Field("labelLeftButton", &MessagePopup::labelLeftButton)
      .Field("buttonRight", &MessagePopup::buttonRight)
      .Field("labelRightButton", &MessagePopup::labelRightButton);
  return true;
}();

// Calling an unset std::function throws, so a missing callback becomes an empty text here, and
// SetLine hides a content line whose text is empty.
std::string Ask(const std::function<std::string(const MessagePopup::Packet&)>& callback, const MessagePopup::Packet& packet) {
  return callback ? callback(packet) : std::string();
}

// The returned action holds copies of the callback and the packet, so it outlives the entity that
// made it. It is never an empty function: without a callback it does nothing, which lets
// OnClickButton call it unchecked.
std::function<void()> Bound(const std::function<void(const MessagePopup::Packet&)>& callback, const MessagePopup::Packet& packet) {
  return [callback, packet] {
    if (callback) callback(packet);
  };
}

void SetLine(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (!label) return;
  // Switched both ways, so a line hidden by an empty text comes back with the next text that is
  // not empty.
  label->sceneObject()->SetActive(!text.empty());
  label->text(text);
}

}  // namespace

std::string MessagePopup::Entity::Title() const { return Ask(_onTitle, Packet); }
std::string MessagePopup::Entity::ContentFirst() const { return Ask(_onContentFirst, Packet); }
std::string MessagePopup::Entity::ContentSecond() const { return Ask(_onContentSecond, Packet); }
std::string MessagePopup::Entity::LeftButtonText() const { return Ask(_onLeftButtonText, Packet); }
std::string MessagePopup::Entity::RightButtonText() const { return Ask(_onRightButtonText, Packet); }
std::function<void()> MessagePopup::Entity::OnClickLeftButton() const { return Bound(_onClickLeftButton, Packet); }
std::function<void()> MessagePopup::Entity::OnClickRightButton() const { return Bound(_onClickRightButton, Packet); }

void MessagePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(tableContent);
  for (auto& label : labelContent) v(label);
  v(buttonLeft), v(labelLeftButton), v(buttonRight), v(labelRightButton);
}

void MessagePopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<MessagePopup> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonLeft) {
    buttonLeft->onClick.Set([self] {
      if (self) self->OnClickButton(true);
    });
  }
  if (buttonRight) {
    buttonRight->onClick.Set([self] {
      if (self) self->OnClickButton(false);
    });
  }
}

void MessagePopup::OnClickButton(bool left) {
  if (_entity) {
    // If the action closes this popup, OnClose resets the entity while the action is still
    // running; the action goes on with its own copies.
    const auto action = left ? _entity->OnClickLeftButton() : _entity->OnClickRightButton();
    action();
  }
  // Runs whatever the action did, and also when no entity is set.
  Close();
}

MessagePopup& MessagePopup::SetEntity(std::shared_ptr<Entity> entity) {
  _entity = std::move(entity);
  return *this;
}

MessagePopup& MessagePopup::Refresh() {
  if (!_entity) return *this;
  if (labelTitle) labelTitle->text(_entity->Title());
  // The list may be shorter than two: with one label the second content is never asked for, with
  // none both are skipped.
  if (!labelContent.empty()) SetLine(labelContent[0], _entity->ContentFirst());
  if (labelContent.size() > 1) SetLine(labelContent[1], _entity->ContentSecond());
  if (tableContent) {
    // Now, so that a hidden line takes no room in this frame's drawing, and
    // again once the labels have their new sizes.
    tableContent->Reposition();
    tableContent->repositionNow = true;
  }
  if (labelLeftButton) labelLeftButton->text(_entity->LeftButtonText());
  if (labelRightButton) labelRightButton->text(_entity->RightButtonText());
  return *this;
}

void MessagePopup::OnClose() {
  // The popup comes from a pool: the next caller that opens it must never
  // see this caller's texts or run its actions.
  _entity.reset();
  if (labelTitle) labelTitle->text("");
  for (const auto& label : labelContent) SetLine(label, "");
  if (labelLeftButton) labelLeftButton->text("");
  if (labelRightButton) labelRightButton->text("");
  PopupContent::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Commander
