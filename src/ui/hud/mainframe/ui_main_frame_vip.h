#pragma once
// The HUD's VIP entries: the VIP badge (the grade in digit sprites, lit while
// the VIP period runs, a red dot for VIP experience items or a free box) and
// the VIP chat button (shown while the VIP chat runs). Both are menu rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/disposable_list.h"
#include "core/ui/ui_frame.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class UiMainFrameVIP : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameVIP";
  static constexpr const char* kVipNode = "Zov.Shortcut.Node.OpenUiVIP";
  // Grades above this one are the SVIP grades, numbered again from 01.
  static constexpr int32_t kSvipFrom = 10;

  UiMainFrameVIP() = default;
  UiMainFrameVIP(const UiMainFrameVIP& other);
  ~UiMainFrameVIP() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Button> buttonVip;
  Engine::Ref<Widgets::Sprite> spriteVipBg;
  Engine::Ref<Widgets::Label> labelVipValue;
  Engine::Ref<Widgets::Sprite> spriteSvipBg;
  Engine::Ref<Widgets::Label> labelSvipValue;
  Engine::Ref<Widgets::Widget> widgetFxPivot;
  Engine::Ref<Widgets::Widget> widgetVipInactive;
  Engine::Ref<Widgets::Widget> widgetInactiveVip;
  Engine::Ref<Widgets::Widget> widgetInactiveSvip;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteInactiveNumber;
  Engine::Ref<Widgets::Widget> widgetVipActive;
  Engine::Ref<Widgets::Widget> widgetActiveVip;
  Engine::Ref<Widgets::Widget> widgetActiveSvip;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteActiveNumber;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;
  // The digit sprites are named this prefix and the digit.
  std::string _numberStritePrefix = "number_vip_";

  bool IsShow() override;
  void UpdateVip();
  void UpdateFreeBoxState();
  void RefreshReddot();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void UnbindAwake();
  void UnbindOpen();
  std::unique_ptr<Bindings> _bindings;
  Zov::Utility::Dispose::DisposableList _disposables;
};

class UiMainFrameVIPChat : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameVIPChat";
  static constexpr const char* kChatPage = "Zov.Scene.Ui.Content.Chatting.UiChatting";
  static constexpr const char* kGroupVip = "vip";
  // The notice that the VIP chat has ended.
  static constexpr int32_t kTextVipChatExpired = 101777;

  UiMainFrameVIPChat() = default;
  UiMainFrameVIPChat(const UiMainFrameVIPChat& other);
  ~UiMainFrameVIPChat() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Button> buttonVipChat;

  bool IsShow() override;
  void Refresh();
  void OnClickVipChat();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
