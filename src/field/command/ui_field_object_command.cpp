/*
 * Shows a ring of command buttons that follows a target on screen. The kind table gives each
 * record its icon and name; SetButtons picks the menu that fits the number of records, and the
 * menu hands each record to the button at the same place. One page serves one target after
 * another, so Init hides the optional parts first and the setters show those the new target needs.
 * A button whose end time lies ahead rewrites its label every second from its own timer. Guides
 * reach a button through FindSceneObject, which searches the shown menu by kind.
 */
#include "field/command/ui_field_object_command.h"

#include <array>
#include <charconv>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
using Button = UiFieldObjectCommandButton;
using Type = Button::ButtonType;
using Vantel::Utility::Timer;

// One row of the table: the name is what TypeName returns and ParseType accepts, the option is
// what Option hands out.
struct Kind {
  const char* name;
  Button::OptionAttribute option;
};
// In value order: the index is the value.
constexpr std::array<Kind, static_cast<size_t>(Type::Count)> kKinds{{
    {"view", {"icon_lobby_nonmodule_view", 103027}},
    {"defense_support", {"icon_lobby_module_defensesupport", 102921}},
    {"gather_defense", {"icon_lobby_nonmodule_gather", 100419}},
    {"attack", {"icon_lobby_nonmodule_attack", 101661}},
    {"gather_attack", {"icon_lobby_nonmodule_gather", 101662}},
    {"scouting", {"icon_lobby_nonmodule_scouting", 100761}},
    {"back", {"icon_lobby_nonmodule_back", 101643}},
    {"mining", {"icon_lobby_nonmodule_mining", 100257}},
    {"join_assemble", {"icon_lobby_nonmodule_gatherjoin", 103622}},
    {"rescue", {"icon_lobby_nonmodule_rescue", 106614}},
    {"goverment", {"icon_lobby_nonmodule_government", 102624}},
    {"tax", {"icon_lobby_nonmodule_tax", 103053}},
    {"concil_turret_gather", {"icon_lobby_nonmodule_gather", 103020}},
    {"status", {"icon_lobby_nonmodule_status", 102084}},
    {"build", {"icon_lobby_nonmodule_build", 100102}},
    {"repair", {"icon_lobby_module_repair", 103021}},
    {"ship_support", {"icon_lobby_nonmodule_attack", 102922}},
    {"gather_ship", {"icon_lobby_nonmodule_gather", 102923}},
    {"resorce_save", {"icon_lobby_nonmodule_resorcesave", 102939}},
    {"resorce_return", {"icon_lobby_nonmodule_resorcereturn", 102944}},
    {"repair_ship", {"icon_lobby_module_repair", 101306}},
    {"revolution", {"icon_lobby_nonmodule_status", 103301}},
    {"accel", {"icon_lobby_module_accel", 100396}},
    {"ship_back", {"icon_lobby_nonmodule_back", 102064}},
    {"back_resource_planet", {"icon_lobby_nonmodule_back", 101643}},
    {"buff", {"icon_lobby_module_buff", 100978}},
    {"enter_station", {"icon_lobby_nonmodule_into", 100946}},
    {"gather_defense_station", {"icon_lobby_module_defensesupport", 101046}},
    {"supply", {"icon_lobby_module_supply", 103317}},
    {"decoration", {"icon_lobby_module_decoration", 103340}},
    {"planet_building_mineral", {"planet_building_resource_mineral_icon", 105289}},
    {"planet_building_metal", {"planet_building_resource_metal_icon", 105290}},
    {"planet_building_gas", {"planet_building_resource_gas_icon", 105291}},
    {"planet_building_silver", {"planet_building_resource_silthereum_icon", 105292}},
    {"planet_building_collect", {"icon_lobby_nonmodule_cancel", 102247}},
    {"movement", {"icon_lobby_nonmodule_movement", 100936}},
    {"occupation", {"icon_lobby_nonmodule_occupation", 101658}},
    {"deployment", {"icon_lobby_nonmodule_deployment", 100938}},
    {"show_planet_area", {"field_planet_area_view_icon_on", 105297}},
    {"hide_planet_area", {"field_planet_area_view_icon_off", 105298}},
    {"area_movement", {"icon_lobby_nonmodule_guildarea_movement", 105302}},
    {"cancel", {"icon_lobby_nonmodule_cancel", 101654}},
    {"build_field_structure", {"icon_lobby_nonmodule_deployment", 100938}},
    {"trade", {"icon_field_occupied_planet_trade", 106637}},
    {"trade_list", {"icon_lobby_module_occupied_planet_trade_list", 106634}},
    {"trade_view", {"icon_lobby_nonmodule_view", 106649}},
}};

// A kind outside the table or a null icon pointer gives an empty name; building a std::string from
// a null pointer would be undefined.
std::string IconOf(Type type) {
  const auto* option = Button::Option(type);
  return option && option->_iconName ? option->_iconName : "";
}
// A kind outside the table falls back to text key 0 rather than reading past the rows.
std::string NameOf(Type type) {
  const auto* option = Button::Option(type);
  return Zov::Extension::ToLocalize(option ? option->_name : 0);
}

// Runs during static initialization. The wired members are registered by name with each class, so
// a new one needs its own Field entry here.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiFieldObjectCommandButton>(UiFieldObjectCommandButton::FullName)
      .Inherits<UiFrame>()
      .Field("uibutton", &UiFieldObjectCommandButton::uibutton)
      .Field("spriteIcon", &UiFieldObjectCommandButton::spriteIcon)
      .Field("label", &UiFieldObjectCommandButton::label);
  Engine::TemplateTypes::Register<UiFieldObjectCommandMenu>(UiFieldObjectCommandMenu::FullName)
      .Inherits<UiFrame>()
      .Field("Buttons", &UiFieldObjectCommandMenu::Buttons);
  Engine::TemplateTypes::Register<UiFieldObjectCommand>(UiFieldObjectCommand::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("transformRoot", &UiFieldObjectCommand::transformRoot)
      .Field("widgetCoordinate", &UiFieldObjectCommand::widgetCoordinate)
      .Field("labelCoordinate", &UiFieldObjectCommand::labelCoordinate)
      .Field("buttonShare", &UiFieldObjectCommand::buttonShare)
      .Field("labelZoneInfo", &UiFieldObjectCommand::labelZoneInfo)
      .Field("uiframeCommandMenu", &UiFieldObjectCommand::uiframeCommandMenu);
  Engine::TemplateTypes::Register<Field::UiFieldObjectCommandRoot>(Field::UiFieldObjectCommandRoot::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>();
  // Registers the page as a class that answers scene object lookups, which end in its
  // FindSceneObject below.
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiFieldObjectCommand>();
  return true;
}();

// Switches the whole scene object, not just the component, and skips a part that is not wired.
void SetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}
}  // namespace

const Button::OptionAttribute* Button::Option(ButtonType type) {
  // The cast turns a negative value into a huge index, so one comparison rejects both ends: -1 as
  // well as Count. The pointer stays valid for the program's life, because the table is static.
  const auto i = static_cast<size_t>(type);
  return i < kKinds.size() ? &kKinds[i].option : nullptr;
}

// The returned view points at a string literal, so callers may keep it; a value outside the table
// gives an empty view.
std::string_view Button::TypeName(ButtonType type) {
  const auto i = static_cast<size_t>(type);
  return i < kKinds.size() ? kKinds[i].name : "";
}

std::optional<Button::ButtonType> Button::ParseType(std::string_view text) {
  // Names are tried before numbers, and the match is exact and case-sensitive: "attack" gives the
  // kind with value 3, and so does "3" in the second step.
  for (size_t i = 0; i < kKinds.size(); ++i) {
    if (text == kKinds[i].name) return static_cast<ButtonType>(i);
  }
  // The number must use up the whole text, so "3x" is refused; "-1" parses but fails the range
  // test.
  int32_t value = 0;
  const char* end = text.data() + text.size();
  if (!text.empty() && std::from_chars(text.data(), end, value).ptr == end && value >= 0 &&
      value < static_cast<int32_t>(kKinds.size())) {
    return static_cast<ButtonType>(value);
  }
  return std::nullopt;
}

// Icon and name are resolved when the record is built, so the button receives finished texts and
// does not consult the table again.
Button::Content::Content(ButtonType type, int32_t buttonAudioKey, std::function<void()> onClick)
    : buttonType(type), SpriteName(IconOf(type)), Name(NameOf(type)), AudioKey(buttonAudioKey),
      OnClick(std::move(onClick)) {}
Button::Content::Content(ButtonType type, std::function<void()> onClick) : Content(type, 0, std::move(onClick)) {}
// The end time is assigned in the body because a delegating constructor cannot initialize members
// itself. The other constructors leave the default date, which means no countdown.
Button::Content::Content(ButtonType type, std::function<void()> onClick, Engine::DateTime end)
    : Content(type, 0, std::move(onClick)) {
  endTime = end;
}

// A negative remainder is shown as zero, so a tick that arrives slightly after the end does not
// print a negative time.
std::string CountdownText(const std::string& name, Engine::TimeSpan remaining) {
  if (remaining.Ticks() < 0) remaining = Engine::TimeSpan();
  return name + "\n" + Extension::ToDHMS(remaining);
}

// ---- button ----

UiFieldObjectCommandButton::UiFieldObjectCommandButton(const UiFieldObjectCommandButton& other)
    : UiFrame(other), uibutton(other.uibutton), spriteIcon(other.spriteIcon), label(other.label),
      CommandButtonType(other.CommandButtonType) {}

// The copy constructor above leaves out the timer, the subscription and the stored name, so a
// copied button starts without a countdown and this stops just the button's own.
UiFieldObjectCommandButton::~UiFieldObjectCommandButton() { StopCountdown(); }

void UiFieldObjectCommandButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uibutton);
  v(spriteIcon);
  v(label);
}

// Hiding a button ends its countdown for good: showing it again does not restart it, the next
// SetContent does.
void UiFieldObjectCommandButton::OnDisable() {
  StopCountdown();
  UiFrame::OnDisable();
}

void UiFieldObjectCommandButton::OnDestroy() {
  StopCountdown();
  UiFrame::OnDestroy();
}

// The subscription goes first, so no tick reaches the label while the timer is being stopped. Both
// members are then emptied, which makes a second call do nothing; that matters because disabling,
// destruction and new content all come through here.
void UiFieldObjectCommandButton::StopCountdown() {
  if (_cancelableUpdate) _cancelableUpdate->Dispose();
  _cancelableUpdate.reset();
  if (_buttonTimer) _buttonTimer->Stop();
  _buttonTimer.reset();
}

// The label is rebuilt from the stored name each time; appending to the current text would pile up
// one countdown line per second. Without a timer the remainder is zero.
void UiFieldObjectCommandButton::ShowRemaining() {
  const int64_t remain = _buttonTimer ? _buttonTimer->RemainTicks() : 0;
  Extension::SetText(label, CountdownText(_name, Engine::TimeSpan(remain)));
}

void UiFieldObjectCommandButton::SetContentButton(ButtonType buttonType, const std::string& spriteName,
                                                  const std::string& name, int32_t audioKey,
                                                  const std::function<void()>& onClick, Engine::DateTime end) {
  CommandButtonType = buttonType;
  if (spriteIcon) spriteIcon->spriteName = spriteName;
  // The old countdown must end before the new text is set, or its next tick would write the
  // previous name over it.
  StopCountdown();
  const Engine::DateTime now = Timer::Now();
  // Only an end strictly later than now starts a countdown; the default date is never later, so
  // such a button gets its plain name.
  if (end > now) {
    // ShowRemaining reads the name from this member, so it has to be stored before the first call.
    _name = name;
    // The timer's length is the distance from now to the end, in ticks; from here on the remainder
    // comes from the timer, not from the end date.
    _buttonTimer = Timer::Create((end - now).Ticks(), int64_t{0}, false);
    _buttonTimer->Start();
    // Draws the first value at once, so the label does not show old text until the first second
    // has passed.
    ShowRemaining();
    Engine::Ref<UiFieldObjectCommandButton> self(this);
    _cancelableUpdate = _buttonTimer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowRemaining();
    });
  } else {
    Extension::SetText(label, name);
  }
  Extension::SetCustomUISound(uibutton, audioKey);
  if (onClick) Extension::SetClickEvent(uibutton, onClick);
}

// Passes the default date as the end, which takes the branch without a countdown.
void UiFieldObjectCommandButton::SetContentButton(ButtonType buttonType, const std::string& spriteName,
                                                  const std::string& name, int32_t audioKey,
                                                  const std::function<void()>& onClick) {
  SetContentButton(buttonType, spriteName, name, audioKey, onClick, Engine::DateTime());
}

void UiFieldObjectCommandButton::SetContent(const Content& content) {
  SetContentButton(content.buttonType, content.SpriteName, content.Name, content.AudioKey, content.OnClick,
                   content.endTime);
}

// Looks the icon and name up by kind, for callers that have no Content record.
void UiFieldObjectCommandButton::SetContent(ButtonType buttonType, int32_t audioKey,
                                            const std::function<void()>& onClick) {
  SetContentButton(buttonType, IconOf(buttonType), NameOf(buttonType), audioKey, onClick);
}

// ---- menu ----

UiFieldObjectCommandMenu::UiFieldObjectCommandMenu(const UiFieldObjectCommandMenu& other)
    : UiFrame(other), Buttons(other.Buttons), _buttonTypes(other._buttonTypes) {}

void UiFieldObjectCommandMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& b : Buttons) v(b);
}

// Keeps one kind per button. The button list is a public, wired member that can change after
// construction, so the length is compared on each access. A mismatch resets every entry: three
// buttons give three times `view`, and GetButton(view) then returns the first button.
std::vector<UiFieldObjectCommandMenu::ButtonType>& UiFieldObjectCommandMenu::ButtonTypes() {
  if (_buttonTypes.size() != Buttons.size()) _buttonTypes.assign(Buttons.size(), ButtonType::view);
  return _buttonTypes;
}

void UiFieldObjectCommandMenu::SetContent(const std::vector<Content>& contents) {
  if (contents.size() != Buttons.size()) return;
  auto& types = ButtonTypes();
  for (size_t i = 0; i < contents.size(); ++i) {
    // The kind is stored even where the button is missing, so index i means the same place in both
    // lists.
    types[i] = contents[i].buttonType;
    if (Buttons[i]) Buttons[i]->SetContent(contents[i]);
  }
}

// Returns the first button of the kind; a second one of the same kind is not reached. The result
// can also be empty when that place has no button.
Engine::Ref<UiFieldObjectCommandButton> UiFieldObjectCommandMenu::GetButton(ButtonType type) {
  const auto& types = ButtonTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i] == type) return Buttons[i];
  }
  return {};
}

// ---- page ----

UiFieldObjectCommand::UiFieldObjectCommand(const UiFieldObjectCommand& other)
    : UiPageForZov(other), transformRoot(other.transformRoot), widgetCoordinate(other.widgetCoordinate),
      labelCoordinate(other.labelCoordinate), buttonShare(other.buttonShare), labelZoneInfo(other.labelZoneInfo),
      uiframeCommandMenu(other.uiframeCommandMenu) {}

// The follower found at run time is visited along with the wired parts. The copy constructor
// leaves it out, so a copied page looks for one on its own scene object.
void UiFieldObjectCommand::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(transformRoot);
  v(widgetCoordinate);
  v(labelCoordinate);
  v(buttonShare);
  v(labelZoneInfo);
  for (auto& m : uiframeCommandMenu) v(m);
  v(_followTargetInGame);
}

// Takes an existing component before adding one and remembers the result, so setting a target
// repeatedly does not stack up followers.
Engine::Ref<UiFollowTargetInGame> UiFieldObjectCommand::FollowTargetInGame() {
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->GetComponent<UiFollowTargetInGame>();
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->AddComponent<UiFollowTargetInGame>();
  return _followTargetInGame;
}

// Call it before the setters. SetPosition, SetOnShare and SetZoneInfo each bring their part back;
// the menus are not touched, SetButtons decides about those.
UiFieldObjectCommand* UiFieldObjectCommand::Init() {
  SetShown(widgetCoordinate, false);
  SetShown(buttonShare, false);
  SetShown(labelZoneInfo, false);
  return this;
}

UiFieldObjectCommand* UiFieldObjectCommand::SetTarget(const Engine::Ref<Engine::Transform>& followTarget,
                                                      Engine::Vector3 offset) {
  if (auto follow = FollowTargetInGame()) follow->Set(transformRoot, followTarget, offset);
  return this;
}

UiFieldObjectCommand* UiFieldObjectCommand::SetButtons(const std::vector<Content>& buttonContens) {
  const size_t n = buttonContens.size();
  if (n == 0) {
    // The page is shared by every object and cell: buttons kept from the
    // last target would act on that target, so a target without commands
    // shows none.
    for (const auto& menu : uiframeCommandMenu) {
      if (menu) menu->sceneObject()->SetActive(false);
    }
    return this;
  }
  // With zero handled above, n - 1 cannot wrap around below. Too many records leave the menu shown
  // before in place.
  if (n > uiframeCommandMenu.size()) return this;
  // For 3 records the menu at index 2 is switched on and the rest off. Switching a menu off also
  // ends the countdowns of its active buttons through OnDisable.
  for (size_t i = 0; i < uiframeCommandMenu.size(); ++i) {
    const auto& menu = uiframeCommandMenu[i];
    if (!menu) continue;
    menu->sceneObject()->SetActive(i == n - 1);
    // The menu is filled after it is switched on, so a countdown starts on a button that is
    // already showing.
    if (i == n - 1) menu->SetContent(buttonContens);
  }
  return this;
}

// A cell at x = 120, y = 45 reads "X 120 : Y 45".
UiFieldObjectCommand* UiFieldObjectCommand::SetPosition(Engine::Vector2Int position) {
  SetShown(widgetCoordinate, true);
  Extension::SetText(labelCoordinate, Zov::Text::Format("X {0} : Y {1}", position.x, position.y));
  return this;
}

UiFieldObjectCommand* UiFieldObjectCommand::SetOnShare(std::function<void()> onClickShare) {
  if (!buttonShare) return this;
  // The callback is tested here, before it is moved from below. An empty one hides the button and
  // clears its click handlers, so the share action of an earlier target cannot fire.
  SetShown(buttonShare, static_cast<bool>(onClickShare));
  if (onClickShare) {
    Extension::SetClickEvent(buttonShare, std::move(onClickShare));
  } else {
    buttonShare->onClick.Clear();
  }
  return this;
}

// The line is shown even for an empty text. The string goes to the label as given, so a caller
// that includes text written by players must escape it first, as UiFieldCommand does.
UiFieldObjectCommand* UiFieldObjectCommand::SetZoneInfo(const std::string& zoneInfo) {
  SetShown(labelZoneInfo, true);
  Extension::SetText(labelZoneInfo, zoneInfo);
  return this;
}

Engine::Ref<UiFieldObjectCommandMenu> UiFieldObjectCommand::ShownMenu() const {
  for (const auto& menu : uiframeCommandMenu) {
    // Checks the whole parent chain: a menu that is on inside a hidden ring does not count as
    // shown.
    if (menu && menu->sceneObject()->activeInHierarchy()) return menu;
  }
  return {};
}

// The type name is ignored; the id is a kind's name or decimal value, so "movement" and "35" find
// the same button. A closed page, an unknown id, no shown menu or a kind missing from that menu
// gives an empty reference.
Engine::Ref<Engine::SceneObject> UiFieldObjectCommand::FindSceneObject(const std::string& /*typeName*/,
                                                                       const std::string& id) {
  if (!IsOpened()) return {};
  const auto type = UiFieldObjectCommandButton::ParseType(id);
  if (!type) return {};
  auto menu = ShownMenu();
  if (!menu) return {};
  auto button = menu->GetButton(*type);
  return button ? button->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
