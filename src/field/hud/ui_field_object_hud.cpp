/*
 * Builds the information panel over a field object and keeps one panel per entity id. The root
 * opens or returns a panel; the caller then resets it with Init, fills rows through the chained
 * setters, and ends with Complete to lay the tables out. All ticking rows share a single
 * subscription, so starting one ends the one before. Name-tag skins are borrowed from a pool
 * shared by all panels and are given back on close or when another skin group replaces them.
 */
#include "field/hud/ui_field_object_hud.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/number/number.h"
#include "core/pool/object_pool_multi_source.h"
#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/commander_tables.h"
#include "core/util/text/string_format.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "field/hud/ui_fleet_hud.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {
using Hud::UiFieldObjectHud;
using Vantel::Utility::ITimerPtr;
namespace Ext = Zov::Scene::Ui::Extension;

// Registers the three root pages and the panel when this constant is initialised. A new template
// part has to be added here, in the copy constructor and in VisitReferences.
const bool kHudTypes = [] {
  using Vantel::Framework::UI::UiPage;
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiFieldHudRoot>(UiFieldHudRoot::FullName).Inherits<UiPage>();
  Engine::TemplateTypes::Register<UiFieldTextEffectRoot>(UiFieldTextEffectRoot::FullName).Inherits<UiPage>();
  Engine::TemplateTypes::Register<UiFieldObjectHudRoot>(UiFieldObjectHudRoot::FullName).Inherits<UiPage>();
  using H = UiFieldObjectHud;
  Engine::TemplateTypes::Register<H>(H::FullName)
      .Inherits<UiFrame>()
      .Field("root", &H::root)
      .Field("tableRoot", &H::tableRoot)
      .Field("widgetBattle", &H::widgetBattle)
      .Field("uiframeBattleContent", &H::uiframeBattleContent)
      .Field("tableInfo", &H::tableInfo)
      .Field("widgetTitle", &H::widgetTitle)
      .Field("widgetFlag", &H::widgetFlag)
      .Field("spriteFlag", &H::spriteFlag)
      .Field("widgetLevel", &H::widgetLevel)
      .Field("spriteLevelBg", &H::spriteLevelBg)
      .Field("labelLevel", &H::labelLevel)
      .Field("widgetName", &H::widgetName)
      .Field("spriteNameBg", &H::spriteNameBg)
      .Field("widgetElite", &H::widgetElite)
      .Field("labelName", &H::labelName)
      .Field("widgetNameTagSkin", &H::widgetNameTagSkin)
      .Field("widgetGuildMark", &H::widgetGuildMark)
      .Field("spriteGuildMark", &H::spriteGuildMark)
      .Field("widgetDesc", &H::widgetDesc)
      .Field("labelDesc", &H::labelDesc)
      .Field("widgetGrade", &H::widgetGrade)
      .Field("spriteGrade", &H::spriteGrade)
      .Field("widgetTrade", &H::widgetTrade)
      .Field("widgetGauge", &H::widgetGauge)
      .Field("progressGauge", &H::progressGauge)
      .Field("labelGauge", &H::labelGauge)
      .Field("widgetTimer", &H::widgetTimer)
      .Field("spriteTimerState", &H::spriteTimerState)
      .Field("labelTimer", &H::labelTimer)
      .Field("widgetStatus", &H::widgetStatus)
      .Field("labelStatus", &H::labelStatus)
      .Field("buttonCoordinate", &H::buttonCoordinate)
      .Field("labelCoordinate", &H::labelCoordinate)
      .Field("spriteShare", &H::spriteShare);
  return true;
}();

// Parts missing from a template are null, so the setters can switch rows without checking each
// one.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// "#RRGGBBAA".
constexpr Engine::Color Hex(uint32_t rgba) {
  return Engine::Color(static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                       static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f);
}
constexpr Engine::Color kLevelBgElite = Hex(0xA1141DFF);
constexpr Engine::Color kLevelBg = Hex(0x0F2A53FF);
constexpr Engine::Color kNameBgElite = Hex(0x1A0303C8);
constexpr Engine::Color kNameBg = Hex(0x000000C8);

// Name-tag skins of every HUD, one pool per skin group. A scene unload drops
// the pool (its idle instances go with the scene) and the listener with it.
using NameTagSkinPool = Vantel::Framework::ObjectPoolMultiSource<int32_t, Engine::Transform>;
// The two members live and die together: the listener is added when the pool is made and removed
// when the pool is dropped.
struct HudNameTagSkinPoolState {
  std::unique_ptr<NameTagSkinPool> pool;
  std::optional<uint64_t> unloadListener;
};
HudNameTagSkinPoolState& HudNameTagSkinPools() {
  static Engine::ResettableStatic<HudNameTagSkinPoolState> state("Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectHud.skinPool");
  return *state;
}
// The listener is unregistered and both members are emptied, so the next HudNameTagSkinPool call
// starts over with a new pool and a new listener. Skin sources must then be added to it again.
void HudNameTagSkinPoolsUnloaded(Engine::Scene) {
  auto& state = HudNameTagSkinPools();
  if (state.unloadListener) Engine::SceneManager::sceneUnloaded().RemoveListener(*state.unloadListener);
  state.unloadListener.reset();
  if (state.pool) state.pool->ClearAllPool();
  state.pool.reset();
}
NameTagSkinPool& HudNameTagSkinPool() {
  auto& state = HudNameTagSkinPools();
  // Made on first use, so a session that shows no skin has neither a pool nor a listener.
  if (!state.pool) {
    state.pool = std::make_unique<NameTagSkinPool>();
    state.unloadListener = Engine::SceneManager::sceneUnloaded().AddListener(&HudNameTagSkinPoolsUnloaded);
  }
  return *state.pool;
}
// Reverse lookup from a bundle's name to its kind by walking the table. An unknown name gives
// nullopt, which SetNameTagSkin treats like a missing asset.
std::optional<BundleDefine::bundleKind> HudBundleKindNamed(const std::string& name) {
  for (const auto& [kind, info] : BundleDefine::_bundleDatas) {
    if (info._bundleName == name) return kind;
  }
  return std::nullopt;
}
// Skin rows of another KIND are not mounted on the name tag.
constexpr int32_t kNameTagSkinKind = 2;

// Takes a fraction, not a percentage: 0.25 gives "25.00%".
std::string Percent(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(value) * 100.0);
  return text;
}
}  // namespace

void CloseFieldFrame(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  // A null or already closed frame is skipped. A frame that has a parent page is closed by id
  // through that page; closing it directly is left for frames without one.
  if (!frame || !frame->IsOpened()) return;
  if (auto page = frame->ParentPage()) {
    page->CloseUiFrame(frame->Id());
  } else {
    frame->Close();
  }
}

Engine::Ref<UiFieldObjectHud> UiFieldObjectHudRoot::OpenHud(const std::string& entityId) {
  // The lookup inserts an empty entry for a new id and the next line fills it, so asking twice for
  // the same id gives the same panel. Nothing is reset here: a reused panel keeps its rows until
  // Init is called.
  auto& held = _huds[entityId];
  if (!held) held = OpenNewUiFrame<UiFieldObjectHud>(false);
  return held;
}

void UiFieldObjectHudRoot::CloseHudItem(const std::string& entityId) {
  auto found = _huds.find(entityId);
  if (found == _huds.end()) return;
  // The reference is copied before the erase, which would otherwise destroy the map's own. The
  // entry is gone by the time the panel closes, so an OpenHud for this id makes a new one.
  auto hud = found->second;
  _huds.erase(found);
  CloseFieldFrame(hud);
}

}  // namespace Zov::Scene::Ui::Content::Field

namespace Zov::Scene::Ui::Content::Field::Hud {

UiFieldObjectHud::UiFieldObjectHud(const UiFieldObjectHud& other)
    : UiFrame(other), root(other.root), tableRoot(other.tableRoot), widgetBattle(other.widgetBattle),
      uiframeBattleContent(other.uiframeBattleContent), tableInfo(other.tableInfo), widgetTitle(other.widgetTitle), widgetFlag(other.widgetFlag),
      spriteFlag(other.spriteFlag), widgetLevel(other.widgetLevel), spriteLevelBg(other.spriteLevelBg),
      labelLevel(other.labelLevel), widgetName(other.widgetName), spriteNameBg(other.spriteNameBg),
      widgetElite(other.widgetElite), labelName(other.labelName), widgetNameTagSkin(other.widgetNameTagSkin),
      widgetGuildMark(other.widgetGuildMark), spriteGuildMark(other.spriteGuildMark), widgetDesc(other.widgetDesc),
      labelDesc(other.labelDesc), widgetGrade(other.widgetGrade), spriteGrade(other.spriteGrade),
      widgetTrade(other.widgetTrade), widgetGauge(other.widgetGauge), progressGauge(other.progressGauge),
      labelGauge(other.labelGauge), widgetTimer(other.widgetTimer), spriteTimerState(other.spriteTimerState),
      labelTimer(other.labelTimer), widgetStatus(other.widgetStatus), labelStatus(other.labelStatus),
      buttonCoordinate(other.buttonCoordinate), labelCoordinate(other.labelCoordinate),
      spriteShare(other.spriteShare) {}

// The copy constructor above takes over the template parts only. The follower, the running
// subscription and the borrowed skin stay with the panel that owns them.
UiFieldObjectHud::~UiFieldObjectHud() { EndCounter(); }

void UiFieldObjectHud::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(root), v(tableRoot), v(widgetBattle), v(uiframeBattleContent), v(tableInfo), v(widgetTitle), v(widgetFlag), v(spriteFlag);
  v(widgetLevel), v(spriteLevelBg), v(labelLevel), v(widgetName), v(spriteNameBg), v(widgetElite), v(labelName);
  v(widgetNameTagSkin), v(widgetGuildMark), v(spriteGuildMark), v(widgetDesc), v(labelDesc), v(widgetGrade);
  v(spriteGrade), v(widgetTrade), v(widgetGauge), v(progressGauge), v(labelGauge), v(widgetTimer);
  v(spriteTimerState), v(labelTimer), v(widgetStatus), v(labelStatus), v(buttonCoordinate), v(labelCoordinate);
  v(spriteShare), v(_followTargetInGame);
}

void UiFieldObjectHud::Awake() {
  UiFrame::Awake();
  // The name line's new size moves the rows below it.
  Engine::Ref<UiFieldObjectHud> self(this);
  // The inner table reports its own layout change, and the outer table then lays itself out around
  // the new size. The handler checks its reference first, as the table may be missing.
  if (tableInfo) {
    tableInfo->onReposition.AddListener([self] {
      if (self && self->tableRoot) self->tableRoot->Reposition();
    });
  }
}

void UiFieldObjectHud::OnSleep() {
  EndCounter();
  UiFrame::OnSleep();
}
// The skin goes back to the pool before the base class closes the frame, so the pool gets it for
// other panels.
void UiFieldObjectHud::OnClose() {
  EndCounter();
  RestoreNameTagSkin();
  UiFrame::OnClose();
}
void UiFieldObjectHud::OnDestroy() {
  EndCounter();
  UiFrame::OnDestroy();
}

// Safe to repeat: after the reset there is nothing left to dispose. Each setter that can start a
// ticking row calls this first, because Counter overwrites the handle without disposing the old
// one.
void UiFieldObjectHud::EndCounter() {
  if (_cancelableTimer) _cancelableTimer->Dispose();
  _cancelableTimer.reset();
}

void UiFieldObjectHud::Counter(const Rx::Observable<ITimerPtr>& ticks, std::function<void(const ITimerPtr&)> step) {
  Engine::Ref<UiFieldObjectHud> self(this);
  // The guard on self runs before step, which is why the setters below can capture a plain this in
  // their step functions.
  _cancelableTimer = ticks.Subscribe([self, step = std::move(step)](const ITimerPtr& timer) {
    if (self && timer) step(timer);
  });
}

Engine::Ref<UiFollowTargetInGame> UiFieldObjectHud::FollowTargetInGame() {
  // The lookup before the add lets a follower already placed on the object be used, and the cached
  // result spares later calls the search.
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->GetComponent<UiFollowTargetInGame>();
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->AddComponent<UiFollowTargetInGame>();
  return _followTargetInGame;
}

UiFieldObjectHud* UiFieldObjectHud::SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset) {
  if (auto follow = FollowTargetInGame()) follow->Set(root, target, offset);
  return this;
}

Engine::Ref<UiFleetHudContent> UiFieldObjectHud::SetIFF(IFF iff) {
  // Count serves as "no side to show": the battle part is hidden and its content left alone. The
  // content is returned in either case and may be null.
  if (iff == IFF::Count) {
    Show(widgetBattle, false);
    return uiframeBattleContent;
  }
  // Has to be read before the next line shows the widget. Init then runs only on the change from
  // hidden to shown, so a repeated SetIFF updates the side without resetting the content.
  const bool hidden = !widgetBattle || !widgetBattle->sceneObject()->activeSelf();
  Show(widgetBattle, true);
  if (uiframeBattleContent) {
    if (hidden) uiframeBattleContent->Init();
    uiframeBattleContent->SetIFF(iff);
  }
  return uiframeBattleContent;
}

// Brings a new or reused panel to its empty state, so a caller only has to set the rows it wants.
// The share sprite is the exception and starts visible.
UiFieldObjectHud* UiFieldObjectHud::Init() {
  if (root) root->sceneObject()->SetActive(false);
  Show(widgetBattle, false);
  Show(widgetGuildMark, false);
  Show(widgetTitle, false);
  Show(widgetStatus, false);
  Show(widgetGauge, false);
  Show(widgetDesc, false);
  Show(widgetGrade, false);
  Show(widgetTimer, false);
  // Only the holder is hidden here. The borrowed skin stays attached, so SetNameTagSkin can show
  // it again without going to the pool when the group is unchanged.
  Show(widgetNameTagSkin, false);
  Show(widgetFlag, false);
  Show(widgetTrade, false);
  Show(buttonCoordinate, false);
  Show(spriteShare, true);
  // A timer row from the panel's last use would otherwise go on writing into labels that are now
  // hidden or refilled.
  EndCounter();
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetName(int32_t level, const std::string& name, bool isElitePirate) {
  // The title needs at least one of its two halves: level 0 with no name hides it, level 0 with a
  // name shows the name alone, and level 12 with no name shows the level alone.
  if (level < 1 && name.empty()) {
    Show(widgetTitle, false);
    return this;
  }
  Show(widgetTitle, true);
  if (level < 1) {
    Show(widgetLevel, false);
  } else {
    Ext::SetText(labelLevel, std::to_string(level));
    Show(widgetLevel, true);
    if (spriteLevelBg) spriteLevelBg->color = isElitePirate ? kLevelBgElite : kLevelBg;
  }
  if (name.empty()) {
    Show(widgetName, false);
  } else {
    Ext::SetText(labelName, name);
    Show(widgetName, true);
    if (spriteNameBg) spriteNameBg->color = isElitePirate ? kNameBgElite : kNameBg;
    // The elite mark is switched only along with a name; without one it keeps its state inside the
    // hidden name row.
    Show(widgetElite, isElitePirate);
  }
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::HideName() {
  Show(widgetName, false);
  return this;
}
UiFieldObjectHud* UiFieldObjectHud::HideLevel() {
  Show(widgetLevel, false);
  return this;
}

// An empty nation hides the flag and leaves its sprite as it was. SetStatus, SetDesc and
// SetGuildMark treat an empty string in the same way.
UiFieldObjectHud* UiFieldObjectHud::SetFlag(const std::string& nation) {
  Show(widgetFlag, !nation.empty());
  if (!nation.empty()) Ext::SetIconFlag(spriteFlag, nation);
  return this;
}

void UiFieldObjectHud::RestoreNameTagSkin() {
  if (_pooledNameTagSkin) {
    // Switched off before the return, so an idle instance is not drawn.
    if (auto shown = _pooledNameTagSkin->Target()) shown->sceneObject()->SetActive(false);
    _pooledNameTagSkin->RestoreToPool();
  }
  _pooledNameTagSkin.reset();
  // Clearing the group makes the next SetNameTagSkin fetch an instance, even for the same group as
  // before.
  _nameTagSkinGroup = 0;
}

// Gives an empty reference when nothing is borrowed, or when the pooled object's target is itself
// empty.
Engine::Ref<Engine::Transform> UiFieldObjectHud::NameTagSkinInstance() const {
  return _pooledNameTagSkin ? _pooledNameTagSkin->Target() : Engine::Ref<Engine::Transform>();
}

UiFieldObjectHud* UiFieldObjectHud::SetNameTagSkin(int32_t skinKey) {
  Show(widgetNameTagSkin, true);
  const Zov::Table::skin_baseTableItem* base = Zov::Table::Manager::skin_base.GetItem(skinKey);
  // Compared by group, not by key: two skin keys of the same GROUP use the same prefab, so the
  // instance already shown is kept.
  const bool sameGroupShown = base && NameTagSkinInstance() && base->GROUP == _nameTagSkinGroup;
  if (base && base->KIND == kNameTagSkinKind && !sameGroupShown) {
    // The old skin is returned first, since the handle is overwritten further down. This also
    // zeroes the stored group, so the new group must be written after it.
    RestoreNameTagSkin();
    _nameTagSkinGroup = base->GROUP;
    NameTagSkinPool& pool = HudNameTagSkinPool();
    // The asset is loaded once per group and pool. Bundle and prefab come from two tables: the
    // kind row's RESOURCE_NAME after "ui_skin_" names the bundle, and the group row's PREFAB names
    // the asset in it.
    if (!pool.IsContainsSource(base->GROUP)) {
      const auto* kind = Zov::Table::Manager::skin_kind.GetItem(base->KIND);
      const auto* group = Zov::Table::Manager::skin_group.GetItem(base->GROUP);
      if (kind && group) {
        const std::string bundle = "ui_skin_" + kind->RESOURCE_NAME;
        const auto bundleKind = HudBundleKindNamed(bundle);
        Engine::Ref<Engine::SceneObject> asset =
            bundleKind ? Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(*bundleKind), group->PREFAB)
                       : Engine::Ref<Engine::SceneObject>();
        if (asset) {
          pool.AddToInstantiateSource(base->GROUP, asset->transform());
        } else {
          Debug::LogError(Zov::Text::Format("[UiFieldObjectHud] name-tag skin not found: bundle {0}, resource {1}", bundle,
                                            group->PREFAB));
        }
      }
    }
    _pooledNameTagSkin = pool.GetPooledObject(base->GROUP);
    // With no instance or no holder the panel goes on without a skin.
    if (Engine::Ref<Engine::Transform> skin = NameTagSkinInstance(); skin && widgetNameTagSkin) {
      skin->sceneObject()->SetActive(true);
      // A pooled instance may come from another panel, so parent, local placement, layer and
      // anchor are all set again on each mount.
      skin->SetParent(widgetNameTagSkin->transform(), false);
      skin->localPosition(Engine::Vector3{0, 0, 0});
      skin->localRotation(Engine::Quaternion::identity());
      skin->localScale(Engine::Vector3{1, 1, 1});
      skin->sceneObject()->layer(widgetNameTagSkin->sceneObject()->layer());
      if (auto own = skin->GetComponent<Widgets::Widget>()) own->SetAnchor(widgetNameTagSkin->sceneObject(), 0, 0, 0, 0);
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(widgetNameTagSkin->transform());
    }
  }
  // The whole frame, so the tag sits among the rows in draw order.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetPosition(std::optional<Engine::Vector2Int> cell, std::function<void()> onClick) {
  // No cell hides the button; a cell of 12, 40 reads "X 12 : Y 40".
  if (!cell) {
    Show(buttonCoordinate, false);
    return this;
  }
  Show(buttonCoordinate, true);
  Ext::SetText(labelCoordinate, Zov::Text::Format("X {0} : Y {1}", cell->x, cell->y));
  if (buttonCoordinate) {
    if (onClick) {
      Ext::SetClickEvent(buttonCoordinate, std::move(onClick));
    } else {
      // Without a handler the old one is cleared, so a reused panel does not react with the click
      // action of its last object.
      buttonCoordinate->onClick.Clear();
    }
  }
  return this;
}

// Shared by SetTimer and SetPathTimer, which differ only in the sprite. A null timer ends the
// count and hides the row.
UiFieldObjectHud* UiFieldObjectHud::SetTimerRow(const ITimerPtr& timer, const char* sprite) {
  EndCounter();
  if (!timer) {
    Show(widgetTimer, false);
    return this;
  }
  Show(widgetTimer, true);
  if (spriteTimerState) spriteTimerState->spriteName = sprite;
  // Written once right away, since the first tick comes only with the timer's next second.
  Ext::SetDHMSFromTicks(labelTimer, timer->RemainTicks());
  Counter(timer->ObservableOnEverySecond(),
          [this](const ITimerPtr& t) { Ext::SetDHMSFromTicks(labelTimer, t->RemainTicks()); });
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetTimer(const ITimerPtr& timer) {
  return SetTimerRow(timer, "icon_state_demolition");
}
UiFieldObjectHud* UiFieldObjectHud::SetPathTimer(const ITimerPtr& timer) { return SetTimerRow(timer, "icon_hud_timer"); }

UiFieldObjectHud* UiFieldObjectHud::SetResourcePlanetTimer(const ITimerPtr& timer, const std::string& resourceType,
                                                           int64_t amount, double harvestPerSecond) {
  EndCounter();
  Show(widgetTimer, true);
  if (spriteTimerState) {
    // Two types have icons of their own; any other type is appended to the prefix, so "ore" would
    // give "icon_resource_ore".
    spriteTimerState->spriteName = resourceType == "credit"         ? "icon_resource_gold"
                                   : resourceType == "wrecked_ship" ? "icon_lobby_nonmodule_rescue"
                                                                    : "icon_resource_" + resourceType;
  }
  // The rate is the server's: the count left is held to the 64-bit range.
  const auto remaining = [amount, harvestPerSecond](double passed) {
    // With 1000 in stock, 2.5 per second and 10.5 seconds passed, 26.25 is cut to 26 and 974 is
    // shown.
    const int64_t taken = Zov::Number::TruncToInt64(passed * harvestPerSecond);
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow; the
    // highest value is added in its place.
    return taken == std::numeric_limits<int64_t>::min() ? Zov::Number::Add(amount, std::numeric_limits<int64_t>::max())
                                                        : Zov::Number::Add(amount, -taken);
  };
  // Without a timer nothing is being harvested on this row, so the amount stands still.
  if (!timer) {
    Ext::SetText(labelTimer, Ext::ToNumberWithComma(amount));
    return this;
  }
  Ext::SetText(labelTimer, Ext::ToNumberWithComma(remaining(timer->PassedSeconds())));
  Counter(timer->ObservableOnUpdate(), [this, remaining](const ITimerPtr& t) {
    Ext::SetText(labelTimer, Ext::ToNumberWithComma(remaining(t->PassedSeconds())));
  });
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetGuildBuildingTimer(const ITimerPtr& timer, std::function<std::string()> text) {
  EndCounter();
  Show(widgetTimer, true);
  if (spriteTimerState) spriteTimerState->spriteName = "img_icon_guild_building_durability";
  if (text) Ext::SetText(labelTimer, text());
  // The text is already written above, so a missing timer leaves it standing and only the updates
  // are dropped.
  if (timer && text) {
    Counter(timer->ObservableOnUpdate(), [this, text](const ITimerPtr&) { Ext::SetText(labelTimer, text()); });
  }
  return this;
}

// This form drives two rows from one number: the label in the timer row and, through SetHp, the
// gauge. A null number leaves the row shown with its old text, and a null timer writes the number
// once without colour or gauge.
UiFieldObjectHud* UiFieldObjectHud::SetGuildBuildingTimer(const ITimerPtr& timer, std::function<int64_t()> number,
                                                          int64_t maximum, int32_t state) {
  EndCounter();
  Show(widgetTimer, true);
  if (spriteTimerState) spriteTimerState->spriteName = "img_icon_guild_building_durability";
  if (!number) return this;
  if (!timer) {
    Ext::SetText(labelTimer, Ext::ToNumberWithComma(number()));
    return this;
  }
  const auto step = [this, number, maximum, state](const ITimerPtr&) {
    // Asked once per step, so label and gauge show the same value even if the source changes
    // between calls.
    const int64_t value = number();
    Ext::SetText(labelTimer, (state == 2 ? "[ff0000]" : "[00ff00]") + Ext::ToNumberWithComma(value));
    SetHp(maximum, value);
  };
  // Run once by hand before subscribing, so both rows are right before the timer's first update.
  step(timer);
  Counter(timer->ObservableOnUpdate(), step);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetStatus(const std::string& text) {
  Show(widgetStatus, !text.empty());
  if (!text.empty()) Ext::SetText(labelStatus, text);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetEnableShare(bool enable) {
  Show(spriteShare, enable);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetGrade(int32_t grade) {
  Show(widgetGrade, grade >= 1);
  if (grade >= 1 && spriteGrade) {
    char name[40];
    // Two digits, padded: grade 3 gives "icon_planet_grade_03". A grade below 1 hides the widget
    // and skips this.
    std::snprintf(name, sizeof name, "icon_planet_grade_%02d", grade);
    spriteGrade->spriteName = name;
  }
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetDesc(const std::string& text) {
  Show(widgetDesc, !text.empty());
  if (!text.empty()) Ext::SetText(labelDesc, text);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetTradeMark(bool show) {
  Show(widgetTrade, show);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetGuildMark(const std::string& emblem) {
  Show(widgetGuildMark, !emblem.empty());
  if (!emblem.empty()) Ext::SetIconGuildMarkString(spriteGuildMark, emblem);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::HideGuildMark() {
  Show(widgetGuildMark, false);
  return this;
}

// The gauge shows only for a positive maximum and at least 1 left, which also rules out a division
// by zero.
UiFieldObjectHud* UiFieldObjectHud::SetHp(int64_t maximum, int64_t current) {
  if (maximum <= 0 || current < 1) {
    Show(widgetGauge, false);
    return this;
  }
  Show(widgetGauge, true);
  // Divided as doubles, because a float cannot hold large 64-bit counts exactly; 100 of 400 gives
  // 0.25 and "25.00%".
  const float value = static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum));
  if (progressGauge) progressGauge->value(value);
  // Read back from the bar, so that the text agrees with the value the bar holds. Without a bar
  // the computed value is printed.
  Ext::SetText(labelGauge, Percent(progressGauge ? progressGauge->value() : value));
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::SetOccupyRemainGauge(const ITimerPtr& remain, double occupiedSeconds) {
  EndCounter();
  if (!remain) {
    Show(widgetGauge, false);
    return this;
  }
  Show(widgetGauge, true);
  const double need = static_cast<double>(Zov::Table::Manager::game_config.GetLong("PLANET_OCCUPY_NEED_TIME"));
  const auto step = [this, need, occupiedSeconds](const ITimerPtr& t) {
    // Time held before this timer began counts as progress: with a need of 600, 100 seconds
    // already held and 50 passed, the bar stands at 150 / 600 = 0.25. A need of zero leaves the
    // bar alone, and the label still counts down.
    if (progressGauge && need > 0) progressGauge->value(static_cast<float>((t->PassedSeconds() + occupiedSeconds) / need));
    Ext::SetDHMSFromSeconds(labelGauge, t->RemainSeconds());
  };
  step(remain);
  Counter(remain->ObservableOnUpdate(), step);
  return this;
}

// The bar fills from elapsed time while the label counts down what remains: 30 seconds into a
// total of 120 gives 0.25. A null timer ends the running count but does not touch the gauge's
// visibility.
UiFieldObjectHud* UiFieldObjectHud::SetTradeRemainTimeGauge(const ITimerPtr& remain, double totalTradeSeconds) {
  EndCounter();
  if (!remain) return this;
  Show(widgetGauge, true);
  const auto step = [this, totalTradeSeconds](const ITimerPtr& t) {
    // A total of zero or less would make the division meaningless, so only the label is updated
    // then.
    if (progressGauge && totalTradeSeconds > 0) {
      progressGauge->value(static_cast<float>(t->PassedSeconds() / totalTradeSeconds));
    }
    Ext::SetDHMSFromSeconds(labelGauge, t->RemainSeconds());
  };
  step(remain);
  Counter(remain->ObservableOnUpdate(), step);
  return this;
}

UiFieldObjectHud* UiFieldObjectHud::Complete() {
  // Now, and again on the tables' next update: the root stays hidden until
  // the follower places it, and rows laid out while hidden have no size yet.
  for (const auto& table : {tableInfo, tableRoot}) {
    if (!table) continue;
    // The inner table comes first in the list because the outer one places its rows by their
    // sizes, the inner table's among them.
    table->Reposition();
    table->repositionNow = true;
  }
  return this;
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
