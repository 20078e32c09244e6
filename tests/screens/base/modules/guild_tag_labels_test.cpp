// Other players' guild tags and names on the home base's pages read exactly
// as they were typed, brackets included, and never start markup: "b" must not
// become "[b]" bold, "-" must not close a colour, "FF0000" must not colour the
// rest of the line. The pages are reached as a player reaches them: the radar
// list and a tapped row's detail from the server's answers, the defence
// support page of another player's station, and the rally status page.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/x/x_date_time.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/record_context.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "screens/base/modules/radar/ui_module_radar_detail.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildTagLabelsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace R = Zov::Scene::Ui::Content::Module::Radar;
using Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus;
using Zov::Scene::Ui::Content::Module::Embassy::UiDefenceSupport;
using Engine::Ref;

// Each label under test is a small function that opens its page with a given tag and name, then
// returns the raw label text with what it should read as. The test runs every hostile pair through
// every label, parses the raw text as markup and compares the plain result. Radar pages get their
// data from canned JSON answers, while the defence and rally pages are handed theirs through
// SetContent. The fixture fakes the clock first, because all event times are offsets from now_.
constexpr const char* kSituationPath = "/api/user/account/battle/get_situation";
constexpr const char* kDetailPath = "/api/user/account/battle/get_detail_situation";

// True when each opening bracket starts the escape "[[]". "[[]b] Ann" passes and "[b] Ann" fails
// at index 0; text without an opening bracket passes.
bool GuildTagLabelsAllBracketsEscaped(const std::string& text) {
  // Stepping by 3 jumps over the whole escape; a step of 1 would land on its second bracket and
  // reject "[[]".
  for (size_t i = text.find('['); i != std::string::npos; i = text.find('[', i + 3)) {
    if (text.compare(i, 3, "[[]") != 0) return false;
  }
  return true;
}

class GuildTagLabelsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRadar", "UiModuleRadarDetailAttack", "UiModuleRadarDetailSupport", "UiIconProfile", "UiIconShip",
          "UiIconCaptain", "UiDefenceSupport", "UiDefenceSupportHistory", "UiAssembleStatus"});
    // The clock is faked before now_ is read, so that both stand on the same moment.
    Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
    now_ = XDateTime::DateTimeToEpoch(XDateTime::Now());
    // Starts from the current providers and replaces only the account id, so the other callbacks
    // keep working. Install hands back the set that TearDown restores.
    P::RecordContext::Providers context = P::RecordContext::Current();
    context.MyAccountId = [] { return std::string("me"); };
    previous_ = P::RecordContext::Install(context);
    // Key 101 is the ship kind that Fleet() puts in departure_ships.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":101,"GRADE":1,"KIND":1}])", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"2"}])", false));
    // Only ui_frame assets are served; any other bundle kind gets an empty reference.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // A reference into the map, so the template loaded below is kept under its name. A failed
      // load leaves the entry null and is tried again on the next request.
      auto& t = icons_[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    auto radar = std::make_shared<P::radar_module>();
    radar->module_id = "radar";
    radar->module_type = "radar";
    radar->level = 13;
    Zov::Data::Manager::Module::Resister(radar);
    Zov::Data::Manager::UpdateSourceData({radar});
  }
  // Providers, tables, clock and store are shared by the whole process, so they are put back here
  // before the base fixture goes down.
  void TearDown() override {
    P::RecordContext::Install(previous_);
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Engine::WallClock::UseSystem();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // A situation of another guild's player in the answer's wire form.
  std::string Situation(const std::string& id, int32_t command, const std::string& tag, const std::string& name) {
    // Tag and name are pasted in without JSON escaping, so a test value must not hold a double
    // quote or a backslash. The event began 10 before now_ and ends 600 after it, so it is still
    // under way.
    return R"({"event_id":")" + id + R"(","event_command":)" + std::to_string(command) +
           R"(,"start_point":[11,22],"destination":[33,44],"time_started":)" + std::to_string(now_ - 10) +
           R"(,"time_complete":)" + std::to_string(now_ + 600) + R"(,"event_end_time":)" + std::to_string(now_ + 600) +
           R"(,"total_ship":500,"total_troops":2,"commander_lv":30,"name":")" + name +
           R"(","guild_id":9,"guild_short_name":")" + tag + R"(","profile_image":"p1"})";
  }
  std::string Fleet(const std::string& tag, const std::string& name) {
    return R"({"name":")" + name + R"(","guild_short_name":")" + tag +
           R"(","commander_level":20,"departure_ships":{"101":500}})";
  }

  // Opens the radar on the two situations, taps the row of `command` and
  // returns the detail page of type D it opens.
  template <class D>
  Ref<D> TapRadarRow(int32_t command, const std::string& tag, const std::string& name,
                     std::string* rowText = nullptr) {
    // Both answers are set before the page opens, since opening the radar and tapping a row ask
    // for them.
    answers[kSituationPath] = R"({"status":0,"situation_list":[)" + Situation("s1", command, tag, name) + "]}";
    answers[kDetailPath] =
        R"({"status":0,"fleet_list":[)" + Fleet(tag, name) + "," + Fleet(tag, name) + "]}";
    auto radar = Zov::UI_::OpenContent<R::UiModuleRadar>(R::UiModuleRadar::PageTitle());
    Settle();
    // An empty result lets the caller report a missing page as a text mismatch; rowText then keeps
    // the caller's placeholder.
    if (!radar || radar->ListView->ItemList().empty()) return {};
    auto row = radar->ListView->ItemList()[0].As<R::UiModuleRadarSimpleInfo>();
    // Read before the tap, while the radar is still the page in front.
    if (rowText) *rowText = row->LabelName->text();
    Tap(row);
    Settle();
    return Zov::UI_::GetTopContent<D>();
  }
  template <class Page>
  void CloseTop() {
    if (auto page = Zov::UI_::GetTopContent<Page>()) {
      page->Close();
      StepFrames(2);
    }
  }
  // The detail pages go before the radar they were opened from. Types that are not open are
  // skipped, so one call serves every label.
  void CloseAll() {
    CloseTop<R::UiModuleRadarDetailAttack>();
    CloseTop<R::UiModuleRadarDetailSupport>();
    CloseTop<R::UiModuleRadar>();
    CloseTop<UiDefenceSupport>();
    CloseTop<UiAssembleStatus>();
  }

  int64_t now_ = 0;
  P::RecordContext::Providers previous_;
  // Frame icon templates by asset name, filled on first request.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons_;
};

TEST_F(GuildTagLabelsTest, OtherPlayersTagsAndNamesReadAsTypedOnTheBasesPages) {
  struct Label {
    const char* where;
    // The label's text and what it must read as, for a tag and a name.
    std::function<std::pair<std::string, std::string>(const std::string&, const std::string&)> shown;
    size_t ownRuns;  // colour runs the page adds itself
  };
  const std::vector<Label> labels{
      {"radar row", [&](const std::string& tag, const std::string& name) {
         // The placeholder can never equal the expected text, so a missing row fails the
         // comparison.
         std::string text = "(no row)";
         // Command 301 leads to the attack detail, 302 to the support detail.
         TapRadarRow<R::UiModuleRadarDetailAttack>(301, tag, name, &text);
         return std::make_pair(text, "[" + tag + "]\n" + name);
       }, 1},
      {"attack detail", [&](const std::string& tag, const std::string& name) {
         auto page = TapRadarRow<R::UiModuleRadarDetailAttack>(301, tag, name);
         return std::make_pair(page ? page->LabelName->label->text() : std::string("(no page)"),
                               "[" + tag + "] " + name);
       }, 0},
      {"attack detail's rally member", [&](const std::string& tag, const std::string& name) {
         auto page = TapRadarRow<R::UiModuleRadarDetailAttack>(301, tag, name);
         return std::make_pair(page && !page->assemble_fleet_list.empty()
                                   ? page->assemble_fleet_list[0]->LabelName->label->text()
                                   : std::string("(no member row)"),
                               "[" + tag + "] " + name);
       }, 0},
      {"support detail", [&](const std::string& tag, const std::string& name) {
         auto page = TapRadarRow<R::UiModuleRadarDetailSupport>(302, tag, name);
         return std::make_pair(page ? page->LabelName->label->text() : std::string("(no page)"),
                               "[" + tag + "] " + name);
       }, 0},
      {"defence support's tag", [&](const std::string& tag, const std::string& name) {
         auto page = Zov::UI_::OpenContent<UiDefenceSupport>(
             Zov::Extension::ToLocalize(UiDefenceSupport::kTextTitle));
         if (!page) return std::make_pair(std::string("(no page)"), std::string());
         page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(), "t1", tag, name, {30, 40}, "station", 100,
                          false);
         StepFrames(3);
         // This label shows the tag alone, so pairs with a hostile name only check "OK" here.
         return std::make_pair(page->LabelGuildShortName->label->text(), "[" + tag + "]");
       }, 0},
      {"rally status's target", [&](const std::string& tag, const std::string& name) {
         auto a = std::make_shared<P::AssembleInfo>();
         a->id = "as1";
         a->account_id = "owner";
         a->max_member_count = 5;
         a->max_ship_count = 1000;
         a->time_started = now_ - 60;
         a->time_complete = now_ + 600;
         a->destination = {12, 34};
         a->target_info = std::make_shared<P::AssembleInfo::TargetInfo>();
         a->target_info->target_type = "station";
         a->target_info->target_exists = true;
         a->target_info->name = name;
         a->target_info->guild_short_name = tag;
         // Left with its default values; only the target's label is read.
         a->attacker_info = std::make_shared<P::AssembleInfo::AttackerInfo>();
         auto page = Zov::UI_::OpenContent<UiAssembleStatus>(std::string("Assemble"));
         if (!page) return std::make_pair(std::string("(no page)"), std::string());
         UiAssembleStatus::FleetList none;
         page->SetContent(none, a);
         StepFrames(3);
         return std::make_pair(page->LabelTargetName->text(), "[" + tag + "]\n" + name);
       }, 0},
  };
  // The first three tags turn into markup once the page puts brackets round them. "[sub]" brings
  // its own brackets and must read "[[sub]]". The last two pairs hide the markup in the name.
  const std::pair<std::string, std::string> hostile[] = {
      {"b", "Ann"}, {"-", "Ann"}, {"FF0000", "Ann"}, {"[sub]", "Ann"}, {"OK", "[b]Ann[/b]"}, {"OK", "[00FF00]Ann"},
  };
  for (const auto& [tag, name] : hostile) {
    for (const auto& label : labels) {
      SCOPED_TRACE(std::string(label.where) + " with the tag " + tag + " and the name " + name);
      const auto [text, reads] = label.shown(tag, name);
      // Parsing undoes the escapes: "[[]b] Ann" gives the plain text "[b] Ann", whereas an
      // unescaped "[b]" would be taken as a tag and go missing from it.
      const auto marked = Widgets::ParseMarkup(text, true);
      EXPECT_EQ(marked.plain, reads) << text;
      // An extra run means that the tag or name coloured something itself.
      EXPECT_EQ(marked.runs.size(), label.ownRuns) << text;
      // The radar row is left out because the page's own colour markup uses unescaped brackets.
      if (label.ownRuns == 0) {
        EXPECT_TRUE(GuildTagLabelsAllBracketsEscaped(text)) << text;
      }
      // Closes this label's pages so that the next lookup of the top page cannot find an old one.
      CloseAll();
    }
  }
}

}  // namespace
}  // namespace GuildTagLabelsTest
