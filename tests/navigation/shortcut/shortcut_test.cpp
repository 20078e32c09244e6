// The shortcut runner and its node base: the registry, the order of
// inspections and steps through probe chains, group runs and their ends, the
// running list under stops and re-entrant takes, and the flow nodes.
#include "navigation/shortcut/shortcut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/state/signal_records.h"
#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/event_records.h"
#include "data/store/categories/event.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/module.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/event_tables.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "data/tables/game_config_table.h"
#include "core/util/text/string_format.h"
#include "navigation/shortcut/fake_completed_call.h"
#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/focus_nodes.h"
#include "navigation/shortcut/nodes/select_module.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/scene_object.h"
#include "data/store/categories/full_scene_effect.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Shortcut::BaseShortcutNode;
using Zov::Shortcut::BaseShortcutNode_;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Table = Zov::Table;

// ---- probe nodes: Top <- Middle <- Target ----

std::vector<std::string>* gTrace = nullptr;
// Says how the probes of one class act. The defaults describe a step with nothing special about
// it: its inspection passes, its screen is not in place, and it ends with Success inside its own
// call.
struct Behaviour {
  bool refuse = false;
  bool refresh = false;
  bool holdEnd = false;  // the step ends only when the test says so
  ResultEndProcess result = ResultEndProcess::Success;
};
// Keyed by the probe's full name. Probes read it with operator[], so a name that no test
// configured gets a default entry and runs normally.
std::map<std::string, Behaviour> gBehaviour;
// The end callbacks of held steps, by full name. An entry is what keeps its step able to end:
// erasing the last copy makes the run give itself up, and a second run of the same class
// overwrites the first run's entry.
std::map<std::string, std::function<void(ResultEndProcess)>> gHeldEnds;

// One implementation serves the whole probe chain: FullName() is the name of the concrete class,
// so each node of a chain traces and looks up its behaviour under its own name. The parent is a
// template parameter so that Top, Middle and Target can be stacked, which is also why inherited
// members are reached through this->.
template <class TParent>
class Probe : public BaseShortcutNode_<TParent> {
 protected:
  void Say(const std::string& what) const {
    // The trace belongs to the running fixture and the pointer is null outside a test, so a probe
    // that runs late writes nothing instead of reaching into a destroyed vector.
    if (gTrace) gTrace->push_back(what + " " + this->FullName());
  }
  bool InspectProcess() override {
    Say("inspect");
    return !gBehaviour[this->FullName()].refuse;
  }
  bool CheckRefresh() override { return gBehaviour[this->FullName()].refresh; }
  // Runs in place of Process when CheckRefresh says the node's screen is already there. It ends at
  // once with the configured result; holdEnd has no effect on this path.
  void Refresh() override {
    Say("refresh");
    this->EndProcess(gBehaviour[this->FullName()].result);
  }
  void Process() override {
    Say("process");
    const Behaviour& b = gBehaviour[this->FullName()];
    if (b.holdEnd) {
      // Hands the step's end to the test, which calls it later with a result of its choice. The
      // return matters: going on to EndProcess would end the step at once and leave the test
      // holding the end of a finished step.
      gHeldEnds[this->FullName()] = this->EndLater();
      return;
    }
    this->EndProcess(b.result);
  }
};

// The three probes are built directly with make_shared and are not in the node type table, so
// their short ids do not count towards the 137 classes that the registry test expects.
class Top : public Probe<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("T", "Top")
};
class Middle : public Probe<Top> {
  ZOV_SHORTCUT_NODE("M", "Middle")
};
// The end of the chain and the node that the tests execute. Its wrappers let a test read slot i as
// text or as a chosen type.
class Target : public Probe<Middle> {
  ZOV_SHORTCUT_NODE("X", "Target")
  std::string ValueOf(int i) const { return ValueText(i); }
  // A text that does not convert reads as 0 and logs one line with the slot, the text and the type
  // name. The log comes with the read, not when the values are set.
  int32_t IntOf(int i) const { return GetValue<int32_t>(i); }
  int64_t LongOf(int i) const { return GetValue<int64_t>(i); }
  float FloatOf(int i) const { return GetValue<float>(i); }
  double DoubleOf(int i) const { return GetValue<double>(i); }
};

// Gives each test an empty data store, a recording UI and fresh probe state. The nodes work on
// process-wide managers, tables and seams, so whatever a test leaves there would be seen by the
// next one; SetUp and TearDown undo the parts that the tests here share.
class ShortcutTest : public ZovTest::LoopFixture {
 protected:
  // Every web call put on the wire, as "name: what it carries".
  void RecordCalls() {
    // Call this before the node runs, as the hook sees just the calls made after it was added.
    // Call it once in a test: a second call would overwrite callToken, and the first hook could
    // then not be removed.
    Zov::Net::Web::Manager::IsEnable(true);
    Zov::Net::Web::Manager::AccessToken("token");
    Zov::Net::Seams().AccountUserId = [] { return std::string("1"); };
    callToken = Zov::Net::Web::Manager::OnPreProtocol().Add([this](Zov::Net::Web::IProtocol& call) {
      namespace P = Zov::Net::Web::Protocol;
      std::string what;
      // Two kinds of call are spelled out; another kind leaves the text empty and is recorded as
      // its name and a colon, as in "GetDailyBriefing: ". A mail request is written as category
      // and first mail id, and at(0) throws if it carries no id.
      if (auto* mail = dynamic_cast<P::MailReceiveItem*>(&call)) {
        what = mail->Send.category_name.value_or("") + "/" + mail->Send.message_ids.at(0);
      } else if (auto* move = dynamic_cast<P::StationMove*>(&call)) {
        // A move to 0,0 with item 5001 and the random flag set reads "0,0 5001 random". A missing
        // item leaves an empty text between the blank and the flag.
        what = std::to_string(move->Send.move_location.at(0)) + "," + std::to_string(move->Send.move_location.at(1)) +
               " " + move->Send.item_id.value_or("") + (move->Send.is_random ? " random" : "");
      }
      calls.push_back(call.Name() + ": " + what);
    });
  }
  std::vector<std::string> calls;
  // 0 means that no hook was added, so TearDown has nothing to remove.
  uint64_t callToken = 0;

  void SetUp() override {
    LoopFixture::SetUp();
    // The stores are emptied before the test puts in its own modules, events and settings. Several
    // tests rely on this: with no command centre in the data, the level that nodes compare with is
    // 0.
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    gTrace = &trace;
    gBehaviour.clear();
    gHeldEnds.clear();
    ui = std::make_shared<ZovTest::RecordingUi>();
    // The recording UI takes the place of the real one, so toasts, boxes, locks and closed pages
    // can be counted without any screen. It has to be in place before a node executes.
    Zov::UI::SetSeam(ui);
  }
  void TearDown() override {
    // The hook captures this fixture, so it must go before the fixture does; otherwise a call made
    // in a later test would write into a destroyed list.
    if (callToken != 0) Zov::Net::Web::Manager::OnPreProtocol().Remove(callToken);
    Zov::Net::Web::Manager::Clear();
    gTrace = nullptr;
    // Letting the held ends go makes any run still waiting on them give itself up here, so that it
    // does not stay in the running list for the next test.
    gHeldEnds.clear();
    Zov::UI::SetSeam(nullptr);
    // These two tables are filled by many tests and are emptied for all of them. The tests that
    // load game_config empty it themselves at their end, because a setting left there would change
    // the level and platform rules of other nodes.
    Table::Manager::shortcut_base.dicData.Clear();
    Table::Manager::shortcut_group.dicData.Clear();
    LoopFixture::TearDown();
  }
  // The steps that the probes took, in call order, each as the step and the class name, for
  // example "inspect Top".
  std::vector<std::string> trace;
  std::shared_ptr<ZovTest::RecordingUi> ui;
};

// ---- registry ----

// The node classes of the client: type id and class, as the design lists them.
constexpr const char* kDesignList =
    "10001 GoToLobby,10002 GoToField,10003 Refresh,10005 PlayTimeline,10006 GoToCinematicToLobby,20001 SelectModule,"
    "20002 SelectFieldPosition,20003 SearchFieldObject,20004 FocusObject,20009 FocusFieldPosition,20011 MoveModule,"
    "20012 SelectUpgradeModule,20013 FocusLobbyRingCommandButton,20014 FocusModule,30001 OpenModuleUpgradeUi,"
    "30002 OpenUiCommander,30003 OpenUiVIP,30004 OpenUiLaboratorySelectSkill,30005 OpenUiResourceStore,"
    "30006 Guild.OpenUiGuildMain,30007 OpenUiCaptainGacha,30008 OpenUiCaptainList,30009 OpenUiCaptainInfo,"
    "30010 OpenUiPopupEpisode,30011 OpenUiMailMain,30012 OpenUiModuleRadar,30013 Guild.OpenUiGuildBattle,"
    "30017 OpenUiCommanderNickname,30018 OpenUiCommanderAppearance,30020 OpenUiGameMode,30021 Guild.OpenUiGuildResearch,"
    "30022 Guild.OpenUiGuildStore,30023 Guild.OpenUiGuildMember,30026 OpenUiEventCenter,30027 OpenUiFundCenter,"
    "30028 CloseAllUI,30029 Wait,30030 Guild.OpenUiGuildCreateAndList,30031 OpenUiVipStore,30032 OpenUiOptionAccount,"
    "30033 OpenUiInventoryStore,30034 OpenUiBank,30035 OpenUiFieldSearch,30036 OpenUiTermBonus,30037 OpenUiAdvanceAuth,"
    "30038 OpenUiBeginnerPay,30039 OpenUiAttendanceBook,30040 OpenUiConstructionFund,30041 OpenUiRecordPay,"
    "30042 OpenUiContinuePay,30045 OpenUiShipFactoryProduction,30046 OpenUiPackageStore,30047 OpenUiMailList,"
    "30048 OpenUiBlackMarket,30049 OpenUiMessenger,30050 OpenUiPopupMail,30051 MoveFocusFundCenterTab,30052 OpenHelpList,"
    "30053 Guild.OpenUiGuildMission,30054 OpenUiRanking,30055 OpenUiCaptainDuty,30056 OpenUiVoyageLog,30057 OpenUiInventory,"
    "30058 OpenUiStationBuff,30059 OpenUiLaboratory,30060 OpenUiCreditStore,30061 OpenUiCraftingCommander,"
    "30062 OpenUiCraftingCaptain,30063 OpenUiRewardCenter,30064 OpenUiManufacture,30065 OpenUiSpaceMap,"
    "30066 OpenUiVideoPlayer,30067 MissionBannerOpen,30068 OpenUiSectorAchievement,30069 SelectItemInInventory,"
    "30070 OpenUiSectorAchievementMissions,30071 ClickEvent,30072 OpenUiPopupChapterScenario,30073 OpenUiPopupChapterIntro,"
    "30074 CompleteChapter,30075 OpenUiPopupChapterMission,30076 MoveFocusChapterMission,30077 CloseFocusUI,"
    "30078 OpenUiReview,30079 OpenUiRankingList,30080 OpenUiPopupPromotion,30081 OpenUiAchievement,"
    "30082 OpenUiPopupInformation,30083 OpenUiDailyBriefing,30084 OpenWebViewPopup,30085 ShowUiMain,30086 HideUiMain,"
    "40005 UseRandomTeleport,40006 UseGuildTeleport,40008 UseChangeSector,50001 TutorialSet,60001 OpenUiEventPersonal,"
    "60002 OpenUiEventRescuePrisoner,60003 OpenUiEventPirateRaid,60004 OpenUiEventFesta,60005 OpenUiEventSunk,"
    "60006 OpenUiEventJourneyWarPages,60007 OpenUiEventSector,60008 OpenUiEventDarkZone,60009 OpenUiEventAbandonedFactory,"
    "60010 OpenUiEventRebelStrikesBack,60011 OpenUiGuideBookList,60012 OpenUiEventCommunityFage,"
    "60013 OpenUiEventUnidentifiedSignal,60014 OpenUiEventOccupationPlanetWar,60015 OpenUiEventCouncilWar,"
    "60016 OpenUiEventCollect,60017 OpenUiEventOccupationPlanetWarShop,60018 OpenUiEventSectorDefense,"
    "60019 OpenUiEventSectorProject,60023 OpenUiEventRescueSignal,70001 OpenUiSocialDailyShare,"
    "80001 CraftingCommanderEquipSelect,90001 SendAttributionLog,100001 WaitForProtocolComplete,"
    "FindBuildedModule FindBuildedModule,MissionRecommandSelect MissionSelect,OpenUiBroadcastCenter OpenUiBroadcastCenter,"
    "OpenUiChatting OpenUiChatting,OpenUiEventCalendar OpenUiEventCalendar,OpenUiExchange OpenUiExchange,"
    "OpenUiExchangeSupply OpenUiExchangeSupply,OpenUiGuildSupport Guild.OpenUiGuildSupport,OpenUiHarbor OpenUiHarbor,"
    "OpenUiMainternance OpenUiMainternance,OpenUiOptionMain OpenUiOptionMain,OpenUiPopupAddBookmark OpenUiPopupAddBookmark,"
    "OpenUiPopupPackageItemInfo OpenUiPopupPackageItemInfo,OpenUiShelter OpenUiShelter,OpenUiTurret OpenUiTurret,"
    "OpenWebView OpenWebView,SendMailReceiveItem SendMailReceiveItem";

// The list and the node type table are compared as sets, so a class that is in one but not in the
// other fails the test either way. A new node class therefore needs its entry in the list and both
// counts raised.
TEST_F(ShortcutTest, RegistryHoldsTheDesignedClassesAndBuiltNodesAnswerToTheirNames) {
  std::set<std::string> expected;
  std::stringstream list(kDesignList);
  // Entries are split at commas and then at their first blank. "30006 Guild.OpenUiGuildMain"
  // becomes "30006 Zov.Shortcut.Node.Guild.OpenUiGuildMain", the same form that the loop below
  // builds from the table. Ids stay text because some of them are names, not numbers.
  for (std::string entry; std::getline(list, entry, ',');) {
    const auto space = entry.find(' ');
    expected.insert(entry.substr(0, space) + " Zov.Shortcut.Node." + entry.substr(space + 1));
  }
  std::set<std::string> actual;
  for (const auto& type : Shortcut::NodeTypeTable()) {
    actual.insert(std::string(type.typeId) + " " + type.fullName);
    // A class without a factory is reported by name and skipped, so the loop goes on to the other
    // classes instead of calling an empty factory.
    EXPECT_TRUE(type.make) << type.fullName << " hands out no node";
    if (!type.make) continue;
    auto node = type.make();
    // The table states id and name apart from the class itself, so a node is made and asked for
    // both. A row paired with the wrong factory shows up here.
    EXPECT_EQ(std::string(node->TypeID()), type.typeId);
    EXPECT_EQ(std::string(node->FullName()), type.fullName);
  }
  // A set hides repeated entries, so the sizes are checked as well. The table has 137 rows, and
  // the registry built from it still has 137 ids, which means that no two classes share an id.
  EXPECT_EQ(Shortcut::NodeTypeTable().size(), 137u);
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(Shortcut::BuildRegistry(Shortcut::NodeTypeTable()).size(), 137u);
}

// Three rows with the ids 1, 1 and 2 give a registry of two. The order of the table decides which
// class survives a clash: A stands first and stays, B is refused. Building needs no factory, so
// the rows can leave it null.
TEST_F(ShortcutTest, ARepeatedIdKeepsTheFirstClassWithOneLogLine) {
  const std::vector<Shortcut::NodeType> table = {{"1", "A", nullptr}, {"1", "B", nullptr}, {"2", "C", nullptr}};
  ZovTest::LogCapture logs;
  auto registry = Shortcut::BuildRegistry(table);
  ASSERT_EQ(registry.size(), 2u);
  EXPECT_STREQ(registry["1"]->fullName, "A");
  EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"a node with the same type id exists : 1 : kept A : refused B"}));
}

// Row 7 leads to the Refresh node by its id 10003, while row 8 names an id that no class has. The
// checks follow one log capture that keeps growing, so the test for an empty log has to stand
// before the first lookup that logs.
TEST_F(ShortcutTest, LookupsByKeyAndId) {
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":7,"DEFINE_KEY":10003,"PARAMETER1":"Module","PARAMETER2":"none","PARAMETER3":""},
          {"KEY":8,"DEFINE_KEY":99999}])",
      false));
  ZovTest::LogCapture logs;
  // A Get with key 0 or with a key that has no row gives null in silence. The Create lookup of the
  // same missing key 5 gives null too, but logs it.
  EXPECT_EQ(Shortcut::GetByBaseKey(0), nullptr);
  EXPECT_EQ(Shortcut::GetByBaseKey(5), nullptr);
  EXPECT_TRUE(logs.Lines().empty());
  EXPECT_EQ(Shortcut::CreateByBaseKey(5), nullptr);
  EXPECT_TRUE(logs.Contains("shortcut_base has no row with the key 5"));
  // A key given as text must be a whole number: "12a" is refused as it stands and is not read as
  // 12.
  EXPECT_EQ(Shortcut::GetByBaseKey("12a"), nullptr);
  EXPECT_TRUE(logs.Contains("the key entered in the base-key lookup is wrong, check and fix it : 12a"));
  EXPECT_EQ(Shortcut::GetByBaseKey(8), nullptr);
  EXPECT_TRUE(logs.Contains("99999 : there is no node handle for this id"));
  // A known id hands out its node.
  EXPECT_NE(Shortcut::GetByDefineKey(30012), nullptr);

  auto node = Shortcut::GetByBaseKey("7");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->ValueText(0), "Module");
  // The second parameter is "none" in the table; the node reads that word as an empty slot, just
  // like a parameter left out.
  EXPECT_EQ(node->ValueText(1), "");
  // The cached node is the same one and every take clears it; Create makes new ones.
  node->SetValues({"x", "y"});
  // Base key 7 and define key 10003 lead to the same class and so to the same cached node. A
  // pointer kept from an earlier take loses its values here: "x" was in slot 0 and is gone after
  // the second take.
  EXPECT_EQ(Shortcut::GetByDefineKey(10003), node);
  EXPECT_EQ(node->ValueText(0), "");
  // Both new nodes live until the end of this statement, so they cannot be given the same address
  // one after the other, and the comparison is a real one.
  EXPECT_NE(Shortcut::Create<Zov::Shortcut::Node::Refresh>(), Shortcut::Create<Zov::Shortcut::Node::Refresh>());
  EXPECT_EQ(Shortcut::Get<Zov::Shortcut::Node::Refresh>(), node);
}

// Follows a value from SetValues to its typed read. Storing limits the count to 20 and turns
// "none" into an empty text but converts nothing; conversion and its log line belong to the read.
TEST_F(ShortcutTest, ValuesPastTheSlotsAndUnconvertibleTextsAreLogged) {
  auto node = std::make_shared<Target>();
  std::vector<std::string> values(22, "5");
  values[1] = "none";
  ZovTest::LogCapture logs;
  node->SetValues(values);
  // Of 22 values the slots 0 to 19 are kept and one line covers both of the dropped ones. The
  // exact match also shows that neither "none" nor the full slots add a line.
  EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"Target : 22 values given, the node keeps 20; the rest is ignored"}));
  EXPECT_EQ(node->ValueOf(1), "");
  EXPECT_EQ(node->ValueOf(19), "5");
  // A text that is no number is stored without a log line, and it reads back unchanged as text.
  node->SetValues({"1.5x"});
  EXPECT_EQ(node->ValueOf(0), "1.5x");

  // Whole-number parameters read as the invariant culture reads them.
  node->SetValues({"+5", " 7", "-3", "12x", "1.5"});
  logs.Clear();
  // A leading plus sign and leading blanks are accepted. "12x" and "1.5" do not give the 12 or the
  // 1 they start with: the whole text has to convert, or the result is 0.
  EXPECT_EQ(node->IntOf(0), 5);
  EXPECT_EQ(node->IntOf(1), 7);
  EXPECT_EQ(node->IntOf(2), -3);
  EXPECT_EQ(node->IntOf(3), 0);
  EXPECT_EQ(node->IntOf(4), 0);
  EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"Target : value 3 \"12x\" does not convert to int",
                                                    "Target : value 4 \"1.5\" does not convert to int"}));

  // So do the long and the decimal ones (a wait of a table row, an amount).
  node->SetValues({"+0.5", " 2", "1.5", "-9000000000", " 1.25 ", "1e3", "2x", "1.2.3"});
  logs.Clear();
  EXPECT_FLOAT_EQ(node->FloatOf(0), 0.5f);
  EXPECT_EQ(node->LongOf(1), 2);
  EXPECT_DOUBLE_EQ(node->DoubleOf(2), 1.5);
  // The value lies outside the 32-bit range, so this read fails if a long is converted by way of
  // an int.
  EXPECT_EQ(node->LongOf(3), -9'000'000'000LL);
  EXPECT_FLOAT_EQ(node->FloatOf(4), 1.25f);
  // The decimal types also take an exponent, so "1e3" reads as 1000.
  EXPECT_DOUBLE_EQ(node->DoubleOf(5), 1000.0);
  EXPECT_EQ(node->LongOf(6), 0);
  EXPECT_FLOAT_EQ(node->FloatOf(7), 0.0f);
  EXPECT_EQ(node->LongOf(2), 0) << "a long has no decimals";
  // The lines stand in the order of the reads, 6, 7 and then 2, not in the order of the slots.
  // Slot 2 appears although its read as a double went well, as the type asked for decides whether
  // the text converts.
  EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"Target : value 6 \"2x\" does not convert to long",
                                                    "Target : value 7 \"1.2.3\" does not convert to float",
                                                    "Target : value 2 \"1.5\" does not convert to long"}));
}

// ---- the node base, through probe chains ----

struct ChainCase {
  const char* name;
  std::function<void(Target&)> setUp;
  std::vector<std::string> trace;
  std::vector<ResultEndProcess> ends;
};

// A run has two phases. First the chain is inspected from Top down to Target, and the first
// refusal stops it before any step has run. Then it starts at the node nearest the target that may
// start there, and goes on down to the target.
TEST_F(ShortcutTest, ChainsInspectTopDownAndRunFromTheFirstNodeThatMayStart) {
  const std::vector<std::string> allInspections = {"inspect Top", "inspect Middle", "inspect Target"};
  // Puts the three passed inspections in front of the given steps. Cases in which an inspection
  // refuses, or is replaced, list their shorter trace themselves.
  auto with = [&](std::vector<std::string> steps) {
    std::vector<std::string> all = allInspections;
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
  };
  const ResultEndProcess S = ResultEndProcess::Success, F = ResultEndProcess::Fail;
  // With Middle's screen in place, Top is inspected but does not run: Middle refreshes and Target
  // processes. The replacing inspection takes the place of the target's own one, so "inspect
  // Target" is missing from that trace. A parent's Fail is not passed on, so the run's result is
  // the target's alone.
  const std::vector<ChainCase> cases = {
      {"nothing in place", nullptr, with({"process Top", "process Middle", "process Target"}), {S}},
      {"the middle refuses", [](Target&) { gBehaviour["Middle"].refuse = true; }, {"inspect Top", "inspect Middle"}, {}},
      {"the target's screen is in place", [](Target&) { gBehaviour["Target"].refresh = true; }, with({"refresh Target"}),
       {S}},
      {"the middle's screen is in place", [](Target&) { gBehaviour["Middle"].refresh = true; },
       with({"refresh Middle", "process Target"}), {S}},
      {"start from this", [](Target& t) { t.SetStartProcessFromThis(true); }, with({"process Target"}), {S}},
      {"a replacing inspection refuses", [](Target& t) { t.SetOnInspectProcess([] { return false; }); },
       {"inspect Top", "inspect Middle"}, {}},
      {"a parent fails, the child still runs", [](Target&) { gBehaviour["Middle"].result = ResultEndProcess::Fail; },
       with({"process Top", "process Middle", "process Target"}), {S}},
      {"the target fails", [](Target&) { gBehaviour["Target"].result = ResultEndProcess::Fail; },
       with({"process Top", "process Middle", "process Target"}), {F}},
  };
  for (const auto& c : cases) {
    // Both are shared by the whole table of cases, so they are emptied before setUp puts in what
    // this case needs.
    trace.clear();
    gBehaviour.clear();
    auto node = std::make_shared<Target>();
    if (c.setUp) c.setUp(*node);
    std::vector<ResultEndProcess> ends;
    int processEnds = 0;
    // The hook counts into a variable of this pass and is therefore set again in each one.
    Shortcut::OnProcessEnd() = [&](Zov::Shortcut::IShortcutNodeHandle&) { ++processEnds; };
    // The callback has to be added before Execute, because these chains run to their end inside
    // that call.
    node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
    EXPECT_EQ(trace, c.trace) << c.name;
    EXPECT_EQ(ends, c.ends) << c.name;
    // The ancestors end their steps as well, but the hook is raised once for the whole chain, and
    // not at all for a run that was refused.
    EXPECT_EQ(processEnds, static_cast<int>(c.ends.size())) << c.name;
    EXPECT_FALSE(Shortcut::IsRunningShortcut()) << c.name;
  }
}

// A slot of the form "BaseKey : 123" tells the ancestors which table row the target came from.
// Each ancestor learns the key and the target's name, and finds the key in its own slot 0; the
// target's "a" in slot 0 is not passed up.
TEST_F(ShortcutTest, ABaseKeySlotSpreadsToEveryAncestor) {
  auto node = std::make_shared<Target>();
  node->SetValues({"a", "BaseKey : 123"});
  node->Execute();
  const auto& chain = node->Nodes();
  // Nodes() holds the ancestors Top and Middle but not the target itself, so a chain of three
  // gives two.
  ASSERT_EQ(chain.size(), 2u);
  for (const auto& ancestor : chain) {
    EXPECT_EQ(ancestor->TargetBaseKey(), "123");
    EXPECT_EQ(ancestor->TargetType(), "Target");
    EXPECT_EQ(ancestor->ValueText(0), "123");
  }
}

// The list names the target of a run, not the step under way. It has to be right after each way
// out: a normal end, a Clear in mid-run, and an answer that comes when its run has been dropped.
TEST_F(ShortcutTest, RunningListFollowsTheTargetThroughEndsClearsAndLateAnswers) {
  gBehaviour["Target"].holdEnd = true;
  auto node = std::make_shared<Target>();
  std::vector<ResultEndProcess> ends;
  node->Execute();
  // A callback added after Execute still reaches a run under way.
  node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); });
  EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{"Target"}));
  // A copy is needed because the second run stores its own end under the same name and would
  // replace this one.
  auto lateEnd = gHeldEnds["Target"];
  // Clearing a marked target gives its entry up once; the late answer of the
  // dropped run ends nothing, not even the next run.
  node->Clear();
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
  EXPECT_EQ(Shortcut::RunningShortcuts().size(), 1u);
  // This end belongs to the cleared run. If it were matched by node alone, it would end the second
  // run with Success while that run's step is still held.
  lateEnd(ResultEndProcess::Success);
  EXPECT_TRUE(ends.empty());
  gHeldEnds["Target"](ResultEndProcess::Fail);
  // One Fail, not two: Clear dropped the callback added to the first run, so just the one added
  // for the second run is called.
  EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Fail}));
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  // A chain that ended inside Execute: a callback added afterwards never runs.
  gBehaviour.clear();
  node->Clear();
  node->Execute();
  node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); });
  EXPECT_EQ(ends.size(), 1u);
}

// A step whose end can never come leaves nothing under way: its end
// callback forgotten by what was to call it (the target's own step, or an
// ancestor's, so that the target never starts), or its node let go. The
// given-up run's end callbacks never run.
TEST_F(ShortcutTest, AStepThatCanNeverEndGivesItsRunUp) {
  for (const char* holder : {"Target", "Middle"}) {
    SCOPED_TRACE(holder);
    gBehaviour.clear();
    gBehaviour[holder].holdEnd = true;
    auto node = std::make_shared<Target>();
    std::vector<ResultEndProcess> ends;
    node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
    ASSERT_TRUE(Shortcut::IsRunningShortcut());
    ASSERT_EQ(gHeldEnds.count(holder), 1u);
    // Erasing the entry destroys the one copy of the handle. With Middle as the holder, Target has
    // not started yet, so the give-up has to reach the whole run and not just the step that was
    // held.
    gHeldEnds.erase(holder);
    EXPECT_FALSE(Shortcut::IsRunningShortcut());
    EXPECT_FALSE(node->IsUnderWay());
    EXPECT_TRUE(ends.empty());
  }

  gBehaviour.clear();
  gBehaviour["Target"].holdEnd = true;
  {
    // The node is destroyed at the end of this block while the map still holds its end. The handle
    // alone does not keep the run alive.
    auto node = std::make_shared<Target>();
    node->Execute();
    ASSERT_TRUE(Shortcut::IsRunningShortcut());
  }
  EXPECT_FALSE(Shortcut::IsRunningShortcut()) << "the node let go while its end was still held";
  // The handle outlives its node here, so calling it has to do nothing rather than touch the
  // destroyed node.
  gHeldEnds.at("Target")(ResultEndProcess::Success);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());

  // An end handle kept past its step's end, let go later, gives nothing up.
  gBehaviour.clear();
  gBehaviour["Target"].holdEnd = true;
  auto node = std::make_shared<Target>();
  node->Execute();
  // With this copy kept, emptying the map does not give the run up. The run is then ended through
  // the copy, which leaves a used handle behind.
  auto kept = gHeldEnds.at("Target");
  gHeldEnds.clear();
  kept(ResultEndProcess::Success);
  gBehaviour.clear();
  node->Clear();
  gBehaviour["Target"].holdEnd = true;
  node->Execute();
  // Destroys the handle of the first run while the second run of the same node is under way. The
  // give-up on destruction must be tied to the handle's own run, or this line would drop the
  // second one.
  kept = nullptr;
  EXPECT_TRUE(node->IsUnderWay()) << "the next run is not the kept handle's";
  gHeldEnds.at("Target")(ResultEndProcess::Success);
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
}

// ---- groups ----

TEST_F(ShortcutTest, AGroupOfTwoRefreshesSendsOneCallAndCompletesOnce) {
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":1,"DEFINE_KEY":10003,"PARAMETER1":"Module"},{"KEY":2,"DEFINE_KEY":10003,"PARAMETER1":"Nope"}])", false));
  ASSERT_TRUE(Table::Manager::shortcut_group.LoadTable(
      R"([{"KEY":1,"GROUP":40,"ORDER":2,"SHORTCUT_BASE":2},{"KEY":2,"GROUP":40,"ORDER":1,"SHORTCUT_BASE":1}])", false));
  std::vector<int32_t> flags;
  auto token = Zov::Net::Web::Manager::OnPreProtocol().Add([&](Zov::Net::Web::IProtocol& call) {
    // Collects the flag of each refresh call, so the list checks both how many calls went out and
    // what they asked for.
    if (auto* refresh = dynamic_cast<Zov::Net::Web::Protocol::Refresh*>(&call)) flags.push_back(refresh->Send.refresh_flag);
  });
  Zov::Net::Web::Manager::IsEnable(true);
  Zov::Net::Web::Manager::AccessToken("token");
  Zov::Net::Seams().AccountUserId = [] { return std::string("1"); };
  int completed = 0;
  ZovTest::LogCapture logs;
  Shortcut::RunGroup("40", [&] { ++completed; });
  StepFrames(2);
  // The hook writes into local variables, so it is removed before the test returns.
  Zov::Net::Web::Manager::OnPreProtocol().Remove(token);
  Zov::Net::Web::Manager::Clear();
  EXPECT_EQ(flags, (std::vector<int32_t>{1}));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(logs.Contains("\"Nope\" names no refresh flag"));
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  EXPECT_TRUE(Shortcut::RunningShortcutGroup().empty());
}

// Its steps are all WaitForProtocolComplete nodes, which end when a call of the awaited name
// completes, so a test moves a group forward by hand. Group 1 waits for A, B and C in turn, group
// 2 for A alone, and group 3 has a second step whose base key 404 has no row.
class GroupTest : public ShortcutTest {
 protected:
  void SetUp() override {
    ShortcutTest::SetUp();
    ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
        R"([{"KEY":1,"DEFINE_KEY":100001,"PARAMETER1":"A"},{"KEY":2,"DEFINE_KEY":100001,"PARAMETER1":"B"},
            {"KEY":3,"DEFINE_KEY":100001,"PARAMETER1":"C"}])",
        false));
    ASSERT_TRUE(Table::Manager::shortcut_group.LoadTable(
        R"([{"KEY":1,"GROUP":1,"ORDER":1,"SHORTCUT_BASE":1},{"KEY":2,"GROUP":1,"ORDER":2,"SHORTCUT_BASE":2},
            {"KEY":3,"GROUP":1,"ORDER":3,"SHORTCUT_BASE":3},{"KEY":4,"GROUP":2,"ORDER":1,"SHORTCUT_BASE":1},
            {"KEY":5,"GROUP":3,"ORDER":1,"SHORTCUT_BASE":1},{"KEY":6,"GROUP":3,"ORDER":2,"SHORTCUT_BASE":404}])",
        false));
  }
  // Reports a call of the given name as completed, without sending one. With ok false the call
  // counts as failed.
  static void Done(const char* name, bool ok = true) { ZovTest::FakeCompletedCall::Complete(name, ok); }
};

// Traced through group 1: B completes while A is awaited and is ignored, A starts the wait for B,
// and the failing X ends that wait with Fail. The group then stops without starting C, and its
// completion callback runs all the same, so a caller cannot tell from it that every step
// succeeded.
TEST_F(GroupTest, StepsGoOnWhileTheySucceedAndAFailEndsTheGroupEarly) {
  int completed = 0;
  Shortcut::RunGroup(1, [&] { ++completed; });
  Done("B");  // not the first step's call
  Done("A");
  EXPECT_EQ(Shortcut::RunningShortcuts().size(), 1u);  // B waits now
  Done("X", false);                                     // any failing call fails the step
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Shortcut::RunningShortcutGroup().empty());
  // C would be the third step's call. The count staying at 1 shows that the ended group does not
  // start again or complete twice.
  Done("C");
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());

  ZovTest::LogCapture logs;
  // An unknown group and an unreadable group number are logged and do not call the completion
  // callback, so a caller that waits for it would wait in vain.
  Shortcut::RunGroup(77, [&] { ++completed; });
  Shortcut::RunGroup("7x", [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(logs.Contains("shortcut_group GROUP has no value 77, check the table"));
  EXPECT_TRUE(logs.Contains("the group value to compare with shortcut_group GROUP is wrong : 7x"));
  Shortcut::StopGroup(99);  // not running: nothing
}

// Starting a group that is running replaces its record but does not stop the step under way. Both
// runs wait for A, so one completion ends both steps, and just the run that now owns the group's
// record calls its callback.
TEST_F(GroupTest, ANewRunLeavesTheOldOneRunningAndOnlyTheNewOneCompletes) {
  int first = 0, second = 0;
  Shortcut::RunGroup(2, [&] { ++first; });
  Shortcut::RunGroup(2, [&] { ++second; });
  // Two entries mean two separate nodes. The cached node of the class could not give this, since
  // taking it again drops the run it had.
  EXPECT_EQ(Shortcut::RunningShortcuts().size(), 2u);  // the first run's step is still under way
  Done("A");
  EXPECT_EQ(first, 0);  // its end reaches a run that is no longer the group's
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  EXPECT_TRUE(Shortcut::RunningShortcutGroup().empty());
}

// One run of three steps gives three starts, three ends and one completion.
TEST_F(GroupTest, EveryStepRaisesTheProcessHooksTheLastOneIncluded) {
  std::vector<std::string> hooks;
  Shortcut::OnProcessStart() = [&](Zov::Shortcut::IShortcutNodeHandle&) { hooks.push_back("start"); };
  Shortcut::OnProcessEnd() = [&](Zov::Shortcut::IShortcutNodeHandle&) { hooks.push_back("end"); };
  int completed = 0;
  Shortcut::RunGroup(1, [&] { hooks.push_back("complete"); ++completed; });
  Done("A");
  Done("B");
  Done("C");
  // The hooks are global and write into local variables, so they are taken off before the test
  // returns.
  Shortcut::OnProcessStart() = nullptr;
  Shortcut::OnProcessEnd() = nullptr;
  // The group's end callback was added before the step ran, so it comes first:
  // the next step starts before the ended one raises its end.
  EXPECT_EQ(hooks, (std::vector<std::string>{"start", "start", "end", "start", "end", "complete", "end"}));
  EXPECT_EQ(completed, 1);
}

// The nodes of a group are looked up before the first step starts. Group 3 has a good first step
// and a bad second one, and it does not run halfway: nothing waits for A, and the completion
// callback is not called.
TEST_F(GroupTest, AGroupWithARowThatGivesNoNodeIsLoggedAndDoesNotStart) {
  ZovTest::LogCapture logs;
  int completed = 0;
  Shortcut::RunGroup(3, [&] { ++completed; });
  EXPECT_TRUE(logs.Contains("shortcut_group GROUP 3: the step of base key 404 gives no node; the group does not start"))
      << ::testing::PrintToString(logs.Texts());
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  EXPECT_TRUE(Shortcut::RunningShortcutGroup().empty());
  Done("A");
  EXPECT_EQ(completed, 0);
}

// The callback changes the running lists while the group is still being ended, which is where a
// list walked by reference or a node used after its take would break.
TEST_F(GroupTest, AStopFromTheLastEndAndARetakeOfTheClassRunClean) {
  // The completion callback stops the group and takes the node's class again.
  int completed = 0;
  Shortcut::RunGroup(2, [&] {
    ++completed;
    // The group is on its way out already, so this stop must not complete it a second time.
    Shortcut::StopGroup(2);
    // Takes the class's cached node and starts it while the ended step is still returning. Its new
    // run has to survive the rest of that step's end.
    Shortcut::Get<Zov::Shortcut::Node::WaitForProtocolComplete>()->SetProtocolName("Z").Execute();
  });
  Done("A");
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Shortcut::RunningShortcutGroup().empty());
  EXPECT_EQ(Shortcut::RunningShortcuts().size(), 1u);  // the retaken node waits for "Z"
  // Taking the class again while it runs gives its entry up.
  Shortcut::Get<Zov::Shortcut::Node::WaitForProtocolComplete>();
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  Done("Z");
  // Stopping a group in mid-step gives its entry up as well.
  Shortcut::RunGroup(1, nullptr);
  Shortcut::StopGroup(1);
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  // Raising and lowering the lock are recorded as one call each, so an odd number would mean a
  // lock left without its counterpart.
  EXPECT_EQ(ui->lockCalls.size() % 2, 0u);
}

// ---- flow nodes ----

TEST_F(ShortcutTest, TutorialSetEndsWhenAcceptedAndGivesItsRunUpWhenRefused) {
  struct Pending {
    std::function<void(bool, int32_t)> done;
    int32_t state;
  };
  std::vector<Pending> pending;
  // Keeps the request's callback instead of sending anything, so the test can look at the state
  // between request and answer.
  Zov::Data::Manager::Tutorial::Calls().TutorialSet = [&](int32_t, int32_t state, std::function<void(bool, int32_t)> d) {
    pending.push_back({std::move(d), state});
  };
  Zov::Data::Manager::Tutorial::Data()->UpdateState(5, Zov::Data::Manager::Tutorial::State::None);
  using Node = Zov::Shortcut::Node::TutorialSet;
  for (bool ok : {true, false}) {
    std::vector<ResultEndProcess> ends;
    auto node = Shortcut::Create<Node>();  // a new node lives as long as its caller holds it
    node->SetState("5", Node::State::Running).AddOnEndProcess([&](ResultEndProcess r) {
      ends.push_back(r);
    }).Execute();
    // The tutorial is marked as Communicating as soon as the request goes out, before its answer
    // is known.
    EXPECT_EQ(Zov::Data::Manager::Tutorial::GetState("5"), Zov::Data::Manager::Tutorial::State::Communicating);
    EXPECT_EQ(Shortcut::RunningShortcuts().size(), 1u);
    ASSERT_EQ(pending.size(), 1u);
    // The callback is moved out and the list emptied before the answer, so that the next pass
    // finds exactly its own request there.
    auto done = std::move(pending.back().done);
    pending.clear();
    done(ok, 1);
    EXPECT_EQ(ends.size(), ok ? 1u : 0u) << ok;
    EXPECT_TRUE(Shortcut::RunningShortcuts().empty()) << ok;
  }
}

// HideUiMain first does the work of closing the UI, which brings one call each for popups, main
// page and focus overlays, and then posts its own message. The counters are checked for exactly
// one, so the closing must not run twice along the chain.
TEST_F(ShortcutTest, CloseAllUIAndHideUiMainCloseTheScreenThenPostTheHide) {
  int hides = 0;
  // The listener counts the posted target objects; it has to be registered before the node runs,
  // as the post happens inside Execute.
  auto callback = Zov::Data::MakeCallback<Zov::Data::Target::OnHideMainUi>(
      [&](const std::shared_ptr<Zov::Data::Target::OnHideMainUi>&) { ++hides; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideMainUi>(callback);
  std::vector<ResultEndProcess> ends;
  Shortcut::Get<Zov::Shortcut::Node::HideUiMain>()->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
  EXPECT_EQ(ui->allPopupsClosed, 1);
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(ui->allFocusClosed, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(ends.size(), 1u);
  // CloseFocusUI closes the focus overlays only, and ends at once.
  Shortcut::Get<Zov::Shortcut::Node::CloseFocusUI>()->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
  // The focus count goes from 1 to 2, while the popup and main page counts stay where HideUiMain
  // left them.
  EXPECT_EQ(ui->allFocusClosed, 2);
  EXPECT_EQ(ui->allPopupsClosed, 1);
  EXPECT_EQ(ui->mainPageOpened, 1);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends.back(), ResultEndProcess::Success);
}

// The daily share is offered in a Yes/No box and the node ends at once; only
// Yes shares, and it shares the "daily" row.
TEST_F(ShortcutTest, TheDailyShareEndsAtOnceAndOnlyYesShares) {
  ASSERT_TRUE(Table::Manager::event_sns_share.LoadTable(R"([{"KEY":"daily","SHARE_DESC":101218}])", false));
  std::vector<std::string> shared;
  // Stands in for the platform's share and notes the key of the row it is asked to share.
  Zov::Shortcut::ShortcutSeamsOf().Share = [&](const std::string& key) { shared.push_back(key); };
  // The keys add up over all three answers and are checked after the loop, so a share on No or on
  // Closed would show as an extra entry.
  for (const auto answer : {Zov::Scene::Ui::Result::No, Zov::Scene::Ui::Result::Closed, Zov::Scene::Ui::Result::Yes}) {
    std::vector<ResultEndProcess> ends;
    const size_t boxes = ui->boxes.size();
    Shortcut::Get<Zov::Shortcut::Node::OpenUiSocialDailyShare>()
        ->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); })
        .Execute();
    // The end is checked while the box is still open: the node does not wait for the player's
    // answer.
    ASSERT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Success}));
    ASSERT_EQ(ui->boxes.size(), boxes + 1);
    const auto& box = ui->boxes.back();
    EXPECT_TRUE(box.yesNo);
    EXPECT_EQ(box.title, Zov::Extension::ToLocalize(101671));
    EXPECT_EQ(box.message, Zov::Extension::ToLocalize(101218) + " \n" + Zov::Extension::ToLocalize(101218));
    EXPECT_EQ(box.ok, Zov::Extension::ToLocalize(101112));
    EXPECT_EQ(box.cancel, Zov::Extension::ToLocalize(101654));
    EXPECT_TRUE(box.isCloseOnBgClick);
    EXPECT_FALSE(box.isHideBackground);
    // Answers the open box. The node has ended by now, so the share has to hang on the box and not
    // on the run.
    ui->CloseLast(answer);
  }
  EXPECT_EQ(shared, (std::vector<std::string>{"daily"}));
}

// The review request is queued only where its platform's setting offers it
// and only until the player has once gone to the store from it.
TEST_F(ShortcutTest, TheReviewRequestIsQueuedWhereOfferedAndUntilTheStoreWasVisited) {
  namespace Toast = Zov::Data::Local::OrderedToast;
  // The platform is process-wide. It is kept here and put back at the end.
  const auto platform = Engine::Application::platform();
  const struct {
    Engine::RuntimePlatform platform;
    const char* android;
    const char* ios;
    int32_t visited;
    bool queued;
  } cases[] = {
      {Engine::RuntimePlatform::Android, "1", "0", 0, true},
      {Engine::RuntimePlatform::Android, "0", "1", 0, false},
      {Engine::RuntimePlatform::Android, "1", "1", 1, false},
      {Engine::RuntimePlatform::IPhonePlayer, "0", "1", 0, true},
      {Engine::RuntimePlatform::IPhonePlayer, "1", "0", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.android) + c.ios + std::to_string(c.visited));
    // Empties the queue, so that a review request of the case before is not counted in this one.
    Zov::Data::Local::Manager::Reset();
    // The settings are read by platform: Android with "0" and "1" queues nothing although the
    // other platform's setting is on, and the iOS player with the same pair does queue. A visit of
    // 1 wins over both.
    Engine::Application::SetPlatform(c.platform);
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"ANDROID_REVIEW_POPUP_ON","VALUE":")") + c.android +
            R"(","TYPE":"int"},{"KEY":"IOS_REVIEW_POPUP_ON","VALUE":")" + c.ios + R"(","TYPE":"int"}])",
        false));
    Zov::Data::SystemData::SetReviewAccess(c.visited);
    std::vector<ResultEndProcess> ends;
    Shortcut::Get<Zov::Shortcut::Node::OpenUiReview>()
        ->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); })
        .Execute();
    // The node ends with Success whether or not it queued a request, so its result does not say
    // that the popup will be shown.
    EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Success}));
    auto target = Toast::OrderedToast::GetTarget();
    std::vector<Toast::ProcessPtr> queued = target->Processes();
    // The queue may have started the request already, and then it is the current process and no
    // longer a waiting one. Both places have to be searched.
    if (target->CurrentProcess()) queued.push_back(target->CurrentProcess());
    const bool review = std::any_of(queued.begin(), queued.end(), [](const Toast::ProcessPtr& p) {
      return std::dynamic_pointer_cast<Toast::Process::OpenPopupReview>(p) != nullptr;
    });
    EXPECT_EQ(review, c.queued);
  }
  Engine::Application::SetPlatform(platform);
  Zov::Data::SystemData::SetReviewAccess(0);
  Table::Manager::game_config.dicData.Clear();
}

// A second review request while the first still waits its turn is queued
// too: the queue takes it with overlap allowed.
TEST_F(ShortcutTest, TwoReviewRequestsAreBothQueued) {
  namespace Toast = Zov::Data::Local::OrderedToast;
  Zov::Data::Local::Manager::Reset();
  // Both settings are on because this test does not choose a platform.
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(
      R"([{"KEY":"ANDROID_REVIEW_POPUP_ON","VALUE":"1","TYPE":"int"},{"KEY":"IOS_REVIEW_POPUP_ON","VALUE":"1","TYPE":"int"}])",
      false));
  Zov::Data::SystemData::SetReviewAccess(0);
  // Something the queue holds back (a condition set) keeps the first one waiting.
  Toast::OrderedToast::UpdateProcessCondition(Toast::OrderedToastProcessConditionType{}, true);
  // Both takes return the same cached node, and the second one clears it. The first request stays
  // in the queue all the same, since it does not depend on the node's run.
  for (int i = 0; i < 2; ++i) Shortcut::Get<Zov::Shortcut::Node::OpenUiReview>()->Execute();
  auto target = Toast::OrderedToast::GetTarget();
  std::vector<Toast::ProcessPtr> queued = target->Processes();
  if (target->CurrentProcess()) queued.push_back(target->CurrentProcess());
  EXPECT_EQ(std::count_if(queued.begin(), queued.end(),
                          [](const Toast::ProcessPtr& p) {
                            return std::dynamic_pointer_cast<Toast::Process::OpenPopupReview>(p) != nullptr;
                          }),
            2);
  Table::Manager::game_config.dicData.Clear();
  Zov::Data::Local::Manager::Reset();
}

// The node checks the address before handing it to the platform. An upper-case scheme passes;
// another scheme, a scheme with nothing behind it, an empty text and a leading blank are refused.
// The address is passed on as it was given.
TEST_F(ShortcutTest, OnlyWebAddressesReachThePlatformsWebView) {
  std::vector<std::string> opened;
  Zov::Shortcut::ShortcutSeamsOf().OpenURL = [&](const std::string& url, const std::string& title) {
    opened.push_back(url + " " + title);
  };
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.test/a", true}, {"HTTP://example.test", true},  {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},    {"https://", false},            {"", false},
      {"intent://x#Intent;end", false}, {" https://example.test", false},
  };
  for (const auto& [url, opens] : cases) {
    opened.clear();
    ZovTest::LogCapture logs;
    int ends = 0;
    auto node = Shortcut::Create<Zov::Shortcut::Node::OpenWebView>();
    node->SetURL(url).SetTitle("T").AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
    EXPECT_EQ(opened, opens ? std::vector<std::string>{url + " T"} : std::vector<std::string>{}) << url;
    // Refusing and logging go together: an address is either opened or logged, not both.
    EXPECT_EQ(logs.Contains("not a web address"), !opens) << url;
    // A refused address ends the node as well, so a group with such a step does not stop there for
    // good.
    EXPECT_EQ(ends, 1) << url;
  }
}

// Ending a step starts the next one from inside the end call. The first step's reports follow
// after that call, so the second step starts while the full scene effect is still on, and the
// effect is off when RunGroup returns. Swapping the end and the reports would change what the next
// step sees at its start.
TEST_F(ShortcutTest, CompleteChapterEndsBeforeItsReportsSoTheNextStepStartsFirst) {
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":1,"DEFINE_KEY":30074,"PARAMETER1":"3"},{"KEY":2,"DEFINE_KEY":100001,"PARAMETER1":"A"}])", false));
  ASSERT_TRUE(Table::Manager::shortcut_group.LoadTable(
      R"([{"KEY":1,"GROUP":9,"ORDER":1,"SHORTCUT_BASE":1},{"KEY":2,"GROUP":9,"ORDER":2,"SHORTCUT_BASE":2}])", false));
  Zov::Data::Manager::FullSceneEffect::SetActivated(true);
  std::vector<bool> effectAtStart;
  Shortcut::OnProcessStart() = [&](Zov::Shortcut::IShortcutNodeHandle&) {
    effectAtStart.push_back(Zov::Data::Manager::FullSceneEffect::IsActivated());
  };
  Shortcut::RunGroup(9, nullptr);
  // One entry for each of the two starts. The second true is the point: the effect had not yet
  // been switched off.
  EXPECT_EQ(effectAtStart, (std::vector<bool>{true, true}));
  EXPECT_FALSE(Zov::Data::Manager::FullSceneEffect::IsActivated());
  EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{"Zov.Shortcut.Node.WaitForProtocolComplete"}));
}

TEST_F(ShortcutTest, TakingAttachmentsNeedsBothIdsAndEndsWhenTheRequestCompletes) {
  RecordCalls();
  using Node = Zov::Shortcut::Node::SendMailReceiveItem;
  int ends = 0;
  auto node = Shortcut::Create<Node>();
  // Without a mail id nothing is sent, and the node ends at once instead of waiting for an answer
  // that cannot come.
  node->SetCategoryId("system").AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(calls.empty());
  node = Shortcut::Create<Node>();
  node->SetCategoryId("system").SetMailId("m7").AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(calls, (std::vector<std::string>{"MailReceiveItem: system/m7"}));
  // The count is still the one from the first node.
  EXPECT_EQ(ends, 1);  // waits for the request
}

// The daily briefing before its unlock level ends at once (saying the level
// only when the player asked for it); once unlocked it is read first and the
// node waits for the answer.
TEST_F(ShortcutTest, TheDailyBriefingEndsAtOnceBeforeItsUnlockAndIsReadAfter) {
  RecordCalls();
  using Node = Zov::Shortcut::Node::OpenUiDailyBriefing;
  struct Case {
    const char* name;
    int unlockLevel;
    bool force;
    std::vector<std::string> toasts;
    std::vector<std::string> calls;
    int ends;
  };
  const Case cases[] = {
      {"locked, opened by the player", 5, true, {Zov::Text::Format(Zov::Extension::ToLocalize(106715), 5)}, {}, 1},
      {"locked, opened by the game", 5, false, {}, {}, 1},
      {"unlocked", 0, false, {}, {"GetDailyBriefing: "}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(
        R"([{"KEY":"DAILY_BRIEFING_COMMAND_CENTER_LV","VALUE":")" + std::to_string(c.unlockLevel) +
            R"(","TYPE":"int"}])",
        false));
    // The recorders keep their entries from case to case, so they are emptied to compare just what
    // this node did.
    ui->toasts.clear();
    calls.clear();
    int ends = 0;
    auto node = Shortcut::Create<Node>();
    node->SetForceOpen(c.force).AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
    EXPECT_EQ(ui->toasts, c.toasts);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(ends, c.ends);
    // Drops the request that an unlocked case leaves open.
    Zov::Net::Web::Manager::Clear();
  }
  Table::Manager::game_config.dicData.Clear();
}

// The code -1 stands for no event and is refused without a word, while 4242 is an event code with
// no entry and shows a toast. Neither leaves a run behind.
TEST_F(ShortcutTest, AClickOnAnEventRefusesWithoutAnEntryAndSilentlyForNoEvent) {
  using Node = Zov::Shortcut::Node::ClickEvent;
  for (int32_t code : {-1, 4242}) {
    ui->toasts.clear();
    auto node = Shortcut::Create<Node>();
    node->SetEventCode(code).Execute();
    EXPECT_EQ(ui->toasts, code == -1 ? std::vector<std::string>{}
                                     : std::vector<std::string>{Zov::Extension::ToLocalize(101559)})
        << code;
    EXPECT_FALSE(Shortcut::IsRunningShortcut()) << code;
  }
}

// The event's own shortcut refuses (its popup is not on top): the click can
// never end, so it gives its run up instead of staying in the running list.
TEST_F(ShortcutTest, AClickWhoseEventShortcutRefusesGivesItsRunUp) {
  ASSERT_TRUE(Table::Manager::event_base.LoadTable(R"([{"KEY":7,"UI_SHORTCUT":31,"DETAIL_PAGE":1}])", false));
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(R"([{"KEY":31,"DEFINE_KEY":30076}])", false));
  ASSERT_TRUE(Zov::Data::Manager::Event::EventCenter());
  auto lobby = std::make_shared<Zov::Data::Source::Packet::EveneLobby>();
  // The record has no start or end time. The event's detail page lets the click through in any
  // state, so the test does get as far as the shortcut.
  lobby->emplace_back().event_code = 7;
  Zov::Data::Manager::UpdateSourceData({lobby});
  int ends = 0;
  auto node = Shortcut::Create<Zov::Shortcut::Node::ClickEvent>();
  node->SetEventCode(7).AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  // No toast means that the click passed its own checks, and that the refusal came from the inner
  // shortcut.
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  Table::Manager::event_base.dicData.Clear();
}

// A selector may be a module type or a module id; both lead to the one command centre here. A
// refusal names the node and repeats the selector as it was given, so an empty selector leaves an
// empty end of the line. A refused node does not call its end callback.
TEST_F(ShortcutTest, FindBuildedModuleResolvesItsSelectorAndRefusesWithoutAModule) {
  auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  center->level = 3;
  // The module is registered and then sent as source data, with the same object in both calls.
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"commandcenter", ""},
      {"cc", ""},
      {"commandcenter:2", "FindBuildedModule : there is no module data : commandcenter:2"},
      {"metal", "FindBuildedModule : there is no module data : metal"},
      {"", "FindBuildedModule : there is no module data : "},
  };
  for (const auto& [selector, toast] : cases) {
    ui->toasts.clear();
    int ends = 0;
    auto node = Shortcut::Create<Zov::Shortcut::Node::FindBuildedModule>();
    node->SetModuleID(selector).AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
    EXPECT_EQ(ui->toasts, toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{toast}) << selector;
    EXPECT_EQ(ends, toast.empty() ? 1 : 0) << selector;
  }
}

TEST_F(ShortcutTest, AnUpgradeSelectionRefusesAModuleAtTheTopOfTheLevelRange) {
  auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  // The largest 32-bit integer. Adding 1 to find the next level would overflow, so the node has to
  // refuse before it does that sum.
  center->level = 2147483647;
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  ui->toasts.clear();
  int ends = 0;
  auto node = Shortcut::Create<Zov::Shortcut::Node::SelectUpgradeModule>();
  node->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(103623)}) << "no level above it to upgrade to";
  EXPECT_EQ(ends, 0);
}

// With another popup or none on top the node refuses without a toast, and the end callback stays
// silent; with the chapter mission popup on top it ends once.
TEST_F(ShortcutTest, MovingTheChapterFocusNeedsTheChapterMissionPopupOnTop) {
  using Node = Zov::Shortcut::Node::MoveFocusChapterMission;
  for (const std::string top : {"", "Zov.Scene.Ui.Content.Chapter.UiPopupChapterMission"}) {
    ui->topPopup = top;
    int ends = 0;
    Shortcut::Get<Node>()->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
    EXPECT_EQ(ends, top.empty() ? 0 : 1) << top;
    EXPECT_TRUE(ui->toasts.empty());
  }
}

// The mode nodes switch through the shortcut layer's seam.
class ModeTest : public ShortcutTest {
 protected:
  void SetUp() override {
    ShortcutTest::SetUp();
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [this] { return mode == "lobby"; };
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [this] { return mode == "field"; };
    Zov::Shortcut::ShortcutSeamsOf().ChangeGameMode = [this](Zov::Shortcut::ShortcutGameMode m) {
      switches.push_back(m == Zov::Shortcut::ShortcutGameMode::Lobby ? "lobby" : "field");
    };
  }
  void LoadEnd() {
    // Needs a recorded switch, as back() of an empty list is undefined. The mode changes before
    // the load end is posted, so a node that asks for the mode while it handles the message sees
    // the new one.
    mode = switches.back();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  }
  std::string mode = "field";
  std::vector<std::string> switches;
};

// A child of GoToLobby, so that GoToLobby runs as an ancestor. Its one trace entry shows when the
// child got its turn.
class AfterLobby : public BaseShortcutNode_<Zov::Shortcut::Node::GoToLobby> {
  ZOV_SHORTCUT_NODE("AL", "AfterLobby")
 protected:
  void Process() override {
    if (gTrace) gTrace->push_back("after");
    EndProcess(ResultEndProcess::Success);
  }
};

// GoToLobby does not end when it asks for the switch but when the load end arrives. With a child
// behind it, five more frames pass before the child runs, and the UI stays locked for that time.
TEST_F(ModeTest, GoToLobbyEndsAtTheLoadEndAsTargetAndFiveFramesLaterAsAncestor) {
  int ends = 0;
  Shortcut::Get<Zov::Shortcut::Node::GoToLobby>()->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(switches, (std::vector<std::string>{"lobby"}));
  EXPECT_EQ(ends, 0);
  LoadEnd();
  EXPECT_EQ(ends, 1);
  // In the home base it ends at once and leaves the screen alone.
  ui->allPopupsClosed = 0;
  Shortcut::Get<Zov::Shortcut::Node::GoToLobby>()->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  // The count goes from 1 to 2, not to 3: the second take cleared the callback of the first run.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(ui->allPopupsClosed, 0);

  mode = "field";
  auto child = std::make_shared<AfterLobby>();
  child->Execute();
  LoadEnd();
  // The scene has loaded, but the child has not run yet and the lock is still up.
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(ui->lockCalls.back(), "Activate:1");
  StepFrames(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"after"}));
  EXPECT_EQ(ui->lockCalls.back(), "Deactivate");
}

// Traces a table row to the request: PARAMETER1 "5001" becomes the item, and the target is 0,0
// with the random flag. The field is the current mode, so the step that would switch to it asks
// for nothing. The node then waits for the answer.
TEST_F(ModeTest, ARandomTeleportInTheFieldSendsTheMoveWithItsItem) {
  RecordCalls();
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(R"([{"KEY":3,"DEFINE_KEY":40005,"PARAMETER1":"5001"}])", false));
  int ends = 0;
  auto node = Shortcut::GetByBaseKey(3);
  ASSERT_NE(node, nullptr);
  node->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_TRUE(switches.empty());  // already in the field
  EXPECT_EQ(calls, (std::vector<std::string>{"StationMove: 0,0 5001 random"}));
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Shortcut::RunningShortcuts(), (std::vector<std::string>{"Zov.Shortcut.Node.UseRandomTeleport"}));
}

// The teleport ends with Success whatever the server says of the move.
TEST_F(ModeTest, ARandomTeleportEndsWithSuccessAlsoWhenTheMoveIsRefused) {
  auto http = ZovTest::FakeHttpClient::Install();
  // Answers each request with a status of 1, which stands for the refused move.
  http->SetResponder([](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return ZovTest::FakeHttpClient::Ok(R"({"status":1})");
  });
  RecordCalls();
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(R"([{"KEY":3,"DEFINE_KEY":40005,"PARAMETER1":"5001"}])", false));
  std::vector<ResultEndProcess> ends;
  auto node = Shortcut::GetByBaseKey(3);
  ASSERT_NE(node, nullptr);
  node->AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
  // The request and its answer need frames to come through, so the end is looked for after these
  // and not right behind Execute.
  StepFrames(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"StationMove: 0,0 5001 random"}));
  EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Success}));
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
}

// The level is checked at the inspection, so a refusal happens before any switch or closing of
// pages. The three runs show the switch, the run with nothing to switch, and the refusal.
TEST_F(ModeTest, GoToFieldNeedsTheCommandCentreLevelAndSwitchesToTheField) {
  mode = "lobby";
  int ends = 0;
  // No command centre and no setting: level 0 is enough.
  Shortcut::Get<Zov::Shortcut::Node::GoToField>()->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(switches, (std::vector<std::string>{"field"}));
  LoadEnd();
  EXPECT_EQ(ends, 1);
  // In the field as the target: the screen still goes back to the main page.
  ui->allPopupsClosed = 0;
  Shortcut::Get<Zov::Shortcut::Node::GoToField>()->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(ui->allPopupsClosed, 1);
  // The page was closed without a second switch, since the field was the mode already.
  EXPECT_EQ(switches.size(), 1u);

  // Below the level the setting asks: a toast with that level, and nothing runs.
  mode = "lobby";
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_BUTTON_SECTOR_MOVE","VALUE":"5"}])", false));
  Shortcut::Get<Zov::Shortcut::Node::GoToField>()->AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Text::Format(Zov::Extension::ToLocalize(106113), 5)}));
  // The refused run adds nothing to the ends or to the switches; both counts are the ones from
  // before.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(switches.size(), 1u);
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
  Table::Manager::game_config.dicData.Clear();
}

// The home base with a command centre on screen (module "cc") and its camera.
class LobbyModuleTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    mode = "lobby";
    auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
    center->module_id = "cc";
    center->module_type = "commandcenter";
    center->level = 3;
    Zov::Data::Manager::Module::Resister(center);
    Zov::Data::Manager::UpdateSourceData({center});
    auto object = Engine::SceneObject::Create("commandcenter");
    module = object->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
    // Takes the data back out of the store by its id, so the module has to be registered before
    // this line.
    module->SetModuleData(Zov::Data::Manager::Module::Get("cc"));
    camera = Engine::SceneObject::Create("LobbyCamera")->AddComponent<Zov::Scene::Display::Camera::SECameraLobby>();
  }
  Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> module;
  Engine::Ref<Zov::Scene::Display::Camera::SECameraLobby> camera;
};

// Type and id both find the command centre. Some module types have a refusal text of their own;
// the others get a line with the selector in it. A refused move shows one toast, calls no end
// callback and leaves no run.
TEST_F(LobbyModuleTest, MoveModuleFindsTheSceneModuleOfItsSelectorOrRefusesWithAToast) {
  using Zov::Extension::ToLocalize;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"commandcenter", ""},
      {"cc", ""},
      {"mine_slot", ToLocalize(104793)},
      {"metal", ToLocalize(106437)},
      {"harbor", "MoveModule : there is no movable module : harbor"},
      {"commandcenter:2", "MoveModule : there is no movable module : commandcenter:2"},
      {"module_state:cc", "MoveModule : there is no movable module : module_state:cc"},
      {"", "MoveModule : there is no movable module : "},
  };
  for (const auto& [selector, toast] : cases) {
    ui->toasts.clear();
    std::vector<ResultEndProcess> ends;
    auto node = Shortcut::Create<Zov::Shortcut::Node::MoveModule>();
    node->SetModuleID(selector).AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); }).Execute();
    EXPECT_EQ(ui->toasts, toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{toast}) << selector;
    EXPECT_EQ(ends.size(), toast.empty() ? 1u : 0u) << selector;
    EXPECT_TRUE(Shortcut::RunningShortcuts().empty()) << selector;
  }
  // The accepted selectors set the target, and the refused ones after them did not take it away.
  EXPECT_EQ(camera->target(), module);
  EXPECT_EQ(ui->lockCount, 0) << "the lock of the camera move is lowered on arrival";
}

// The two options are tested apart: 0 leaves the pages open, 1 closes them, and neither depends on
// the camera being there.
TEST_F(LobbyModuleTest, MoveModuleClosesThePagesOnlyWhenAskedAndEndsWithoutACamera) {
  auto node = Shortcut::Create<Zov::Shortcut::Node::MoveModule>();
  node->SetModuleTypeNameOrResourceTypeName(Zov::Data::EModuleType::commandcenter).SetCloseAllPageAndPopup(0).Execute();
  EXPECT_EQ(ui->allPopupsClosed, 0);
  int ends = 0;
  // An inactive object is not found as the camera, so the second node has nothing to move and must
  // not wait for an arrival.
  camera->sceneObject()->SetActive(false);
  node = Shortcut::Create<Zov::Shortcut::Node::MoveModule>();
  node->SetModuleID("cc").SetCloseAllPageAndPopup(1).AddOnEndProcess([&](ResultEndProcess) { ++ends; }).Execute();
  EXPECT_EQ(ui->allPopupsClosed, 1);
  EXPECT_EQ(ends, 1) << "no home-base camera: ends at once";
  // One pair of calls for two runs: a run without a camera must not raise the lock, as no arrival
  // would lower it.
  EXPECT_EQ(ui->lockCalls, (std::vector<std::string>{"Activate:1", "Deactivate"})) << "only the first moved the camera";
}

// FocusModule runs the first MoveModule row of its type, then the FocusObject
// row of the type's focus group; a missing row ends it at once, a refused one
// gives its run up.
TEST_F(LobbyModuleTest, FocusModuleEndsAtOnceWithoutItsRowsAndGivesUpWhenTheMoveIsRefused) {
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":901,"DEFINE_KEY":20011,"PARAMETER1":"harbor"},{"KEY":902,"DEFINE_KEY":20004,"PARAMETER1":"77"}])",
      false));
  ASSERT_TRUE(Table::Manager::object_focus.LoadTable(
      R"([{"KEY":1,"GROUP":77,"OBJECT_ID":"harbor","OBJECT_TYPE":"ModuleObject"}])", false));
  std::vector<ResultEndProcess> ends;
  auto node = Shortcut::Create<Zov::Shortcut::Node::FocusModule>();
  node->SetModuleType(Zov::Data::EModuleType::commandcenter)
      .AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); })
      .Execute();
  EXPECT_EQ(ends, (std::vector<ResultEndProcess>{ResultEndProcess::Success})) << "no row for the command centre";

  ends.clear();
  node = Shortcut::Create<Zov::Shortcut::Node::FocusModule>();
  node->SetModuleType(Zov::Data::EModuleType::harbor)
      .AddOnEndProcess([&](ResultEndProcess r) { ends.push_back(r); })
      .Execute();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{"MoveModule : there is no movable module : harbor"}));
  // The callback stays silent because the inner node refused, unlike the Success given when there
  // was no row to run.
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(Shortcut::RunningShortcuts().empty()) << "a refused move leaves no running shortcut behind";
  Table::Manager::object_focus.dicData.Clear();
}

// The click rule of an event entry, in its order: the command centre's level,
// an announced event without a detail page, the open-content test (running,
// or any state with a detail page), then the event's own shortcut.
TEST_F(ShortcutTest, AClickOnAnEventFollowsTheLevelAnnouncementAndOpenContentRules) {
  auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  center->level = 5;
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  // Shortcut 40 closes the UI and ends at once; 41 opens a chapter popup,
  // which cannot open here and ends with Fail; 0 names no shortcut.
  ASSERT_TRUE(Table::Manager::shortcut_base.LoadTable(
      R"([{"KEY":40,"DEFINE_KEY":30028},{"KEY":41,"DEFINE_KEY":30072,"PARAMETER1":"1"}])", false));
  ASSERT_TRUE(Table::Manager::event_base.LoadTable(
      R"([{"KEY":1,"LEVEL":6,"UI_SHORTCUT":40},{"KEY":2,"UI_SHORTCUT":40},{"KEY":3,"UI_SHORTCUT":40,"DETAIL_PAGE":1},
          {"KEY":4,"UI_SHORTCUT":40},{"KEY":5,"UI_SHORTCUT":40},{"KEY":6,"UI_SHORTCUT":40,"DETAIL_PAGE":1},
          {"KEY":7,"LEVEL":5,"UI_SHORTCUT":0,"_NAME":7},{"KEY":8,"UI_SHORTCUT":41}])",
      false));
  // The spans are set around the synchronized clock. Margins of 10 and 600 seconds keep an event
  // in its state while the test runs.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  const struct {
    int32_t code;
    int64_t start, end;
    const char* what;
    std::string toast;  // empty: the event's shortcut ran and the click ended
    ResultEndProcess result = ResultEndProcess::Success;  // the click's end: its shortcut's
  } cases[] = {
      {1, now - 10, now + 3600, "below the event's level", Zov::Text::Format(Zov::Extension::ToLocalize(102872), 6)},
      {2, now + 600, now + 3600, "announced, no detail page", Zov::Extension::ToLocalize(101559)},
      {3, now + 600, now + 3600, "announced with a detail page", ""},
      {4, now - 10, now + 3600, "running", ""},
      {5, now - 3600, now - 10, "ended, no detail page", Zov::Extension::ToLocalize(101559)},
      {6, now - 3600, now - 10, "ended with a detail page", ""},
      {7, now - 10, now + 3600, "running, no shortcut",
       Zov::Extension::ToLocalize(7) + " : the shortcut of this event is not implemented yet"},
      {8, now - 10, now + 3600, "running, its shortcut fails", "", ResultEndProcess::Fail},
  };
  // One list carries all the records and is sent once before the clicks, so each click finds its
  // event among the others.
  auto lobby = std::make_shared<Zov::Data::Source::Packet::EveneLobby>();
  for (const auto& c : cases) {
    auto& record = lobby->emplace_back();
    record.event_code = c.code;
    record.start_time = c.start;
    record.end_time = c.end;
  }
  Zov::Data::Manager::UpdateSourceData({lobby});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui->toasts.clear();
    int ends = 0;
    // Starts as Fail so that a Success can come from nothing but the callback. Event 8 expects
    // Fail, and there the count of ends shows that the callback did run.
    ResultEndProcess result = ResultEndProcess::Fail;
    // The node is held just until the end of this statement. A click still under way then would be
    // given up, so its shortcut has to end inside Execute; the frames stepped below do not help
    // it.
    Shortcut::Create<Zov::Shortcut::Node::ClickEvent>()
        ->SetEventCode(c.code)
        .AddOnEndProcess([&](ResultEndProcess r) {
          ++ends;
          result = r;
        })
        .Execute();
    StepFrames(2);
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    // A toast and an end exclude each other here: a refused click shows its reason and does not
    // call the callback.
    EXPECT_EQ(ends, c.toast.empty() ? 1 : 0);
    if (c.toast.empty()) {
      EXPECT_EQ(result, c.result);
    }
  }
  Table::Manager::event_base.dicData.Clear();
  Table::Manager::shortcut_base.dicData.Clear();
}

}  // namespace
