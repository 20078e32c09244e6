/*
 * Shows a hostile map target in a popup with its name, health, drops, skills and up to two action
 * buttons. OpenFor opens the popup and passes the target's data to the longest SetContent, which
 * fills the common part and hides the optional parts; the smaller setters then switch on what this
 * target has, so they have to run after it. Because the same popup can be refilled, SetContent
 * also clears the rows, portrait, voice and timer of the previous target. The voice's stop
 * function and the timer subscription live on between calls and end in OnClose and OnSleep.
 * Sharing uses the position, level and name key that SetContent stored.
 */
#include "screens/field/popup/ui_popup_field_monster.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "data/tables/manager.h"
#include "core/pool/storage.h"
#include "core/time/itimer.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/skill_tables.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "field/structures/fixed_field_object.h"
#include "field/world/sector_manager.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

constexpr int32_t kChatGuild = 1000;

// Registers a member under its own C++ spelling, so renaming the member also changes the name it
// is registered by.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs during static initialization and registers both types; the bool exists only to
// make that happen. A widget member of the popup is named in three lists that have to stay in
// step: this one, the copy constructor and VisitReferences.
const bool kTypes = [] {
  using D = UiFieldDropItem;
  Engine::TemplateTypes::Register<D>(D::FullName)
      .Inherits<XUIListViewItem>() ZOV_FIELD(D, IconRoot) ZOV_FIELD(D, LabelName);
  using M = Popup::UiPopupFieldMonster;
  Engine::TemplateTypes::Register<M>(M::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(M, PanelPortrait) ZOV_FIELD(M, LabelPosition) ZOV_FIELD(M, ButtonShare) ZOV_FIELD(M, LabelName)
      ZOV_FIELD(M, LabelDecription) ZOV_FIELD(M, LabelRemainAttackCount) ZOV_FIELD(M, HpRoot) ZOV_FIELD(M, LabelHp)
      ZOV_FIELD(M, SpriteHp) ZOV_FIELD(M, RemainTimeRoot) ZOV_FIELD(M, LabelStaticRemainTime)
      ZOV_FIELD(M, LabelRemainTime) ZOV_FIELD(M, LabelTitle) ZOV_FIELD(M, ListView) ZOV_FIELD(M, TableExplanationRoot)
      ZOV_FIELD(M, LabelExplanation) ZOV_FIELD(M, LabelAssembleUser) ZOV_FIELD(M, ElitePirateRoot)
      ZOV_FIELD(M, LabelElitePirate) ZOV_FIELD(M, AttackPointRoot) ZOV_FIELD(M, LabelAttackPoint)
      ZOV_FIELD(M, TableButtonRoot) ZOV_FIELD(M, ButtonBlueNormal) ZOV_FIELD(M, LabelBlueNormal)
      ZOV_FIELD(M, ButtonRedNormal) ZOV_FIELD(M, LabelRedNormal) ZOV_FIELD(M, ButtonBlueAP) ZOV_FIELD(M, LabelBlueAP)
      ZOV_FIELD(M, LabelBlueNeedAP) ZOV_FIELD(M, ButtonRedAP) ZOV_FIELD(M, LabelRedAP) ZOV_FIELD(M, LabelRedNeedAP)
      ZOV_FIELD(M, TableSkillIcon) ZOV_FIELD(M, WidgetSkillIconList) ZOV_FIELD(M, SpriteSkillIconList);
  return true;
}();
#undef ZOV_FIELD

// Accepts an empty reference, so callers can switch parts that a template leaves unset without
// checking first.
void Shown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// A voice fades out over a tenth of a second, a tenth after it is stopped.
constexpr float kFieldMonsterVoiceStopDelay = 0.1f;
constexpr float kFieldMonsterVoiceFadeOut = 0.1f;
}  // namespace

// ---- a drop row ----

UiFieldDropItem::UiFieldDropItem(const UiFieldDropItem& other)
    : XUIListViewItem(other), IconRoot(other.IconRoot), LabelName(other.LabelName) {}
UiFieldDropItem::~UiFieldDropItem() = default;

void UiFieldDropItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(IconRoot), v(LabelName);
}

// The first call takes an icon from the pool and fits it under IconRoot; later calls return that
// same icon, so calling Init again on a row does not attach a second one. Returns empty when the
// pool gives no icon.
Engine::Ref<UiIconItem> UiFieldDropItem::Icon() {
  if (!_pooledIconItem) {
    _pooledIconItem = UiIconItem::Get();
    auto icon = _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
    if (!icon) return {};
    icon->sceneObject()->SetActive(true);
    Utility::Extensions::SetParentFit(icon, IconRoot);
    // Runs after the icon is parented and starts from the row's own transform, so the icon is
    // already part of the tree being adjusted.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
}

// The icon does the table lookup: SetHideDetail hands it the key and TableItem then returns the
// row, so the two calls cannot be swapped. A missing icon and an unknown key both end in the same
// error and false, upon which SetContent takes the row out of the list again.
bool UiFieldDropItem::Init(int32_t key) {
  item_key = key;
  auto icon = Icon();
  if (icon) icon->SetHideDetail(key);
  const auto* row = icon ? icon->TableItem() : nullptr;
  if (!row) {
    Debug::LogError(Zov::Text::Format("<UiFieldDropItem>:[{0}] is not in <item_base>.", key));
    return false;
  }
  SetText(LabelName, row->NAME());
  return true;
}

namespace Popup {

FieldMonsterSeamsT& FieldMonsterSeams() {
  static Engine::ResettableStatic<FieldMonsterSeamsT> seams("Zov.Scene.Ui.Content.Field.Popup.FieldMonsterSeams");
  return *seams;
}

namespace {
void ListFieldMonsterSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, FieldMonsterSeams(), playVoice);
}
const Engine::SeamGroup kFieldMonsterSeamsGroup("Zov::Scene::Ui::Content::Field::Popup::FieldMonsterSeams()",
                                                &ListFieldMonsterSeams, sizeof(FieldMonsterSeamsT),
                                                sizeof(std::function<void()>));
}  // namespace

// Copies the template fields only. The portrait, the timer subscription, the voice's stop function
// and the stored target are left out, so a copy starts without them and cannot end the voice or
// timer of the popup it was made from.
UiPopupFieldMonster::UiPopupFieldMonster(const UiPopupFieldMonster& other)
    : PopupContent(other),
      PanelPortrait(other.PanelPortrait), LabelPosition(other.LabelPosition), ButtonShare(other.ButtonShare),
      LabelName(other.LabelName), LabelDecription(other.LabelDecription),
      LabelRemainAttackCount(other.LabelRemainAttackCount), HpRoot(other.HpRoot), LabelHp(other.LabelHp),
      SpriteHp(other.SpriteHp), RemainTimeRoot(other.RemainTimeRoot),
      LabelStaticRemainTime(other.LabelStaticRemainTime), LabelRemainTime(other.LabelRemainTime),
      LabelTitle(other.LabelTitle), ListView(other.ListView), TableExplanationRoot(other.TableExplanationRoot),
      LabelExplanation(other.LabelExplanation), LabelAssembleUser(other.LabelAssembleUser),
      ElitePirateRoot(other.ElitePirateRoot), LabelElitePirate(other.LabelElitePirate),
      TableSkillIcon(other.TableSkillIcon), WidgetSkillIconList(other.WidgetSkillIconList),
      SpriteSkillIconList(other.SpriteSkillIconList),
      AttackPointRoot(other.AttackPointRoot), LabelAttackPoint(other.LabelAttackPoint),
      TableButtonRoot(other.TableButtonRoot), ButtonBlueNormal(other.ButtonBlueNormal),
      LabelBlueNormal(other.LabelBlueNormal), ButtonRedNormal(other.ButtonRedNormal),
      LabelRedNormal(other.LabelRedNormal), ButtonBlueAP(other.ButtonBlueAP), LabelBlueAP(other.LabelBlueAP),
      LabelBlueNeedAP(other.LabelBlueNeedAP), ButtonRedAP(other.ButtonRedAP), LabelRedAP(other.LabelRedAP),
      LabelRedNeedAP(other.LabelRedNeedAP) {}

// Ends a countdown that is still subscribed when the popup is destroyed without going through
// OnSleep.
UiPopupFieldMonster::~UiPopupFieldMonster() { _disposable.Dispose(); }

// Besides the template fields this visits _portrait, which is created at run time, and each
// element of the two skill lists. A new reference member has to be added here too.
void UiPopupFieldMonster::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(PanelPortrait), v(LabelPosition), v(ButtonShare), v(LabelName), v(LabelDecription), v(LabelRemainAttackCount);
  v(HpRoot), v(LabelHp), v(SpriteHp), v(RemainTimeRoot), v(LabelStaticRemainTime), v(LabelRemainTime);
  v(LabelTitle), v(ListView), v(TableExplanationRoot), v(LabelExplanation), v(LabelAssembleUser);
  v(ElitePirateRoot), v(LabelElitePirate), v(AttackPointRoot), v(LabelAttackPoint), v(TableButtonRoot);
  v(ButtonBlueNormal), v(LabelBlueNormal), v(ButtonRedNormal), v(LabelRedNormal), v(ButtonBlueAP);
  v(LabelBlueAP), v(LabelBlueNeedAP), v(ButtonRedAP), v(LabelRedAP), v(LabelRedNeedAP), v(TableSkillIcon), v(_portrait);
  for (auto& w : WidgetSkillIconList) v(w);
  for (auto& sprite : SpriteSkillIconList) v(sprite);
}

// The portrait object's name doubles as the key of what is shown: the same key again keeps the
// object, any other key destroys it first. An empty key therefore just clears the panel. After a
// failed load _portrait stays empty, so the next call with that key tries to load it again.
void UiPopupFieldMonster::SetPortrait(const std::string& portraitKey) {
  if (_portrait && _portrait->name() == portraitKey) return;
  if (_portrait) Engine::DestroyImmediate(_portrait);
  _portrait = {};
  if (portraitKey.empty() || !PanelPortrait) return;
  const auto prototype = Core_::Manager_::Storage_::Pool::LoadBundleAsset(
      static_cast<int>(BundleDefine::bundleKind::npcportrait), portraitKey);
  // A portrait that does not load leaves the panel empty.
  if (!prototype) return;
  _portrait = Engine::Instantiate(prototype, PanelPortrait, false);
  if (!_portrait) return;
  _portrait->SetActive(true);
  _portrait->transform()->localPosition(Engine::Vector3(0, 0, 0));
  // The check at the top of this method compares this name; without it the same portrait would be
  // destroyed and built again on each refill.
  _portrait->name(portraitKey);
}

// These two captions are the same for every target, which is why SetContent does not write them
// and only their roots are shown or hidden later.
void UiPopupFieldMonster::InitializePage() {
  PopupContent::InitializePage();
  SetText(LabelElitePirate, ToLocalize(kTextElitePirate));
  SetText(LabelStaticRemainTime, ToLocalize(kTextRemainTime));
}

void UiPopupFieldMonster::OnSleep() {
  _disposable.Dispose();
  _disposable = {};
  PopupContent::OnSleep();
}

// The stop function is moved out and the member emptied before the call, so a second StopVoice, or
// one made from inside the call, finds nothing to stop. The explicit nullptr matters because a
// moved-from function object is not guaranteed to be empty.
void UiPopupFieldMonster::StopVoice() {
  auto stop = std::move(_audioVoice);
  _audioVoice = nullptr;
  if (stop) stop(kFieldMonsterVoiceStopDelay, kFieldMonsterVoiceFadeOut);
}

void UiPopupFieldMonster::OnClose() {
  PopupContent::OnClose();
  StopVoice();
  // The target's selection on the map ends with its popup.
  Data::Manager::UpdateSourceData({std::make_shared<Data::Source::HideFieldCommand>()});
}

// An empty text means the target has no such action and hides the button. A button with text but
// no action is shown, yet a click on it does nothing and leaves the popup open. The price is
// written only when needAP is positive and a label for it was passed.
void UiPopupFieldMonster::SetButton(const Engine::Ref<DevKit_::Button_::ElementButton>& button,
                                    const Engine::Ref<Widgets::Label>& label,
                                    const Engine::Ref<Widgets::Label>& needLabel, const std::string& text,
                                    Action action, int32_t needAP) {
  if (!button) return;
  if (text.empty()) {
    Shown(button, false);
    return;
  }
  SetText(label, text);
  Shown(button, true);
  Engine::Ref<UiPopupFieldMonster> self(this);
  // The handler holds its own copy of the action, so the call does not depend on the popup's state
  // after Close. The popup closes before the action runs.
  button->onClick.Set([self, action] {
    if (!action) return;
    if (self) self->Close();
    action();
  });
  if (needAP > 0 && needLabel) {
    // The price turns red only when the points fall short: with needAP 10, a player holding 7 sees
    // "[ff0000]10", while one holding exactly 10 sees the plain "10". The colour is only a hint,
    // since the button stays clickable here.
    const bool short_ = Data::Manager::Commander::CurrentActionPoint() < needAP;
    SetText(needLabel, (short_ ? "[ff0000]" : "") + Extension::ToNumberWithComma(needAP));
  }
}

// The other overloads end up here. Values that do not apply are passed as markers: hp or fullHp
// below 1 hides the health bar, a negative remainAttackCount hides the count, an empty
// assembleUser hides its line, and an empty button text hides that button. Returns the popup
// itself so that the setters can be chained.
Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetContent(
    const Zov::FieldPosition& position, int32_t level, int32_t nameKey, int32_t descriptionKey, int32_t voiceKey,
    int64_t hp, int64_t fullHp, const std::optional<std::vector<int32_t>>& dropItems, int32_t remainAttackCount,
    const std::string& explanation, const std::string& assembleUser, int32_t needAP, const std::string& portraitKey,
    const std::string& blueText, Action blueAction, const std::string& redText, Action redAction) {
  // Kept for OnClickShare, which runs long after this call and has no other source for them.
  _position = position;
  _level = level;
  _nameKey = nameKey;
  SetText(LabelPosition, Zov::Text::Format("X {0}:Y {1}", position.LocationInSector.x, position.LocationInSector.y));
  SetText(LabelName, Extension::ToLevel(level) + " " + ToLocalize(nameKey));
  SetText(LabelDecription, ToLocalize(descriptionKey));
  SetText(LabelTitle, ToLocalize(kTextDropTitle));
  // Testing fullHp as well keeps the division below away from zero. A target with 0 health gets no
  // bar, the same as one passed with -1.
  if (hp < 1 || fullHp < 1) {
    Shown(HpRoot, false);
  } else {
    Shown(HpRoot, true);
    // Both values are converted first, because integer division would give 0 for any damaged
    // target. With hp 2500 of 10000 the ratio is 0.25, so the label reads "25.00%" and the bar
    // fills to a quarter.
    const double ratio = static_cast<double>(hp) / static_cast<double>(fullHp);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", ratio * 100.0);
    SetText(LabelHp, percent);
    if (SpriteHp) SpriteHp->fillAmount(static_cast<float>(ratio));
  }
  // Zero is a real count and is shown; only negative values hide the label. Single digits are
  // padded, so 0 reads "00", 7 reads "07" and 12 reads "12".
  if (remainAttackCount < 0) {
    Shown(LabelRemainAttackCount, false);
  } else {
    Shown(LabelRemainAttackCount, true);
    SetText(LabelRemainAttackCount, ToLocalize(kTextAttackCount) + " : " +
                                        (remainAttackCount < 10 ? "0" : "") + std::to_string(remainAttackCount));
  }
  SetText(LabelExplanation, explanation);
  // The popup is shared by every hostile target: one whose group names no
  // rewards lists none, not the drops of the target shown before it.
  if (ListView) {
    ListView->RemoveAll();
    ListView->Init();
    // The conditional produces a temporary copy of the list, which the loop keeps alive until it
    // ends; no list at all becomes an empty one.
    for (int32_t code : dropItems ? *dropItems : std::vector<int32_t>{}) {
      auto row = ListView->NewItem().As<UiFieldDropItem>();
      // A new item that is not a drop row ends the loop, whereas a code missing from the item
      // table costs only its own row and the loop goes on.
      if (!row) break;
      if (!row->Init(code)) ListView->RemoveItem(row);
    }
    ListView->Refresh();
  }
  Shown(LabelAssembleUser, !assembleUser.empty());
  if (!assembleUser.empty()) SetText(LabelAssembleUser, assembleUser);
  // Comes after the explanation text and the assemble line are settled, so the table is laid out
  // with the parts that are really visible.
  if (TableExplanationRoot) TableExplanationRoot->Reposition();
  // Targets that cost action points use the pair of buttons with a price label, the others the
  // plain pair. The unused pair is hidden here, and SetButton may then hide one of the chosen
  // pair: needAP 0 with an empty redText leaves only ButtonBlueNormal.
  const bool ap = needAP >= 1;
  Shown(ButtonBlueAP, ap), Shown(ButtonRedAP, ap), Shown(ButtonBlueNormal, !ap), Shown(ButtonRedNormal, !ap);
  if (ap) {
    SetButton(ButtonBlueAP, LabelBlueAP, LabelBlueNeedAP, blueText, blueAction, needAP);
    SetButton(ButtonRedAP, LabelRedAP, LabelRedNeedAP, redText, redAction, needAP);
  } else {
    SetButton(ButtonBlueNormal, LabelBlueNormal, {}, blueText, blueAction, 0);
    SetButton(ButtonRedNormal, LabelRedNormal, {}, redText, redAction, 0);
  }
  if (TableButtonRoot) TableButtonRoot->Reposition();
  SetPortrait(portraitKey);
  // A refill can come without OnClose in between, so the previous target's voice is stopped before
  // its stop function is overwritten. If playVoice is not installed the popup stays silent and
  // _audioVoice stays empty.
  StopVoice();
  if (ZOV_SEAM_INSTALLED(FieldMonsterSeams().playVoice)) _audioVoice = FieldMonsterSeams().playVoice(voiceKey, descriptionKey);
  // A subscription left from the previous target would go on writing its remaining time into the
  // shared label.
  _disposable.Dispose();
  _disposable = {};
  // These parts are off unless a later setter turns them on, so calling SetRemainTime,
  // SetAttackPoint, SetElitePirate or SetSkillIcons before SetContent would have no visible
  // effect.
  Shown(RemainTimeRoot, false), Shown(AttackPointRoot, false), Shown(ElitePirateRoot, false);
  for (const auto& slot : WidgetSkillIconList) Shown(slot, false);
  // Outside the player's own sector the target can be looked at but not acted on: the buttons of
  // the chosen pair are disabled and greyed, and sharing is disabled too.
  const bool mine = Scene::Field::Sector::FieldPositionExtension::IsInMySector(position);
  for (const auto& button : ap ? std::vector{ButtonBlueAP, ButtonRedAP} : std::vector{ButtonBlueNormal, ButtonRedNormal}) {
    if (!button) continue;
    button->isEnabled(mine);
    button->SetGrayScaler(!mine);
  }
  if (ButtonShare) {
    ButtonShare->isEnabled(mine);
    Engine::Ref<UiPopupFieldMonster> self(this);
    ButtonShare->onClick.Set([self] {
      if (self) self->OnClickShare();
    });
  }
  return Engine::Ref<UiPopupFieldMonster>(this);
}

// For targets without health or an attack limit: the -1 values hide both parts, and the empty red
// text leaves a single button.
Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetContent(
    const Zov::FieldPosition& position, int32_t level, int32_t nameKey, int32_t descriptionKey, int32_t voiceKey,
    const std::optional<std::vector<int32_t>>& dropItems, const std::string& explanation, int32_t needAP,
    const std::string& portraitKey, const std::string& blueText, Action blueAction) {
  return SetContent(position, level, nameKey, descriptionKey, voiceKey, -1, -1, dropItems, -1, explanation, "", needAP,
                    portraitKey, blueText, std::move(blueAction), "", nullptr);
}

Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetContent(
    const Zov::FieldPosition& position, int32_t level, int32_t nameKey, int32_t descriptionKey, int32_t voiceKey,
    int64_t hp, int64_t fullHp, const std::optional<std::vector<int32_t>>& dropItems, const std::string& explanation,
    int32_t needAP, const std::string& portraitKey, const std::string& blueText, Action blueAction) {
  return SetContent(position, level, nameKey, descriptionKey, voiceKey, hp, fullHp, dropItems, -1, explanation, "",
                    needAP, portraitKey, blueText, std::move(blueAction), "", nullptr);
}

// Differs from the overload above only in the attack count that follows dropItems; there the count
// is fixed at -1 and so stays hidden.
Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetContent(
    const Zov::FieldPosition& position, int32_t level, int32_t nameKey, int32_t descriptionKey, int32_t voiceKey,
    int64_t hp, int64_t fullHp, const std::optional<std::vector<int32_t>>& dropItems, int32_t remainAttackCount,
    const std::string& explanation, int32_t needAP, const std::string& portraitKey, const std::string& blueText,
    Action blueAction) {
  return SetContent(position, level, nameKey, descriptionKey, voiceKey, hp, fullHp, dropItems, remainAttackCount,
                    explanation, "", needAP, portraitKey, blueText, std::move(blueAction), "", nullptr);
}

// Returns empty when the popup cannot be opened. SetContent goes first because it resets the title
// and hides the parts that the optional fields of info switch on afterwards.
Engine::Ref<PopupContent> UiPopupFieldMonster::OpenFor(const Zov::Scene::Field::Object::HostileTargetInfo& info) {
  auto popup = Zov::UI_::OpenPopUp<UiPopupFieldMonster>(true, true);
  if (!popup) return {};
  popup->SetContent(info.position, info.level, info.nameKey, info.descriptionKey, info.voiceKey, info.hp, info.fullHp,
                    info.dropItems, info.remainAttackCount, info.explanation, info.assembleUser, info.needAP,
                    info.portrait, info.blueText, info.blueAction, info.redText, info.redAction);
  if (info.dropTitle) popup->SetDropItemTitle(*info.dropTitle);
  if (info.attackPoint) {
    // The label takes a 32-bit value, so the 64-bit points are limited before the cast instead of
    // wrapping: 5000000000 becomes 2147483647 and a negative value becomes 0.
    popup->SetAttackPoint(static_cast<int32_t>(std::clamp<int64_t>(*info.attackPoint, 0, INT32_MAX)));
  }
  if (info.remainTimer) popup->SetRemainTime(info.remainTimer);
  if (info.elitePirate) popup->SetElitePirate();
  if (!info.skills.empty()) popup->SetSkillIcons(info.skills.Rows());
  return popup;
}

// An empty title falls back to the default one that SetContent also uses.
Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetDropItemTitle(const std::string& title) {
  SetText(LabelTitle, title.empty() ? ToLocalize(kTextDropTitle) : title);
  return Engine::Ref<UiPopupFieldMonster>(this);
}

// Replaces any running countdown, so at most one subscription writes to the label.
Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetRemainTime(
    const std::shared_ptr<Vantel::Utility::ITimer>& timer) {
  _disposable.Dispose();
  _disposable = {};
  Shown(RemainTimeRoot, true);
  if (!timer) return Engine::Ref<UiPopupFieldMonster>(this);
  // Written at once so that the label does not show an old time until the first tick arrives.
  Extension::SetDHMSFromSeconds(LabelRemainTime, timer->RemainSeconds());
  // The callback captures the label alone, as it needs nothing else of the popup.
  Engine::Ref<Widgets::Label> label = LabelRemainTime;
  _disposable = timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
    if (t) Extension::SetDHMSFromSeconds(label, t->RemainSeconds());
  });
  return Engine::Ref<UiPopupFieldMonster>(this);
}

Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetAttackPoint(int32_t attackPoint) {
  Shown(AttackPointRoot, true);
  Extension::SetCount(LabelAttackPoint, attackPoint, 1);
  return Engine::Ref<UiPopupFieldMonster>(this);
}

// The slot moves on only for a skill that exists, so gaps close up: the list A, null, B fills
// slots 0 and 1. Skills beyond the number of slots are dropped, and unused slots stay hidden
// because SetContent hid them all.
Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetSkillIcons(
    const std::vector<const Zov::Table::skill_heroTableItem*>& skills) {
  size_t slot = 0;
  for (const auto* skill : skills) {
    if (slot >= WidgetSkillIconList.size()) break;
    if (!skill) continue;
    const auto& widget = WidgetSkillIconList[slot];
    Shown(widget, true);
    // The icon sprites are a separate list that may be shorter than the slots; such a slot still
    // gets its tooltip.
    if (slot < SpriteSkillIconList.size()) Extension::SetIconAbility(SpriteSkillIconList[slot], *skill);
    // Monsters' skills have no level of their own: described at their first.
    ExtensionUIWidget::AttachTooltip(widget, ToLocalize(skill->NAME_), Extension::ToSkillHeroDescription(skill, 1),
                                     Table::Manager::game_config.GetInt("UI_TOOLTIP_HOLD_ON_TIME"), true);
    ++slot;
  }
  if (TableSkillIcon) TableSkillIcon->Reposition();
  return Engine::Ref<UiPopupFieldMonster>(this);
}

Engine::Ref<UiPopupFieldMonster> UiPopupFieldMonster::SetElitePirate() {
  Shown(ElitePirateRoot, true);
  return Engine::Ref<UiPopupFieldMonster>(this);
}

// A guild record with an id below 1 counts as having no guild, and the player gets a toast instead
// of the question.
void UiPopupFieldMonster::OnClickShare() {
  auto guild = Data::Manager::Guild::MyGuild();
  if (!guild || guild->guild_id < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNoGuild));
    return;
  }
  // The name travels as a string key, not as text in this player's language. With name key 5012 at
  // 120, 45 the line is the level text followed by "{@string/5012} 120:45".
  const std::string line = Zov::Text::Format("{0} {1} {2}:{3}", Extension::ToLevel(_level),
                                             "{@string/" + std::to_string(_nameKey) + "}",
                                             _position.LocationInSector.x, _position.LocationInSector.y);
  // The finished line is captured rather than the popup, so closing or refilling the popup while
  // the question is open does not change what is sent.
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextShareAsk), [line](Result result) {
    if (result != Result::Yes) return;
    Net::Socket::Manager::SendChat(kChatGuild, line);
    Zov::UI::ShowToastMessage(ToLocalize(kTextShared));
  });
}

}  // namespace Popup
}  // namespace Zov::Scene::Ui::Content::Field
