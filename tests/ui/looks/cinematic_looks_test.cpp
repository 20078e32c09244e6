// The opening cinematic's pages and the popups it opens, in the look test:
// the container page, the login page, the video page while a clip plays, the
// story episode and the two sign-in choices.
#include "looks.h"

#include "lobby/cinematic/ui_tutorial_cinematic.h"
#include "lobby/cinematic/ui_video_player.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "ui/content/option/ui_popup_option_select_login_platform.h"

namespace UiWidgetsTest {
namespace {

void AddCinematicLooks(Looks& looks) {
  namespace Main = Zov::Scene::Ui::Content::TutorialCinematic::Main;
  namespace Option = Zov::Scene::Ui::Content::Option;
  looks[typeid(Main::UiTutorialCinematic)] = {{"", Nothing}};
  looks[typeid(Main::UiTutorialCinematicMain)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Episode::UiPopupEpisode)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Ui::Content::Episode::UiPopupEpisode>()->SetSceneNumber(1).SetViewSkipButton(false).Execute();
       }}};
  looks[typeid(Option::UiPopupOptionSelectLoginPlatformAndroid)] = {{"", Nothing}};
  looks[typeid(Option::UiPopupOptionSelectLoginPlatformIOS)] = {{"", Nothing}};
}

const LookArea kCinematic(AddCinematicLooks);

}  // namespace
}  // namespace UiWidgetsTest
