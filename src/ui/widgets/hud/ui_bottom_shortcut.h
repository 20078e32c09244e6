#pragma once
// The row of shortcut buttons along the bottom of the main screen: guild,
// mail, items, captains and the story chapter, a time-limit button while
// inventory items are about to expire, the chat preview and the mission
// banner. Each button carries a red dot or a new mark that follows the client
// state and opens its feature. On the home base the bar also drives the
// chapter flow: it asks for the next chapter once the current one is done,
// shows the chapter's counter and a timed chapter-complete bubble.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/framework/outstanding_call.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class ChapterMissionInfo;
class Gacha;
class Inventory;
class ModuleData;
class Option;
namespace DataHero {
class HeroList;
}
namespace DataMail {
class TargetCategory;
}
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiBottomMissionShortcut;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content {

class UiBottomShortcut : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiBottomShortcut";

  UiBottomShortcut() = default;
  UiBottomShortcut(const UiBottomShortcut& other);
  ~UiBottomShortcut() override;

  Engine::Ref<UiBottomMissionShortcut> uiframeMissionShortcut;
  // The chat preview belongs to the chat screens; the bar does not drive it.
  Engine::Ref<Vantel::Framework::UI::UiFrame> uiframeChat;
  Engine::Ref<Widgets::Button> buttonCaptain;
  Engine::Ref<Widgets::Label> labelCaptain;
  Engine::Ref<UiReddot> reddotCaptain;
  Engine::Ref<Widgets::Button> buttonGuild;
  Engine::Ref<Widgets::Label> labelGuild;
  Engine::Ref<UiReddot> reddotGuild;
  Engine::Ref<Widgets::Button> buttonMail;
  Engine::Ref<Widgets::Label> labelMail;
  Engine::Ref<Widgets::Sprite> spriteMailNew;
  std::vector<Engine::Ref<Widgets::Label>> labelNew;
  Engine::Ref<Widgets::Button> buttonItem;
  Engine::Ref<Widgets::Label> labelItem;
  Engine::Ref<Widgets::Sprite> spriteItemNew;
  Engine::Ref<Widgets::Button> buttonItemLimit;
  Engine::Ref<Widgets::Sprite> spriteTimer;
  Engine::Ref<Widgets::Widget> widgetChapter;
  Engine::Ref<Widgets::Button> buttonChapter;
  Engine::Ref<Widgets::Label> labelStory;
  Engine::Ref<Widgets::Widget> widgetChapterReddot;
  Engine::Ref<Widgets::Label> labelChpaterNew;
  Engine::Ref<Widgets::Widget> widgetChapterComplete;
  Engine::Ref<Widgets::Label> labelStaticChapter;
  Engine::Ref<Widgets::Label> labelChapterComplete;
  Engine::Ref<Engine::SceneObject> _missionRoot;

  Engine::Ref<UiBottomMissionShortcut> MissionShortcut() const { return uiframeMissionShortcut; }

  // Asks for the mail categories; their answer refreshes the mail mark.
  void RefreshMailBadges();
  // The data handlers read the current targets, never their argument.
  void OnOptionChanged(const std::shared_ptr<Data::Target::Option>& option);
  void OnUpdateInventory(const std::shared_ptr<Data::Target::Inventory>& inventory);
  void OnUpdateGacha(const std::shared_ptr<Data::Target::Gacha>& gacha);
  void OnUpdateHeroList(const std::shared_ptr<Data::Target::DataHero::HeroList>& heroList);
  void OnUpdateCommandCenter(const std::shared_ptr<Data::Target::ModuleData>& data);
  void RefreshMailNew(const std::shared_ptr<Data::Target::DataMail::TargetCategory>& mail_category);
  void OnUpdateChaperMissionInfo(const std::shared_ptr<Data::Target::ChapterMissionInfo>& data);
  void RefreshCaptainReddot();
  void RefreshGuildReddot();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickChapter();
  void OnWakeUp_();
  void OnSleep_();

  Rx::Disposable _disposableFreeGacha;
  // A request to open the next chapter is outstanding.
  Zov::Scene::Ui::OutstandingCall _waitNewChapter;
  Vantel::Utility::ITimerPtr _chapterCompleteHideTimer;
  Rx::Disposable _disposableChapterComplete;
  // The command-centre change callback added at wake-up.
  struct CommandCenterBinding;
  std::shared_ptr<CommandCenterBinding> _commandCenter;
};

}  // namespace Zov::Scene::Ui::Content
