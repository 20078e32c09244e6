#pragma once
// The chat strip of the HUD's bottom-left corner: the newest message of one
// channel ("all", the player's guild, the VIP channel), a swipe to the next or
// the previous channel, a row of dots telling which one shows, and the chat
// page on a tap. The channel shown is the chat's open channel, which the chat
// page shares.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"

namespace Widgets {
class Widget;
class Sprite;
class Label;
class Grid;
class TweenPosition;
}  // namespace Widgets
class XUIToggleButton;
namespace Zov::Scene::Ui::Content {
class UiFrameChattingPreview;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class UiMainFrameChat : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameChat";
  static constexpr const char* kGroupAll = "all";
  static constexpr const char* kGroupGuild = "guild";
  static constexpr const char* kGroupVip = "vip";
  static constexpr const char* kChatPage = "Zov.Scene.Ui.Content.Chatting.UiChatting";
  // "The VIP chat permission has expired."
  static constexpr int32_t kTextVipChatExpired = 108690;
  static constexpr float kSlideSeconds = 0.5f;

  UiMainFrameChat();
  UiMainFrameChat(const UiMainFrameChat& other);
  // Registers the strip for templates (once).
  static void RegisterTypes();
  ~UiMainFrameChat() override;

  Engine::Ref<Widgets::TweenPosition> tweenSlide;
  Engine::Ref<UiFrameChattingPreview> previewOld;
  Engine::Ref<UiFrameChattingPreview> previewNow;
  Engine::Ref<Widgets::Sprite> spriteChatTypeBg;
  Engine::Ref<Widgets::Grid> gridChatType;
  std::vector<Engine::Ref<XUIToggleButton>> toggleGroups;
  Engine::Ref<Widgets::Widget> widgetPanelSize;
  Engine::Ref<Widgets::Label> labelChatGroupName;
  Engine::Ref<Widgets::Sprite> spriteHashtag;
  Engine::Vector2 drag_delta{0, 0};

  const std::vector<std::string>& PreviewGroupIds() const { return _previewGroupIds; }
  int CurrentIndex() const { return current_index; }

  void ChangeChatGroup(bool isLeftSlide);
  void OnEndTweenPosition();
  void OnClick();
  // The strip's touch messages.
  void OnDragStart();
  void OnDrag(Engine::Vector2 delta);
  void OnDragEnd();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void Bind();
  void Unbind();
  void OnWake();
  void RefreshVip();
  void RefreshGuild();
  void RefreshNow();
  void ReportShown();
  void UpdateIndicators();
  int IndexOf(const std::string& id) const;

  std::vector<std::string> _previewGroupIds;
  int current_index = 0;
  int viewSize = 0;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
