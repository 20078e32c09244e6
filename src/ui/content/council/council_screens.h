#pragma once
// The council screens that the hub opens live above it, with the council's
// own library: the hub reaches them by their class names and fills them
// through this one operation.
#include <string>

#include "platform/engine/object.h"

namespace Vantel::Framework::UI {
class UiFrame;
class UiPage;
}  // namespace Vantel::Framework::UI

namespace Zov::Scene::Ui::Content::Council {

// A council tab or page that loads what it shows by itself.
class ICouncilScreen {
 public:
  static constexpr const char* AssemblyFullName = "Zov.Scene.Ui.Content.Council.UiCouncilAssembly";
  static constexpr const char* AffairsFullName = "Zov.Scene.Ui.Content.Council.UiCouncilAffairs";
  static constexpr const char* HackingFullName = "Zov.Scene.Ui.Content.Council.UiCouncilHacking";
  static constexpr const char* ContributionFullName = "Zov.Scene.Ui.Content.Council.UiCouncilContribution";
  static constexpr const char* SectorFullName = "Zov.Scene.Ui.Content.Council.UiCouncilSector";
  static constexpr const char* RewardFullName = "Zov.Scene.Ui.Content.Council.UiCouncilReward";
  virtual ~ICouncilScreen() = default;
  virtual void SetContent() = 0;
};

// Opens the named frame on the page, alone (an open one is reused), and runs
// its SetContent; none when the class is not linked into this program.
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenCouncilFrame(Vantel::Framework::UI::UiPage& page,
                                                             const std::string& fullName);
// Opens the named page as content titled `title` and runs its SetContent.
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenCouncilContent(const std::string& fullName, const std::string& title);

}  // namespace Zov::Scene::Ui::Content::Council
