/*
 * Declares a frame that shows two sides at once and is driven through setters that return the
 * frame, so that calls can be chained. Widgets that exist once for each side are held in lists
 * indexed by Location, and widgets shared by both sides in single references. The template fills
 * the public fields, Awake derives the private animation lists from them, and the setters write to
 * both. The frame keeps no copy of the report: what it was given lives on only in its widgets, the
 * reward items and the two stored button actions.
 */
#pragma once
// What the dark-zone battle result shows of both sides: portraits before and
// after, names, ranks, force, prestige, the fleets' hit points turn by turn
// with the damage and heals of the turn, the captains whose skills fire, the
// outcome, and the rewards of the report.
#include <cstdint>
#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/texture.h"
#include "core/x/ordered_map.h"

namespace Widgets {
// Forward declarations are enough here, because the header only names these types inside
// references and lists; the source includes their full definitions.
class Label;
class Sprite;
class Table;
class TextureWidget;
class Tweener;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
class ElementProgressBarAnimation;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Data::Source::Packet {
struct MailWarUserInfo;
struct MailWarTurnUserInfo;
struct MailAdditionalUserInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Data::Target {
// Declared with its underlying type, which makes the enum complete and lets SetUserData take it by
// value without the header that lists its values.
enum class EventDarkZoneType : int32_t;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Scene::Ui {
class UiCommanderProfileBig;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
class UiItem;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiFrameDarkZoneResultPrestige;

// The public references belong to the template and are copied with the frame. The private members
// are runtime state, which a copy starts without.
class UiFrameDarkZoneResultInformation : public Vantel::Framework::UI::UiFrame {
 public:
  // The name under which the source registers this type with the template system.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameDarkZoneResultInformation";
  // The animator state that UseTriggerSkill starts on a captain's effect.
  static constexpr const char* kCaptainSkillState = "ui_uifleethud_fx_skillherotrigger_on";
  // Written between brackets as label markup in front of the guild tag, so the value has to stay a
  // bare colour code.
  static constexpr const char* kColorLeft = "3AB5FBFF";
  static constexpr const char* kColorRight = "FF5858FF";
  // The trigger table's effect type that heals (its amount is shown).
  static constexpr int32_t kFxTypeHeal = 2;

  // Indexed by the side: 0 the player's, 1 the opponent's.
  enum class Location : int32_t { Left = 0, Right = 1 };
  // Either entry may be empty and a list may be shorter than two, so read it through At or test
  // each reference.
  template <class T>
  using Sides = std::vector<Engine::Ref<T>>;

  UiFrameDarkZoneResultInformation() = default;
  UiFrameDarkZoneResultInformation(const UiFrameDarkZoneResultInformation& other);
  ~UiFrameDarkZoneResultInformation() override;

  // Public because the registration and the template reach them through member pointers.
  Sides<Zov::Scene::Ui::UiCommanderProfileBig> commanderbigProfileBefore, commanderbigProfileAfter;
  Sides<Widgets::Label> labelRankBefore, labelRankAfter, labelNickname, labelForceValue, labelForceTitle;
  Sides<Widgets::Label> labelPrestigeValueBefore, labelPrestigeTitle, labelHpPercent, labelVictory, labelDefeat;
  Sides<Widgets::Label> labelTurnHp, labelTurnDamageValue, labelTurnHealValue;
  Sides<UiFrameDarkZoneResultPrestige> uiframePrestigeAfter;
  // The front bar takes new values directly, while the back bar's animation is switched on and off
  // between turns.
  Sides<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarHpBack, progressbarHpFront;
  Sides<Widgets::Sprite> spriteHpFrontForeground;
  Sides<Widgets::Widget> widgetVictory, widgetDefeat;
  Sides<Zov::Scene::Ui::Content::UiCaptain> captainSubSlot, captainSlot;
  Sides<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationSubCaptainSkill, effectanimationCaptainSkill;
  Engine::Ref<Widgets::TextureWidget> uitextureFxBattleRenderTexture;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonSkip;
  Engine::Ref<Widgets::Label> labelCloseButton, labelSkipButton, labelRewardsTitle;
  Engine::Ref<Widgets::Widget> widgetRewards, widgetTitle;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemReward;
  Engine::Ref<Widgets::Table> tableRewards;

  // The additional info may be null, in which case ranks, force and prestige are shown as 0.
  UiFrameDarkZoneResultInformation& SetUserData(Location side, Zov::Data::Target::EventDarkZoneType edition, bool won,
                                                const Zov::Data::Source::Packet::MailWarUserInfo& user,
                                                const Zov::Data::Source::Packet::MailAdditionalUserInfo* additional);
  UiFrameDarkZoneResultInformation& SetMaxShipCount(Location side,
                                                    const Zov::Data::Source::Packet::MailWarTurnUserInfo& entry);
  // hpPercent runs on a scale of 100, not of 1: half the fleet left is 50.
  UiFrameDarkZoneResultInformation& SetTurnData(Location side, int32_t shipsLeft, float hpPercent, int64_t damage);
  // The value is used only when fxType equals kFxTypeHeal.
  UiFrameDarkZoneResultInformation& UseTriggerSkill(Location side, const std::string& captainId, int32_t fxType,
                                                    float value);
  UiFrameDarkZoneResultInformation& SetDarkZoneRewardData(const Zov::X::OrderedMap<std::string, int32_t>& items);
  UiFrameDarkZoneResultInformation& SetTexture(std::shared_ptr<Engine::Texture> texture);
  UiFrameDarkZoneResultInformation& SetOnClickCloseButton(std::function<void()> action);
  UiFrameDarkZoneResultInformation& SetOnClickSkipButton(std::function<void()> action);
  // In seconds, for the prestige count of both sides.
  UiFrameDarkZoneResultInformation& SetDurationCountingPrestige(float seconds);
  // Returns the shown reward items to the pool; SetDarkZoneRewardData calls it by itself before it
  // shows new ones.
  UiFrameDarkZoneResultInformation& AllPush();

  // The reference stays bound to the frame's own list, whose content changes with AllPush and with
  // each new set of rewards.
  const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>& VisibleItems() const { return _visibleItems; }
  // The plain black picture the battle texture shows without a replay.
  static std::shared_ptr<Engine::Texture> BlackTexture();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  template <class T>
  static Engine::Ref<T> At(const Sides<T>& sides, Location side);

  // These lists follow the index order of the bars and labels they were looked up from, with empty
  // entries for missing ones. Before Awake they have no entries, and the setters then skip the
  // animation.
  Sides<DevKit_::ProgressBar_::ElementProgressBarAnimation> _progressBarHpBackAnimations;
  Sides<Widgets::Tweener> _playTweenDamages, _playTweenHeal;
  // Read at the time of a click, so they may be empty or change while the frame is shown.
  std::function<void()> _onClickCloseButton, _onClickSkipButton;
  // A reward item is in the visible list or in the pool, never in both; AllPush and
  // SetDarkZoneRewardData move it between them.
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _visibleItems;
  std::stack<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _poolItems;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
