// The opening cinematic's pages and the popups it opens, in the look test:
// the container page, the login page, the video page while a clip plays, the
// story episode and the two sign-in choices.
#include "looks.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "ui/framework/ui_framework_seams.h"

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
         // One line of a speaker, typed out whole by a tap; its facts and voice go nowhere here.
         auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
         seams.ReportTriggerEpisode = [](int32_t, int32_t) {};
         seams.PlayVoiceSound = [](int32_t) { return std::function<void(float, float)>(); };
         Zov::Table::Manager::str_table.LoadTable(
             R"([{"KEY":990101,"ENG":"Captain Ryn"},{"KEY":990102,"ENG":"Welcome aboard, Commander. The station is yours: let us bring its modules back online."}])",
             true);
         Zov::Table::Manager::tutorial_scene.LoadTable(
             R"([{"KEY":990101,"GROUP":990101,"CHAR_RES_TYPE":"sprite","CHAR_RES":"commander_list_1","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990101,"STRING_SUB":990102,"ORDER":1}])",
             true);
         auto popup = f.As<Zov::Scene::Ui::Content::Episode::UiPopupEpisode>();
         popup->SetSceneNumber(990101).SetViewSkipButton(true).Execute();
         popup->Next();
       }}};
  looks[typeid(Option::UiPopupOptionSelectLoginPlatformAndroid)] = {{"", Nothing}};
  looks[typeid(Option::UiPopupOptionSelectLoginPlatformIOS)] = {{"", Nothing}};
}

const LookArea kCinematic(AddCinematicLooks);

}  // namespace
}  // namespace UiWidgetsTest
