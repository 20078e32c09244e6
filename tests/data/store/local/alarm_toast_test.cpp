// The mail alarms: from the mailbox's alarm list through the mail read call to
// the queued process, and what each alarm shows (centre-scroll toasts through
// the recording UI, bottom battle toasts through the toast queue, the zeroing
// reward popup).
#include "data/store/local/alarm_toast.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/core_text_services.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace OT = Zov::Data::Local::OrderedToast;
namespace AAlarmToast = OT::Process::AlarmToast;
namespace PK = Zov::Data::Source::Packet;
namespace TM = Zov::Data::Local::ToastMessage;
using Battle = Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle;
using OT::OrderedToast;
using Zov::Data::Local::LocalSeamsOf;

// Fixture shared by the tests below: it fills small tables, swaps the outside calls for lambdas
// that record them, and opens the ordered-toast driver. A test puts mail in the store with Hold,
// then either announces it with Alarm and calls QueueMailAlarms, or skips that step with Queue.
// Stepping frames lets the queued processes run, and the result is read from BottomToasts, from
// the recording UI or from the recorded shortcuts.
class AlarmToastTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    Zov::Table::InstallCoreTextServices();
    // Strings are found by number, and some only through other tables: 9002 is the war mail's
    // popup title, 9100 the enemy group's name and 9001 the bookmark's name. Changing one of these
    // means changing the row that points to it. A failed load is fatal, so the test body is then
    // skipped.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":104562,"ENG":"battle over"},{"KEY":104521,"ENG":"view"},{"KEY":400016,"ENG":"won"},
            {"KEY":400017,"ENG":"lost"},{"KEY":300426,"ENG":"fought"},{"KEY":106587,"ENG":"{0} marked {1}"},
            {"KEY":105048,"ENG":"{0} dissolved the assembly"},{"KEY":9001,"ENG":"Rally"},
            {"KEY":9002,"ENG":"Under attack"},{"KEY":9100,"ENG":"Raiders"}])",
        false));
    // KEY is what Body stores as the mail's message_type, and ALARM_TYPE becomes the end of the
    // process class name: "War" leads to AlarmToast.ShowAlarmToastWar. The last three rows are the
    // ones that must queue nothing: an empty type, the type "0" and a type that no class answers
    // to.
    ASSERT_TRUE(Zov::Table::Manager::mail_normal.LoadTable(
        R"([{"KEY":"war","ALARM_TYPE":"War","POPUP_TITLE":9002},{"KEY":"kill","ALARM_TYPE":"KillMonster"},
            {"KEY":"mark","ALARM_TYPE":"AllianceBookmark"},{"KEY":"dismiss","ALARM_TYPE":"AssembleDismiss"},
            {"KEY":"zero","ALARM_TYPE":"ZeroingReward"},{"KEY":"plain","ALARM_TYPE":""},
            {"KEY":"off","ALARM_TYPE":"0"},{"KEY":"odd","ALARM_TYPE":"Nope"}])",
        false));
    // The ghost row has a name but no IMAGE, which lets the kill test tell a row without an image
    // from an enemy group that has no row at all.
    ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(
        R"([{"KEY":"raiders_7","_NAME":9100,"IMAGE":"raider"},{"KEY":"ghost","_NAME":9100}])", false));
    // Key 4 is the sole bookmark, so a flag_key of "5" is a well-formed number that finds no row.
    ASSERT_TRUE(Zov::Table::Manager::alliance_bookmark.LoadTable(R"([{"KEY":4,"_NAME":9001}])", false));
    ASSERT_TRUE(Zov::Table::Manager::mail_base.LoadTable(
        R"([{"KEY":1,"KIND":2,"CATEGORY":"report_pve"},{"KEY":2,"KIND":1,"CATEGORY":"battle"}])", false));
    // Reads the member when called instead of copying it now, so a test can switch the tutorial on
    // after SetUp.
    LocalSeamsOf().IsTutorialRunning = [this] { return tutorial; };
    LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + ":" + value);
    };
    // Answers before it returns, so a test can look at the queue right after QueueMailAlarms
    // without stepping a frame. The ":read" ending is added just for isRead true; the plain
    // "battle/w1" expected later therefore also proves that alarms pass false.
    LocalSeamsOf().MailRead = [this](const std::string& category, const std::string& id, bool isRead,
                                     std::function<void(bool, const std::string&)> done) {
      reads.push_back(category + "/" + id + (isRead ? ":read" : ""));
      done(true, id);
    };
    // The tests compare exact counts of processes and toasts, so both stores are reset before the
    // driver opens and before any mail is sent in.
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    driver.Open();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the driver closes while the base fixture is still up.
    driver.Close();
    LoopFixture::TearDown();
  }

  // Sets just the id and the type. Extra data, parameters, text and attachments keep their
  // defaults until the caller fills them in, which it must do before Hold if the alarm is to use
  // them.
  static std::shared_ptr<PK::PacketMailBody> Body(const std::string& id, const std::string& type) {
    auto mail = std::make_shared<PK::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = type;
    return mail;
  }
  // Adds to the category instead of replacing it: the first test holds three system mails one
  // after another and expects each to be found by its own type.
  static void Hold(const std::string& category, const std::shared_ptr<PK::PacketMailBody>& mail) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::SourceMailSetAndAdd>(
        category, std::vector<std::shared_ptr<PK::PacketBaseMail>>{mail})});
  }
  // Sends all pairs in one update and keeps their order, which the expected order of the read
  // calls depends on. An alarm carries no mail, just category and id, so the mail itself has to
  // come through Hold.
  static void Alarm(const std::vector<std::pair<std::string, std::string>>& alarms) {
    std::vector<PK::PacketMailAlarm> packets;
    for (const auto& [category, id] : alarms) {
      PK::PacketMailAlarm packet;
      packet.category = category;
      packet.id = id;
      packets.push_back(packet);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<PK::SourceMailAlarmAdd>(packets)});
  }
  // Queues the process of that class for the mail, as the mail alarm handler does.
  std::shared_ptr<AAlarmToast::BaseShowAlarmToast> Queue(const std::string& process, const std::string& mailId) {
    // Goes past the alarm list, the read call and the alarm type lookup, so the class under test
    // is chosen by name alone. The cast gives null both for a name that creates nothing and for a
    // process of another kind.
    auto made = std::dynamic_pointer_cast<AAlarmToast::BaseShowAlarmToast>(OrderedToast::CreateProcess(process));
    // A fatal assertion can't be used in a function that returns a value, hence the non-fatal
    // check followed by an early return of null.
    EXPECT_NE(made, nullptr) << process;
    if (!made) return nullptr;
    auto data = std::make_shared<AAlarmToast::BaseShowAlarmToastData>();
    data->MailId = mailId;
    OrderedToast::AddProcess(made->SetData(data), true);
    // The caller shares ownership, so HasEnded can still be asked after the queue has let go of
    // the process, whether it ran or was dropped.
    return made;
  }
  // Returns the battle toasts still in the toast list, in queue order. A toast that GoToNext has
  // moved past is no longer counted, and a bottom message with another kind of data is skipped.
  static std::vector<std::shared_ptr<Battle::Data>> BottomToasts() {
    std::vector<std::shared_ptr<Battle::Data>> out;
    for (const auto& message : TM::ToastMessage::GetTarget()->Messages()) {
      if (message->Category != TM::ToastCategory::Bottom) continue;
      if (auto data = std::dynamic_pointer_cast<Battle::Data>(message->Data)) out.push_back(data);
    }
    return out;
  }
  static std::shared_ptr<PK::MailWarFleetInfo> Fleet(const std::string& name, const std::string& tag,
                                                      const std::string& profile) {
    auto fleet = std::make_shared<PK::MailWarFleetInfo>();
    // Derived from the name, so the war test can rebuild the expected account: "Vex" gives
    // "acc-Vex".
    fleet->account_id = "acc-" + name;
    fleet->name = name;
    fleet->guild_short_name = tag;
    fleet->profile_image = profile;
    return fleet;
  }
  // The two fleets never change: Vex with the tag RAID attacks, Me without a tag defends. The side
  // argument says which of them the player stands with, so "defender" makes Vex the opponent and
  // "attacker" makes Me the opponent.
  static std::shared_ptr<PK::PacketMailBody> WarMail(const std::string& id, const std::string& side,
                                                     bool attackerWon) {
    auto mail = Body(id, "war");
    mail->extra_data = std::make_shared<PK::ExtraData>();
    auto battle = std::make_shared<PK::MailWarInfo>();
    battle->friend_ = side;
    battle->is_attacker_win = attackerWon;
    battle->attackers.resize(1);
    battle->attackers[0].fleet_info = Fleet("Vex", "RAID", "p_vex");
    battle->defenders.resize(1);
    battle->defenders[0].fleet_info = Fleet("Me", "", "p_me");
    mail->extra_data->battle_info = battle;
    return mail;
  }
  // The level is fixed at 7, which is where the "Lv.7" prefix expected for each kill toast comes
  // from.
  static std::shared_ptr<PK::PacketMailBody> KillMail(const std::string& id, bool victory, int32_t hp,
                                                      const std::string& enemy) {
    auto mail = Body(id, "kill");
    mail->extra_data = std::make_shared<PK::ExtraData>();
    auto kill = std::make_shared<PK::KillInfo>();
    kill->is_victory = victory;
    kill->hp_percent = hp;
    kill->enemy_group = enemy;
    kill->level = 7;
    mail->extra_data->kill_info = kill;
    return mail;
  }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  OT::OrderedToastDriver driver;
  bool tutorial = false;
  std::vector<std::string> shortcuts;
  std::vector<std::string> reads;
};

// Covers each way an alarm can go: a type with a class, an empty type, the type "0", an unknown
// type and a mail that isn't held. All five are read and taken from the list, but only the war
// mail ends up in the queue.
TEST_F(AlarmToastTest, ArrivedAlarmsAreReadAndQueueTheProcessOfTheirMailsAlarmType) {
  ZovTest::LogCapture log;
  Hold("battle", WarMail("w1", "defender", false));
  Hold("system", Body("p1", "plain"));
  Hold("system", Body("o1", "off"));
  Hold("system", Body("n1", "odd"));
  Alarm({{"battle", "w1"}, {"system", "p1"}, {"system", "o1"}, {"system", "n1"}, {"system", "gone"}});
  ui->openedPage = true;  // the battle alarm waits in the queue (and would leave it at the next look-up)

  AAlarmToast::QueueMailAlarms();
  EXPECT_EQ(reads, (std::vector<std::string>{"battle/w1", "system/p1", "system/o1", "system/n1", "system/gone"}));
  EXPECT_TRUE(Zov::Data::Manager::Mail::MailAlarms().empty()) << "every alarm is taken out of the list";
  const auto& queued = OrderedToast::GetTarget()->Processes();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]->TypeName(), "AlarmToast.ShowAlarmToastWar");
  // The message holds the alarm type first and the mail's type after it: "0" from the table row,
  // then its key "off".
  EXPECT_TRUE(log.Contains("mail alarm type 0 : off"));
  EXPECT_TRUE(log.Contains("AlarmToast.ShowAlarmToastNope")) << "a type without a class gives the queue's error";

  // Nothing is read twice, and a failed read queues nothing.
  LocalSeamsOf().MailRead = [this](const std::string& category, const std::string& id, bool,
                                   std::function<void(bool, const std::string&)> done) {
    reads.push_back(category + "/" + id);
    // Reports failure with an empty id, so what follows depends on the success flag.
    done(false, std::string());
  };
  // The list is already empty here, so this pass makes no call. The alarm added next is read once,
  // which takes the count from five to six, while the queue keeps the single process it had.
  AAlarmToast::QueueMailAlarms();
  Alarm({{"battle", "w1"}});
  AAlarmToast::QueueMailAlarms();
  EXPECT_EQ(reads.size(), 6u);
  EXPECT_EQ(OrderedToast::GetTarget()->Processes().size(), 1u);
}

// Without the read call no alarm can be shown: they stay in the mailbox's
// list for a later pass instead of being thrown away, and the gap is logged.
TEST_F(AlarmToastTest, AlarmsWaitInTheMailboxWhileTheReadCallIsMissing) {
  ZovTest::LogCapture log;
  Hold("battle", WarMail("w1", "defender", false));
  Alarm({{"battle", "w1"}});
  // An empty std::function throws when called, so the seam has to be tested before use, and before
  // any alarm is taken out of the list.
  LocalSeamsOf().MailRead = nullptr;
  AAlarmToast::QueueMailAlarms();
  ASSERT_EQ(Zov::Data::Manager::Mail::MailAlarms().size(), 1u);
  EXPECT_EQ(Zov::Data::Manager::Mail::MailAlarms()[0].MailId, "w1");
  EXPECT_TRUE(log.Contains("MailRead is not installed"));
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());

  LocalSeamsOf().MailRead = [this](const std::string& category, const std::string& id, bool,
                                   std::function<void(bool, const std::string&)> done) {
    reads.push_back(category + "/" + id);
    done(true, id);
  };
  AAlarmToast::QueueMailAlarms();
  EXPECT_EQ(reads, std::vector<std::string>{"battle/w1"});
  EXPECT_TRUE(Zov::Data::Manager::Mail::MailAlarms().empty());
  // No page is open in this test, so the queue may already have made the process its current one.
  // Waiting and current are added up because either place is right, as long as there is exactly
  // one.
  ASSERT_EQ(OrderedToast::GetTarget()->Processes().size() + (OrderedToast::GetTarget()->CurrentProcess() ? 1u : 0u),
            1u);
}

// The player wins when being the attacker and the attacker having won are both true or both false.
// For "defender" with attackerWon false both are false, so the result is Win, and the name shown
// is the attacker's, Vex.
TEST_F(AlarmToastTest, AWarToastShowsTheOpponentAndTheResultOfThePlayersSide) {
  struct Case {
    const char* side;
    bool attackerWon;
    Battle::BattleResultType result;
    const char* name;
    const char* prefix;
    const char* profile;
  };
  // Escaping turns each "[" into "[[]" and leaves "]" alone, so "[RAID]" becomes "[[]RAID]". An
  // empty tag gives an empty prefix, not a pair of empty brackets.
  const Case cases[] = {
      // The guild tag's brackets are the toast's, escaped with the tag for the label.
      {"defender", false, Battle::BattleResultType::Win, "Vex", "[[]RAID]", "p_vex"},
      {"defender", true, Battle::BattleResultType::Lose, "Vex", "[[]RAID]", "p_vex"},
      {"attacker", true, Battle::BattleResultType::Win, "Me", "", "p_me"},
      {"attacker", false, Battle::BattleResultType::Lose, "Me", "", "p_me"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Ids run from w0 in step with the cases, which lets the checks below rebuild each id from the
    // toast's position.
    const std::string id = "w" + std::to_string(index++);
    Hold("battle", WarMail(id, c.side, c.attackerWon));
    auto process = Queue("AlarmToast.ShowAlarmToastWar", id);
    StepFrame();
    EXPECT_TRUE(process->HasEnded());
  }
  const auto toasts = BottomToasts();
  // Fatal because the loop uses the toast's index to read the cases array, which a surplus toast
  // would overrun.
  ASSERT_EQ(toasts.size(), 4u);
  for (size_t i = 0; i < toasts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(toasts[i]->BattleResult, cases[i].result);
    EXPECT_EQ(toasts[i]->Name, cases[i].name);
    EXPECT_EQ(toasts[i]->PrefixName, cases[i].prefix);
    EXPECT_EQ(toasts[i]->CommanderProfile, cases[i].profile);
    // The skin account is built from the opponent's account and the mail's id together, so the
    // same opponent in two mails gives two different inputs.
    EXPECT_EQ(toasts[i]->ProfileImageSkinAccountId,
              PK::MailSkinAccountId(std::string("acc-") + cases[i].name, "w" + std::to_string(i)));
    EXPECT_EQ(toasts[i]->Title, "Under attack");
    EXPECT_EQ(toasts[i]->Description, "battle over");
    EXPECT_EQ(toasts[i]->ViewReportButtonName, "view");
    EXPECT_EQ(toasts[i]->MonsterImageName, "");
    EXPECT_EQ(toasts[i]->MailCategory, "battle");
    EXPECT_EQ(toasts[i]->MailId, "w" + std::to_string(i));
  }
  toasts[0]->OnCickViewReportButton("battle", "w0");
  // A click without a mail id must run no shortcut, which is why one entry is expected after two
  // clicks.
  toasts[0]->OnCickViewReportButton("battle", "");
  EXPECT_EQ(shortcuts, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiPopupMail:w0"});

  // An empty opposing list shows nothing, and the process still ends.
  auto lonely = WarMail("w9", "attacker", true);
  // The player is the attacker here, so the opponent would come from the defenders, and that list
  // is now empty.
  lonely->extra_data->battle_info->defenders.clear();
  Hold("battle", lonely);
  auto process = Queue("AlarmToast.ShowAlarmToastWar", "w9");
  StepFrame();
  EXPECT_TRUE(process->HasEnded());
  EXPECT_EQ(BottomToasts().size(), 4u);
}

// A lost fight is Lose. A victory counts as Win with hp_percent at 0, but with 40 left it is None
// and titled "fought". The image name is "icon_" plus the table's IMAGE, so "raider" gives
// "icon_raider"; without an IMAGE it stays empty instead of being a bare "icon_".
TEST_F(AlarmToastTest, AKillToastNamesTheMonsterAndItsResult) {
  struct Case {
    bool victory;
    int32_t hp;
    const char* enemy;
    Battle::BattleResultType result;
    const char* title;
    const char* image;
    const char* name;
  };
  const Case cases[] = {
      {false, 0, "raiders_7", Battle::BattleResultType::Lose, "lost", "icon_raider", "Raiders"},
      {true, 0, "raiders_7", Battle::BattleResultType::Win, "won", "icon_raider", "Raiders"},
      {true, 40, "raiders_7", Battle::BattleResultType::None, "fought", "icon_raider", "Raiders"},
      {true, 0, "ghost", Battle::BattleResultType::Win, "won", "", "Raiders"},  // a row without an image
      {true, 0, "missing", Battle::BattleResultType::Win, "won", "", ""},  // no row
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string id = "k" + std::to_string(index++);
    Hold("report_pve", KillMail(id, c.victory, c.hp, c.enemy));
    Queue("AlarmToast.ShowAlarmToastKillMonster", id);
    StepFrame();
  }
  const auto toasts = BottomToasts();
  ASSERT_EQ(toasts.size(), 5u);
  for (size_t i = 0; i < toasts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(toasts[i]->BattleResult, cases[i].result);
    EXPECT_EQ(toasts[i]->Title, cases[i].title);
    EXPECT_EQ(toasts[i]->MonsterImageName, cases[i].image);
    EXPECT_EQ(toasts[i]->Name, cases[i].name);
    // Comes from the mail and not from the enemy table, so it is there even for the group with no
    // row.
    EXPECT_EQ(toasts[i]->PrefixName, "Lv.7");
    EXPECT_EQ(toasts[i]->CommanderProfile, "");
  }
  // The report button: a report category opens its list, any other mail its popup.
  auto unreceive = std::make_shared<PK::GetCategoryUnreceive>();
  unreceive->CategoryId = "report_pve";
  auto battle = std::make_shared<PK::GetCategoryUnreceive>();
  battle->CategoryId = "battle";
  Zov::Data::Manager::UpdateSourceData({unreceive, battle});
  // The arguments decide what opens, not the toast's own fields: the same toast is clicked each
  // time. The list shortcut carries the category, the popup shortcut the mail id, and four clicks
  // leave three entries.
  toasts[0]->OnCickViewReportButton("report_pve", "k0");
  toasts[0]->OnCickViewReportButton("battle", "k0");
  toasts[0]->OnCickViewReportButton("unknown", "k0");
  toasts[0]->OnCickViewReportButton("", "k0");
  EXPECT_EQ(shortcuts, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiMailList:report_pve",
                                                 "Zov.Shortcut.Node.OpenUiPopupMail:k0",
                                                 "Zov.Shortcut.Node.OpenUiPopupMail:k0"}));
}

TEST_F(AlarmToastTest, BattleToastsQueueOneAfterTheOtherAndLeaveWhenAPageIsOpen) {
  Hold("report_pve", KillMail("k1", true, 0, "raiders_7"));
  Hold("battle", WarMail("w1", "attacker", true));
  auto first = Queue("AlarmToast.ShowAlarmToastKillMonster", "k1");
  auto second = Queue("AlarmToast.ShowAlarmToastWar", "w1");
  StepFrames(2);
  // A battle process ends once its toast is in the toast queue, not when the toast closes. Both
  // have ended here while both toasts are still waiting to be seen.
  EXPECT_TRUE(first->HasEnded());
  EXPECT_TRUE(second->HasEnded());
  ASSERT_EQ(BottomToasts().size(), 2u);
  auto head = TM::ToastMessage::GetData(TM::ToastCategory::Bottom);
  EXPECT_EQ(head->UiType->Name, Battle::FullName);
  EXPECT_EQ(std::dynamic_pointer_cast<Battle::Data>(head->Data)->MailId, "k1");
  EXPECT_TRUE(TM::ToastMessage::GetTarget()->StateOf(TM::ToastCategory::Bottom).IsOpening);
  TM::ToastMessage::GoToNext(TM::ToastCategory::Bottom);  // the first toast's view closed
  head = TM::ToastMessage::GetData(TM::ToastCategory::Bottom);
  EXPECT_EQ(std::dynamic_pointer_cast<Battle::Data>(head->Data)->MailId, "w1");
  EXPECT_TRUE(TM::ToastMessage::GetTarget()->StateOf(TM::ToastCategory::Bottom).IsOpen);

  // Over an open popup a battle toast still shows; over a page it is dropped.
  TM::ToastMessage::GoToNext(TM::ToastCategory::Bottom);
  // The second GoToNext has emptied the toast list, so the counts below start from zero. The popup
  // flag stays on when the page flag is set, and the toast shown in between proves that the page
  // is what blocks.
  ui->openedPopup = true;
  Queue("AlarmToast.ShowAlarmToastKillMonster", "k1");
  StepFrame();
  EXPECT_EQ(BottomToasts().size(), 1u);
  ui->openedPage = true;
  auto dropped = Queue("AlarmToast.ShowAlarmToastKillMonster", "k1");
  StepFrame();
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
  // A dropped process never reports its end, so code that waits for HasEnded would wait forever on
  // it.
  EXPECT_FALSE(dropped->HasEnded()) << "dropped without ever starting";
  EXPECT_EQ(BottomToasts().size(), 1u);
}

// A toast needs every parameter. A bookmark key must also be a number from end to end: "4x" is
// refused, where a lenient parse would read 4 and show Rally.
TEST_F(AlarmToastTest, BookmarkAndDismissAlarmsShowCentreToastsWhenTheirParametersAreThere) {
  struct Case {
    const char* process;
    const char* type;
    std::map<std::string, std::string> params;
    const char* toast;  // null: none
  };
  const Case cases[] = {
      {"AlarmToast.ShowAlarmToastAllianceBookmark", "mark", {{"alliance_bookmark_maker", "Ann"}, {"flag_key", "4"}},
       "Ann marked Rally"},
      {"AlarmToast.ShowAlarmToastAllianceBookmark", "mark", {{"alliance_bookmark_maker", "Ann"}, {"flag_key", "5"}},
       nullptr},
      {"AlarmToast.ShowAlarmToastAllianceBookmark", "mark", {{"alliance_bookmark_maker", "Ann"}, {"flag_key", "4x"}},
       nullptr},
      {"AlarmToast.ShowAlarmToastAllianceBookmark", "mark", {{"flag_key", "4"}}, nullptr},
      {"AlarmToast.ShowAlarmToastAssembleDismiss", "dismiss", {{"target_nickname", "Bo"}}, "Bo dissolved the assembly"},
      {"AlarmToast.ShowAlarmToastAssembleDismiss", "dismiss", {}, nullptr},
      // Players' names are text: the label shows them as typed.
      {"AlarmToast.ShowAlarmToastAllianceBookmark", "mark",
       {{"alliance_bookmark_maker", "[ff0000]x[-]"}, {"flag_key", "4"}}, "[[]ff0000]x[[]-] marked Rally"},
      {"AlarmToast.ShowAlarmToastAssembleDismiss", "dismiss", {{"target_nickname", "[url=http://a.b]Bo[/url]"}},
       "[[]url=http://a.b]Bo[[]/url] dissolved the assembly"},
  };
  ui->openedPage = true;  // these show whatever is open
  // Together with the open page this shows that a running tutorial doesn't hold these toasts back
  // either.
  tutorial = true;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index);
    // Cleared for each case so that the whole list can be compared, which catches a second toast
    // as well as a missing one.
    ui->toasts.clear();
    const std::string id = "m" + std::to_string(index++);
    auto mail = Body(id, c.type);
    mail->message_params = c.params;
    Hold("system", mail);
    auto process = Queue(c.process, id);
    StepFrame();
    // Holds for the cases without a toast too; a process that showed nothing and didn't end would
    // block those behind it.
    EXPECT_TRUE(process->HasEnded());
    EXPECT_EQ(ui->toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
  // AAlarmToast mail no longer held shows nothing either.
  auto process = Queue("AlarmToast.ShowAlarmToastAssembleDismiss", "gone");
  StepFrame();
  EXPECT_TRUE(process->HasEnded());
}

TEST_F(AlarmToastTest, TheZeroingRewardPopupWaitsForAFreeScreenAndEndsWhenItCloses) {
  auto mail = Body("z1", "zero");
  mail->context = "Season {name} closed";
  mail->message_params = {{"name", "Nine"}};
  mail->attachments = {{"1001", 2}, {"1002", 5}};
  Hold("system", mail);
  ui->openedPopup = true;
  auto process = Queue("AlarmToast.ShowAlarmToastZeroingReward", "z1");
  // An open popup makes this process wait in the queue. It isn't dropped, as a battle toast is
  // over an open page, and the same object goes on to open the popup below.
  StepFrame();
  EXPECT_TRUE(ui->popups.empty());
  ui->openedPopup = false;
  // Asks the queue to look again now that the screen is free; the popup is then opened by the next
  // frame.
  OrderedToast::NextProcess();
  StepFrame();
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Popup.UiPopupZeroingReward");
  // Compares the content from the first bar on, the attachments as item and count: 1001 with 2
  // gives "1001x2". If there were no bar, substr would throw and fail the test.
  EXPECT_EQ(ui->popups[0].content.substr(ui->popups[0].content.find('|')), "|1001x2,1002x5");
  // This process lasts as long as its popup, unlike the toast processes, so nothing behind it
  // starts until the player closes it.
  EXPECT_FALSE(process->HasEnded());
  ui->ClosePopup(0);
  EXPECT_TRUE(process->HasEnded());

  struct Case {
    const char* mailId;
    bool failOpen;
  };
  // Two ways to get no popup: the mail isn't held, or the UI fails to open it. No close will ever
  // come in either case, so the process has to end by itself. The popup count stays at 1 because
  // the recording UI keeps the closed one in its list.
  for (const Case& c : {Case{"gone", false}, Case{"z1", true}}) {
    ui->failOpen = c.failOpen;
    auto next = Queue("AlarmToast.ShowAlarmToastZeroingReward", c.mailId);
    StepFrame();
    EXPECT_TRUE(next->HasEnded()) << c.mailId;
    EXPECT_EQ(ui->popups.size(), 1u);
  }
  // With no process left as current, the queue is free to take the next one.
  EXPECT_EQ(OrderedToast::GetTarget()->CurrentProcess(), nullptr);
}

}  // namespace
