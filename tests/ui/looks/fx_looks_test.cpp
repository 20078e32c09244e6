// The full-screen celebrations' drawings in the look test.
#include <fstream>
#include <sstream>

#include "data/state/state_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "ui/content/fx/ui_popup_captain_level_up.h"

namespace UiWidgetsTest {
namespace {

std::string FxLooksTable(const char* name) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream file(std::string(source ? source : ".") + "/assets/tables/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void AddFxLooks(Looks& looks) {
  // The celebrations tell the trigger hub (which takes nothing here) when
  // they open and close.
  auto& report = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  if (!report) report = [](const std::string&, bool) {};
  using Zov::Scene::Ui::Content::Fx::CaptainLevelUp::UiPopupCaptainLevelUp;
  looks[typeid(UiPopupCaptainLevelUp)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::hero_base.LoadTable(FxLooksTable("hero_base"), false);
         Zov::Table::Manager::hero_status.LoadTable(FxLooksTable("hero_status"), false);
         f.As<UiPopupCaptainLevelUp>()->SetData("1001_2", 1, 2);
       }},
  };
}

const LookArea kFxLooks(AddFxLooks);

}  // namespace
}  // namespace UiWidgetsTest
