// The guild membership screens in the look test: the home page of a guild
// with long names, a long notice and records (the menu, and the records view
// with a location link), and the one-text popup set up for the notice.
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "data/store/categories/guild.h"
#include "screens/guild/membership/command/ui_popup_guild_command.h"
#include "screens/guild/membership/emblem/ui_guild_mark.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/entry/ui_popup_guild_join_request_list.h"
#include "screens/guild/membership/entry/ui_popup_guild_create.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "screens/guild/membership/members/ui_popup_guild_member_remark.h"
#include "screens/guild/membership/recommend/ui_popup_guild_recommend.h"
#include "ui/kit/element_input.h"
#include "screens/guild/membership/home/ui_popup_text_input.h"

namespace UiWidgetsTest {
namespace {

namespace GuildLooksP = Zov::Data::Source::Packet;
namespace GuildLooksGM = Zov::Scene::Ui::Content::Guild::GuildMain;

// Posts the player's own guild with long text in the name, the master's name and the notice, the
// places where a layout is most likely to overflow. The home page looks run it before the page
// opens; GuildLooksOther uses it as the base of its copy.
void GuildLooksPostGuild() {
  // The row's KEY is the locale given to the guild below, so the language has a name to show.
  Zov::Table::Manager::guild_language.LoadTable(R"([{"KEY":"en","_NAME":100502}])", false);
  auto guild = std::make_shared<GuildLooksP::Guild>();
  guild->guild_id = 7;
  guild->name = kLongText;
  guild->short_name = "LONG";
  guild->master_name = kLongText;
  guild->locale = "en";
  guild->nation = "KR";
  guild->emblem = "1";
  guild->member_count = 28;
  guild->max_member = 30;
  // This figure is larger than a 32-bit integer can hold, so it also tries the wide number on its
  // way to the label.
  guild->force_value = 12'345'678'901;
  guild->notice = kLongText;
  guild->permissions = {-1, -1, -1, -1};
  // The records go from newest to oldest. The first alone has a location, written as two numbers
  // with a colon, and it also has the long name, so the link is drawn in the most crowded line.
  std::vector<GuildLooksP::GuildLog> logs(3);
  logs[0].log_type = 105;
  logs[0].log_params["name"] = kLongText;
  logs[0].log_params["location"] = "512:488";
  logs[0].log_time = 1709651045;
  logs[1].log_type = 101;
  logs[1].log_params["name"] = "Ann";
  logs[1].log_time = 1709600000;
  logs[2].log_type = 110;
  logs[2].log_params["name"] = "Bo";
  logs[2].log_time = 1709500000;
  // The id 7 in MyGuild matches guild_id, which marks the posted guild as the player's own. Guild
  // and records go out in one update.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<GuildLooksP::MyGuild>(7, 5), guild,
                                        std::make_shared<GuildLooksP::GuildLogList>(logs)});
}

// Makes four guilds for the lists and, as a side effect, posts a join request for one of them.
// Callers that need another request list must post it after this call.
std::vector<GuildLooksP::GuildSummary> GuildLooksSummaries() {
  Zov::Table::Manager::guild_language.LoadTable(R"([{"KEY":"en","_NAME":100502}])", false);
  std::vector<GuildLooksP::GuildSummary> list(4);
  // Only the first guild has a long name and only the second a long master's name, so the two long
  // cases fall in separate rows. With 29 of 30 members each guild has one place left.
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].guild_id = static_cast<int32_t>(i) + 1;
    list[i].name = i == 0 ? kLongText : "Sample Guild";
    list[i].short_name = i == 0 ? "LONG" : "SG";
    list[i].master_name = i == 1 ? kLongText : "Master";
    list[i].locale = "en";
    list[i].nation = "KR";
    list[i].member_count = 29;
    list[i].max_member = 30;
    list[i].force_value = 98'765'432'100;
  }
  // The player applied to the second.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<GuildLooksP::GuildJoinRequest>(std::vector<GuildLooksP::GuildSummary>{list[1]})});
  return list;
}

// Gives a guild with joining conditions, built from the player's guild. As it goes through
// GuildLooksPostGuild, it also replaces the guild data in the store.
std::shared_ptr<Zov::Data::Target::Guild> GuildLooksOther() {
  GuildLooksPostGuild();
  // The stored guild is copied, so the fields set below do not change the one in the store. The
  // dereference relies on the post in the line above; without it there may be no guild to copy.
  auto guild = std::make_shared<Zov::Data::Target::Guild>(*Zov::Data::Manager::Guild::GuildData());
  guild->ad = kLongText;
  guild->join_type = 1;
  guild->join_level = 25;
  // Three thousand million is above the signed 32-bit limit, so the condition needs a wide field
  // as well.
  guild->join_force = 3'000'000'000;
  return guild;
}

// Some looks are filled in their body; others also name a function that prepares the store before
// the popup or page opens. Use the second form when the frame already reads the store while
// opening.
void AddGuildLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildCommand::UiPopupGuildCommand)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildMember::UiPopupGuildMemberRemark)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Ui::Content::Guild::GuildMember::UiPopupGuildMemberRemark>()->SetContent(kLongText, "mate");
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildMark)] = {
      {"", [](const Ref<UiFrame>& f) {
         GuildLooksPostGuild();
         f.As<Zov::Scene::Ui::Content::Guild::UiGuildMark>()->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiPopupGuildMarkUse)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The popup is filled only if the table has a row 1; without it, it is drawn as it
         // stands.
         if (const auto* row = Zov::Table::Manager::store_emblem.GetItem(1)) {
           f.As<Zov::Scene::Ui::Content::Guild::UiPopupGuildMarkUse>()->SetContent(*row);
         }
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildJoinInfo)] = {
      {"apply", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::Content::Guild::UiGuildJoinInfo>()->ShowGuild(GuildLooksOther()); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiPopupGuildJoinRequestList)] = {
      // The list is held before the popup opens, as the entry page opens it.
      {"", [](const Ref<UiFrame>& f) {
         // No list is passed, since the popup's data is already in the store. The preparing
         // function below first runs GuildLooksSummaries, which posts a request for one guild, and
         // then posts all four, so the full list is the last one sent.
         f.As<Zov::Scene::Ui::Content::Guild::UiPopupGuildJoinRequestList>()->OnUpdateGuildJoinRequestList(nullptr);
       },
       Where::AsListed,
       [] { Zov::Data::Manager::UpdateSourceData({std::make_shared<GuildLooksP::GuildJoinRequest>(GuildLooksSummaries())}); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupGuildRecommend)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::guild_language.LoadTable(R"([{"KEY":"en","_NAME":100502}])", false);
         auto info = std::make_shared<GuildLooksP::GuildRecommendInformation>();
         info->guild_id = 12;
         info->name = kLongText;
         info->short_name = "LONG";
         info->master_name = kLongText;
         info->locale = "en";
         info->nation = "KR";
         Zov::Data::Manager::UpdateSourceData({info});
         auto popup = f.As<Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupGuildRecommend>();
         // The dereference depends on the recommendation posted just before; keep the two in this
         // order.
         popup->RefreshByReceive(*Zov::Data::Manager::Guild::GuildRecommend());
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupGuildJoined)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The setters are chained, so each returns the popup for the next call. The short name is
         // put in brackets directly before the long name, with no space, as one text.
         f.As<Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupGuildJoined>()
             ->SetGuildFullName("[LONG]" + std::string(kLongText))
             .SetMessage(Zov::Extension::ToLocalize(104665));
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiPopupGuildJoinInfo)] = {
      {"", Nothing},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildInfo)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::Content::Guild::UiGuildInfo>()->SetContent(GuildLooksOther()); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildInfoDetail)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Ui::Content::Guild::UiGuildInfoDetail>()->SetContent(GuildLooksOther());
       }},
      {"other_sector", [](const Ref<UiFrame>& f) {
         // The same guild goes through the form of SetContent that takes a number first, here 99,
         // to draw the case of another sector.
         f.As<Zov::Scene::Ui::Content::Guild::UiGuildInfoDetail>()->SetContent(99, GuildLooksOther());
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildCreateAndList)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto page = f.As<Zov::Scene::Ui::Content::Guild::UiGuildCreateAndList>();
         // The guilds are made only if the page has a search part, so without one the join request
         // is not posted either. The page is refreshed after the list is in place.
         if (auto search = page->Search()) search->ShowFirstPage(GuildLooksSummaries());
         page->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildList)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto page = f.As<Zov::Scene::Ui::Content::Guild::UiGuildList>();
         if (auto search = page->Search()) search->ShowFirstPage(GuildLooksSummaries());
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildSearch)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Here the search part is the frame itself, so it takes the guilds without a page around
         // it.
         f.As<Zov::Scene::Ui::Content::Guild::UiGuildSearch>()->ShowFirstPage(GuildLooksSummaries());
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiPopupGuildCreate)] = {
      {"", Nothing},
      {"filled", [](const Ref<UiFrame>& f) {
         auto popup = f.As<Zov::Scene::Ui::Content::Guild::UiPopupGuildCreate>();
         // Name and short name are ordinary short entries, while the introduction gets the long
         // text. The look above shows the same popup with nothing typed.
         popup->inputName->SetValue("Star Fleet", true);
         popup->inputShortName->SetValue("SFL", true);
         popup->inputIntro->SetValue(kLongText, true);
       }},
  };
  looks[typeid(GuildLooksGM::UiGuildMain)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto page = f.As<GuildLooksGM::UiGuildMain>();
         // The guild can be read straight from the store because GuildLooksPostGuild, named at the
         // end of this look, has run before the page opened.
         page->SetContent(Zov::Data::Manager::Guild::GuildData());
         page->SetView(GuildLooksGM::UiGuildMain::ScrollViewType::Menu);
       }, Where::AsListed, GuildLooksPostGuild},
      {"records", [](const Ref<UiFrame>& f) {
         auto page = f.As<GuildLooksGM::UiGuildMain>();
         page->SetContent(Zov::Data::Manager::Guild::GuildData());
         // Only the view differs from the look above; the posted records are what fills this one.
         page->SetView(GuildLooksGM::UiGuildMain::ScrollViewType::Recorded);
       }, Where::AsListed, GuildLooksPostGuild},
  };
  looks[typeid(GuildLooksGM::UiPopupTextInput)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The title, the content title and the button come from string keys. The body gets the
         // long text directly, so it is the one part that does not depend on a string row.
         f.As<GuildLooksGM::UiPopupTextInput>()
             ->SetTitle(Zov::Extension::ToLocalize(101695))
             .SetContentTitle(Zov::Extension::ToLocalize(101694))
             .SetContentFirstText(kLongText)
             .SetCenterButtonText(Zov::Extension::ToLocalize(101673));
       }},
  };
}

// Registers the guild membership looks during static initialisation.
const LookArea kGuildLookArea(&AddGuildLooks);

}  // namespace
}  // namespace UiWidgetsTest
