// The HUD bars' drawings in the look test.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/util/game/bundle_define.h"
#include "core/ui/template_file.h"
#include "looks.h"
#include "core/pool/storage.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "support/fake_http_client.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_framework_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"
#include "ui/widgets/hud/ui_bottom_shortcut.h"
#include "ui/widgets/hud/ui_fleet_icon.h"
#include "ui/widgets/hud/ui_frame_profile_button.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/icons/ui_icon_resource.h"
#include "platform/widgets/table.h"
#include "data/records/fleet_records.h"
#include "data/state/base/fleet_targets.h"
#include "core/time/timer.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace UiWidgetsTest {
namespace {

namespace Hud = Zov::Scene::Ui::Content;

// The bars ask the server for their badges when they wake, take red dots and
// effects from the templates, and ask the platform whether the account is
// bound: a server that never answers, the templates loaded from the assets
// as start-up loads them, and a bound account.
void StandInForTheServerAndTheIcons() {
  static std::shared_ptr<ZovTest::FakeHttpClient> http;
  http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  // The platform's sign-in: an account bound to a login.
  Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = [] { return true; };
  static std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  icons.clear();
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind kind, const std::string& name) {
    const char* folder = kind == BundleDefine::bundleKind::ui_frame            ? "ui_frame/"
                                                                                : nullptr;
    if (!folder) return Ref<Engine::SceneObject>();
    auto& kept = icons[folder + name];
    if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate(folder + name);
    return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
  };
  Core_::Manager_::Storage_::Pool::SetBundleLoader([](int kind, const std::string& name) {
    // The NPC portrait models are not among the assets: the popups show none.
    if (kind == static_cast<int>(BundleDefine::bundleKind::npcportrait)) return Ref<Engine::SceneObject>();
    // Screens that take their look by name find it in the appearance folder.
    const std::string folder =
        kind == static_cast<int>(BundleDefine::bundleKind::ui_appearance) ? "ui_appearance/" : "effects_prefabs/";
    auto& kept = icons[folder + name];
    if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate(folder + name);
    return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
  });
}

void AddHudLooks(Looks& looks) {
  StandInForTheServerAndTheIcons();
  looks[typeid(Hud::UiBottomMissionShortcut)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto banner = f.As<Hud::UiBottomMissionShortcut>();
         banner->UnFold();
         banner->widgetUnfoldAnim->sceneObject()->SetActive(true);
         banner->spriteNew->sceneObject()->SetActive(true);
         banner->labelNew->text("12");
       }},
      {"folded", [](const Ref<UiFrame>& f) {
         auto banner = f.As<Hud::UiBottomMissionShortcut>();
         banner->Fold();
         banner->widgetUnfoldAnim->sceneObject()->SetActive(false);
       }},
  };
  looks[typeid(Hud::UiBottomShortcut)] = {
      {"", Nothing},
      {"badges", [](const Ref<UiFrame>& f) {
         auto bar = f.As<Hud::UiBottomShortcut>();
         bar->spriteMailNew->sceneObject()->SetActive(true);
         bar->spriteItemNew->sceneObject()->SetActive(true);
         bar->reddotGuild->Set(12);
         bar->reddotCaptain->Set(std::string("dot"));
         bar->widgetChapter->sceneObject()->SetActive(true);
         bar->widgetChapterReddot->sceneObject()->SetActive(true);
         bar->labelChpaterNew->text("99+");
         bar->widgetChapterComplete->sceneObject()->SetActive(true);
         bar->buttonItemLimit->sceneObject()->SetActive(true);
         bar->_missionRoot->SetActive(true);
       }},
  };
  // A fleet under way, halfway there; a fleet in battle with a third of its ships left.
  auto fleet = [](int32_t command) {
    auto record = std::make_shared<Zov::Data::Source::Packet::FleetInfo>();
    record->event_command = command;
    const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    record->start_time = now - 60;
    record->end_time = now + 60;
    return std::make_shared<Zov::Data::Target::Fleet>(record);
  };
  looks[typeid(Hud::UiFleetIcon)] = {
      {"", [fleet](const Ref<UiFrame>& f) {
         auto icon = f.As<Hud::UiFleetIcon>();
         icon->Init()->Set(fleet(401))->SetShowGauge(true)->Show();
       }},
      {"battle", [fleet](const Ref<UiFrame>& f) {
         auto icon = f.As<Hud::UiFleetIcon>();
         icon->Init()->SetHp(90, 30)->Set(fleet(170))->SetShowGauge(true)->Show();
       }},
  };
  // The counters as the store fills them; the main screen's with a locked
  // counter taken out of its table.
  looks[typeid(Hud::UiTopResource)] = {{"", Nothing}};
  looks[typeid(Hud::UiTopResourceMain)] = {
      {"", Nothing},
      {"locked", [](const Ref<UiFrame>& f) {
         auto bar = f.As<Hud::UiTopResourceMain>();
         bar->icon_resource_list.back()->sceneObject()->SetActive(false);
         bar->IconResourcesRoot->Reposition();
       }},
  };
  looks[typeid(Hud::UiFrameProfileButton)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto button = f.As<Hud::UiFrameProfileButton>();
         button->SetForceValue(12'345'678, true);
         button->labelLevelValue->text("27");
         button->spritePow->fillAmount(0.64f);
       }},
  };
}

const LookArea kHud(AddHudLooks);

}  // namespace
}  // namespace UiWidgetsTest
