#pragma once
// The event pages' reward bar: the player's points on a bar with a reward
// box at each threshold, every threshold given an equal share of the bar,
// and the reward box those pages share. The owning page decides each box's
// state; the bar only places the boxes, fills itself for the points and
// reports taps with the threshold's reward key.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}

namespace Zov::Scene::Ui::Content::Event {

enum class RewardState : int32_t { Disable = 0, Enable = 1, Complete = 2 };

class UiEventRewardItemBox : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiEventRewardItemBox";
  UiEventRewardItemBox() = default;
  UiEventRewardItemBox(const UiEventRewardItemBox& other);
  ~UiEventRewardItemBox() override;

  // The lock part (Disable), the open part (Enable), the empty part (Complete).
  Engine::Ref<Widgets::Sprite> spriteLock, spriteOpen, spriteEmpty;
  Engine::Ref<Widgets::Label> labelPoint;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBox;

  // Each setter returns the box, so a page sets a box up in one chain.
  UiEventRewardItemBox& SetState(RewardState state);
  RewardState State() const { return _state; }
  // The points with thousands separators.
  UiEventRewardItemBox& SetLabelPoint(int64_t points);
  // Replaces the tap callback; it receives the box's state at the tap.
  UiEventRewardItemBox& SetClickEvent(std::function<void(RewardState)> onClick);
  UiEventRewardItemBox& SetSprite(const std::string& empty, const std::string& open, const std::string& lock);
  // The tap callback; it receives the box's state at the tap.
  std::function<void(RewardState)> onClickBox;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  RewardState _state = RewardState::Disable;
};

class UiProgressEventReward : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.UiProgressEventReward";
  using PointList = std::vector<std::pair<int32_t, int32_t>>;  // reward key, threshold points
  using OnClickRewardBox = std::function<void(int32_t rewardKey, RewardState state)>;

  UiProgressEventReward() = default;
  UiProgressEventReward(const UiProgressEventReward& other);
  ~UiProgressEventReward() override;

  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressPoint;
  Engine::Ref<UiEventRewardItemBox> RewardItem;
  // Optional: the fixed box of the last threshold.
  Engine::Ref<UiEventRewardItemBox> RewardCompleteItem;

  int32_t event_code = 0;
  float IntervalValue = 0;
  std::vector<Engine::Ref<UiEventRewardItemBox>> RewardItemList;

  // The thresholds of the event's event_reward_point rows, by their points.
  UiProgressEventReward& Set(int32_t eventCode);
  UiProgressEventReward& Set(const PointList& rewardPoints);
  void SetPoint(int64_t points);
  void SetRewardState(size_t index, RewardState state);
  void SetClickRewardEvent(OnClickRewardBox onClick);
  Engine::Ref<UiEventRewardItemBox> GetItem(size_t index) const;
  void ReSizeProgressbar(int count, int extraSize);
  const PointList& RewardPointList() const { return _reward_point_list; }
  int32_t PointMax() const { return _reward_point_list.empty() ? 0 : _reward_point_list.back().second; }
  // The bar's fill for that many points: each threshold an equal share.
  float CalcProgressValue(int64_t points) const;

  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ReturnAll();
  void Place(const Engine::Ref<UiEventRewardItemBox>& box, float value);

  PointList _reward_point_list;
  std::vector<Engine::Ref<UiEventRewardItemBox>> poolRewardItem;
  OnClickRewardBox onClickRewardBox;
};

}  // namespace Zov::Scene::Ui::Content::Event
