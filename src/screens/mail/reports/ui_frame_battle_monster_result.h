/*
 * Declares the panel and its figure row as template-driven frames. The widget references are
 * public because the registration code names them as member pointers from outside the classes.
 * Callers use the setters, in any order among themselves, and SetBattleInformations does its own
 * clearing and resizing, so the two methods it uses for that needn't be called around it. The pool
 * type and the widget types are only forward-declared, which keeps their headers out of this one.
 */
#pragma once
// The result of one attack on a map monster: the attacker's portrait and
// name, the target's portrait, name with level, place and remaining health,
// and the battle figures below. The target block grows with its figures.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Utility {
// Enough for the unique_ptr member below. Code that creates or destroys the pool needs the full
// definition.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// One line of the figures, a title with its value. Instances come from the pool and are used
// again, so text and colour last until the next fill.
class UiFrameBattleMonsterResultItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleMonsterResultItem";

  UiFrameBattleMonsterResultItem() = default;
  UiFrameBattleMonsterResultItem(const UiFrameBattleMonsterResultItem& other);
  ~UiFrameBattleMonsterResultItem() override;

  // Both references are filled from the template under the same names as the members.
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;

  // Returns the row, so that SetValueColor can follow in the same statement.
  UiFrameBattleMonsterResultItem& Set(const std::string& title, const std::string& value);
  UiFrameBattleMonsterResultItem& SetValueColor(const Engine::Color& color);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Owns its row pool and the click position; the widgets are referenced from the template. Most
// setters touch a single part of the panel and can be called again to replace what they wrote.
class UiFrameBattleMonsterResult : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleMonsterResult";

  // One figure to show. There is no default constructor, so a missing entry is expressed by the
  // optional around it. The colour applies to the value, not the title, and is opaque white unless
  // given.
  struct BattleInformationItemData {
    BattleInformationItemData(std::string title, std::string value, Engine::Color color = Engine::Color(1, 1, 1, 1))
        : Title(std::move(title)), Value(std::move(value)), ValueColor(color) {}
    std::string Title;
    std::string Value;
    Engine::Color ValueColor;
  };
  using IconSetter = std::function<void(const Engine::Ref<Widgets::Sprite>&)>;
  using PositionCallback = std::function<void(float, float)>;

  // The constructors and the destructor are defined in the source file, where the pool's type is
  // complete.
  UiFrameBattleMonsterResult();
  UiFrameBattleMonsterResult(const UiFrameBattleMonsterResult& other);
  ~UiFrameBattleMonsterResult() override;

  // The attacker.
  Engine::Ref<Widgets::Widget> widgetAttackerInformation;
  Engine::Ref<Widgets::Label> labelAttackerName;
  Engine::Ref<Widgets::Sprite> spriteAttackerCustomBg;
  Engine::Ref<Widgets::Sprite> spriteAttackerCustomIcon;
  // Shown in place of the custom background when a profile is given; the two are never switched on
  // by the same call.
  Engine::Ref<UiCommanderProfile> attackerCommanderProfile;
  // The target.
  Engine::Ref<Widgets::Widget> widgetTargetInformation;
  Engine::Ref<Widgets::Sprite> spriteTargetBackground;
  Engine::Ref<Widgets::Widget> widgetTargetName;
  Engine::Ref<Widgets::Label> labelTargetName;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressTargetGauge;
  Engine::Ref<Widgets::Label> labelTargetGauge;
  // Its height is the least room the figures get: a short list doesn't make the block lower than
  // the portrait.
  Engine::Ref<Widgets::Widget> widgetTargetPortrait;
  Engine::Ref<Widgets::Sprite> spriteTargetCustomBg;
  Engine::Ref<Widgets::Sprite> spriteTargetCustomIcon;
  Engine::Ref<UiCommanderProfile> targetCommanderProfile;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;  // on the position label's object
  // The figures.
  Engine::Ref<Widgets::Grid> gridInformation;
  // The row that the pool is built from. Without it there is no pool, and the figures stay empty.
  Engine::Ref<UiFrameBattleMonsterResultItem> itemTemplate;
  // Space added under the taller of portrait and figures, in the same units as the widget heights.
  int _marginBottom = 0;

  UiFrameBattleMonsterResult& SetAttackerProfile(const std::string& name, const std::string& profile,
                                                 const std::string& skinAccountId);
  // The setter is called at once, during this call, with the icon sprite, and isn't kept.
  UiFrameBattleMonsterResult& SetAttackerProfile(const std::string& name, const IconSetter& iconSetter);
  // "Lv.{level} {name}".
  UiFrameBattleMonsterResult& SetTargetName(const std::string& name, int32_t level);
  UiFrameBattleMonsterResult& SetTargetName(const std::string& name);
  // The bar on 0..100; the label never reads above 100%.
  UiFrameBattleMonsterResult& SetTargetGauge(int32_t percent);
  UiFrameBattleMonsterResult& SetTargetProfile(const std::string& profile, const std::string& skinAccountId);
  UiFrameBattleMonsterResult& SetTargetProfile(const IconSetter& iconSetter);
  // onClick is kept until the next call and receives x and y as given here, not the rounded or
  // formatted text.
  UiFrameBattleMonsterResult& SetTargetPosition(float x, float y, PositionCallback onClick);
  // Both the list and its entries may be absent; absent entries are skipped.
  UiFrameBattleMonsterResult& SetBattleInformations(
      const std::optional<std::vector<std::optional<BattleInformationItemData>>>& informations);
  // Empties the list but leaves the block's height as it was; RefreshInformationHeight has to
  // follow.
  void AllPushInformationItem();
  void RefreshInformationHeight();
  std::vector<Engine::Ref<UiFrameBattleMonsterResultItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  // Made on first need by EnsurePool, so it can be null, and the methods that use it test for
  // that.
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleMonsterResultItem>> _pool;
  // Read by the click handler together with _x and _y, which SetTargetPosition sets in the same
  // call.
  PositionCallback _onClickPosition;
  float _x = 0;
  float _y = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
