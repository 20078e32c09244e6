#pragma once
// The floating HUD of a field object: a small panel over the object with its
// name line (level badge, name, guild emblem, nation flag), a status text, a
// description, a grade mark, a trade mark, a gauge and a timer line. The
// object HUD root keeps at most one HUD per entity id. Openers start with
// `Init` (a pooled HUD comes back with the state of its last use), chain the
// fillers and end with `Complete`. A HUD runs at most one counter: every
// timer or gauge operation ends the previous one.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
class Table;
class ProgressBar;
class Button;
}  // namespace Widgets
namespace Vantel::Framework {
template <class TBase, class TDerived>
class PooledObject;
}
namespace Zov::Scene::Ui::Content {
class UiFollowTargetInGame;
}
namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFleetHudContent;
enum class IFF : int32_t;
}  // namespace Zov::Scene::Ui::Content::Field::Hud

namespace Zov::Scene::Ui::Content::Field {

// Closes a frame of the field's HUD pages on its own page. The pages answer
// Back as handled, so a frame's own Close (which goes the back way when the
// frame is its page's top) would leave it open.
void CloseFieldFrame(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame);

// The page of the field's HUD pages; Back never closes it.
class UiFieldHudRoot : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldHudRoot";
  bool Back() override { return true; }
};

// The page of short-lived texts over field objects; Back never closes it.
class UiFieldTextEffectRoot : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldTextEffectRoot";
  bool Back() override { return true; }
};

namespace Hud {
class UiFieldObjectHud;
}

class UiFieldObjectHudRoot : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldObjectHudRoot";
  UiFieldObjectHudRoot() = default;
  UiFieldObjectHudRoot(const UiFieldObjectHudRoot& other) : UiPageForZov(other) {}
  bool Back() override { return true; }

  // The entity's live HUD: the same frame for the same id while it lives.
  Engine::Ref<Hud::UiFieldObjectHud> OpenHud(const std::string& entityId);
  void CloseHudItem(const std::string& entityId);
  size_t HudCount() const { return _huds.size(); }

 private:
  std::map<std::string, Engine::Ref<Hud::UiFieldObjectHud>> _huds;
};

}  // namespace Zov::Scene::Ui::Content::Field

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldObjectHud : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectHud";
  UiFieldObjectHud() = default;
  UiFieldObjectHud(const UiFieldObjectHud& other);
  ~UiFieldObjectHud() override;

  Engine::Ref<Engine::Transform> root;
  Engine::Ref<Widgets::Table> tableRoot;
  Engine::Ref<Widgets::Widget> widgetBattle;
  // The battle card shown in a fight, coloured by friend or foe.
  Engine::Ref<UiFleetHudContent> uiframeBattleContent;
  Engine::Ref<Widgets::Table> tableInfo;
  Engine::Ref<Widgets::Widget> widgetTitle;
  Engine::Ref<Widgets::Widget> widgetFlag;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Sprite> spriteLevelBg;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetName;
  Engine::Ref<Widgets::Sprite> spriteNameBg;
  Engine::Ref<Widgets::Widget> widgetElite;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetNameTagSkin;
  Engine::Ref<Widgets::Widget> widgetGuildMark;
  Engine::Ref<Widgets::Sprite> spriteGuildMark;
  Engine::Ref<Widgets::Widget> widgetDesc;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Widget> widgetGrade;
  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Widget> widgetTrade;
  Engine::Ref<Widgets::Widget> widgetGauge;
  Engine::Ref<Widgets::ProgressBar> progressGauge;
  Engine::Ref<Widgets::Label> labelGauge;
  Engine::Ref<Widgets::Widget> widgetTimer;
  Engine::Ref<Widgets::Sprite> spriteTimerState;
  Engine::Ref<Widgets::Label> labelTimer;
  Engine::Ref<Widgets::Widget> widgetStatus;
  Engine::Ref<Widgets::Label> labelStatus;
  Engine::Ref<Widgets::Button> buttonCoordinate;
  Engine::Ref<Widgets::Label> labelCoordinate;
  Engine::Ref<Widgets::Sprite> spriteShare;

  Engine::Ref<UiFollowTargetInGame> FollowTargetInGame();
  UiFieldObjectHud* SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset);
  UiFieldObjectHud* Init();
  UiFieldObjectHud* SetName(int32_t level, const std::string& name, bool isElitePirate);
  UiFieldObjectHud* SetName(int32_t level, const std::string& name) { return SetName(level, name, false); }
  UiFieldObjectHud* SetName(const std::string& name) { return SetName(0, name, false); }
  UiFieldObjectHud* HideName();
  UiFieldObjectHud* HideLevel();
  UiFieldObjectHud* SetFlag(const std::string& nation);
  // Shows the decorative name tag of a name-tag skin (skin_base KIND 2); one
  // pooled instance per HUD, kept when the new skin is of the group shown.
  UiFieldObjectHud* SetNameTagSkin(int32_t skinKey);
  int32_t NameTagSkinGroup() const { return _nameTagSkinGroup; }
  Engine::Ref<Engine::Transform> NameTagSkinInstance() const;
  UiFieldObjectHud* SetPosition(std::optional<Engine::Vector2Int> cell, std::function<void()> onClick = nullptr);
  UiFieldObjectHud* SetTimer(const Vantel::Utility::ITimerPtr& timer);
  UiFieldObjectHud* SetPathTimer(const Vantel::Utility::ITimerPtr& timer);
  UiFieldObjectHud* SetResourcePlanetTimer(const Vantel::Utility::ITimerPtr& timer, const std::string& resourceType,
                                           int64_t amount, double harvestPerSecond);
  UiFieldObjectHud* SetGuildBuildingTimer(const Vantel::Utility::ITimerPtr& timer, std::function<std::string()> text);
  UiFieldObjectHud* SetGuildBuildingTimer(const Vantel::Utility::ITimerPtr& timer, std::function<int64_t()> number,
                                          int64_t maximum, int32_t state);
  UiFieldObjectHud* SetStatus(const std::string& text);
  UiFieldObjectHud* SetEnableShare(bool enable);
  UiFieldObjectHud* SetGrade(int32_t grade);
  UiFieldObjectHud* SetDesc(const std::string& text);
  UiFieldObjectHud* SetTradeMark(bool show);
  UiFieldObjectHud* SetGuildMark(const std::string& emblem);
  UiFieldObjectHud* HideGuildMark();
  UiFieldObjectHud* SetHp(int64_t maximum, int64_t current);
  UiFieldObjectHud* SetOccupyRemainGauge(const Vantel::Utility::ITimerPtr& remain, double occupiedSeconds);
  UiFieldObjectHud* SetTradeRemainTimeGauge(const Vantel::Utility::ITimerPtr& remain, double totalTradeSeconds);
  UiFieldObjectHud* Complete();
  // Shows the battle card in the look of `iff` (a hidden card starts afresh);
  // Count hides it. Gives the card.
  Engine::Ref<UiFleetHudContent> SetIFF(IFF iff);

  bool IsRunningCounter() const { return _cancelableTimer.has_value(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnSleep() override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  void EndCounter();
  void RestoreNameTagSkin();
  void Counter(const Rx::Observable<Vantel::Utility::ITimerPtr>& ticks,
               std::function<void(const Vantel::Utility::ITimerPtr&)> step);
  UiFieldObjectHud* SetTimerRow(const Vantel::Utility::ITimerPtr& timer, const char* sprite);

  Engine::Ref<UiFollowTargetInGame> _followTargetInGame;
  std::optional<Rx::Disposable> _cancelableTimer;
  int32_t _nameTagSkinGroup = 0;
  std::shared_ptr<Vantel::Framework::PooledObject<Engine::Transform, void>> _pooledNameTagSkin;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
