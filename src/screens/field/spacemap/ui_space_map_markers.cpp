// The two small frames of the space map's markers: the occupation-planet
// widget and the guild-flag marker.
#include <cstdio>

#include "core/util/text/string_format.h"
#include "data/records/guild_flag.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "field/hud/ui_field_object_attachments.h"
#include "screens/field/spacemap/ui_alliance_boomark.h"
#include "screens/field/spacemap/ui_occupation_planet.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

namespace {
// The registered name is made from the member's own name, so the text and the member pointer
// cannot drift apart. A field renamed in the class must carry the same name in the template data.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs while the program's static objects are initialised, and the constant exists only
// to make that happen. Both widget types are registered by it, each with its base class and its
// reference fields.
const bool kTypes = [] {
  using O = UiOccupationPlanet;
  Engine::TemplateTypes::Register<O>(O::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(O, buttonPlanet) ZOV_FIELD(O, widgetAttack) ZOV_FIELD(O, widgetDefense02) ZOV_FIELD(O, widgetDefense01)
      ZOV_FIELD(O, widgetScramble) ZOV_FIELD(O, widgetTrade) ZOV_FIELD(O, widgetGuildName) ZOV_FIELD(O, labelGuildName);
  using A = UiAllianceBoomark;
  Engine::TemplateTypes::Register<A>(A::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(A, buttonAllianceBoomarkPosition) ZOV_FIELD(A, spriteAllianceBoomarkPosition)
      ZOV_FIELD(A, labelAllianceBoomarkPosition) ZOV_FIELD(A, buttonTranslation) ZOV_FIELD(A, spriteTranslation)
      ZOV_FIELD(A, widgetGuildFlag) ZOV_FIELD(A, uiframeAllianceBoomarkPosition);
  return true;
}();
#undef ZOV_FIELD

// The icon of the translation button tells which text is on show: this one goes with the flag's
// own message and the next with its translation.
constexpr const char* kSpriteOriginal = "icon_chat_renwel_01";
constexpr const char* kSpriteTranslated = "icon_chat_renwel_09";

// A part missing from the template is skipped, so the setters below need no null tests of their
// own.
void SpaceMapMarkersSetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}
}  // namespace

// ---- occupation planet ----

void UiOccupationPlanet::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base class reports its references first. The eight fields that follow are the same eight
  // registered in kTypes, so a new reference field belongs in both lists.
  UiFrame::VisitReferences(v);
  v(buttonPlanet), v(widgetAttack), v(widgetDefense02), v(widgetDefense01), v(widgetScramble), v(widgetTrade);
  v(widgetGuildName), v(labelGuildName);
}

// Brings a new or reused widget to a state without marks. The guild name is left alone; that is
// set through SetName when the area's holder is known.
Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::Init() {
  ResetState();
  return SetTrade(false);
}

// Hides the four war marks, which exclude one another. The trade mark and the guild name are
// independent of the war and stay as they are.
void UiOccupationPlanet::ResetState() {
  SpaceMapMarkersSetShown(widgetAttack, false);
  SpaceMapMarkersSetShown(widgetDefense02, false);
  SpaceMapMarkersSetShown(widgetDefense01, false);
  SpaceMapMarkersSetShown(widgetScramble, false);
}

// Like the three setters after it, this clears the war marks before showing its own, so the last
// call wins. Passing false leaves no war mark at all, whichever one was showing.
Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::SetAttack(bool value) {
  ResetState();
  SpaceMapMarkersSetShown(widgetAttack, value);
  return Engine::Ref<UiOccupationPlanet>(this);
}
Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::SetAttacked(bool value) {
  ResetState();
  SpaceMapMarkersSetShown(widgetDefense02, value);
  return Engine::Ref<UiOccupationPlanet>(this);
}
Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::SetDefence(bool value) {
  ResetState();
  SpaceMapMarkersSetShown(widgetDefense01, value);
  return Engine::Ref<UiOccupationPlanet>(this);
}
Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::SetScramble(bool value) {
  ResetState();
  SpaceMapMarkersSetShown(widgetScramble, value);
  return Engine::Ref<UiOccupationPlanet>(this);
}
// There is no reset here, so a planet can show a trade mark beside any war mark.
Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::SetTrade(bool value) {
  SpaceMapMarkersSetShown(widgetTrade, value);
  return Engine::Ref<UiOccupationPlanet>(this);
}

Engine::Ref<UiOccupationPlanet> UiOccupationPlanet::SetName(const std::string& name) {
  // An empty name hides the whole tag. The label keeps its old text, which is out of sight until
  // the next name replaces it.
  SpaceMapMarkersSetShown(widgetGuildName, !name.empty());
  // The name holds a guild's short name, which its members typed.
  if (!name.empty()) Extension::SetText(labelGuildName, Widgets::EscapeMarkup(name));
  return Engine::Ref<UiOccupationPlanet>(this);
}

// ---- guild flag ----

UiAllianceBoomark::UiAllianceBoomark(const UiAllianceBoomark& other)
    : UiFrame(other),
      buttonAllianceBoomarkPosition(other.buttonAllianceBoomarkPosition),
      spriteAllianceBoomarkPosition(other.spriteAllianceBoomarkPosition),
      labelAllianceBoomarkPosition(other.labelAllianceBoomarkPosition),
      buttonTranslation(other.buttonTranslation),
      spriteTranslation(other.spriteTranslation),
      widgetGuildFlag(other.widgetGuildFlag),
      uiframeAllianceBoomarkPosition(other.uiframeAllianceBoomarkPosition) {}

void UiAllianceBoomark::VisitReferences(Engine::ReferenceVisitor& v) {
  // The same seven references are registered in kTypes and copied by the copy constructor. That
  // constructor does not take over the message, the translation or which of them is shown, so a
  // clone starts without them.
  UiFrame::VisitReferences(v);
  v(buttonAllianceBoomarkPosition), v(spriteAllianceBoomarkPosition), v(labelAllianceBoomarkPosition);
  v(buttonTranslation), v(spriteTranslation), v(widgetGuildFlag), v(uiframeAllianceBoomarkPosition);
}

void UiAllianceBoomark::Awake() {
  UiFrame::Awake();
  // The handler is set once here and reads the current message when clicked, so SetContent need
  // not set it again for each flag.
  if (buttonTranslation) buttonTranslation->onClick.Set([this] { OnClickTranslation(); });
}

// Fills the widget for one flag and may be called again on a reused widget. The flag's description
// is shown when there is one, with the translation button; otherwise the nickname is shown without
// it.
Engine::Ref<UiAllianceBoomark> UiAllianceBoomark::SetContent(const Zov::Data::Source::GuildFlag& guildFlag,
                                                             std::function<void()> onClick) {
  if (spriteAllianceBoomarkPosition) {
    char name[64];
    // The key is padded to two digits, so 3 ends in "_03" and 12 in "_12". The 32 characters
    // before it and the at most 11 of a 32-bit number fit the buffer.
    std::snprintf(name, sizeof name, "icon_worldmap_bookmark_alliance_%02d", guildFlag.flag_key);
    spriteAllianceBoomarkPosition->spriteName = name;
  }
  _isShowOrgText = true;
  // Flag messages and nicknames are player text.
  if (guildFlag.flag_desc.empty()) {
    _shown = guildFlag.nickname;
    Extension::SetText(labelAllianceBoomarkPosition, Widgets::EscapeMarkup(_shown));
    SpaceMapMarkersSetShown(buttonTranslation, false);
  } else {
    _shown = guildFlag.flag_desc;
    Extension::SetText(labelAllianceBoomarkPosition, Widgets::EscapeMarkup(_shown));
    SpaceMapMarkersSetShown(buttonTranslation, true);
    // A request for an earlier flag may still be open and have left the button disabled, so it is
    // enabled again for this one.
    if (buttonTranslation) buttonTranslation->isEnabled(true);
    if (spriteTranslation) spriteTranslation->spriteName = kSpriteOriginal;
    // The stored translation belongs to _message. It is kept when the same text comes again, which
    // saves a second request, and dropped when the text differs.
    if (_message != _shown) {
      _message = _shown;
      _translatedMessage.clear();
    }
  }
  if (buttonAllianceBoomarkPosition) {
    // Set replaces the handler of the flag shown before. The inner test is needed because calling
    // an empty std::function throws.
    buttonAllianceBoomarkPosition->onClick.Set([onClick = std::move(onClick)] {
      if (onClick) onClick();
    });
  }
  return Engine::Ref<UiAllianceBoomark>(this);
}

void UiAllianceBoomark::OnClickTranslation() {
  // A request is needed only when the original is on show and no translation is stored. In the
  // other cases the click just flips between the two texts.
  if (!_isShowOrgText || !_translatedMessage.empty()) {
    SwitchText();
    return;
  }
  const auto& translate = Hud::HudSeams().Translate;
  if (!Engine::SeamInstalled("HudSeams().Translate", translate)) return;
  // The button stays disabled until the answer comes, so a second click cannot send the same
  // request again.
  if (buttonTranslation) buttonTranslation->isEnabled(false);
  Engine::Ref<UiAllianceBoomark> self(this);
  // A copy of the text is kept because _message may hold another flag's text by the time the
  // answer arrives.
  const std::string asked = _message;
  translate(asked, [self, asked](const std::string& translated) {
    if (!self) return;
    // A widget given another flag meanwhile drops the answer.
    if (self->_message == self->_shown && self->_message == asked) {
      // The original text is still on show at this point, so the flip in SwitchText leads to the
      // new translation, which must be stored first.
      self->_translatedMessage = translated;
      self->SwitchText();
    }
    // This runs for a dropped answer as well, so the button does not stay disabled.
    if (self->buttonTranslation) self->buttonTranslation->isEnabled(true);
  });
}

// Flips between the message and its translation, keeping the text, the icon and the flag in step.
// The caller makes sure that a translation is stored before flipping to it.
void UiAllianceBoomark::SwitchText() {
  if (_isShowOrgText) {
    _shown = _translatedMessage;
    if (spriteTranslation) spriteTranslation->spriteName = kSpriteTranslated;
    _isShowOrgText = false;
  } else {
    _shown = _message;
    if (spriteTranslation) spriteTranslation->spriteName = kSpriteOriginal;
    _isShowOrgText = true;
  }
  // _shown holds the plain text and only the label gets the escaped form, so the comparison with
  // _message in the translation callback stays exact.
  Extension::SetText(labelAllianceBoomarkPosition, Widgets::EscapeMarkup(_shown));
}

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
