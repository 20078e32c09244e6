// The common popups' and pages' drawings in the look test: the coordinate
// popups, the assemble creation popup and the user search page.
#include "looks.h"

#include <map>
#include <memory>

#include "core/ui/template_file.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/ui_popup_coordinate.h"
#include "ui/widgets/common/ui_popup_create_assemble.h"
#include "ui/widgets/common/ui_user_search.h"

namespace UiWidgetsTest {
namespace {

namespace Popup = Zov::Scene::Ui::Content::Popup;
namespace Content = Zov::Scene::Ui::Content;
namespace P = Zov::Data::Source::Packet;

// A guild member with a control centre of level 3, whom nothing stops from
// opening an assemble.
void MayAssemble() {
  Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"ASSEMBLE_TEAM_MIN","VALUE":"3"},{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"2"}])", true);
  // The KEY is made of the module's type and its level in two digits, so "controlcenter" at level
  // 3 needs "controlcenter_03". If the level below changes, this row has to change with it.
  Zov::Table::Manager::module_controlcenter.LoadTable(R"([{"KEY":"controlcenter_03","MAX_SHIP":125000}])", true);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(5, 1)});
  auto center = std::make_shared<P::controlcenter_module>();
  center->module_id = "cc";
  center->module_type = "controlcenter";
  center->level = 3;
  // The control centre is both registered as a module and stored as source data. Both calls get
  // the same object, so they cannot disagree about its level.
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
}

// Only the name is a parameter, so the plain and the long look of the popup differ in nothing
// else. The camp is created as its own class and returned as the general map entity, with its type
// also written as text.
std::shared_ptr<P::MapEntity> Camp(const std::string& name) {
  auto camp = std::make_shared<P::event_camp_MapEntity>();
  camp->type = "event_camp";
  camp->id = "camp";
  camp->name = name;
  camp->level = 25;
  camp->location = {1187, 64};
  return camp;
}

// The power is a signed 32-bit number, so 2147483647 is the most a row can be given. An empty
// guild text stands for a user without a guild tag.
P::AccountSummary User(const std::string& id, const std::string& name, int32_t power, const std::string& guild) {
  P::AccountSummary user;
  user.account_id = id;
  user.name = name;
  user.force_value = power;
  user.guild_short_name = guild;
  user.profile_image = "profile_01";  // the rows show the commander's picture
  return user;
}

// The looks that read the store fill it themselves before they touch their frame, so each can be
// drawn alone and in any order.
void AddCommonLooks(Looks& looks) {
  looks[typeid(Popup::UiPopupCoordinate)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupCoordinate>()->SetContent("Target cell", "Choose the cell the ability strikes.", "Fire",
                                                      nullptr);
       }},
      {"long", [](const Ref<UiFrame>& f) {
         auto popup = f.As<Popup::UiPopupCoordinate>();
         popup->SetContent("Target cell of the council's orbital strike", kLongText, "Confirm the strike", nullptr);
         // The inputs are filled after SetContent, so that nothing it does to them can replace
         // these values. They are the two ends of the signed 32-bit range, and the lower one, with
         // its minus sign, is the longest text such a number can have.
         popup->inputX->SetValue("-2147483648", true);
         popup->inputY->SetValue("2147483647", true);
       }},
  };
  looks[typeid(Popup::UiPopupCoordinationInfo)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Popup::UiPopupCoordinationInfo>()->SetContents(1042, {599, 1133}); }},
  };
  looks[typeid(Popup::UiPopupCreateAssemble)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The guild, the control centre and the tables have to be in place before the popup gets
         // its target, or it would be set up for a player who may not open an assemble.
         MayAssemble();
         f.As<Popup::UiPopupCreateAssemble>()->SetContents(Camp("Rebel outpost"));
       }},
      {"long", [](const Ref<UiFrame>& f) {
         MayAssemble();
         f.As<Popup::UiPopupCreateAssemble>()->SetContents(Camp("Forward command outpost of the eastern rebellion"));
       }},
  };
  looks[typeid(Content::UiUserSearch)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // The rows are chosen for their differences: one without a guild tag, one with a long
         // name and the largest power, and one with a power of a single digit.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CouncilTop100UserList>(std::vector<P::AccountSummary>{
             User("a", "Vega", 1250000, "SUN"), User("b", "Altair", 990210, ""),
             User("c", "Commander of the far outer rim", 2147483647, "LONG"), User("d", "Deneb", 5, "SUN")})});
         f.As<Content::UiUserSearch>()->SetContent(nullptr);
       }},
      // Names with markup in them read exactly as the players typed them.
      {"typed names", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // If the name were read as markup, "[ff0000]Nova[-]" would show only the four letters of
         // Nova. Read as typed it shows all 15 characters. The second guild tag is a colour code
         // without brackets, for the case that a tag is put in brackets when drawn.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CouncilTop100UserList>(std::vector<P::AccountSummary>{
             User("a", "[ff0000]Nova[-]", 1250000, "[b]"), User("b", "[url=http://a.b]Vega", 990210, "ff0000")})});
         f.As<Content::UiUserSearch>()->SetContent(nullptr);
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         // A list without users is stored, not simply left out, so that users stored by another
         // look cannot appear here. With no rows to draw, the icon templates are not loaded
         // either.
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<P::CouncilTop100UserList>(std::vector<P::AccountSummary>{})});
         // The list is selected directly here, by its search type, where the other looks of this
         // page go through SetContent.
         f.As<Content::UiUserSearch>()->SelectUserList(Content::UiUserSearch::SearchType::force);
       }},
  };
}

const LookArea kCommon(AddCommonLooks);

}  // namespace
}  // namespace UiWidgetsTest
