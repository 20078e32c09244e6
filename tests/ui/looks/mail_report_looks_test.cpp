// The war report in the look test: the page of the development server's
// defence report (the battle report on its fleet tab, the turn chart, the
// summary), the short defeat report, and the report and chart frames on
// their own with the longest names and numbers, the report on its log tab.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/trigger_skill_tables.h"
#include "looks.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_root.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/mail/contents/ui_mail_content_war.h"
#include "screens/mail/popup/ui_mail_war_detail_popup.h"
#include "screens/mail/reports/mail_war_records.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_turn_information.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace MP = Zov::Scene::Ui::Content::Mail::Mail;

// Paths are taken relative to ZOV_SOURCE_DIR, or to the working directory when that variable is
// unset. A file that cannot be opened gives an empty string and no error, so callers see missing
// content rather than a failure.
std::string MailReportLookAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fills below that draw ships, heroes or skills by key call this first; MailReportLookMail
// does so itself, while FillMailReportLook leaves it to its caller.
void MailReportLookTables() {
  namespace T = Zov::Table;
  T::Manager::unit_ship.LoadTable(MailReportLookAsset("assets/tables/unit_ship.txt"), true);
  T::Manager::hero_base.LoadTable(MailReportLookAsset("assets/tables/hero_base.txt"), true);
  T::Manager::hero_list.LoadTable(MailReportLookAsset("assets/tables/hero_list.txt"), true);
  T::Manager::skill_hero.LoadTable(MailReportLookAsset("assets/tables/skill_hero.txt"), true);
  T::Manager::skill_trigger_log.LoadTable(MailReportLookAsset("assets/tables/skill_trigger_log.txt"), true);
}

// The sample defence report's battle record, with the longest names.
std::shared_ptr<P::ExtraData> MailReportLookExtra(bool longNames) {
  // Stays null if the parser builds nothing, so callers test both this and battle_info before they
  // use the record.
  std::shared_ptr<P::ExtraData> extra;
  const std::string body =
      MailReportLookAsset("assets/devserver/web/api/user/account/message/read_message/mail-battle-2.json");
  // The object is cut out by its braces, not parsed from the whole answer. This needs extra_data
  // to be the last member of the outermost object: the file's last brace closes the answer and the
  // one before it closes extra_data. In {"id":7,"extra_data":{"b":{}}} the braces at 21 and 28 are
  // picked, and the 8 characters {"b":{}} go to the parser.
  const size_t at = body.find("\"extra_data\"");
  const size_t open = body.find('{', at);
  const size_t close = body.rfind('}', body.rfind('}') - 1);
  Zov::X::XJsonParser::ToObject(extra, body.substr(open, close - open + 1));
  if (extra && extra->battle_info && longNames) {
    // Both sides are walked through pointers and references, so the new names land in the record
    // itself and not in a copy.
    for (auto* side : {&extra->battle_info->attackers, &extra->battle_info->defenders})
      for (auto& r : *side) {
        r.fleet_info->name = kLongText;
        r.fleet_info->guild_name = kLongText;
        // Four wide letters stand for the widest short name, to go with the long text in the other
        // two.
        r.fleet_info->guild_short_name = "WWWW";
      }
  }
  return extra;
}

// Hands a read, received mail to the store under the "battle" category and returns its id. The
// content pages take just that id, so the call can sit in the argument of SetData: arguments are
// evaluated first, and the mail has been posted before the page looks for it.
std::string MailReportLookMail(const std::string& id, const std::string& type, bool longNames) {
  MailReportLookTables();
  auto mail = std::make_shared<P::PacketMailBody>();
  mail->message_id = id;
  mail->message_type = type;
  // The title is long in every look; longNames changes the fleet and guild names in the battle
  // record alone.
  mail->title = kLongText;
  // A fixed moment and not the clock, so the mail carries the same date on each run.
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  mail->extra_data = MailReportLookExtra(longNames);
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceMailSetAndAdd>("battle", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  return id;
}

// The development server's detail answer: its list of participants.
std::string MailReportLookDetails() {
  const std::string body = MailReportLookAsset("assets/devserver/web/api/user/account/message/get_details.json");
  // The first opening and the last closing bracket bound the list, so arrays nested inside a
  // participant stay whole. It holds as long as the answer has no other array before or after the
  // list. With no bracket at all, as with a missing file, the result is an empty list and the
  // popup is set with no participants.
  const size_t open = body.find('['), close = body.rfind(']');
  return open == std::string::npos ? "[]" : body.substr(open, close - open + 1);
}

// Draws the report straight from the record, with no mail in the store. If the sample gives no
// battle record the frame is left as it was.
void FillMailReportLook(const Ref<MP::UiFrameBattleReport>& report, bool log) {
  const auto extra = MailReportLookExtra(true);
  if (!extra || !extra->battle_info) return;
  // The profile lists come from the same record and carry the same id as the FillUi call below;
  // keep the two ids alike.
  const auto lists = MP::BuildMailWarProfileLists(*extra->battle_info, "look-war");
  MP::War::MailWarInfoExtension::FillUi(*extra->battle_info, "look-war", {}, nullptr, lists.Left, lists.Right, 0, 1,
                                        true, *report.Get());
  // Changing tab takes two calls, one to select toggle 1 and one to run the change handler for it,
  // so both must name the same index. It comes after the fill, when the report already has its
  // data.
  if (log && report->togglegroupMenu) {
    report->togglegroupMenu->Select(1, false);
    report->togglegroupMenu->ExecuteOnToggleChange(1, true);
  }
}

// In the client the report is a row of the war mail's scrolled list, which
// shows as much of it as the screen holds and scrolls to the rest: drawn
// alone, it is cut at the screen's edges the same way.
void ClipMailReportLookToTheScreen(const Ref<MP::UiFrameBattleReport>& report) {
  auto root = report->GetComponentInParent<Widgets::UiRoot>(true);
  // With no root above the report there is no screen size to cut to, and it is drawn whole.
  if (!root) return;
  // A panel the report already has is reused, so filling the same frame again does not stack a
  // second one.
  auto panel = report->sceneObject()->GetComponent<Widgets::Panel>();
  if (!panel) panel = report->sceneObject()->AddComponent<Widgets::Panel>();
  panel->clipping = Widgets::Clipping::SoftClip;
  const Engine::Vector2 size = root->activeSize();
  // The clip region is measured in the report's own space, so the root's position is converted
  // into it. For an unscaled report sitting 100 units to the right of the root, centre.x comes out
  // as -100, which puts the region back over the screen.
  const Engine::Vector3 centre = report->transform()->InverseTransformPoint(root->transform()->position());
  panel->baseClipRegion(Engine::Vector4(centre.x, centre.y, size.x, size.y));
}

// Files a list of named fills under the type of each frame. A fill gets the frame through the base
// type and casts it to the type it was registered for, so the key and the cast have to agree.
void AddMailReportLooks(Looks& looks) {
  looks[typeid(MP::War::UiMailContentWar)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::War::UiMailContentWar>()->SetData(MailReportLookMail("look-war", "war_defence", false));
       }},
      {"long", [](const Ref<UiFrame>& f) {
         f.As<MP::War::UiMailContentWar>()->SetData(MailReportLookMail("look-war-long", "war_defence", true));
       }},
  };
  // The mail has the same type and the same sample record as the full report's; the short defeat
  // page comes from the frame being filled. Its own id keeps it apart from the other two mails.
  looks[typeid(MP::WarDefeat::UiMailContentWarDefeat)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<MP::WarDefeat::UiMailContentWarDefeat>()->SetData(MailReportLookMail("look-defeat", "war_defence", true));
       }},
  };
  looks[typeid(MP::UiFrameBattleReport)] = {
      {"", [](const Ref<UiFrame>& f) {
         MailReportLookTables();
         FillMailReportLook(f.As<MP::UiFrameBattleReport>(), false);
         ClipMailReportLookToTheScreen(f.As<MP::UiFrameBattleReport>());
       }},
      {"log", [](const Ref<UiFrame>& f) {
         MailReportLookTables();
         FillMailReportLook(f.As<MP::UiFrameBattleReport>(), true);
         ClipMailReportLookToTheScreen(f.As<MP::UiFrameBattleReport>());
       }},
  };
  // This overload of FillUi takes the record by pointer and needs no profile lists. Without a
  // battle record the chart is left untouched.
  looks[typeid(MP::UiFrameBattleTurnInformation)] = {
      {"", [](const Ref<UiFrame>& f) {
         const auto extra = MailReportLookExtra(true);
         if (extra && extra->battle_info)
           MP::War::MailWarInfoExtension::FillUi(extra->battle_info.get(), "look-war", {}, nullptr,
                                                 *f.As<MP::UiFrameBattleTurnInformation>().Get());
       }},
      {"empty", [](const Ref<UiFrame>& f) { f.As<MP::UiFrameBattleTurnInformation>()->SetEmpty(); }},
  };
  using Detail = Zov::Scene::Ui::Content::Mail::PopupWarDetail::UiMailWarDetailPopUp;
  looks[typeid(Detail)] = {
      {"", [](const Ref<UiFrame>& f) {
         MailReportLookTables();
         std::vector<P::WarDetail> details;
         Zov::X::XJsonParser::ToObject(details, MailReportLookDetails());
         // The names are replaced by reference in the parsed list, before it is handed to the
         // popup.
         for (auto& d : details) d.nickname = kLongText;
         f.As<Detail>()->Set(details);
       }},
      {"damage", [](const Ref<UiFrame>& f) {
         MailReportLookTables();
         std::vector<P::WarDetail> details;
         Zov::X::XJsonParser::ToObject(details, MailReportLookDetails());
         auto popup = f.As<Detail>();
         // The participants are set first, so the switch of category finds them in place. Their
         // nicknames stay as the sample has them.
         popup->Set(details);
         popup->ChangeCategory(Zov::Scene::Ui::Content::Mail::PopupWarDetail::Category::DamageInformation);
       }},
  };
  // A participant's captain skill, and the row with no skill.
  using Skill = Zov::Scene::Ui::Content::Mail::PopupWarDetail::UiMailWarDetailUserSlotItem;
  looks[typeid(Skill)] = {
      {"", [](const Ref<UiFrame>& f) {
         // One row is enough for the skill slot; its KEY has to match the key given to Set below.
         Zov::Table::Manager::skill_hero.LoadTable(
             R"([{"KEY":"look_wd_skill","_NAME":510004,"ICON":"icon_hskill_atk","TYPE":0,"ABILITY_KEY":1}])", true);
         f.As<Skill>()->Set("look_wd_skill", 120);
       }},
      {"empty", [](const Ref<UiFrame>& f) { f.As<Skill>()->Set("", 0); }},
  };
}

// AddMailReportLooks is local to this file, so constructing this object at program start is what
// hands it to the look test.
const LookArea kMailReportLooks(AddMailReportLooks);

}  // namespace
}  // namespace UiWidgetsTest
