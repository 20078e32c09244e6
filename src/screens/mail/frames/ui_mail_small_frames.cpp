/*
 * Implements the small frames that mail pages are assembled from and registers them as template
 * types. The button bar stores the actions a page hands it, and click handlers added in Awake look
 * those actions up when clicked; showing or hiding the bar discards them, so a page fills it after
 * showing it. The shortcut button runs the page's own action, or else a shortcut picked by type,
 * and then an optional after-action. Banner and picture write a sprite name directly or go through
 * SpriteCache, and the coin frame turns an amount into grouped digits for its label.
 */
#include "screens/mail/frames/ui_mail_small_frames.h"

#include <charconv>

#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// Runs during static initialisation: the bool only gives the lambda something to initialise, so
// the types get registered without a call from elsewhere. Each string pairs with the member of the
// same name. A widget member is listed three times, here, in the copy constructor and in
// VisitReferences, and a new one has to go into all three to be treated alike.
const bool kSmallFrameTypes = [] {
  using B = UiFrameButton;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<UiFrame>()
      .Field("widgetTwoButtonLeft", &B::widgetTwoButtonLeft)
      .Field("widgetTwoButtonRight", &B::widgetTwoButtonRight)
      .Field("widgetOneButton", &B::widgetOneButton)
      .Field("buttonTwoButtonLeft", &B::buttonTwoButtonLeft)
      .Field("buttonTwoButtonRight", &B::buttonTwoButtonRight)
      .Field("buttonOneButton", &B::buttonOneButton)
      .Field("spriteTwoButtonLeft", &B::spriteTwoButtonLeft)
      .Field("spriteTwoButtonRight", &B::spriteTwoButtonRight)
      .Field("spriteOneButton", &B::spriteOneButton)
      .Field("labelTwoButtonLeft", &B::labelTwoButtonLeft)
      .Field("labelTwoButtonRight", &B::labelTwoButtonRight)
      .Field("labelOneButton", &B::labelOneButton);
  using S = UiFrameShortcut;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiFrame>()
      .Field("buttonMove", &S::buttonMove)
      .Field("labelMove", &S::labelMove);
  Engine::TemplateTypes::Register<UiFrameBanner>(UiFrameBanner::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBanner", &UiFrameBanner::spriteBanner);
  Engine::TemplateTypes::Register<UiFrameSprite>(UiFrameSprite::FullName)
      .Inherits<UiFrame>()
      .Field("sprite", &UiFrameSprite::sprite);
  Engine::TemplateTypes::Register<UiFrameCoin>(UiFrameCoin::FullName)
      .Inherits<UiFrame>()
      .Field("labelCoin", &UiFrameCoin::labelCoin);
  return true;
}();

// A null reference makes this a no-op, so the bar's methods can run on a frame that lacks some of
// its widgets.
template <class W>
void SmallFrameShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// An empty name means "keep the present sprite". That is what lets callers leave the sprite
// argument out: right after a reset the button then shows its default, later on whatever was set
// last.
void SmallFrameSprite(const Engine::Ref<Widgets::Sprite>& sprite, const std::string& name) {
  if (sprite && !name.empty()) sprite->spriteName = name;
}

}  // namespace

// ---- the button bar ----

UiFrameButton::UiFrameButton(const UiFrameButton& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      widgetTwoButtonLeft(other.widgetTwoButtonLeft),
      widgetTwoButtonRight(other.widgetTwoButtonRight),
      widgetOneButton(other.widgetOneButton),
      buttonTwoButtonLeft(other.buttonTwoButtonLeft),
      buttonTwoButtonRight(other.buttonTwoButtonRight),
      buttonOneButton(other.buttonOneButton),
      spriteTwoButtonLeft(other.spriteTwoButtonLeft),
      spriteTwoButtonRight(other.spriteTwoButtonRight),
      spriteOneButton(other.spriteOneButton),
      labelTwoButtonLeft(other.labelTwoButtonLeft),
      labelTwoButtonRight(other.labelTwoButtonRight),
      labelOneButton(other.labelOneButton) {}
UiFrameButton::~UiFrameButton() = default;

// Must stay in step with the widget fields: a reference left out here is not reported to the
// visitor.
void UiFrameButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTwoButtonLeft), v(widgetTwoButtonRight), v(widgetOneButton), v(buttonTwoButtonLeft);
  v(buttonTwoButtonRight), v(buttonOneButton), v(spriteTwoButtonLeft), v(spriteTwoButtonRight), v(spriteOneButton);
  v(labelTwoButtonLeft), v(labelTwoButtonRight), v(labelOneButton);
}

// The handlers read the stored action at click time, so the setters only replace a member and
// never touch onClick. Each handler holds a Ref to the frame and tests it first, since the
// button's handler list could outlive the frame.
void UiFrameButton::Awake() {
  UiFrame::Awake();
  const Engine::Ref<UiFrameButton> self(this);
  if (buttonTwoButtonLeft) buttonTwoButtonLeft->onClick.Add([self] {
      // The action is empty after a reset, and calling an empty std::function throws, so a click
      // on a button without an action is dropped here.
      if (self && self->_onClickTwoButtonLeft) self->_onClickTwoButtonLeft();
    });
  if (buttonTwoButtonRight) buttonTwoButtonRight->onClick.Add([self] {
      if (self && self->_onClickTwoButtonRight) self->_onClickTwoButtonRight();
    });
  if (buttonOneButton) buttonOneButton->onClick.Add([self] {
      if (self && self->_onClickOneButton) self->_onClickOneButton();
    });
}

// Anything a page sets on the bar while it is hidden is lost at this point.
void UiFrameButton::OnEnable() {
  UiFrame::OnEnable();
  ResetBar();
}

// Clearing the actions here also destroys their closures, so a hidden bar no longer holds on to
// what the page captured in them.
void UiFrameButton::OnDisable() {
  UiFrame::OnDisable();
  ResetBar();
}

// Hides both layouts, drops the three actions and puts the default sprites back. Label texts and
// the enabled and grey states are not touched.
void UiFrameButton::ResetBar() {
  SmallFrameShow(widgetTwoButtonLeft, false);
  SmallFrameShow(widgetTwoButtonRight, false);
  SmallFrameShow(widgetOneButton, false);
  _onClickTwoButtonLeft = nullptr;
  _onClickTwoButtonRight = nullptr;
  _onClickOneButton = nullptr;
  SmallFrameSprite(spriteTwoButtonLeft, kSpriteLeft);
  SmallFrameSprite(spriteTwoButtonRight, kSpriteRight);
  SmallFrameSprite(spriteOneButton, kSpriteOne);
}

// Shows the single button and fills it in one go. It leaves the two-button widgets alone; the
// reset at each show is what starts the bar with neither layout visible.
UiFrameButton& UiFrameButton::SetOneButton(Action onClick, const std::string& label, const std::string& sprite) {
  SetOneButtonActive(true);
  _onClickOneButton = std::move(onClick);
  Extension::SetText(labelOneButton, label);
  SmallFrameSprite(spriteOneButton, sprite);
  return *this;
}

UiFrameButton& UiFrameButton::SetOneButtonActive(bool active) {
  SmallFrameShow(widgetOneButton, active);
  return *this;
}

// Replaces the action only. The button also has to be made visible, through SetOneButton or
// SetOneButtonActive.
UiFrameButton& UiFrameButton::SetOneButtonOnClick(Action onClick) {
  _onClickOneButton = std::move(onClick);
  return *this;
}

UiFrameButton& UiFrameButton::SetOneButtonText(const std::string& text) {
  Extension::SetText(labelOneButton, text);
  return *this;
}

UiFrameButton& UiFrameButton::SetOneButtonSprite(const std::string& sprite) {
  SmallFrameSprite(spriteOneButton, sprite);
  return *this;
}

// Left and right are shown together, and the single button is not hidden. An empty action is
// allowed and gives a button that does nothing when clicked.
UiFrameButton& UiFrameButton::SetTwoButton(Action left, Action right, const std::string& leftLabel,
                                           const std::string& rightLabel, const std::string& leftSprite,
                                           const std::string& rightSprite) {
  SetTowButtonActive(true);
  _onClickTwoButtonLeft = std::move(left);
  _onClickTwoButtonRight = std::move(right);
  Extension::SetText(labelTwoButtonLeft, leftLabel);
  Extension::SetText(labelTwoButtonRight, rightLabel);
  SmallFrameSprite(spriteTwoButtonLeft, leftSprite);
  SmallFrameSprite(spriteTwoButtonRight, rightSprite);
  return *this;
}

UiFrameButton& UiFrameButton::SetTowButtonActive(bool active) {
  SmallFrameShow(widgetTwoButtonLeft, active);
  SmallFrameShow(widgetTwoButtonRight, active);
  return *this;
}

// Hidden buttons are included, so the state already holds for whichever layout is shown next.
UiFrameButton& UiFrameButton::SetEnable(bool enable) {
  for (const auto& button : {buttonTwoButtonLeft, buttonTwoButtonRight, buttonOneButton}) {
    if (button) button->isEnabled(enable);
  }
  SetGrayscale(!enable);
  return *this;
}

// Changes the look without touching the enabled flag, for a page that wants a grey button whose
// flag stays as it was.
void UiFrameButton::SetGrayscale(bool gray) {
  for (const auto& button : {buttonTwoButtonLeft, buttonTwoButtonRight, buttonOneButton}) {
    if (button) button->SetGrayScaler(gray);
  }
}

// ---- the shortcut button ----

UiFrameShortcut::UiFrameShortcut(const UiFrameShortcut& other)
    : UiFrame(other), buttonMove(other.buttonMove), labelMove(other.labelMove) {}
UiFrameShortcut::~UiFrameShortcut() = default;

void UiFrameShortcut::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMove), v(labelMove);
}

void UiFrameShortcut::Awake() {
  UiFrame::Awake();
  const Engine::Ref<UiFrameShortcut> self(this);
  if (buttonMove) buttonMove->onClick.Add([self] {
      if (self) self->OnClickMove();
    });
}

UiFrameShortcut& UiFrameShortcut::SetShortcut(int32_t type, int32_t number) {
  _shortcutType = type;
  _shortcutNumber = number;
  return *this;
}

// The whole string has to be a number that fits 32 bits: "12" gives 12, while "", "12a", " 12" and
// "3000000000" all give 0. The end pointer is compared because from_chars accepts "12a" and merely
// stops at the letter.
UiFrameShortcut& UiFrameShortcut::SetShortcut(int32_t type, const std::string& number) {
  int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size()) value = 0;
  return SetShortcut(type, value);
}

UiFrameShortcut& UiFrameShortcut::SetText(int32_t textId) { return SetText(Zov::Extension::ToLocalize(textId)); }

UiFrameShortcut& UiFrameShortcut::SetText(const std::string& text) {
  Extension::SetText(labelMove, text);
  return *this;
}

// Once set, this action replaces the shortcut on click; passing an empty function brings the
// shortcut back.
UiFrameShortcut& UiFrameShortcut::SetOnButtonAction(std::function<void()> action) {
  _buttonAction = std::move(action);
  return *this;
}

UiFrameShortcut& UiFrameShortcut::SetOnButtonActionAfter(std::function<void()> action) {
  _buttonActionAfter = std::move(action);
  return *this;
}

// Order of choice: the page's action, then type 2, then type 1. With no action and any other type,
// including the initial 0, only the after-action runs.
void UiFrameShortcut::OnClickMove() {
  // Taken first: the after-action may close the page this frame sits on.
  const auto after = _buttonActionAfter;
  if (_buttonAction) {
    _buttonAction();
  } else if (_shortcutType == 2) {
    RunShortcutGroup(_shortcutNumber);
  } else if (_shortcutType == 1) {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutByPush, _shortcutNumber);
  }
  if (after) after();
}

// ---- banner, picture, gold ----

UiFrameBanner::UiFrameBanner(const UiFrameBanner& other) : UiFrame(other), spriteBanner(other.spriteBanner) {}
UiFrameBanner::~UiFrameBanner() = default;

void UiFrameBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBanner);
}

// Writes the name as given, even an empty one, and leaves the atlas as it is. The two-argument
// form goes through SpriteCache with an atlas keyword instead.
UiFrameBanner& UiFrameBanner::Set(const std::string& spriteName) {
  if (spriteBanner) spriteBanner->spriteName = spriteName;
  return *this;
}

UiFrameBanner& UiFrameBanner::Set(const std::string& atlasKeyword, const std::string& spriteName) {
  if (spriteBanner) SpriteCache::SetSpriteFromCache(*spriteBanner.Get(), atlasKeyword, spriteName);
  return *this;
}

// Points the frame at another sprite widget rather than copying its picture, so later calls by
// name change that widget. After a null reference those calls do nothing.
UiFrameBanner& UiFrameBanner::Set(const Engine::Ref<Widgets::Sprite>& sprite) {
  spriteBanner = sprite;
  return *this;
}

UiFrameSprite::UiFrameSprite(const UiFrameSprite& other) : UiFrame(other), sprite(other.sprite) {}
UiFrameSprite::~UiFrameSprite() = default;

void UiFrameSprite::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(sprite);
}

// A sprite that already has an atlas is set through SpriteCache; one without an atlas just gets
// the name written.
UiFrameSprite& UiFrameSprite::Set(const std::string& spriteName) {
  if (sprite) {
    if (sprite->atlas) {
      SpriteCache::SetSpriteFromCache(*sprite.Get(), spriteName);
    } else {
      sprite->spriteName = spriteName;
    }
  }
  return *this;
}

UiFrameSprite& UiFrameSprite::Set(const std::string& atlasKeyword, const std::string& spriteName) {
  if (sprite) SpriteCache::SetSpriteFromCache(*sprite.Get(), atlasKeyword, spriteName);
  return *this;
}

// Copies the picture, not the reference: the other sprite's atlas name and sprite name are applied
// to this frame's own widget. A null source leaves the present picture in place.
UiFrameSprite& UiFrameSprite::Set(const Engine::Ref<Widgets::Sprite>& other) {
  if (!other) return *this;
  return Set(other->atlas ? other->atlas->name : std::string(), other->spriteName);
}

UiFrameCoin::UiFrameCoin(const UiFrameCoin& other) : UiFrame(other), labelCoin(other.labelCoin) {}
UiFrameCoin::~UiFrameCoin() = default;

void UiFrameCoin::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelCoin);
}

// Groups the digits of the magnitude from the right and adds the sign last: 0 gives "0", 1234567
// gives "1,234,567" and -1234 gives "-1,234".
std::string UiFrameCoin::CoinText(int64_t coin) {
  const bool negative = coin < 0;
  // Through the unsigned value: the lowest 64-bit number has no positive twin.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(coin) : static_cast<uint64_t>(coin);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For "1234567"
    // that is at i = 1 (six left) and i = 4 (three left). The i > 0 test keeps "123456" from
    // starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  // Adding the sign after the grouping keeps it out of the digit count, so -123456 becomes
  // "-123,456".
  return negative ? "-" + out : out;
}

void UiFrameCoin::Set(int64_t coin) { Extension::SetText(labelCoin, CoinText(coin)); }

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
