#include "ui/framework/keypad_row_focus.h"

#include <utility>

#include "platform/engine/component.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/kit/base_keypad_ui.h"

namespace Zov::Scene::Ui {

namespace {
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
}  // namespace

void KeypadRowFocus::Follow(Engine::Component& owner, ViewOf view) {
  Stop();
  _view = std::move(view);
  _keypad = Zov::UI_::NumberKeypad();
  if (!_keypad) return;
  // The listeners end in Stop, at the latest when the owner (and this) goes.
  Engine::Ref<Engine::Component> alive(&owner);
  _keypadOpened = _keypad->OnOpenedComplete.AddListener([this, alive](const auto&) {
    if (alive) OnKeypadOpened();
  });
  _keypadClosed = _keypad->OnClosedComplete.AddListener([this, alive](const auto&) {
    if (alive) OnKeypadClosed(alive);
  });
  _keypadSubscribed = true;
}

void KeypadRowFocus::Stop() {
  if (_keypadSubscribed && _keypad) {
    _keypad->OnOpenedComplete.RemoveListener(_keypadOpened);
    _keypad->OnClosedComplete.RemoveListener(_keypadClosed);
  }
  _keypadSubscribed = false;
  _keypad = {};
}

void KeypadRowFocus::Focus(const Engine::Ref<Engine::Transform>& row) {
  // While the keypad still slides in, the list's visible height is not known yet.
  auto keypad = Zov::UI_::NumberKeypad();
  if (keypad && keypad->IsAnimation()) {
    _selectFocus = row;
    return;
  }
  if (_view) ExtensionUIScrollView::SmoothFocusRestrictPanel(_view(), row, false, Location::Center);
}

void KeypadRowFocus::OnKeypadOpened() {
  if (!_selectFocus) return;
  if (_view) ExtensionUIScrollView::SmoothFocusRestrictPanel(_view(), _selectFocus, false, Location::Center);
  _selectFocus = {};
}

void KeypadRowFocus::OnKeypadClosed(const Engine::Ref<Engine::Component>& owner) {
  if (!_view) return;
  if (_restrict == RestrictOnClose::AtOnce) {
    if (auto view = _view()) view->RestrictWithinBounds(false);
    return;
  }
  // The view is asked for again a frame later: the owner may have gone by then.
  Rx::NextFrame().Subscribe([owner, view = _view](const Rx::Unit&) {
    if (!owner) return;
    if (auto scroll = view()) scroll->RestrictWithinBounds(false);
  });
}

void KeypadRowFocus::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_selectFocus);
  v(_keypad);
}

}  // namespace Zov::Scene::Ui
