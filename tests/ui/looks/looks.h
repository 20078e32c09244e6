// What the look test needs to know of a frame: how to fill it and where it
// opens. Each area of frames adds its looks in a file of its own under
// tests/ui/looks/ (name it *_looks_test.cpp so the test program links it) with
// one `LookArea` object; the look test gathers them all.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame.h"

namespace UiWidgetsTest {

using Engine::Ref;
using Vantel::Framework::UI::UiFrame;

// Where a frame opens, as the client opens it: popups through the facade's
// OpenPopUp (on the popup page), the roots as the facade makes them, the
// loading popup through the input lock, the 3D pages on the 3D root, the
// status bar on the system root, other frames on their layer. A HUD menu's
// row frame opens on its layer under a stand-in menu that hears the rows'
// "OnChildChanged", as the menu it always sits in does.
enum class Where {
  AsListed, SystemLayer, UncontrollableLayer, MainRoot, SystemRoot, Root3d, InputLock, On3dRoot, OnSystemRoot,
  OnMainRoot, NumberKeypad, InMenu
};

// One drawing of a frame: its name, what fills it, where it opens, and what
// the player's state holds before it opens (a page that reads that state as
// it opens would otherwise read what an earlier drawing of the chunk left).
struct Variant {
  std::string name;  // "" for the frame's plain drawing
  std::function<void(const Ref<UiFrame>&)> fill;
  Where where = Where::AsListed;
  std::function<void()> before = nullptr;
  // A whole HUD (a mode's main frame with the frames the fill opens beside
  // it on its layer): every frame of the layer is checked, no drawn piece of
  // one frame may cover a piece of a frame beside it, and none may leave the
  // safe area.
  bool wholeHud = false;
};

// Every frame class's drawings.
using Looks = std::map<std::type_index, std::vector<Variant>>;

inline void Nothing(const Ref<UiFrame>&) {}

// A text long enough to wrap in every box.
extern const char* const kLongText;

// Icons come from the icon pool, which loads the icon templates through the
// sprite cache as start-up wires it: this wires the frame templates there,
// unless a look already did.
void IconTemplates();

// One area's looks, added when the look test gathers them.
struct LookArea {
  explicit LookArea(void (*add)(Looks&));
};

// Every area's adder, in link order.
std::vector<void (*)(Looks&)>& LookAreas();

}  // namespace UiWidgetsTest
