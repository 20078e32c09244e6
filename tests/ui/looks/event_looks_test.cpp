// The event pages' and the login popups' drawings in the look test.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/x/x_json_parser.h"
#include "data/records/mail_records.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "screens/events/darkzone/ui_popup_dark_zone_result.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"

namespace UiWidgetsTest {
namespace {

// The development server's dark-zone report, stored as the read mail.
void DarkZoneReportLook(const Ref<UiFrame>& f) {
  namespace P = Zov::Data::Source::Packet;
  namespace T = Zov::Table;
  // Reads a whole file into a string. The path is taken relative to ZOV_SOURCE_DIR, or to the
  // working directory when that variable is unset. A file that can't be opened gives an empty
  // string, and nothing is thrown or logged here.
  auto asset = [](const std::string& relative) {
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  IconTemplates();
  T::Manager::mail_base.LoadTable(asset("assets/tables/mail_base.txt"), true);
  T::Manager::mail_normal.LoadTable(asset("assets/tables/mail_normal.txt"), true);
  std::shared_ptr<P::PacketMailBody> mail;
  // Both the parser's result and the pointer are checked before the mail is touched. If either
  // fails, nothing is stored, yet SetData below still runs with the same id.
  if (Zov::X::XJsonParser::ToObject(
          mail, asset("assets/devserver/web/api/user/account/message/read_message/mail-darkzone-2.json")) &&
      mail) {
    // The id from the JSON is overwritten, because SetData below looks for exactly this one.
    // Change the two together.
    mail->message_id = "look-dz-report";
    mail->message_type = "war_defence";
    mail->message_params["darkzone_type"] = "2";
    // The body travels in a vector of base mail pointers, which is why the element type is spelled
    // out.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>(
        "dark_zone_battle", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  using Zov::Scene::Ui::Content::Event::DarkZone::UiPopupDarkZoneResult;
  f.As<UiPopupDarkZoneResult>()->SetData("look-dz-report");
}

void AddEventLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Event::DarkZone::UiPopupDarkZoneResult;
  looks[typeid(UiPopupDarkZoneResult)] = {{"", DarkZoneReportLook}};
  using Zov::Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing;
  looks[typeid(UiPopupDailyBriefing)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupDailyBriefing>()->SetShowInformationLabel(true); }},
  };
}

// Built during static initialisation, which hands AddEventLooks to the look test without a call
// from this file.
const LookArea kEvents(AddEventLooks);

}  // namespace
}  // namespace UiWidgetsTest
