#pragma once
// The slot that stands in a screen's template where a piece that the player
// unlocks later goes (a button or panel of the main screen). It reads the
// piece's ui_open row, opens the piece as a frame of the surrounding page,
// pins it to its anchor and, while the piece is still locked, either keeps it
// hidden or covers it with a lock button whose tap tells how to unlock it.
// It follows the unlock state the server sends while it is enabled.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Widget;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct ui_openTableItem;
}
namespace Vantel::Framework::UI {
class UiPage;
}

namespace Zov::Scene::Ui::Content {

class UiCondition : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiCondition";
  // "{0}" is the condition's description.
  static constexpr int32_t kTextLockMessage = 106883;

  UiCondition() = default;
  // Template fields only: no state of a running slot.
  UiCondition(const UiCondition& other);
  ~UiCondition() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLock;
  Engine::Ref<Widgets::Widget> widgetLockIcon;
  Engine::Ref<Engine::SceneObject> _anchorSceneObject;
  int32_t _uiKey = 0;

  // Runs with the piece each time one is opened; may be empty.
  Engine::Ref<UiCondition> SetOnOpenUI(std::function<void(const Engine::Ref<Vantel::Framework::UI::UiFrame>&)> onOpenUI);
  // The frame class the row's UI_TYPE names; none without a row or while
  // no such class is built (asked again on the next use).
  std::optional<std::type_index> UiType();
  Engine::Ref<Engine::SceneObject> AnchorSceneObject() const { return _anchorSceneObject; }
  // The text that describes an unlock condition (`targetInt` is not read).
  static std::string DescriptionName(int32_t value, int32_t code, const std::string& targetString, int32_t desc,
                                     int32_t targetInt, int32_t missionCode);

  // The piece, once opened.
  Engine::Ref<Vantel::Framework::UI::UiFrame> OpenedUiFrame() const { return _openedUiFrame; }
  bool IsLock() const { return _isLock; }
  bool IsHideUI() const { return _isHideUI; }
  const std::string& LockMessage() const { return _lockMessage; }

  // Reads the unlock state again and opens or covers the piece.
  void OnUpdateTargetUnlockedUI();
  void OnCloseUI();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding;
  void Unbind();
  void ReadRow();

  Engine::Ref<Vantel::Framework::UI::UiPage> _parentPage;
  Engine::Ref<Vantel::Framework::UI::UiFrame> _openedUiFrame;
  uint64_t _closeListener = 0;
  std::function<void(const Engine::Ref<Vantel::Framework::UI::UiFrame>&)> _onOpenUI;
  bool _isLock = false;
  bool _isHideUI = false;
  std::string _lockMessage;
  // A copy of the row: a table loaded again must not leave it dangling.
  std::shared_ptr<const Zov::Table::ui_openTableItem> _tableItem;
  std::optional<std::type_index> _uiType;
  std::unique_ptr<Binding> _binding;
};

}  // namespace Zov::Scene::Ui::Content
