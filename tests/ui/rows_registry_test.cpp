// Rows keep nothing of their last entry: every frame of the two template
// lists that the pool hands out is opened as the look test opens it, so that
// its lists fill with the sample entries, and closed. Then every data table
// but the texts is emptied and the same instance is opened again on the same
// sample state: each list now fills with fewer rows (those built from table
// rows are gone) and each row handed out again stands for an entry whose
// table row is missing. What the rows show then (every object at or under a
// row that a list, the core scroller, a screen's own clone or a pool put
// there: ShownLine's texts, sprites, textures, sizes, colours, progress
// values, toggles, inputs, buttons' enabled flags, handlers and colliders) must
// equal what the rows of a fresh instance show, opened on the same emptied
// tables: no extra row, and no text, picture or action of the first fill.
// A shown view of a recycling list that is no such row fails on its own: the
// comparison would pass over it.
//
// The drawings load their own sample rows again as they fill, so emptied
// tables alone leave few rows without their table row. So each frame is also
// filled, then the table row that its shown rows read most (of the table
// whose rows they found by key most often) is taken away, also from every
// load of that table after, and the frame is filled again: the rows handed
// out again must show what the rows of a fresh instance show, filled the same
// twice with that row gone.
//
// And each frame is opened, worn (inputs typed into, shown toggles tapped, lists
// scrolled) and closed, then opened again by the same instance on a second
// state (the frame's second drawing where its look has one, over a second
// player's state, every record and table row it reads changed but for its
// keys, the answers its opening asked for delivered from the development
// server's samples): its rows must show what a fresh instance's rows show
// opened the same way, and each shown button in a row must lead where the
// fresh row's button leads (the call it sends with its request, the frames,
// boxes and toasts it opens).
//
// A frame whose rows still differ is listed in RowsKeepingTheirLastEntry
// below with the reason. The list only shrinks: a listed frame whose rows
// come out fresh is said, so it can be taken off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/ui_frame.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_page.h"
#include "core/ui/ui_frame_template_list.h"
#include "core/ui/ui_opening.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_load_counter.h"
#include "looks/look_catalog.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "registry_support.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "ui/kit/x/x_widget_smart_scroll_view.h"
#include "ui/kit/x/xui_reuse_list_view.h"
#include "ui/framework/ui_facade.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {

namespace {

using Vantel::Framework::UI::Opening;
using Vantel::Framework::UI::UiFramePool;
using Vantel::Framework::UI::UiFrameTemplateList;

// Frames whose rows, handed out again, may differ from fresh ones, with the
// reason.
const std::map<std::string, std::string>& RowsKeepingTheirLastEntry() {
  static const std::map<std::string, std::string> kept = {
      {"UiInventory",
       "closing the inventory marks the items it showed as seen (their new flag in the store is cleared): the "
       "fresh instance, opened after the reused one closed, finds those items no longer new, so its rows show "
       "no new mark where the reused instance's rows, filled before that close, showed one"},
      {"UiChatting",
       "a speech row's skin view keeps the chat skin it shows when the next entry's skin group has the same "
       "template (the same look is not loaded twice); the groups are the skin store's, which emptied tables do "
       "not change, while a fresh view, which must load the look, finds no skin kind row to load it by"},
      // Not a row kept: the categories page draws its circles from the
      // technology tree as it opens, and the look's fill rebuilds that tree
      // from skill_lab after the opening.
      {"UiLaboratory",
       "filled again after its first category's research row (skill_lab) went, its category page opens on the "
       "tree the last fill built (that category, its name now empty, 0%), and the fill rebuilds the tree without "
       "it only after; the fresh page, opened after that rebuild, finds no category: the store's history, not a "
       "row kept"},
      {"UiLaboratoryCategory",
       "filled again after its first research row (skill_lab) went, it opens on the tree the last fill built "
       "(that category, its name now empty, 0%), and the fill rebuilds the tree without it only after; the fresh "
       "page, opened after that rebuild, finds no category: the store's history, not a row kept"},
      // Found when the rows were compared by their sizes and colours too.
      {"UiModuleRadar",
       "its rows' arrival bars follow the game clock, which moves between the reused and the fresh opening "
       "(102 then 100 thousandths in one run of the sharded suite): not a row kept"},
      // Found when the rows without an opening of their own were compared too.
      // Found when the rows were compared on a second state too, with the
      // answers delivered and the buttons in rows tapped.
      {"UiNuclearCatalyticInfo",
       "kept on purpose: its category list lives as long as the tab and keeps the categories' fold states (it is built again, folded, only when the highest open grade changes)"},
      {"UiPopupGuildBuildingContributeRecord",
       "kept on purpose: its list of placeholder rows is built once, at set-up, so it stays where the last opening scrolled it (no screen opens this popup yet)"},
      {"UiTaskStatePopup",
       "kept on purpose: each section's holder stretches to the last row it made, shown or hidden, so its size follows the longest list it held"},
  };
  return kept;
}

// Every data table emptied while it lives, the text tables kept (a row with
// no table row still shows its labels' fixed texts); each put back after.
class RowsTablesEmptied {
 public:
  RowsTablesEmptied() {
    for (const auto& entry : Zov::Table::Manager::Tables()) {
      const std::string name = entry.name;
      if (name.find("string") != std::string::npos) continue;
      if (entry.table->RowCount() == 0) continue;
      saved_.emplace_back(entry.table, entry.table->ExportJson());
      entry.table->ResetTable();
    }
    // As a load of the tables at a session start would: what a frame builds
    // once per load of the tables is built again from the emptied ones.
    ++Zov::Table::TableLoadCounter();
  }
  ~RowsTablesEmptied() {
    for (auto& [table, json] : saved_) {
      table->ResetTable();
      table->LoadTable(json, false);
    }
  }
  RowsTablesEmptied(const RowsTablesEmptied&) = delete;
  RowsTablesEmptied& operator=(const RowsTablesEmptied&) = delete;

 private:
  std::vector<std::pair<Zov::Table::ITable*, std::string>> saved_;
};

// A row a list handed out: an object with an opening of its own, or a clone,
// that no page opened (a frame a page opened, as a slot's piece, is a frame,
// not a row).
bool IsListRow(const Ref<Engine::SceneObject>& o) {
  auto frame = o->GetComponent<UiFrame>();
  if (frame && frame->ParentPage()) return false;
  if (Opening::IsOpen(o)) return true;
  // A row with no opening of its own: one the core scroller, a screen's own
  // clone or a pool piece put there (a clone by its name).
  const std::string& name = o->name();
  static const std::string clone = "(Clone)";
  return name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0;
}

// A shown view of the X framework's recycling lists (the reuse list view, the
// smart scroll view): those lists make every view they show, so each must be
// a row with an opening of its own, or this check would pass over it unseen.
// (An element scroll view's item class also serves as a fixed part of a frame,
// filled by the frame itself, as a page's own line of the player's rank.)
bool IsViewOfARecyclingList(const Ref<Engine::SceneObject>& o) {
  return o->GetComponent<XUIReuseListViewItemBase>() || o->GetComponent<XWidgetSmartScrollViewItem>();
}

// What the rows of a frame show: one line per shown object at or under a row
// that a list handed out, sorted, so that rows compare whatever order they
// were made in. `rows` counts the rows met; `unseen` gets the shown views of
// recycling lists that are no row; `rowPaths` the paths of the rows met.
std::vector<std::string> RowLines(const Ref<Engine::SceneObject>& root, size_t& rows,
                                  std::vector<std::string>* unseen = nullptr,
                                  std::vector<std::string>* rowPaths = nullptr) {
  std::vector<std::string> lines;
  std::function<void(const Ref<Engine::Transform>&, const std::string&, bool)> walk =
      [&](const Ref<Engine::Transform>& t, const std::string& path, bool inRow) {
        auto o = t->sceneObject();
        if (!o->activeSelf()) return;
        // The caret and the selection of a field being typed into.
        if (o->name().rfind("Input ", 0) == 0) return;
        if (!inRow && o != root && IsListRow(o)) {
          inRow = true;
          ++rows;
          if (rowPaths) rowPaths->push_back(path);
        }
        if (!inRow && o != root && unseen && IsViewOfARecyclingList(o)) unseen->push_back(path);
        if (inRow) lines.push_back(ShownLine(o, path));
        for (int i = 0; i < t->childCount(); ++i) {
          auto child = t->GetChild(i);
          walk(child, path + "/" + ShownName(child->sceneObject()), inRow);
        }
      };
  walk(root->transform(), root->name(), false);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Where the buttons in rows lead, of the lines Reaches gives: those whose
// button lies at or under one of `rowPaths`.
std::vector<std::string> RowReaches(const std::vector<std::string>& reaches, const std::vector<std::string>& rowPaths) {
  std::vector<std::string> out;
  for (const auto& line : reaches) {
    for (const auto& row : rowPaths) {
      if (line.compare(0, row.size(), row) == 0 && (line.size() == row.size() || line[row.size()] == '/' ||
                                                    line[row.size()] == ' ')) {
        out.push_back(line);
        break;
      }
    }
  }
  return out;
}

// What an opening's rows showed and where their buttons led.
struct RowsSeen {
  std::vector<std::string> lines, reaches;
  bool operator==(const RowsSeen&) const = default;
};

class RowsTest : public WidgetsFixture, public ::testing::WithParamInterface<std::pair<const char*, size_t>> {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  // The transport: every answer held back until the test gives it.
  std::shared_ptr<ZovTest::FakeHttpClient> http;
  // What the frame read of the tables on its first state.
  ReadOnFirstState firstRead;
  size_t rowButtonsTapped = 0;
  // The most answers one opening is given (a list that pages asks again).
  static constexpr size_t kMostAnswers = 24;

  // The frame opened on the variant's state; with `second`, over the second
  // player's state, every record and row it reads changed, its answers
  // delivered. With `wear` it is worn before it closes and what it read is
  // kept for the second state; else the buttons in its rows are tapped.
  RowsSeen OpenRowsOnState(std::type_index type, const Variant& variant, bool second, bool wear, int& instance,
                       size_t& rows) {
    std::optional<SecondState> changed;
    if (second) changed.emplace(firstRead);
    std::optional<RowsFound> finding;
    if (wear) finding.emplace();
    const FrameStepper step = [this](int frames) { StepFrames(frames); };
    // Each opening starts just past a whole second of the game clock: a row
    // that counts seconds ("51 s ago") then shows the same count in the
    // reused and the fresh opening, however long the openings before took.
    const double second0 = std::floor(Vantel::Utility::Timer::SynchronizedSecond());
    for (int i = 0; i < 200 && std::floor(Vantel::Utility::Timer::SynchronizedSecond()) == second0; ++i) StepFrames(1);
    const OpenedLook opened = OpenOnState(type, variant, second, *http, step, kMostAnswers);
    if (!opened.frame) return {};
    instance = opened.frame->GetInstanceID();
    if (changed) changed->Settled();
    if (wear) firstRead = finding->Read();
    finding.reset();
    RowsSeen seen;
    std::vector<std::string> unseen, rowPaths;
    seen.lines = RowLines(opened.frame->sceneObject(), rows, &unseen, &rowPaths);
    for (const auto& path : unseen) ADD_FAILURE() << path << " is a view of a recycling list without an opening of its own";
    if (wear) {
      Wear(opened.frame->sceneObject(), step);
      StepFrames(2);
    } else {
      seen.reaches = RowReaches(Reaches(opened.frame, http, step), rowPaths);
      rowButtonsTapped += seen.reaches.size();
    }
    Zov::Net::Web::Manager::Clear();
    PutAwayLook(opened, variant, step);
    return seen;
  }

  // The frame opened on the variant's state, the tables emptied for the
  // opening when asked; its rows' lines and its instance id. With `row`,
  // that row is taken away after the fill (and from every load of its table
  // after) and the frame filled again: a list refilled while a row it showed
  // lost its table row. `found` gets the row of the shown rows' table that
  // the opening found first.
  std::vector<std::string> Open(std::type_index type, const Variant& variant, bool emptied, int& instance, size_t& rows,
                                const RowsFound::Row* row = nullptr, std::optional<RowsFound::Row>* found = nullptr) {
    BeforeLook(variant);
    std::optional<RowsTablesEmptied> tables;
    if (emptied) tables.emplace();
    std::optional<RowsFound> finding;
    if (found) finding.emplace();
    const OpenedLook opened = OpenLook(type, variant);
    if (!opened.frame) {
      ADD_FAILURE() << "the frame did not open";
      return {};
    }
    instance = opened.frame->GetInstanceID();
    variant.fill(opened.frame);
    StepFrames(3);
    if (found) *found = finding->Shown();
    finding.reset();
    std::optional<RowTakenAway> taken;
    if (row) {
      taken.emplace(*row);
      variant.fill(opened.frame);
      StepFrames(3);
    }
    std::vector<std::string> unseen;
    std::vector<std::string> lines = RowLines(opened.frame->sceneObject(), rows, &unseen);
    for (const auto& path : unseen) ADD_FAILURE() << path << " is a view of a recycling list without an opening of its own";
    PutAwayLook(opened, variant, [this](int frames) { StepFrames(frames); });
    return lines;
  }

  void RowsOfEveryFrame(const std::string& listResource, size_t chunk, size_t chunks) {
    ZovTest::LogCapture logs;
    Looks looks;
    ASSERT_TRUE(InstallListScene(listResource, [this](int frames) { StepFrames(frames); }, looks));
    const auto list = Zov::UI_::UiFrameTemplateList();
    http = InstallFakeWeb([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    size_t rowsCompared = 0, rowsTakenAway = 0, rowsOnASecondState = 0;
    for (size_t i = chunk; i < list->List.size(); i += chunks) {
      const auto& prototype = list->List[i];
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end() || it->second.empty() || !PoolHandsOut(it->second.front())) continue;
      const std::string name = prototype->sceneObject()->name();
      if (const char* only = std::getenv("ZOV_ROWS_ONLY"); only && name.find(only) == std::string::npos) continue;
      SCOPED_TRACE(name);
      if (std::getenv("ZOV_ROWS_TRACE")) std::cerr << name << std::endl;
      const Variant& variant = it->second.front();
      try {
        // A new instance filled with the sample entries, then opened again
        // with the tables emptied; then a fresh instance on the emptied
        // tables, after the same history of the store.
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        int firstId = 0, againId = 0, freshId = 0;
        size_t firstRows = 0, againRows = 0, freshRows = 0;
        (void)Open(type, variant, false, firstId, firstRows);
        const auto again = Open(type, variant, true, againId, againRows);
        if (firstId != againId) continue;  // not handed out again: nothing to compare
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        const auto fresh = Open(type, variant, true, freshId, freshRows);
        if (firstRows > 0) ++rowsCompared;
        const bool kept = RowsKeepingTheirLastEntry().count(name) > 0 && !std::getenv("ZOV_ROWS_ALL");
        bool same = fresh == again;
        if (!same && !kept) {
          ADD_FAILURE() << name << "'s rows, handed out again, differ from fresh ones:"
                        << LinesDifference(fresh, again, "fresh only:        ", "handed out again:  ");
        }
        // Filled, a table row a shown row read taken away, filled again; and
        // a fresh instance filled the same twice with that row missing.
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        std::optional<RowsFound::Row> row;
        size_t filledRows = 0;
        (void)Open(type, variant, false, firstId, filledRows, nullptr, &row);
        if (row && filledRows > 0) {
          const auto refilled = Open(type, variant, false, againId, againRows, &*row);
          UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
          const auto freshRefilled = Open(type, variant, false, freshId, freshRows, &*row);
          ++rowsTakenAway;
          if (freshRefilled != refilled) {
            same = false;
            if (!kept) {
              ADD_FAILURE() << name << "'s rows, filled again after the table row " << row->tableName << " " << row->key
                            << " went, differ from fresh ones:"
                            << LinesDifference(freshRefilled, refilled, "fresh only:        ", "filled again:      ");
            }
          }
        }
        // Worn on the first state, then opened again on a second state with
        // its answers delivered; and a fresh instance opened the same way
        // after the same history of the store.
        if (PoolHandsOut(it->second.back())) {
          const Variant& second = it->second.back();
          UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
          firstRead = {};
          size_t wornRows = 0, secondRows = 0, freshSecondRows = 0;
          (void)OpenRowsOnState(type, variant, false, true, firstId, wornRows);
          const RowsSeen reopened = OpenRowsOnState(type, second, true, false, againId, secondRows);
          if (firstId == againId) {
            UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
            const RowsSeen freshSecond = OpenRowsOnState(type, second, true, false, freshId, freshSecondRows);
            if (wornRows > 0) ++rowsOnASecondState;
            if (freshSecond != reopened) {
              same = false;
              if (!kept) {
                ADD_FAILURE() << name << "'s rows, handed out again on a second state, differ from fresh ones:"
                              << LinesDifference(freshSecond.lines, reopened.lines, "fresh only:        ",
                                                 "handed out again:  ")
                              << LinesDifference(freshSecond.reaches, reopened.reaches, "fresh only:        ",
                                                 "handed out again:  ");
              }
            }
          }
        }
        if (same && kept) {
          std::cout << name << " is listed as keeping rows, but its rows came out fresh this run\n";
        }
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    }
    // Every chunk of the game list has frames with lists: none met would
    // mean rows were no longer told apart.
    if (listResource == UiFrameTemplateList::kBundleListResource && !std::getenv("ZOV_ROWS_ONLY")) {
      EXPECT_GT(rowsCompared, 0u);
      EXPECT_GT(rowsTakenAway, 0u);
      EXPECT_GT(rowsOnASecondState, 0u);
    }
    std::cout << rowsCompared << " frames with rows, " << rowsTakenAway << " filled again with a table row taken away, "
              << rowsOnASecondState << " opened again on a second state; " << rowButtonsTapped
              << " buttons in rows tapped\n";
    RecordProperty("framesWithRows", static_cast<int>(rowsCompared));
    RecordProperty("framesWithARowTakenAway", static_cast<int>(rowsTakenAway));
    RecordProperty("framesWithRowsOnASecondState", static_cast<int>(rowsOnASecondState));
    RecordProperty("rowButtonsTapped", static_cast<int>(rowButtonsTapped));
  }
};

constexpr size_t kRowsChunks = 8;

TEST_P(RowsTest, HandedOutAgainShowNothingOfTheirLastEntry) {
  const bool intro = GetParam().first == std::string("Intro");
  RowsOfEveryFrame(intro ? UiFrameTemplateList::kIntroListResource : UiFrameTemplateList::kBundleListResource,
                   GetParam().second, intro ? 1 : kRowsChunks);
}

std::vector<std::pair<const char*, size_t>> RowsRuns() {
  std::vector<std::pair<const char*, size_t>> runs{{"Intro", 0}};
  for (size_t chunk = 0; chunk < kRowsChunks; ++chunk) runs.push_back({"Game", chunk});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Lists, RowsTest, ::testing::ValuesIn(RowsRuns()),
                         [](const ::testing::TestParamInfo<std::pair<const char*, size_t>>& info) {
                           return std::string(info.param.first) + "List_" + std::to_string(info.param.second + 1);
                         });

// Every name on the exception list is a frame of the lists, with a reason.
class RowsExceptionsTest : public WidgetsFixture {};

TEST_F(RowsExceptionsTest, NameFramesOfTheLists) {
  std::set<std::string> names;
  for (const char* resource : {UiFrameTemplateList::kIntroListResource, UiFrameTemplateList::kBundleListResource}) {
    ASSERT_TRUE(Zov::UI_::Initialize(resource));
    for (const auto& prototype : Zov::UI_::UiFrameTemplateList()->List) names.insert(prototype->sceneObject()->name());
  }
  for (const auto& [name, reason] : RowsKeepingTheirLastEntry()) {
    EXPECT_TRUE(names.count(name)) << name << " (" << reason << ") is no frame of the lists";
    EXPECT_FALSE(reason.empty()) << name;
  }
}

}  // namespace
}  // namespace UiWidgetsTest
