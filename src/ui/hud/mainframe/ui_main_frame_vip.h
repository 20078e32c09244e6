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
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}

namespace Zov::Scene::Ui::Content::MainFrame {

// What the two VIP badges share: the faces, the digits and the red dot.
class VipBadgeFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* kVipNode = "Zov.Shortcut.Node.OpenUiVIP";
  // Grades above this one are the SVIP grades, numbered again from 01.
  static constexpr int32_t kSvipFrom = 10;

  VipBadgeFrame() = default;
  VipBadgeFrame(const VipBadgeFrame& other);
  ~VipBadgeFrame() override;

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
  std::string _numberStritePrefix;

  void UpdateVip();
  void UpdateFreeBoxState();
  void RefreshReddot();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  virtual const char* ReportName() const = 0;
  Zov::Utility::Dispose::DisposableList _disposables;
};

class UiMainFrameVIP : public VipBadgeFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameVIP";

  UiMainFrameVIP() = default;
  UiMainFrameVIP(const UiMainFrameVIP& other);
  ~UiMainFrameVIP() override;
  static void RegisterTypes();

  bool IsShow() override;

 protected:
  const char* ReportName() const override { return "UiMainFrameVIP"; }
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void UnbindAwake();
  void UnbindOpen();
  std::unique_ptr<Bindings> _bindings;
};

// The VIP badge outside a menu: it listens for its whole life and refreshes
// whenever its object is enabled.
class UiVipButtonFrame : public VipBadgeFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiVipButtonFrame";
  static constexpr const char* kEffectVip = "fx_ui_uiprofile_active_vip";
  static constexpr const char* kEffectSvip = "fx_ui_uiprofile_active_svip";

  UiVipButtonFrame() = default;
  UiVipButtonFrame(const UiVipButtonFrame& other);
  ~UiVipButtonFrame() override;

  void UpdateByVIPPrivilegeData() { UpdateFreeBoxState(); }
  void UpdateByInventoryData() { RefreshReddot(); }
  // Kills the playing activation effects; when activating, plays the VIP or
  // SVIP one at `widgetFxPivot`.
  void RefreshActiveVIPEffect(bool activate, bool isSvip);

 protected:
  const char* ReportName() const override { return "UiVipButtonFrame"; }
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { _isApplicationQuit = true; }

 private:
  struct Bindings;
  void Unbind();
  std::unique_ptr<Bindings> _bindings;
  bool _isApplicationQuit = false;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _effectSVIP;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _effectVIP;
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

// The VIP chat entry outside a menu: its object shows exactly while the VIP
// chat runs, and it keeps listening while hidden.
class UiVipChatFrame : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiVipChatFrame";

  UiVipChatFrame() = default;
  UiVipChatFrame(const UiVipChatFrame& other);
  ~UiVipChatFrame() override;

  Engine::Ref<Widgets::Button> buttonVipChat;

  void OnVIPInformation();
  void OnClickVIPChatButton();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { _isApplicationQuit = true; }

 private:
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  bool _isApplicationQuit = false;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
