// Reopened equals fresh: every frame of the two template lists that the
// pool hands out is opened again, by one instance, three times after a
// first, worn opening, and each time compared with a fresh instance opened
// the same way after the same history of the store:
//  - on the same drawing's state, after a player typed into each input,
//    tapped each shown toggle (so a tab's or a fold's handler ran: the page
//    opens again after one on another tab) and scrolled each list of the
//    opening before, then
//    tapped each of its buttons as the compared openings' are tapped (what
//    the taps send goes unanswered; what the store reads once, as it is
//    first used, has gone out before either compared instance opens);
//  - on a second state: the frame's second drawing where its look has one
//    (another key: another item, mail, planet...), over a second player's
//    state built apart from every drawing (another account, guild, event,
//    mails and items, SecondSampleState), with the answers its opening asked
//    for delivered from the development server's samples; the fresh
//    instance, like the reopened one, opens right after an opening on the
//    first state, so both meet the same change of the store (a resource
//    strip pops each change that comes while it is open);
//  - on that second state once more, with one table row the frame read as
//    it opened taken away (also from every load of its table the drawing
//    makes), so the frame meets a row missing where its last opening had one.
// What it shows each time (every shown object with its texts, sprites,
// textures, colours, sizes, progress values, toggles, inputs, shown,
// enabled and touchable flags, ShownLine) and where each shown button leads
// (the call it sends, with its request, and the frames, boxes and toasts it
// opens) must equal what the fresh instance shows and leads to.
//
// Over the worn opening and the first one after it, the test also counts the
// table rows each part reads as it first wakes (the frame itself as the pool
// first shows it, and each part hidden as made) and in its next opening, up
// to the end of that opening's fill (SetUpReads): a row a part reads more
// often as it first wakes is looked up once in its set-up and kept in what
// the record is made with, and fails the frame, naming the part and the row.
//
// A frame that still differs is listed in KeptOnPurpose below with the
// reason: what it keeps on purpose (a fold, a tab), or what it is still
// found to keep. The list only shrinks: a listed frame that opens again as
// fresh is said in the output, so that it can be taken off.
//
// To look into one frame: ZOV_REOPEN_ONLY=<part of its class name> runs only
// the frames whose names hold it, ZOV_REOPEN_ALL=1 reports the listed frames'
// differences too, and ZOV_REOPEN_TRACE=1 prints where each button leads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "net/web_manager.h"
#include "looks/look_catalog.h"
#include "platform/engine/date_time.h"
#include "platform/engine/screen.h"
#include "registry_support.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "ui/framework/ui_facade.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {

namespace {

using Vantel::Framework::UI::UiFramePool;
using Vantel::Framework::UI::UiFrameTemplateList;

// The device's wall clock held at one moment for as long as it lives.
struct StillWallClock {
  StillWallClock() { Engine::WallClock::SetFake(Engine::DateTime::UtcNow(), Engine::WallClock::LocalOffset()); }
  ~StillWallClock() { Engine::WallClock::UseSystem(); }
  StillWallClock(const StillWallClock&) = delete;
  StillWallClock& operator=(const StillWallClock&) = delete;
};

// Frames whose second opening may differ from a fresh one, with the reason.
const std::map<std::string, std::string>& KeptOnPurpose() {
  static const std::map<std::string, std::string> kept = {
      {"Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupGuildRecommend",
       "kept on purpose: its invitation message is drawn at random once per popup instance, as it is made"},
      {"Zov::Scene::Ui::Content::StoreBM::UiStorePackage",
       "kept on purpose: the category strip returns to the category the player last centred (its selected category lives as long as the strip, so every later rebuild, a reopening's too, centres it), so a page opened again after a category was tapped lists that category's packages where a fresh one lists the first category's"},
      {"Zov::Scene::Ui::Content::UiBottomShortcut",
       "kept on purpose: the HUD's fold state of the mission banner"},
      {"Zov::Scene::Ui::Content::Guild::GuildResearch::Popup::UiPopupGuildResearchDonation",
       "its drawing posts the research state after the popup opened and before its research is set: a fresh "
       "popup is told of that post and checks its still empty record (0 of 0 points, full by the rule that "
       "closes it) and closes; the reused one already heard the same state and is not told again. A popup "
       "is given its research as it opens, so no player meets this"},
      {"Zov::Scene::Ui::Content::Guild::GuildUpgrade::UiPopupGuildBuildingContributeRecord",
       "kept on purpose: its list of placeholder rows is built once, at set-up, so it stays where the last "
       "opening scrolled it (no screen opens this popup yet)"},
      {"Zov::Scene::Ui::Content::Guild::GuildInvite::UiGuildInviteAbleList",
       "each refresh asks for the store's next page of recommendations: the fresh instance's tap comes after "
       "the reopened one's and asks for the page after"},
      // Found when the comparison grew to what a player sees and can do (colours,
      // sizes, progress, touchable flags, where each button leads) and to a
      // second state, delivered answers and a table row taken away: what each
      // still keeps, first difference named. The whole restore of a hand-out
      // is meant to take most of them off.
      {"Zov::Scene::Ui::Content::Commander::UiPopupCommanderActiveSkill",
       "kept on purpose: its chosen skill set starts as the active set when the popup is first set up and stays what the player last chose across openings, so its apply button and selected slot follow that choice"},
      {"Zov::Scene::Ui::Content::Inventory::UiInventory",
       "kept on purpose: the page clears the new flag of the store's items as the player taps a new item, leaves a "
       "tab or closes the page, so the reused instance's taps and close, made before the fresh instance opens, "
       "leave the fresh one finding seen the items (and tabs) the reused one showed new: the store's history, not "
       "a row or widget kept (with those three clears left out both show the same)"},
      {"Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterRepair",
       "not a restore fault: on the second state the command centre burns, and while a fire runs the store lowers "
       "its hit points by the fire damage once a second of the game clock (each opening redraws LabelHp and the "
       "immediate price from it); the fresh instance opens seconds later, so a second of fire may have passed "
       "during one compared opening and not the other (3,099 then 3,097 of 4,999)"},
      {"Zov::Scene::Ui::Content::Module::Laboratory::UiLaboratoryCategory",
       "the store's history, not a row kept: the frame lays its circles out from the technology tree as it opens "
       "(and only then); with the research row (skill_lab) taken away, the reopened instance opens on the tree "
       "the last drawing built, which still holds that category (its name now empty, 0%), and the drawing's fill "
       "rebuilds the tree without it only after; the fresh instance opens after that rebuild and finds no category"},
      {"Zov::Scene::Ui::Content::Module::Nuclear::UiNuclearCatalyticInfo",
       "kept on purpose: its category list lives as long as the tab and keeps the categories' fold states (it is built again, folded, only when the highest open grade changes)"},
      {"Zov::Scene::Ui::Content::Popup::TaskState::UiTaskStatePopup",
       "kept on purpose: each section's holder stretches to the last row it made, shown or hidden, so its size follows the longest list it held"},
      // Found when the second state became one made of the drawing's own with
      // every record and table row it reads changed (SecondState): what each
      // still keeps, first difference named.
      {"Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus",
       "not a restore fault: its drawing dates the assembly by the wall clock and its time bar runs on the clock too, "
       "so the bar moves by a step (333 then 334 of 1000) when the two openings' fills and reads lie further apart "
       "on a loaded machine"},
      {"Zov::Scene::Ui::Content::Module::Radar::UiModuleRadarDetailAttack",
       "not a restore fault: its drawing dates the march by the wall clock and its arrival bar runs on the clock too, "
       "so the bar moves by a step or two (100 then 102 of 1000) when the two openings lie further apart on a "
       "loaded machine"},
  };
  return kept;
}

// How one opening is made.
struct ReopenStep {
  const char* name;
  bool second;  // on the second drawing, over the second player's state, its answers delivered
  bool takeRow;  // with the row the second state's opening read taken away
};
constexpr ReopenStep kReopenSteps[] = {
    {"on the same state, worn before", false, false},
    {"on a second state", true, false},
    {"on the second state with a table row it shows taken away", true, true},
};

// What an opening showed and where its buttons led.
struct ReopenSeen {
  std::vector<std::string> tree, reaches;
  bool operator==(const ReopenSeen&) const = default;
};

class ReopenTest : public WidgetsFixture, public ::testing::WithParamInterface<std::pair<const char*, size_t>> {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  // The frame opened on the variant's state (the second player's, its
  // answers delivered, when `second`), with `row` taken away when given;
  // what it shows, and the frame's instance id. `found` gets the row the
  // opening showed. With `wear` the frame is worn and its buttons tapped
  // before it closes, and the tables it read are kept for the second state;
  // else its buttons are tapped, which gives where they lead.
  ReopenSeen Open(std::type_index type, const Variant& variant, bool second, const RowsFound::Row* row, bool wear,
                  int& instance, std::optional<RowsFound::Row>* found = nullptr) {
    std::optional<RowTakenAway> taken;
    if (row) taken.emplace(*row);
    // The second state: every record and table row the drawing sets up
    // changed but for its keys, over the second player's state.
    std::optional<SecondState> changed;
    if (second) changed.emplace(firstRead);
    std::optional<RowsFound> rows;
    if (found || wear) rows.emplace();
    const OpenedLook opened =
        OpenOnState(type, variant, second, *http, [this](int frames) { StepFrames(frames); }, kMostAnswers);
    if (setUps) setUps->Filled();
    if (!opened.frame) return {};
    instance = opened.frame->GetInstanceID();
    if (changed) changed->Settled();
    if (found) *found = rows->Shown();
    if (wear) firstRead = rows->Read();
    rows.reset();
    ReopenSeen seen;
    seen.tree = ShownTree(opened.frame->sceneObject());
    if (wear) {
      Wear(opened.frame->sceneObject(), [this](int frames) { StepFrames(frames); });
      StepFrames(2);
      // Its buttons are tapped too, as the compared instances' are: what the
      // store asks the server once, as it is first used (the bookmarks when
      // the bookmark popup first opens), has then gone out before both of
      // them open, so neither sends it for the other.
      (void)Reaches(opened.frame, http, [this](int frames) { StepFrames(frames); });
    } else {
      seen.reaches = Reaches(opened.frame, http, [this](int frames) { StepFrames(frames); });
      buttonsTapped += seen.reaches.size();
    }
    Zov::Net::Web::Manager::Clear();
    PutAwayLook(opened, variant, [this](int frames) { StepFrames(frames); });
    return seen;
  }

  // What the frame read of the tables on its first state, which its second state changes.
  ReadOnFirstState firstRead;
  // What each part reads as it first wakes, in the worn opening, and in the
  // next opening of the same instance.
  std::optional<SetUpReads> setUps;

  // The most answers one opening is given (a list that pages asks again).
  static constexpr size_t kMostAnswers = 24;

  // The transport: every answer held back until the test gives it, so what a
  // frame sends shows in its requests.
  std::shared_ptr<ZovTest::FakeHttpClient> http;
  size_t buttonsTapped = 0;

  void ReopenEveryFrame(const std::string& listResource, size_t chunk, size_t chunks) {
    ZovTest::LogCapture logs;
    Looks looks;
    ASSERT_TRUE(InstallListScene(listResource, [this](int frames) { StepFrames(frames); }, looks));
    const auto list = Zov::UI_::UiFrameTemplateList();
    http = InstallFakeWeb([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    size_t compared = 0, secondDrawings = 0, rowsTaken = 0, different = 0;
    std::vector<std::string> sameOnBoth;  // frames that show the same on the second state as on the first
    for (size_t i = chunk; i < list->List.size(); i += chunks) {
      const auto& prototype = list->List[i];
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end() || it->second.empty() || !PoolHandsOut(it->second.front()) || !PoolHandsOut(it->second.back())) {
        continue;
      }
      const std::string name = Engine::TypeName(type);
      if (std::getenv("ZOV_REOPEN_ONLY") && name.find(std::getenv("ZOV_REOPEN_ONLY")) == std::string::npos) continue;
      SCOPED_TRACE(name);
      const Variant& first = it->second.front();
      const Variant& second = it->second.back();
      // The openings compared are seconds apart on a loaded machine: what
      // reads the device's clock (a progress bar between two moments, a
      // countdown) would differ by the time between them, not by what the
      // frame kept. The wall clock stands still while one frame is compared.
      const StillWallClock still;
      try {
        // One instance worn on the first state and opened again by the first
        // step, then a fresh instance opened the same way after the same
        // history of the store, so that only the frame differs; that fresh
        // instance is the one the next step opens again, and so on.
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        int lastId = 0;
        firstRead = {};
        setUps.emplace();
        (void)Open(type, first, false, nullptr, true, lastId);
        // What a fresh instance shows on the first state and on the second.
        std::vector<std::string> shownFirst, shownSecond;
        std::optional<RowsFound::Row> row;
        const bool kept = KeptOnPurpose().count(name) > 0 && !std::getenv("ZOV_REOPEN_ALL");
        bool allSame = true, handedOutAgain = true;
        size_t steps = 0;
        for (const auto& step : kReopenSteps) {
          if (step.takeRow && !row) break;
          const Variant& variant = step.second ? second : first;
          const RowsFound::Row* taken = step.takeRow ? &*row : nullptr;
          int againId = 0;
          const ReopenSeen again = Open(type, variant, step.second, taken, false, againId,
                                        step.second && !step.takeRow ? &row : nullptr);
          if (setUps) {
            // A row a part reads only as it first wakes is kept in what it is
            // made with: at every later use it shows that row as it was.
            const auto once = setUps->ReadOnlyAsFirstWoken();
            setUps.reset();
            if (!once.empty()) allSame = false;
            if (!once.empty() && !kept) {
              std::string lines;
              for (const auto& line : once) lines += "\n  " + line;
              ADD_FAILURE() << name << ": a part looks a row up only as it first wakes, so what it shows of the "
                            << "row is kept in what it is made with (look it up where it is used, at each waking):"
                            << lines;
            }
          }
          if (againId != lastId) {
            handedOutAgain = false;  // not handed out again: nothing to compare
            break;
          }
          UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
          if (steps > 0 && step.second != kReopenSteps[steps - 1].second) {
            // The reopened instance met the store after an opening on the
            // state before; so does the fresh one, so that what the store
            // tells an open frame of the change (the resource strip's pops)
            // is the same for both. The instance of that opening is left out.
            const size_t tapped = buttonsTapped;
            int primerId = 0;
            (void)Open(type, kReopenSteps[steps - 1].second ? second : first, kReopenSteps[steps - 1].second, nullptr,
                       false, primerId);
            buttonsTapped = tapped;
            UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
          }
          const ReopenSeen fresh = Open(type, variant, step.second, taken, false, lastId);
          ++steps;
          if (!step.second) shownFirst = fresh.tree;
          if (step.second && !step.takeRow) shownSecond = fresh.tree;
          if (std::getenv("ZOV_REOPEN_TRACE")) {
            std::cerr << name << " " << step.name << "\n";
            for (const auto& line : fresh.reaches) std::cerr << "  " << line << "\n";
          }
          if (fresh == again) continue;
          allSame = false;
          if (kept) continue;
          ADD_FAILURE() << name << " opened again " << step.name
                        << (step.takeRow ? " (" + row->tableName + " " + row->key + ")" : std::string()) << " differs from a fresh one:"
                        << LinesDifference(fresh.tree, again.tree, "fresh only:    ", "reopened only: ")
                        << LinesDifference(fresh.reaches, again.reaches, "fresh only:    ", "reopened only: ");
        }
        if (!handedOutAgain && steps == 0) continue;
        ++compared;
        if (steps >= 2) {
          if (std::getenv("ZOV_REOPEN_TRACE")) {
            std::cerr << name << " on the first state and on the second:"
                      << LinesDifference(shownFirst, shownSecond, "first only:  ", "second only: ") << "\n";
          }
          if (shownFirst != shownSecond) {
            ++different;
          } else {
            sameOnBoth.push_back(name);
          }
        }
        if (&first != &second) ++secondDrawings;
        if (steps == std::size(kReopenSteps)) ++rowsTaken;
        if (allSame && kept) {
          // Not a failure: what a listed frame keeps can depend on the state it
          // meets (a text its fill sets only when there is a value), so it may
          // open fresh in one run and not in another. Said, so the list can shrink.
          std::cout << name << " is listed as keeping something, but opened again as fresh this run\n";
        }
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    }
    std::cout << "reopened and compared " << compared << " frames, " << different
              << " on a second state that shows differently (" << secondDrawings << " of them on a second drawing), "
              << sameOnBoth.size() << " on one that shows the same, " << rowsTaken << " with a table row taken away; "
              << buttonsTapped << " button taps; " << SecondState::RecordsChanged() << " records and "
              << SecondState::RowsChanged() << " table rows changed\n";
    if (std::getenv("ZOV_REOPEN_ALL")) {
      for (const auto& name : sameOnBoth) std::cout << "  the same on the second state: " << name << "\n";
    }
    // Every chunk of the game list has frames with a second drawing and
    // frames that read table rows: none met would mean the second state or
    // the tables' watch no longer worked.
    if (listResource == UiFrameTemplateList::kBundleListResource && !std::getenv("ZOV_REOPEN_ONLY")) {
      EXPECT_GT(secondDrawings, 0u);
      EXPECT_GT(rowsTaken, 0u);
      // Nor any frame that shows its second state differently: the store's
      // or the tables' watch no longer changed what the drawing set up.
      EXPECT_GT(different, 0u);
    }
    RecordProperty("framesCompared", static_cast<int>(compared));
    RecordProperty("framesOnADifferentSecondState", static_cast<int>(different));
    RecordProperty("framesOnASecondDrawing", static_cast<int>(secondDrawings));
    RecordProperty("framesWithARowTakenAway", static_cast<int>(rowsTaken));
    RecordProperty("buttonsTapped", static_cast<int>(buttonsTapped));
  }
};

constexpr size_t kReopenChunks = 8;

TEST_P(ReopenTest, OpenedAgainEqualsFresh) {
  ReopenEveryFrame(GetParam().first == std::string("Intro") ? UiFrameTemplateList::kIntroListResource
                                                            : UiFrameTemplateList::kBundleListResource,
                   GetParam().second, GetParam().first == std::string("Intro") ? 1 : kReopenChunks);
}

std::vector<std::pair<const char*, size_t>> ReopenRuns() {
  std::vector<std::pair<const char*, size_t>> runs{{"Intro", 0}};
  for (size_t chunk = 0; chunk < kReopenChunks; ++chunk) runs.push_back({"Game", chunk});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Lists, ReopenTest, ::testing::ValuesIn(ReopenRuns()),
                         [](const ::testing::TestParamInfo<std::pair<const char*, size_t>>& info) {
                           return std::string(info.param.first) + "List_" + std::to_string(info.param.second + 1);
                         });

// Every name on the exception list is a frame class of the lists, with a reason.
class ReopenExceptionsTest : public WidgetsFixture {};

TEST_F(ReopenExceptionsTest, NameFramesOfTheLists) {
  std::set<std::string> names;
  for (const char* resource : {UiFrameTemplateList::kIntroListResource, UiFrameTemplateList::kBundleListResource}) {
    ASSERT_TRUE(Zov::UI_::Initialize(resource));
    for (const auto& prototype : Zov::UI_::UiFrameTemplateList()->List) {
      names.insert(Engine::TypeName(typeid(*prototype.Get())));
    }
  }
  for (const auto& [name, reason] : KeptOnPurpose()) {
    EXPECT_TRUE(names.count(name)) << name << " (" << reason << ") is no frame class of the lists";
    EXPECT_FALSE(reason.empty()) << name;
  }
}

}  // namespace
}  // namespace UiWidgetsTest
