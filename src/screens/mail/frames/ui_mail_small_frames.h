/*
 * Declares the frames as holders of public widget references plus setters that a page calls, with
 * the stored state limited to click actions and a shortcut's type and number. Setters that return
 * the frame by reference can be chained. Each class names itself through FullName, the key under
 * which its template type is registered, and hands its references to a visitor through
 * VisitReferences.
 */
#pragma once
// The small blocks of the mail pages: a bar of one or two buttons, a button
// that follows the mail's shortcut, the banner, a free picture and the paid
// gold. They keep nothing but what the page gives them.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Forward declarations are enough here because the classes below hold these types only through
// Engine::Ref; the source file includes the full definitions.
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// One bar with two layouts, a single button or a left and right pair. The layouts are switched on
// separately and neither hides the other, so a page picks one after each show.
class UiFrameButton : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameButton";
  // The sprites a reset puts back, and so what a button shows when the page passes no sprite name.
  static constexpr const char* kSpriteLeft = "btn_middle_03";
  static constexpr const char* kSpriteRight = "btn_middle_02";
  static constexpr const char* kSpriteOne = "btn_middle_02";
  using Action = std::function<void()>;

  UiFrameButton() = default;
  // Copies the widget references but not the click actions, which start empty in the copy.
  UiFrameButton(const UiFrameButton& other);
  ~UiFrameButton() override;

  // Any of these may be null; the methods test each one before use.
  Engine::Ref<Widgets::Widget> widgetTwoButtonLeft, widgetTwoButtonRight, widgetOneButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTwoButtonLeft, buttonTwoButtonRight, buttonOneButton;
  Engine::Ref<Widgets::Sprite> spriteTwoButtonLeft, spriteTwoButtonRight, spriteOneButton;
  Engine::Ref<Widgets::Label> labelTwoButtonLeft, labelTwoButtonRight, labelOneButton;

  // Leaving the sprite empty keeps the one the button has.
  UiFrameButton& SetOneButton(Action onClick, const std::string& label, const std::string& sprite = {});
  UiFrameButton& SetOneButtonActive(bool active);
  UiFrameButton& SetOneButtonOnClick(Action onClick);
  UiFrameButton& SetOneButtonText(const std::string& text);
  UiFrameButton& SetOneButtonSprite(const std::string& sprite);
  UiFrameButton& SetTwoButton(Action left, Action right, const std::string& leftLabel, const std::string& rightLabel,
                              const std::string& leftSprite = {}, const std::string& rightSprite = {});
  UiFrameButton& SetTowButtonActive(bool active);
  // Enables all three buttons, or disables and greys them.
  UiFrameButton& SetEnable(bool enable);
  // Greys or restores all three buttons without changing whether they are enabled.
  void SetGrayscale(bool gray);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Every show and hide starts the bar over: the page sets it up after showing it.
  void ResetBar();
  // Set by the page, read at click time and emptied whenever the frame is enabled or disabled.
  Action _onClickTwoButtonLeft, _onClickTwoButtonRight, _onClickOneButton;
};

// Unlike the button bar, this frame does not reset itself when shown or hidden: its shortcut and
// actions stay until they are set again.
class UiFrameShortcut : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameShortcut";

  UiFrameShortcut() = default;
  // Only the widget references are copied. The copy starts with type 0, number 0 and no actions.
  UiFrameShortcut(const UiFrameShortcut& other);
  ~UiFrameShortcut() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  // Type 1: a shortcut_base row; type 2: a shortcut group.
  UiFrameShortcut& SetShortcut(int32_t type, int32_t number);
  // A number that does not parse is 0.
  UiFrameShortcut& SetShortcut(int32_t type, const std::string& number);
  UiFrameShortcut& SetText(int32_t textId);
  UiFrameShortcut& SetText(const std::string& text);
  // Takes the place of the shortcut when set.
  UiFrameShortcut& SetOnButtonAction(std::function<void()> action);
  // Runs last on every click, whether an action, a shortcut or nothing came before it.
  UiFrameShortcut& SetOnButtonActionAfter(std::function<void()> action);
  int32_t ShortcutType() const { return _shortcutType; }
  int32_t ShortcutNumber() const { return _shortcutNumber; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickMove();
  // 0 matches neither shortcut type, so a frame that was given no shortcut and no action starts
  // nothing of its own.
  int32_t _shortcutType = 0;
  int32_t _shortcutNumber = 0;
  std::function<void()> _buttonAction;
  std::function<void()> _buttonActionAfter;
};

// Shows a picture in a sprite that the page may also swap for another widget.
class UiFrameBanner : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBanner";

  UiFrameBanner() = default;
  UiFrameBanner(const UiFrameBanner& other);
  ~UiFrameBanner() override;

  Engine::Ref<Widgets::Sprite> spriteBanner;

  UiFrameBanner& Set(const std::string& spriteName);
  UiFrameBanner& Set(const std::string& atlasKeyword, const std::string& spriteName);
  // Rebinds spriteBanner to the given widget, while the overload of the same shape in
  // UiFrameSprite copies the picture.
  UiFrameBanner& Set(const Engine::Ref<Widgets::Sprite>& sprite);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Keeps its own sprite widget; each overload only changes what that widget displays.
class UiFrameSprite : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameSprite";

  UiFrameSprite() = default;
  UiFrameSprite(const UiFrameSprite& other);
  ~UiFrameSprite() override;

  Engine::Ref<Widgets::Sprite> sprite;

  UiFrameSprite& Set(const std::string& spriteName);
  UiFrameSprite& Set(const std::string& atlasKeyword, const std::string& spriteName);
  // Takes over the atlas and sprite name of the other widget; null changes nothing.
  UiFrameSprite& Set(const Engine::Ref<Widgets::Sprite>& other);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameCoin : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameCoin";

  UiFrameCoin() = default;
  UiFrameCoin(const UiFrameCoin& other);
  ~UiFrameCoin() override;

  Engine::Ref<Widgets::Label> labelCoin;

  // The amount with thousands separators; "0" for none.
  void Set(int64_t coin);
  // Static and free of widgets, so the formatted text can be had without a frame.
  static std::string CoinText(int64_t coin);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
