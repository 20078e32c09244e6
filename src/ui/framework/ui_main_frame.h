#pragma once
// The base of each game mode's main HUD frame: when its object is made it
// asks the server for the lobby's events and reward checks (and what they
// lead to), and while it is open a mission notice that a reward is ready
// asks for the reward check again.
#include <memory>

#include "ui/framework/ui_page_tween.h"

namespace Zov::Data::Target {
class OnNotifyUpdateDailyMissionsData;
class OnNotifyUpdateSevenDaysMissionsData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui {

class UiMainFrame : public UiPageTween {
 public:
  // The occupation-planet war's code in the event centre.
  static constexpr int32_t kOccupationPlanetWarEvent = 9;

  UiMainFrame();
  UiMainFrame(const UiMainFrame& other);
  ~UiMainFrame() override;

  void InitializePage() override;
  void OnNotifyUpdateSevenDaysMissions(const std::shared_ptr<Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData>& data);
  void OnNotifyUpdateDailyMissions(const std::shared_ptr<Zov::Data::Target::OnNotifyUpdateDailyMissionsData>& data);

 private:
  struct Bindings;
  void Bind();
  void Unbind();
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui
