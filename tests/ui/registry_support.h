#pragma once
// What the three registry-wide tests (reopened equals fresh, a late answer,
// rows) share: the second player's state, what a frame shows and where its
// buttons lead, the development server's sample answers, and a table row
// taken away from under a frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "looks/look_catalog.h"
#include "looks/looks.h"
#include "platform/net/http.h"
#include "platform/widgets/button.h"
#include "shown_lines.h"

namespace ZovTest {
class FakeHttpClient;
}
namespace Zov::Table {
class ITable;
}

namespace UiWidgetsTest {

using FrameStepper = std::function<void(int)>;

// A second player's state, built apart from every drawing's: another account
// (its commander, gold and guild), that guild, a personal event, two mails
// and an inventory, posted over what the drawing set up before it opens.
void SecondSampleState();

// A second state made of the drawing's own, for as long as it lives: every
// record posted to the store (by the drawing, by SecondSampleState, by the
// answers delivered) is changed in place in every field that does not link
// it to other records or rows (ids, keys, types, kinds, codes, enums,
// resource names stay): numbers moved within their range, texts and flags
// changed, times shifted. So is every row of the tables in `read` (those the
// frame read on its first state) and of every table loaded meanwhile (a
// drawing's own rows), its key and its links kept, so that the frame still
// finds what it reads but shows another value of everything it reads (a
// value that was a key the frame looked up on its first state is kept
// wherever it stands: it links to that row). The rows are put back as they
// were after; a record is changed once, also when it is posted again. The
// same history gives the same second state, so a reopened and a fresh
// instance meet the same one.
struct ReadOnFirstState;
class SecondState {
 public:
  explicit SecondState(const ReadOnFirstState& read);
  ~SecondState();
  SecondState(const SecondState&) = delete;
  SecondState& operator=(const SecondState&) = delete;
  // The state is set up: what is posted or loaded from now on (a player's
  // taps, the frame's own reactions) stays as it comes; the rows changed so
  // far stay changed while the state lives.
  void Settled();
  // The records and table rows changed so far.
  static size_t RecordsChanged();
  static size_t RowsChanged();
};

// Every page and popup open now (not the rows and icons inside them), by instance.
std::map<int64_t, Ref<UiFrame>> OpenFramesNow();

// The toasts queued, over every category.
int ToastCountNow();

// The shown, enabled buttons of `frame` with their click handlers (toggles
// aside), each keyed by its path and what its row shows, in key order.
struct TappableButton {
  std::string key, path;
  Ref<Widgets::Button> button;
};
std::vector<TappableButton> TappableButtons(const Ref<UiFrame>& frame);

// Where each shown button of `frame` leads, one line per button (toggles
// aside): it is tapped (its click handlers run) with every answer held back,
// and the line names the first call it sends with its request, the pages and
// popups it opens, a toast it queues, and whether it closes the frame. What
// it opened is closed again before the next button. A button an earlier tap
// hid, or that a closed frame no longer shows, is not tapped. With `keep`,
// the calls the taps sent stay queued (their answers are the test's to give)
// and `sent` counts the buttons that sent one; else each is dropped. With
// `answerBoxes`, a box a tap opens that asks (it shows a Cancel: a gold
// confirmation, a question) is answered as a player agrees: a finger on its
// gold, use-item or OK button through the UI camera; so is a box that
// answer opens, and the line says "answers a box". Else every box is closed
// unanswered with the rest of what the tap opened.
std::vector<std::string> Reaches(const Ref<UiFrame>& frame, const std::shared_ptr<ZovTest::FakeHttpClient>& http,
                                 const FrameStepper& stepFrames, bool keep = false, size_t* sent = nullptr,
                                 bool answerBoxes = false);

// What a player does to an open frame short of its buttons: each input typed
// into, each shown toggle tapped through the UI camera (a tab, a fold, a
// switch: what its change handlers do follows, the page another tab shows
// included; what the tap sends is dropped and what it opens is closed), each
// toggle left hidden flipped, each list scrolled to its end.
void Wear(const Ref<Engine::SceneObject>& root, const FrameStepper& stepFrames);

// A registry test's scene: a 720 x 1280 screen, the template list of
// `listResource` installed, the scene around it as the started client holds
// it, the three roots made and one frame stepped. Gives every frame class's
// drawings; false is a failure added (the list did not load).
bool InstallListScene(const std::string& listResource, const FrameStepper& stepFrames, Looks& looks);

// The web manager on a fake transport of the game's server, every request
// given to `responder` (which may leave it open).
std::shared_ptr<ZovTest::FakeHttpClient> InstallFakeWeb(
    std::function<std::optional<Engine::Net::HttpResponse>(const Engine::Net::HttpRequest&)> responder);

// A finger down and up on the object's centre, through the camera that draws
// its layer, and the frames the touch dispatch needs to see both.
void TapAt(const Ref<Engine::SceneObject>& object, const FrameStepper& stepFrames);

// Every call queued so far sent and answered (a look may have turned the
// manager off: it has no server), within 300 frames.
void SettleCalls(const ZovTest::FakeHttpClient& http, const FrameStepper& stepFrames);

// The development server's answer to a request from its sample data (the
// envelope with the call's sample fields, its relative times made absolute
// at the client's clock); 404 for a call without a sample, as the server.
Engine::Net::HttpResponse SampleAnswer(const Engine::Net::HttpRequest& request);

// Calls given so far: those started on the transport and those queued behind.
size_t CallsSoFar(const ZovTest::FakeHttpClient& http);

// Answers the open requests from the `from`-th on, in the order they went out,
// each with `answer` (the sample answer when none), and those the answers let
// go on the wire after them, until `count` are answered or none is open.
// Gives the number answered.
size_t Deliver(ZovTest::FakeHttpClient& http, const FrameStepper& stepFrames, size_t from, size_t count,
               const std::function<Engine::Net::HttpResponse(const Engine::Net::HttpRequest&)>& answer = nullptr);

// A drawing's frame opened as a registry test opens it: the variant's state
// (with `second`, the second player's over it, SecondSampleState), the frame
// opened and filled, three frames stepped, and with `second` the answers its
// opening asked for delivered from the development server's samples (at
// most `mostAnswers`). The frame is empty, and a failure added, when it did
// not open.
OpenedLook OpenOnState(std::type_index type, const Variant& variant, bool second, ZovTest::FakeHttpClient& http,
                       const FrameStepper& stepFrames, size_t mostAnswers);

// The table rows found by key while it lives, by table, in the order first found.
class RowsFound {
 public:
  RowsFound();
  ~RowsFound();
  RowsFound(const RowsFound&) = delete;
  RowsFound& operator=(const RowsFound&) = delete;
  // The row a frame shows, of those found: a row of the table with the most
  // rows found (a list's table: each row reads its own entry), its first
  // found; text tables aside. None when no row was found.
  struct Row {
    Zov::Table::ITable* table = nullptr;
    std::string tableName;
    std::string key;  // as the table file writes it
  };
  std::optional<Row> Shown() const;
  // Every table a row was found in, in the order first found, and every key found.
  ReadOnFirstState Read() const;
};

// What each part of a frame reads of the tables (text tables aside) as it
// first wakes, and what is read in its next use, from its waking to the end
// of that opening's fill, while it lives (Widgets::TemplateState::
// WatchSetUps): a row read more often at a part's first waking than in its
// next use, on the same state, is looked up once in the part's set-up and
// kept, so the record of the part holds it.
class SetUpReads {
 public:
  SetUpReads();
  ~SetUpReads();
  SetUpReads(const SetUpReads&) = delete;
  SetUpReads& operator=(const SetUpReads&) = delete;
  // The opening's fill is over: what is read after (taps) is no part's use.
  void Filled();
  // "<part's path> (<its classes>): <table> <key>" for each such row of the
  // parts that woke again.
  std::vector<std::string> ReadOnlyAsFirstWoken() const;
};

// What a frame read of the tables on its first state.
struct ReadOnFirstState {
  std::vector<Zov::Table::ITable*> tables;
  std::set<std::string> keys;  // as the table file writes them
};

// A table row taken away while it lives: at once, and from every load of its
// table after (a frame's own reload of its sample rows cannot bring it back);
// the table is put back whole after.
class RowTakenAway {
 public:
  explicit RowTakenAway(const RowsFound::Row& row);
  ~RowTakenAway();
  RowTakenAway(const RowTakenAway&) = delete;
  RowTakenAway& operator=(const RowTakenAway&) = delete;

 private:
  std::string saved_;
};

}  // namespace UiWidgetsTest
