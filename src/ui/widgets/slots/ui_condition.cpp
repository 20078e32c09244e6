/*
 * Opens one UI frame at an anchor when its feature is unlocked, and shows a lock button or leaves
 * the frame out while it is locked. Awake finds the parent page, then OnEnable reads the ui_open
 * row for _uiKey, applies the lock state and subscribes to unlock changes; OnDisable unsubscribes.
 * OnUpdateTargetUnlockedUI decides whether the frame opens and the button shows, both on enabling
 * and on each unlock change. It keeps the opened frame in _openedUiFrame so that no second one
 * opens, until OnCloseUI clears it.
 */
#include "ui/widgets/slots/ui_condition.h"

#include <charconv>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_page.h"
#include "core/util/text/string_format.h"
#include "data/state/target_data.h"
#include "data/store/categories/conditional_ui.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  // Runs during static initialization, for its side effect. The strings are registered names of
  // their own, so renaming a C++ member doesn't change them.
  Engine::TemplateTypes::Register<UiCondition>(UiCondition::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &UiCondition::widgetRoot)
      .Field("buttonLock", &UiCondition::buttonLock)
      .Field("widgetLockIcon", &UiCondition::widgetLockIcon)
      .Field("_anchorSceneObject", &UiCondition::_anchorSceneObject)
      .Field("_uiKey", &UiCondition::_uiKey);
  return true;
}();

using Unlocked = Data::Target::ConditionalUI::TargetUnlockedUI;

void SetShown(const Engine::Ref<Engine::Component>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Pinned to the anchor's edges, no offsets. The anchor is often a row of a
// menu's table, which places its rows after this and again whenever a row
// shows or hides: the piece follows its anchor on every update, or two
// pieces opened before the table's first placing stay stacked where the
// table started.
void PinTo(const Engine::Ref<Engine::SceneObject>& target, const Engine::Ref<Engine::SceneObject>& anchor) {
  if (!target || !anchor) return;
  if (auto widget = target->GetComponent<Widgets::Widget>()) {
    widget->updateAnchors = Widgets::UiRect::AnchorUpdate::OnUpdate;
    widget->SetAnchor(anchor, 0, 0, 0, 0);
  }
}

std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number in range: "123" gives 123, while "12a", " 12", an empty text
  // and 3000000000 give nothing.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string Comma(int32_t value) { return Extension::ToNumberWithComma(value); }
}  // namespace

struct UiCondition::Binding {
  Data::Callback<Unlocked> unlocked;
};

// A clone takes the bound elements and the key but no run-time state: page, row, opened frame,
// subscription and _onOpenUI are its own to acquire.
UiCondition::UiCondition(const UiCondition& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonLock(other.buttonLock),
      widgetLockIcon(other.widgetLockIcon),
      _anchorSceneObject(other._anchorSceneObject),
      _uiKey(other._uiKey) {}

// Covers a slot destroyed while still subscribed; Unbind does nothing if OnDisable already ran.
UiCondition::~UiCondition() { Unbind(); }

void UiCondition::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonLock);
  v(widgetLockIcon);
  v(_anchorSceneObject);
  v(_parentPage);
  v(_openedUiFrame);
}

void UiCondition::Awake() {
  UiFrame::Awake();
  if (_anchorSceneObject) _parentPage = _anchorSceneObject->GetComponentInParent<Vantel::Framework::UI::UiPage>(true);
  SetShown(buttonLock, false);
  if (buttonLock) {
    Engine::Ref<UiCondition> self(this);
    Extension::SetClickEvent(buttonLock, [self] {
      if (self && self->_tableItem && self->_isLock) UI_::ShowToastMessage(self->_lockMessage);
    });
  }
}

// The row is read as the slot is enabled, not kept from its first waking:
// the tables are loaded again at each session start, and the HUD that holds
// the slot is handed out again after them.
void UiCondition::ReadRow() {
  const auto* row = Table::Manager::ui_open.GetItem(_uiKey);
  // A copy, so a later reload of the table can't leave the slot with a dangling pointer.
  _tableItem = row ? std::make_shared<const Table::ui_openTableItem>(*row) : nullptr;
  _uiType.reset();
  _isHideUI = row && row->NOT_OPEN == "off";
  SetShown(widgetLockIcon, row && row->NOT_OPEN == "lock");
  _lockMessage.clear();
  if (row && row->DESC1_ != 0) {
    // The last argument is the code's group: 11006 / 1000 is 11, which picks the case in
    // DescriptionName.
    _lockMessage = Text::Format(Zov::Extension::ToLocalize(kTextLockMessage),
                                DescriptionName(row->VALUE, row->CODE, row->TARGET_STRING, row->DESC1_, 0,
                                                row->CODE / 1000));
  }
}

void UiCondition::OnEnable() {
  UiFrame::OnEnable();
  ReadRow();
  OnUpdateTargetUnlockedUI();
  // Drops an earlier subscription first; replacing _binding alone would lose the handle needed to
  // remove it.
  Unbind();
  Engine::Ref<UiCondition> self(this);
  _binding = std::make_unique<Binding>();
  _binding->unlocked = Data::MakeCallback<Unlocked>([self](const std::shared_ptr<Unlocked>&) {
    if (self) self->OnUpdateTargetUnlockedUI();
  });
  Data::Manager::AddOnChangeTargetDataCallback<Unlocked>(_binding->unlocked);
}

void UiCondition::OnDisable() {
  Unbind();
  UiFrame::OnDisable();
}

void UiCondition::Unbind() {
  if (!_binding) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<Unlocked>(_binding->unlocked);
  _binding.reset();
}

Engine::Ref<UiCondition> UiCondition::SetOnOpenUI(
    std::function<void(const Engine::Ref<Vantel::Framework::UI::UiFrame>&)> onOpenUI) {
  // Must be set before the frame opens: a frame already open isn't reported.
  _onOpenUI = std::move(onOpenUI);
  return Engine::Ref<UiCondition>(this);
}

std::optional<std::type_index> UiCondition::UiType() {
  if (!_uiType && _tableItem) _uiType = UI_::FrameClassByName(_tableItem->UI_TYPE);
  return _uiType;
}

void UiCondition::OnUpdateTargetUnlockedUI() {
  if (!_tableItem) {
    SetShown(buttonLock, false);
    return;
  }
  _isLock = Data::Manager::ConditionalUI::GetUnlockedUIInformation(_uiKey) == nullptr;
  // With NOT_OPEN "off" a locked slot opens no frame and shows no button. With another value the
  // frame opens even while locked, and the lock button shows as well.
  if (!_openedUiFrame && (!_isLock || !_isHideUI)) {
    auto type = UiType();
    Engine::Ref<Vantel::Framework::UI::UiFrame> frame =
        type && _parentPage ? _parentPage->OpenNewUiFrame(*type, false) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
    if (frame) {
      _openedUiFrame = frame;
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(_parentPage.As<Vantel::Framework::UI::UiFrame>());
      PinTo(frame->sceneObject(), _anchorSceneObject);
      Engine::Ref<UiCondition> self(this);
      // Added before _onOpenUI runs, so a callback that closes the frame at once still clears
      // _openedUiFrame.
      _closeListener = frame->OnCloseEvent.AddListener([self] {
        if (self) self->OnCloseUI();
      });
      PinTo(widgetRoot ? widgetRoot->sceneObject() : Engine::Ref<Engine::SceneObject>(), _anchorSceneObject);
      if (_onOpenUI) _onOpenUI(frame);
    }
  }
  // Runs also when the frame was already open, so an unlock removes the button without opening
  // anything again.
  SetShown(buttonLock, _isLock && !_isHideUI);
}

void UiCondition::OnCloseUI() {
  if (!_openedUiFrame) return;
  _openedUiFrame->OnCloseEvent.RemoveListener(_closeListener);
  // Closing opens nothing by itself; the next unlock change or enabling may open a new frame.
  _openedUiFrame = {};
}

// Fills the description text with one argument chosen by missionCode and, within a group, by code.
// An unlisted group, or a code other than 16001 in group 16, gives an empty text.
std::string UiCondition::DescriptionName(int32_t value, int32_t code, const std::string& targetString, int32_t desc,
                                         int32_t /*targetInt*/, int32_t missionCode) {
  std::string argument = Comma(value);
  switch (missionCode) {
    case 11:
      argument = targetString;
      if (code == 11006) {
        const auto key = ParseInt(targetString);
        // A key that isn't a number leaves the argument empty; a number without a row uses text id
        // 0 instead.
        if (!key) {
          argument.clear();
        } else {
          const auto* row = Table::Manager::ui_open.GetItem(*key);
          argument = Zov::Extension::ToLocalize(row ? row->NAME_ : 0);
        }
      } else if (code == 11005) {
        const auto* row = Table::Manager::module_base.GetItem(targetString);
        argument = row ? row->NAME() : std::string();
      }
      break;
    case 12:
      argument = code == 12001 ? Comma(value) : targetString;
      break;
    case 13:
      // Whole-number division drops the rest: for 13077 a value of 150 gives 2, for codes of this
      // group not named here 150 stays 150.
      argument = code == 13077 || code == 13059 ? Comma(value / 60) : Comma(value);
      break;
    case 15:
      return Zov::Extension::ToLocalize(desc);
    case 16:
      if (code != 16001) return std::string();
      argument = Comma(value);
      break;
    default:
      return std::string();
  }
  return Text::Format(Zov::Extension::ToLocalize(desc), argument);
}

}  // namespace Zov::Scene::Ui::Content
