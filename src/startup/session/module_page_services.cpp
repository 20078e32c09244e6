#include "startup/session/module_page_services.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "platform/engine/seam.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "field/structures/fixed_field_object.h"
#include "startup/platform/google_mobile_ads_controller.h"
#include "startup/platform/social_share_utility.h"
#include "screens/base/module/module_frame_types.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "screens/base/modules/fleet_module_seams.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Startup {

void InstallModulePageServices() {
  Scene::Ui::Content::Module::LinkModuleFrameTypes();
  // The speed-up popup lives with the home-base HUD and takes its task as
  // the command ring gives it; only one that refuses the task tells the page
  // to fall back (one with no items to offer has handed over to where they
  // are had).
  Engine::KeepOrInstall(Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime,
                        &Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTime::OpenFor);
  Engine::KeepOrInstall(Scene::Ui::Content::Module::ModulePageSeams().WatchAd,
                        [](std::function<void(int32_t)> onResult) {
                          using Ads = Zov::Utility::Ads::GoogleMobileAdsController;
                          auto ads = Ads::Instance();
                          if (!ads) {
                            if (onResult) onResult(static_cast<int32_t>(Ads::AdResultType::AdLoadFail));
                            return;
                          }
                          ads->WatchAd([onResult](Ads::AdResultType result) {
                            if (onResult) onResult(static_cast<int32_t>(result));
                          });
                        });
  // A choice is a moment: the choice, then at once "none".
  Engine::KeepOrInstall(Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect, [](const std::string& what) {
    using Data::Local::Trigger::TriggerType::TriggerSelect;
    Trigger::Trigger::Update(std::make_shared<TriggerSelect>(what));
    Trigger::Trigger::Update(std::make_shared<TriggerSelect>("none"));
  });
  // The field's structures open the defence-support page of a guild mate's
  // target with the supporters the server told.
  Engine::KeepOrInstall(Scene::Field::Object::StructureSeams().OpenDefenceSupport,
                        [](int32_t title, const Scene::Field::Object::DefenceSupportView& view) {
                          using Scene::Ui::Content::Module::Embassy::UiDefenceSupport;
                          auto page = UI_::OpenContent<UiDefenceSupport>(Extension::ToLocalize(title));
                          if (!page) return;
                          page->SetContent(view.supporters, view.targetId, view.guildShortName, view.ownerName,
                                           view.location, view.typeName, view.maxShipCount, view.isOwner);
                        });
  // The harbour's share goes out through the platform's social share.
  Engine::KeepOrInstall(Scene::Ui::Content::Module::FleetModuleSeams().Share, [](const std::string& shareKey) {
    if (const auto* row = Table::Manager::event_sns_share.GetItem(shareKey)) Utility::SocialShareUtility::Share(*row);
  });
}

}  // namespace Zov::Startup
