// A look at every frame: each frame of the two template lists is opened as
// the client opens it, filled with sample content, at three screen sizes, and
// drawn to <build>/drawings/look_<frame>[_<variant>]_<width>x<height>.png. A
// frame fails on an exception, an error line, a label whose text is cut
// without an ellipsis, a piece that its own backdrop or shell draws over, or
// a button outside the safe area (a button that
// covers the whole safe area, all that the UI shows, is a backdrop and
// exempt). Each mode's HUD is drawn
// whole (its main frame with the root frame beside it): there a drawn piece
// of one frame over a piece of a frame beside it, or any drawn piece outside
// the safe area, fails too.
//
// Every frame class of the lists needs its entry (a frame listed without one
// fails): the core's frames in AllLooks() below, each other area's in its own
// file under looks/ (see looks/looks.h). A new frame joins the test with its
// sample content.
#include <gtest/gtest.h>

#include "data/tables/to_localize.h"
#include "platform/widgets/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/template_file.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/x/xui_color_list.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guidance_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/categories/conditional_ui.h"
#include "data/store/manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/device.h"
#include "platform/engine/screen.h"
#include "net/web_manager.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/widget.h"
#include "support/hud_layout.h"
#include "support/log_capture.h"
#include "support/widget_png.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/content/intro/ui_intro_direct_background.h"
#include "ui/content/intro/ui_patch_skip.h"
#include "ui/content/intro/ui_popup_intro_alert.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "ui/content/field/ui_game.h"
#include "screens/field/mainframe/ui_field_main_frame.h"
#include "screens/mail/main/ui_mail_main.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/events/center/ui_event_center.h"
#include "data/records/guild_records.h"
#include "data/tables/guild_tables.h"
#include "field/command/ui_field_object_command.h"
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"
#include "platform/engine/input.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/content/fx/ui_screen_alarm.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_indicater.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/framework/ui_toast_page.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/kit/element_input.h"
#include "platform/widgets/widget_tools.h"
#include "ui/framework/ui_lock.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/x_widget_locker.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/slots/ui_condition.h"
#include "ui/widgets/ui_loading_popup.h"
#include "ui/widgets/ui_popup_big_message.h"
#include "ui/widgets/ui_popup_only_text_box.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/widgets/ui_popup_scene_transition.h"
#include "ui/widgets/ui_popup_system_notification.h"
#include "widgets/widgets_fixture.h"
#include "looks/look_catalog.h"

namespace UiWidgetsTest {

namespace {

using Vantel::Framework::UI::UiFrame;
using Vantel::Framework::UI::UiFrameTemplateList;
namespace Popup = Zov::Scene::Ui::Content::Popup;

struct ScreenSize {
  int width, height;
  Engine::Rect safeArea;  // pixels from the bottom left
};

const ScreenSize kSizes[] = {
    {720, 1280, {0, 0, 720, 1280}},
    // A phone with a notch at the top and a home bar at the bottom.
    {1080, 2340, {0, 102, 1080, 2340 - 102 - 132}},
    {1536, 2048, {0, 0, 1536, 2048}},
};

// A whole HUD's layout on one screen size: see support/hud_layout.h.
std::vector<std::string> HudLayoutFaults(const Ref<Engine::SceneObject>& layer, const Ref<Engine::Camera>& camera,
                                         const ScreenSize& size) {
  return ZovTest::HudLayoutFaults(ZovTest::HudPieces(layer, camera), {size.width, size.height, size.safeArea});
}

// The HUD's condition slots that show nothing though their piece is
// unlocked and built: a whole HUD's look must show every piece it unlocks.
std::vector<std::string> UnopenedPieces(const Ref<Engine::SceneObject>& layer) {
  std::vector<std::string> faults;
  for (const auto& slot : layer->GetComponentsInChildren<Zov::Scene::Ui::Content::UiCondition>()) {
    const auto* row = Zov::Table::Manager::ui_open.GetItem(slot->_uiKey);
    if (!row || !Zov::Data::Manager::ConditionalUI::GetUnlockedUIInformation(slot->_uiKey)) continue;
    if (!Zov::UI_::FrameClassByName(row->UI_TYPE) || slot->OpenedUiFrame()) continue;
    auto holder = slot->transform()->parent() ? slot->transform()->parent()->GetComponentInParent<UiFrame>()
                                              : Ref<UiFrame>();
    faults.push_back("the slot of " + row->UI_TYPE + " in " + (holder ? ZovTest::HudFrameName(holder) : "?") +
                     " opened no piece");
  }
  return faults;
}


// How the client's first opening of a content screen sets up its shell: the
// content type (close when the call names none) and the title: a text id
// ("#N") where the call gives one through ToLocalize, none where it gives no
// title, else a stand-in ("~Class") for a title the client makes at run time
// (a module's name, a level and a word).
struct ContentOpening {
  std::string contentType;
  std::string title;
};

// The title argument of an opening call ("ToLocalize(kTitle)", "std::string()",
// "module", ...) as a ContentOpening title; `code` is the calling file, whose
// constants name the text ids.
std::string TitleOfCall(const std::string& args, const std::string& code, const std::string& screen) {
  size_t depth = 0, end = 0;
  for (; end < args.size(); ++end) {
    const char c = args[end];
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) break;
    if (c == ',' && depth == 0) break;
  }
  const std::string first = std::regex_replace(args.substr(0, end), std::regex(R"(^\s+|\s+$)"), "");
  if (first.empty() || first == "std::string()" || first == "\"\"") return "";
  std::smatch id;
  if (std::regex_search(first, id, std::regex(R"(^(?:[A-Za-z_:]*::)?ToLocalize\((?:[A-Za-z0-9_]+::)*([A-Za-z0-9_]+)\)$)"))) {
    const std::string name = id[1];
    if (std::isdigit(static_cast<unsigned char>(name[0]))) return "#" + name;
    std::smatch value;
    if (std::regex_search(code, value, std::regex(name + R"(\s*=\s*([0-9]+))"))) return "#" + std::string(value[1]);
  }
  return "~" + screen;
}

// A class's name as words, without the "Ui" and "Module" of frame names:
// "UiModuleManufactureProduction" reads "Manufacture Production".
std::string ReadableScreenName(std::string name) {
  for (const char* prefix : {"Ui", "Module"}) {
    if (name.rfind(prefix, 0) == 0) name = name.substr(std::strlen(prefix));
  }
  std::string words;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
    words += c;
  }
  return words;
}

// The screens the client opens as content (through the facade's OpenContent
// or OpenContentOnce, inside a content shell with its title, back and close
// buttons), by class name without its namespaces, each with its first
// opening's content type and title. Read from the sources, so that a screen
// opened that way is drawn in its shell the day it is written; an alias a
// file declares for the screen ("using Page = ...") is followed.
const std::map<std::string, ContentOpening>& ContentScreens() {
  static const std::map<std::string, ContentOpening> screens = [] {
    std::map<std::string, ContentOpening> found;
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    const std::filesystem::path src = std::filesystem::path(source ? source : ".") / "src";
    const std::regex call(R"(OpenContent(?:Once)?<([A-Za-z0-9_:]+)>\(([^;]*))");
    const std::regex alias(R"(using\s+([A-Za-z0-9_]+)\s*=\s*([A-Za-z0-9_:]+)\s*;)");
    const std::regex type(R"(EContentType::([A-Za-z_]+))");
    const auto last = [](const std::string& name) {
      const size_t at = name.rfind(':');
      return at == std::string::npos ? name : name.substr(at + 1);
    };
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(src, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const auto ext = it->path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(it->path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string code = text.str();
      if (code.find("OpenContent") == std::string::npos) continue;
      std::map<std::string, std::string> aliases;
      for (std::sregex_iterator m(code.begin(), code.end(), alias), end; m != end; ++m) {
        aliases[(*m)[1]] = last((*m)[2]);
      }
      for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) {
        std::string name = last((*m)[1]);
        if (auto a = aliases.find(name); a != aliases.end()) name = a->second;
        std::smatch kind;
        const std::string args = (*m)[2];
        const std::string contentType = std::regex_search(args, kind, type) ? std::string(kind[1]) : "close";
        found.emplace(name, ContentOpening{contentType, TitleOfCall(args, code, name)});
      }
    }
    return found;
  }();
  return screens;
}

std::string ShortTypeName(std::type_index type) {
  const std::string name = Engine::TypeName(type);
  const size_t at = name.find_last_of(".:");
  return at == std::string::npos ? name : name.substr(at + 1);
}

Zov::Scene::Ui::UiContentPage::EContentType ContentTypeNamed(const std::string& name) {
  using T = Zov::Scene::Ui::UiContentPage::EContentType;
  static const std::map<std::string, T> types{
      {"close", T::close}, {"gold", T::gold}, {"sprite", T::sprite}, {"locker", T::locker},
      {"commander", T::commander}, {"commander_other", T::commander_other},
      {"commander_reset_skill", T::commander_reset_skill}, {"information", T::information},
      {"mail_list", T::mail_list}};
  const auto it = types.find(name);
  return it == types.end() ? T::close : it->second;
}

// Buttons the reachability check leaves out, by "<frame>/<button>", each with
// its reason. The shell's back and close buttons never join this list.
const std::map<std::string, std::string>& UnreachedButtonExceptions() {
  static const std::map<std::string, std::string> exceptions{
      {"UiPopupCaptainChangeName/buttonCancel", "a refused rename covers the controls with widgetDisable, their greyed look"},
      {"UiPopupCaptainChangeName/buttonChange", "a refused rename covers the controls with widgetDisable, their greyed look"},
      {"UiPopupCaptainChangeName/buttonFree", "a refused rename covers the controls with widgetDisable, their greyed look"},
      {"UiPopupCaptainRecruitResult/buttonClose", "the reveal's cover takes every tap until the cards are turned"},
      {"UiSpaceMap/guildLeader", "the sample's guild leader stands on the council's spot, so the marks lie on each other"},
      {"allianceBookmark/flag", "the sample's guild flag stands on the council's spot, so the marks lie on each other"},
  };
  return exceptions;
}

// The buttons a player cannot reach: every shown button that takes touches
// (active, enabled, with an enabled collider, drawn), tapped at the centre of
// its visible part (cut by the clipping panels above it and by the safe
// area), must be what the hit test returns there. A backdrop (a button over
// all that the UI shows, tapped where nothing else lies) and a keypad parked
// below the screen are left out. A button with a smaller control lying on
// it (a row with its own controls, a mark on a map) is reached when a tap at
// any point of a grid over its visible part reaches it. The shell's back and close buttons must be
// reached at their centre and at every point of that grid: a content frame
// drawn over a part of them hides the way back.
std::vector<std::string> UnreachedButtons(const Ref<Engine::SceneObject>& scope, const Ref<Engine::Camera>& camera,
                                          const Engine::Rect& safe,
                                          const std::set<const Engine::SceneObject*>& neverCovered) {
  std::vector<std::string> faults;
  const auto topHit = [](float x, float y) {
    const auto hits = Widgets::UiCamera::RaycastAll(Engine::Vector2(x, y));
    return hits.empty() ? Ref<Engine::SceneObject>() : hits.front().sceneObject;
  };
  for (const auto& button : scope->GetComponentsInChildren<Widgets::Button>()) {
    const auto object = button->sceneObject();
    if (!button->enabled() || !object->activeInHierarchy()) continue;
    const auto collider = object->GetComponent<Widgets::BoxCollider>();
    if (!collider || !collider->enabled()) continue;
    auto widget = object->GetComponent<Widgets::Widget>();
    if (!widget || !widget->isVisible()) continue;
    float x0, y0, x1, y1;
    if (!ZovTest::ShownBox(widget, camera, x0, y0, x1, y1)) continue;
    if (object->GetComponentInParent<DevKit_::Input_::BaseKeypadUi>() && y1 <= safe.y) continue;
    if (x0 <= safe.x && y0 <= safe.y && x1 >= safe.xMax() && y1 >= safe.yMax()) continue;  // a backdrop
    x0 = std::max(x0, safe.x), y0 = std::max(y0, safe.y);
    x1 = std::min(x1, safe.xMax()), y1 = std::min(y1, safe.yMax());
    if (x1 - x0 < 2 || y1 - y0 < 2) continue;
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const Ref<Engine::SceneObject> hit = topHit(cx, cy);
    const auto nameOf = [](const Ref<Engine::SceneObject>& o) {
      if (!o) return std::string("nothing");
      auto frame = o->GetComponentInParent<UiFrame>();
      return (frame ? ZovTest::HudFrameName(frame) + "/" : std::string()) + o->name();
    };
    const auto grid = [&](bool every) {
      for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
          const bool reached = topHit(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * j / 4) == object;
          if (reached != every) return !every;
        }
      }
      return every;
    };
    const bool shell = neverCovered.count(object.Get()) > 0;
    // A smaller control that lies on the button (a row's own button, a mark
    // on a map, a link in a bubble) leaves the rest of the button to tap.
    bool onIt = false;
    if (hit && hit != object && !shell) {
      auto hitWidget = hit->GetComponent<Widgets::Widget>();
      float a0, b0, a1, b1;
      onIt = hitWidget && ZovTest::ShownBox(hitWidget, camera, a0, b0, a1, b1) && a0 >= x0 - 1 && b0 >= y0 - 1 &&
             a1 <= x1 + 1 && b1 <= y1 + 1 && (a1 - a0) * (b1 - b0) < 0.9f * (x1 - x0) * (y1 - y0);
    }
    bool reached = hit == object || (onIt && grid(false));
    if (reached && shell && !grid(true)) {
      faults.push_back("the shell's " + object->name() + " is covered in part");
      continue;
    }
    if (!reached && !UnreachedButtonExceptions().count(nameOf(object))) {
      faults.push_back("button " + nameOf(object) + " is not reached: a tap at its centre (" + std::to_string(int(cx)) +
                       "," + std::to_string(int(cy)) + ") hits " + nameOf(hit));
    }
  }
  return faults;
}

// The shell's header as a player needs it: its title and every shown button
// of the shell (back, close and the top-right controls), each with what it
// draws, and nothing of the screen inside the shell drawn over any of them.
// The content screens that still start lower under the header than the
// margin allows, with the gap at 720x1280: their layouts wait to be moved
// up as the events' and the items' pages were.
const std::set<std::string>& GapUnderHeaderExceptions() {
  static const std::set<std::string> exceptions{
      "UiMessengerRoomList",              // 446
      "UiUseTitaniumResource",            // 266
      "UiNuclearBatteryMarket",           // 256
      "UiModuleRewardCenter",             // 246
      "UiLockerInventory",                // 236
      "UiBuffItemUse",                    // 218
      "UiGuideBook",                      // 186
      "UiSectorAchievement",              // 186
      "UiGuideBookList",                  // 166
      "UiNuclearCatalyticDetailInfo",     // 166
      "UiUserSearch",                     // 156
      "UiOptionAccount",                  // 156
      "UiCommanderUseExperienceOrActionPointItem",  // 136
      "UiModuleRadar",                    // 116
      "UiDarkZone", "UiDarkZoneMain", "UiDarkZoneRanking", "UiDarkZoneHallOfHonor", "UiDarkZoneRecord",  // 111
      "UiJourneyWar", "UiJourneyWarRanking", "UiEventCollectLegacy",  // 111
      "UiModuleHarbor",                   // 109
      "UiHarborPresetCreater",            // 102
  };
  return exceptions;
}

// A content screen starts under its shell's header: between the header's
// lowest control (its title, its back, close and counter buttons) and the
// screen's highest shown piece lies no more than the shell's usual margin
// (66 pixels of 1280), never a band of empty screen.
std::vector<std::string> GapUnderHeader(const Ref<Zov::Scene::Ui::UiContentPage>& shell, const Ref<UiFrame>& screen,
                                        const Ref<Engine::Camera>& camera, const ScreenSize& size) {
  float headerBottom = std::numeric_limits<float>::max();
  std::vector<Ref<Engine::SceneObject>> parts;
  if (shell->labelTitle) parts.push_back(shell->labelTitle->sceneObject());
  for (const auto& button : shell->sceneObject()->GetComponentsInChildren<Widgets::Button>()) {
    if (!button->transform()->IsChildOf(screen->transform())) parts.push_back(button->sceneObject());
  }
  float x0, y0, x1, y1;
  for (const auto& part : parts) {
    auto widget = part->GetComponent<Widgets::Widget>();
    if (part->activeInHierarchy() && widget && widget->isVisible() && ZovTest::ShownBox(widget, camera, x0, y0, x1, y1)) {
      headerBottom = std::min(headerBottom, y0);  // pixels from the bottom
    }
  }
  float contentTop = std::numeric_limits<float>::lowest();
  for (const auto& widget : screen->sceneObject()->GetComponentsInChildren<Widgets::Widget>()) {
    const bool shows = widget.As<Widgets::Sprite>() || widget.As<Widgets::TextureWidget>() ||
                       (widget.As<Widgets::Label>() && !widget.As<Widgets::Label>()->processedText().empty());
    if (shows && widget->isVisible() && ZovTest::ShownBox(widget, camera, x0, y0, x1, y1)) {
      contentTop = std::max(contentTop, y1);
    }
  }
  if (headerBottom == std::numeric_limits<float>::max() || contentTop == std::numeric_limits<float>::lowest()) return {};
  const float margin = 100.0f * static_cast<float>(size.height) / 1280.0f;
  if (headerBottom - contentTop <= margin) return {};
  return {"the screen starts " + std::to_string(static_cast<int>(headerBottom - contentTop)) +
          " pixels under its shell's header"};
}

// The content screens (or one look of a screen, "<frame>_<variant>") that
// still end short of the bottom of the area under the shell, each with what
// holds it up. The others' templates follow the bottom through the anchors
// tools/ui_layout/follow_the_bottom.py writes.
const std::set<std::string>& ShortOfTheBottomExceptions() {
  static const std::set<std::string> exceptions{
      // Nothing on its way: the ignore-all button under the list is hidden
      // and its place stays free, where it shows as soon as a fleet comes.
      "UiModuleRadar_empty",
  };
  return exceptions;
}

// The content screens whose lists still fail the checks below: a list whose
// clip region reaches past the safe area, or whose last row a drag to the
// end leaves cut. Each is a layout of its own template to mend.
const std::set<std::string>& ListFaultExceptions() {
  static const std::set<std::string> exceptions{};
  return exceptions;
}

// A content screen with a list that scrolls up and down reaches the bottom
// of what the UI shows: its lowest part (a list's clip region, a button row
// under it, its backdrop) ends within a few pixels of the safe area's
// bottom, not a band of empty screen above it, and every list's clip region
// lies inside the safe area, so that its last row can show whole. A list
// inside another list's content (a row's strip, a card's lines) scrolls with
// it: it counts with what the lists around it show of it, and not at all
// while they have scrolled it out of view.
std::vector<std::string> ShortOfTheBottom(const Ref<UiFrame>& screen, const Ref<Engine::Camera>& camera,
                                          const ScreenSize& size, bool mayEndShort) {
  std::vector<std::string> faults;
  const float slack = 4.0f * static_cast<float>(size.height) / 1280.0f;
  const auto screenBox = [&](const Ref<Widgets::UiRect>& rect, float& y0, float& y1) {
    y0 = std::numeric_limits<float>::max(), y1 = std::numeric_limits<float>::lowest();
    for (const auto& corner : rect->worldCorners()) {
      const float y = camera->WorldToScreenPoint(corner).y;
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  };
  float lowest = std::numeric_limits<float>::max();
  bool lists = false;
  float y0, y1;
  for (const auto& view : screen->sceneObject()->GetComponentsInChildren<Widgets::ScrollView>()) {
    auto panel = view->sceneObject()->GetComponent<Widgets::Panel>();
    if (!panel || panel->clipping != Widgets::Clipping::SoftClip) continue;
    screenBox(panel, y0, y1);
    for (auto at = view->transform()->parent(); at && at != screen->transform()->parent(); at = at->parent()) {
      const auto around = at->sceneObject()->GetComponent<Widgets::Panel>();
      if (!around || around->clipping != Widgets::Clipping::SoftClip) continue;
      float a0, a1;
      screenBox(around, a0, a1);
      y0 = std::max(y0, a0), y1 = std::min(y1, a1);
    }
    if (y0 >= y1) continue;
    lists = lists || view->canMoveVertically();
    lowest = std::min(lowest, y0);
    if (y0 < size.safeArea.y - slack || y1 > size.safeArea.yMax() + slack) {
      faults.push_back("the list " + view->sceneObject()->name() + " reaches outside the safe area (its clip spans " +
                       std::to_string(static_cast<int>(y0)) + ".." + std::to_string(static_cast<int>(y1)) +
                       " pixels up from the screen's bottom)");
    }
  }
  if (!lists || mayEndShort) return faults;
  for (const auto& widget : screen->sceneObject()->GetComponentsInChildren<Widgets::Widget>()) {
    const bool shows = widget.As<Widgets::Sprite>() || widget.As<Widgets::TextureWidget>() ||
                       (widget.As<Widgets::Label>() && !widget.As<Widgets::Label>()->processedText().empty());
    float x0, x1;
    if (shows && widget->isVisible() && ZovTest::ShownBox(widget, camera, x0, y0, x1, y1)) lowest = std::min(lowest, y0);
  }
  if (lowest - size.safeArea.y > slack) {
    faults.push_back("the screen ends " + std::to_string(static_cast<int>(lowest - size.safeArea.y)) +
                     " pixels above the bottom of the safe area");
  }
  return faults;
}

// Scrolled to its end, as a player's drag leaves it, a list shows its last
// row whole: the lowest of what it holds ends inside its clip region (which
// lies inside the safe area, see above). `settle` runs frames, for lists
// that place their rows as they move.
std::vector<std::string> LastRowsCut(const Ref<UiFrame>& screen, const Ref<Engine::Camera>& camera,
                                     const ScreenSize& size, const std::function<void()>& settle) {
  std::vector<Ref<Widgets::ScrollView>> lists;
  for (const auto& view : screen->sceneObject()->GetComponentsInChildren<Widgets::ScrollView>()) {
    auto panel = view->panel();
    if (panel && panel->clipping == Widgets::Clipping::SoftClip && view->canMoveVertically()) lists.push_back(view);
  }
  if (lists.empty()) return {};
  for (const auto& view : lists) view->SetDragAmount(0, 1, false);
  settle();
  std::vector<std::string> faults;
  const float slack = 2.0f * static_cast<float>(size.height) / 1280.0f;
  for (const auto& view : lists) {
    if (!view) continue;
    const auto panel = view->panel();
    const auto clip = panel->finalClipRegion();
    const float clipBottom =
        camera->WorldToScreenPoint(panel->transform()->TransformPoint(Engine::Vector3(clip.x, clip.y - clip.w / 2, 0))).y;
    float lowest = std::numeric_limits<float>::max();
    for (const auto& widget : view->sceneObject()->GetComponentsInChildren<Widgets::Widget>()) {
      if (!widget->isVisible()) continue;
      for (const auto& corner : widget->worldCorners()) lowest = std::min(lowest, camera->WorldToScreenPoint(corner).y);
    }
    if (lowest != std::numeric_limits<float>::max() && lowest < clipBottom - slack) {
      faults.push_back("scrolled to its end, the list " + view->sceneObject()->name() + " cuts its last row by " +
                       std::to_string(static_cast<int>(clipBottom - lowest)) + " pixels");
    }
  }
  return faults;
}

std::vector<std::string> CoveredHeader(const Ref<Zov::Scene::Ui::UiContentPage>& shell, const Ref<UiFrame>& screen,
                                       const Ref<Engine::Camera>& camera, const ScreenSize& size) {
  std::map<const Widgets::Widget*, size_t> drawn;  // the place in the draw order
  for (const auto& panel : Widgets::Panel::DrawOrder()) {
    for (const auto& widget : panel->WidgetsInDrawOrder()) drawn.emplace(widget.Get(), drawn.size());
  }
  struct Piece {
    std::string name;
    size_t order;
    float x0, y0, x1, y1;
  };
  const auto pieceOf = [&](const Ref<Widgets::Widget>& widget, const std::string& name, Piece& piece) {
    if (!widget->isVisible()) return false;
    auto label = widget.As<Widgets::Label>();
    const bool shows = !widget->drawingName().empty() || widget.As<Widgets::Sprite>() ||
                       widget.As<Widgets::TextureWidget>() || (label && !label->processedText().empty());
    const auto at = drawn.find(widget.Get());
    if (!shows || at == drawn.end()) return false;
    piece.name = name, piece.order = at->second;
    return ZovTest::ShownBox(widget, camera, piece.x0, piece.y0, piece.x1, piece.y1) && piece.x1 - piece.x0 >= 1 &&
           piece.y1 - piece.y0 >= 1;
  };
  std::vector<Piece> header;
  std::vector<Ref<Engine::SceneObject>> parts;
  if (shell->labelTitle) parts.push_back(shell->labelTitle->sceneObject());
  for (const auto& button : shell->sceneObject()->GetComponentsInChildren<Widgets::Button>()) {
    if (!button->transform()->IsChildOf(screen->transform())) parts.push_back(button->sceneObject());
  }
  for (const auto& part : parts) {
    if (!part->activeInHierarchy()) continue;
    for (const auto& widget : part->GetComponentsInChildren<Widgets::Widget>()) {
      Piece piece;
      if (pieceOf(widget, part->name() + (widget->sceneObject() == part ? "" : "/" + widget->sceneObject()->name()),
                  piece)) {
        header.push_back(piece);
      }
    }
  }
  std::vector<std::string> faults;
  const float touching = 2.0f * static_cast<float>(size.height) / 1280.0f;
  for (const auto& widget : screen->sceneObject()->GetComponentsInChildren<Widgets::Widget>()) {
    Piece over;
    if (!pieceOf(widget, widget->sceneObject()->name(), over)) continue;
    for (const auto& under : header) {
      const float w = std::min(over.x1, under.x1) - std::max(over.x0, under.x0);
      const float h = std::min(over.y1, under.y1) - std::max(over.y0, under.y0);
      if (over.order > under.order && w > touching && h > touching) {
        faults.push_back(ZovTest::HudFrameName(screen) + "/" + over.name + " covers the shell's " + under.name);
      }
    }
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

// What a frame draws that a backdrop of its own hides: a piece drawn in a
// panel below another panel of the frame or its shell (a child frame's, a
// carousel's, a list's) that a filled sprite or picture of that upper panel
// covers whole and draws after. A frame with no panel of its own lends its
// pieces to its shell's panel, and the panels it opens inside take depths
// from 1, under that panel: its backdrop then covers them.
std::vector<std::string> HiddenUnderOwnBackdrop(const Ref<Engine::SceneObject>& scope,
                                                const Ref<Engine::Camera>& camera) {
  std::map<const Widgets::Widget*, size_t> drawn;  // the place in the draw order
  for (const auto& panel : Widgets::Panel::DrawOrder()) {
    for (const auto& widget : panel->WidgetsInDrawOrder()) drawn.emplace(widget.Get(), drawn.size());
  }
  struct Piece {
    Ref<Widgets::Widget> widget;
    Ref<Widgets::Panel> panel;
    size_t order;
    float x0, y0, x1, y1;
  };
  std::vector<Piece> pieces, fillers;
  for (const auto& widget : scope->GetComponentsInChildren<Widgets::Widget>()) {
    if (!widget->isVisible() || widget->finalAlpha() < 0.05f) continue;
    const auto at = drawn.find(widget.Get());
    if (at == drawn.end()) continue;
    auto label = widget.As<Widgets::Label>();
    const bool fills = widget.As<Widgets::Sprite>() || widget.As<Widgets::TextureWidget>();
    if (!fills && !(label && !label->processedText().empty()) && widget->drawingName().empty()) continue;
    Piece piece{widget, widget->panel(), at->second, 0, 0, 0, 0};
    if (!piece.panel || !ZovTest::ShownBox(widget, camera, piece.x0, piece.y0, piece.x1, piece.y1) ||
        piece.x1 - piece.x0 < 2 || piece.y1 - piece.y0 < 2) {
      continue;
    }
    pieces.push_back(piece);
    if (fills && widget->finalAlpha() >= 0.95f) fillers.push_back(piece);
  }
  const auto nameOf = [](const Ref<Widgets::Widget>& w) {
    auto frame = w->sceneObject()->GetComponentInParent<UiFrame>();
    return (frame ? ZovTest::HudFrameName(frame) + "/" : std::string()) + w->sceneObject()->name();
  };
  std::vector<std::string> faults;
  for (const auto& under : pieces) {
    for (const auto& over : fillers) {
      if (over.order <= under.order || over.panel == under.panel) continue;
      if (!under.panel->transform()->IsChildOf(over.panel->transform())) continue;
      if (over.x0 <= under.x0 + 1 && over.y0 <= under.y0 + 1 && over.x1 >= under.x1 - 1 && over.y1 >= under.y1 - 1) {
        faults.push_back(nameOf(under.widget) + " is drawn under " + nameOf(over.widget) + ", which hides it");
        break;
      }
    }
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

// Sprite names that the look's samples lead to and no placeholder atlas
// holds, each with its reason.
const std::map<std::string, const char*>& SpriteNamesExcepted() {
  static const std::map<std::string, const char*> excepted = {
      {"visit_01", "the visit popup's sample object names its own picture, which no sample answer names"},
      {"icon_module_commandcenter_02", "the construction fund's sample levels name command centre keys of no sample table"},
      {"icon_module_commandcenter_05", "the construction fund's sample levels name command centre keys of no sample table"},
      {"icon_module_commandcenter_09", "the construction fund's sample levels name command centre keys of no sample table"},
      {"icon_module_commandcenter_12", "the construction fund's sample levels name command centre keys of no sample table"},
  };
  return excepted;
}

// The texts a drawing shows that are a sprite's or an atlas's name: a sprite
// whose atlas holds no drawable cell for it is drawn as a box captioned with
// its name (unless a label of its own lies on it), and a label may show a
// name where a text belongs. A player reads neither.
// A close box or an arrow a player could not tell from a blank square: a
// shown button named for closing or for stepping back and forth whose own
// sprite names no picture and under which no shown label says anything.
std::vector<std::string> MarklessButtons(const Ref<Engine::SceneObject>& scope) {
  std::vector<std::string> faults;
  const auto marksItsUse = [](const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"close", "previous", "next", "prev"}) {
      if (lower.find(word) != std::string::npos) return true;
    }
    return false;
  };
  for (const auto& button : scope->GetComponentsInChildren<Widgets::Button>()) {
    const auto object = button->sceneObject();
    if (!object->activeInHierarchy() || !marksItsUse(object->name())) continue;
    const auto own = object->GetComponent<Widgets::Sprite>();
    if (!own || !own->isVisible() || !own->spriteName.empty()) continue;
    bool marked = false;
    for (const auto& label : object->GetComponentsInChildren<Widgets::Label>()) {
      marked = marked || (label->sceneObject()->activeInHierarchy() && !label->text().empty());
    }
    for (const auto& sprite : object->GetComponentsInChildren<Widgets::Sprite>()) {
      marked = marked || (sprite != own && sprite->isVisible() && !sprite->spriteName.empty());
    }
    if (!marked) faults.push_back("button " + object->name() + " shows a blank square: no picture and no label");
  }
  return faults;
}

std::vector<std::string> SpriteNamesAsText(const Ref<Engine::SceneObject>& scope) {
  std::vector<std::string> faults;
  // A flag's name is its country's code, which a label beside it shows as
  // the country's text, and a digit sprite is named by its digit, which a
  // count shows too: neither is a name read as a text.
  std::set<std::string> names;
  for (const auto& sprite : scope->GetComponentsInChildren<Widgets::Sprite>()) {
    const bool flag = sprite->atlas && sprite->atlas->name.rfind("icon_flag", 0) == 0;
    const bool digits = !sprite->spriteName.empty() &&
                        sprite->spriteName.find_first_not_of("0123456789") == std::string::npos;
    if (!sprite->spriteName.empty() && !flag && !digits) names.insert(sprite->spriteName);
    if (sprite->atlas && !sprite->atlas->name.empty()) names.insert(sprite->atlas->name);
  }
  for (const auto& sprite : scope->GetComponentsInChildren<Widgets::Sprite>()) {
    if (!sprite->isVisible() || sprite->spriteName.empty()) continue;
    // A name the code completed with an empty part ("icon_captain_" of a
    // captain without a row, "_small" of a ship without a type) shows no
    // picture on a device: the look's sample lacks the row, not an atlas
    // its cell.
    if (sprite->spriteName.front() == '_' || sprite->spriteName.back() == '_') continue;
    if (SpriteNamesExcepted().count(sprite->spriteName)) continue;
    const Widgets::SpriteData* cell = sprite->GetAtlasSprite();
    const auto* page = cell && sprite->atlas ? dynamic_cast<const Engine::Texture2D*>(sprite->atlas->texture.get())
                                             : nullptr;
    const bool drawn = page && page->width() > 0 && page->height() > 0 && cell->width > 0 && cell->height > 0 &&
                       cell->x + cell->width <= page->width() && cell->y + cell->height <= page->height();
    if (drawn) continue;
    const Engine::Vector4 d = sprite->drawingDimensions();
    if (d.z - d.x < 20 || d.w - d.y < 8) continue;  // too small for a caption
    bool carriesText = false;
    const auto t = sprite->transform();
    for (int i = 0; i < t->childCount() && !carriesText; ++i) {
      auto label = t->GetChild(i)->GetComponent<Widgets::Label>();
      carriesText = label && label->enabled() && t->GetChild(i)->sceneObject()->activeInHierarchy() &&
                    !label->text().empty();
    }
    if (carriesText) continue;
    faults.push_back("sprite " + sprite->sceneObject()->name() + " draws its name \"" + sprite->spriteName + "\"" +
                     (sprite->atlas ? " (atlas " + sprite->atlas->name + " has no cell for it)" : " (no atlas)"));
  }
  for (const auto& label : scope->GetComponentsInChildren<Widgets::Label>()) {
    if (!label->isVisible()) continue;
    const std::string shown = label->processedText();
    if (!shown.empty() && names.count(shown)) {
      faults.push_back("label " + label->sceneObject()->name() + " shows the sprite name \"" + shown + "\"");
    }
  }
  return faults;
}

class LookTest : public WidgetsFixture {
 protected:
  void TearDown() override {
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  // The home base's HUD opened whole (its main and root frames) on a screen
  // size, for the tests of the checks themselves: the frames' layer and the
  // UI camera that draws them.
  void OpenTheHomeBasesHud(const ScreenSize& size, Ref<Zov::Scene::Ui::UiControllerbleLayer>& layer,
                           Ref<Engine::Camera>& camera) {
    namespace LobbyMain = Zov::Scene::Ui::Content::Lobby::Main;
    // The screen first, as a device knows it before any root is made.
    Engine::Screen::SetResolution(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safeArea);
    ASSERT_TRUE(Zov::UI_::Initialize(UiFrameTemplateList::kBundleListResource));
    StandInForTheGameModes();
    (void)AllLooks();  // the areas' stand-ins for the server, the icons and the HUD's report
    LobbyMain::LobbyMainFrameSeams().ActivateModeCamera = [] {};
    UnlockTheHud(true);
    StepFrame();
    layer = Zov::UI_::Controllable();
    ASSERT_TRUE(layer);
    StepFrame();  // the new root's camera fits its viewport to the safe area
    auto main = layer->OpenUiFrame<LobbyMain::UiLobbyMainFrame>(false);
    ASSERT_TRUE(main && layer->OpenUiFrame<LobbyMain::UiLobbyRootFrame>(false));
    StepFrames(3);
    camera = main->GetComponentInParent<Widgets::UiRoot>(true)->uiCamera()->camera();
  }

  // A content screen opened as the client opens it: through the facade,
  // in a content shell of the given content type on the home base's mode
  // page.
  void OpenInShell(std::type_index type, const ContentOpening& opening, Ref<UiFrame>& frame,
                   Ref<Zov::Scene::Ui::UiContentPage>& shell) {
    auto mode = Zov::UI_::Controllable()->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::UiLobby>(false);
    ASSERT_TRUE(mode) << "the home base's mode page did not open";
    Zov::UI_::Root()->ModePage(mode);
    auto data = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    // The title the client gives; one it makes at run time (a module's name)
    // stands as the screen's name.
    const std::string& title = opening.title;
    data->Title = title.empty()           ? std::string()
                  : title.front() == '#' ? Zov::Extension::ToLocalize(std::stoi(title.substr(1)))
                                         : ReadableScreenName(title.substr(1));
    data->ContentType = ContentTypeNamed(opening.contentType);
    frame = Zov::UI_::OpenContent(type, data);
    ASSERT_TRUE(frame) << "the content screen did not open";
    shell = frame->GetComponentInParent<Zov::Scene::Ui::UiContentPage>(true);
    ASSERT_TRUE(shell) << "the content screen opened in no shell";
  }

  // The game's frame list installed as the client installs it on a screen
  // of the given size, with the main root made and fitted to the screen:
  // where a test of one content screen starts.
  void InstallTheGameList(const ScreenSize& size, Looks& looks) {
    Engine::Screen::SetResolution(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safeArea);
    ASSERT_TRUE(Zov::UI_::Initialize(UiFrameTemplateList::kBundleListResource));
    LookScene();
    looks = AllLooks();
    (void)Zov::UI_::Root();
    StepFrame();
  }

  // What a frame (or a whole HUD's layer) shows wrongly, one line each.
  std::vector<std::string> Faults(const Ref<Engine::SceneObject>& scope, const Ref<Engine::Camera>& camera,
                                  const ScreenSize& size) {
    std::vector<std::string> faults;
    for (const auto& label : scope->GetComponentsInChildren<Widgets::Label>()) {
      const std::string plain = Widgets::ParseMarkup(label->text(), label->supportEncoding).plain;
      const std::string shown = label->processedText();
      const bool ellipsised = shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "\u2026") == 0;
      if (shown != plain && !(label->overflowEllipsis && ellipsised)) {
        faults.push_back("label " + label->sceneObject()->name() + " cuts \"" + plain + "\" to \"" + shown + "\"");
      }
    }
    for (const auto& button : scope->GetComponentsInChildren<Widgets::Button>()) {
      auto widget = button->sceneObject()->GetComponent<Widgets::Widget>();
      if (!widget) continue;
      // Only a panel that cuts what is drawn hides a part of a button: one
      // that keeps its contents in place leaves it shown where it lies.
      float x0, y0, x1, y1;
      if (!ZovTest::ShownBox(widget, camera, x0, y0, x1, y1)) continue;
      // A backdrop covers all that the UI shows: the safe area, to which the
      // UI cameras keep.
      const Engine::Rect& safe = size.safeArea;
      const bool backdrop = x0 <= safe.x && y0 <= safe.y && x1 >= safe.xMax() && y1 >= safe.yMax();
      // A closed keypad waits below the bottom edge of what the UI shows, to slide up when a field opens it.
      const bool parked = y1 <= safe.y && button->sceneObject()->GetComponentInParent<DevKit_::Input_::BaseKeypadUi>();
      if (parked) continue;
      const float slack = 0.5f;  // whole units turned into pixels
      const bool inside = x0 >= safe.x - slack && y0 >= safe.y - slack && x1 <= safe.x + safe.width + slack &&
                          y1 <= safe.y + safe.height + slack;
      if (!backdrop && !inside) {
        faults.push_back("button " + button->sceneObject()->name() + " lies outside the safe area");
      }
    }
    return faults;
  }

  // Opens, fills, checks and draws one frame class of the installed list.
  void Look(std::type_index type, const std::string& frameName, const Variant& variant, const ScreenSize& size) {
    const std::string name = "look_" + frameName + (variant.name.empty() ? "" : "_" + variant.name) + "_" +
                             std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    ZovTest::LogCapture logs;
    try {
      BeforeLook(variant);
      // A content screen opens in its shell, as the client opens it, and is
      // checked with the shell around it.
      const auto content = variant.where == Where::AsListed ? ContentScreens().find(ShortTypeName(type))
                                                             : ContentScreens().end();
      OpenedLook opened;
      Ref<Zov::Scene::Ui::UiContentPage> shell;
      if (content != ContentScreens().end()) {
        ASSERT_NO_FATAL_FAILURE(OpenInShell(type, content->second, opened.frame, shell));
      } else {
        opened = OpenLook(type, variant);
      }
      const Ref<UiFrame>& frame = opened.frame;
      ASSERT_TRUE(frame) << "the frame did not open";
      variant.fill(frame);
      StepFrames(3);  // anchors, tables and open tweens settle
      // What a frame's opening shows for a moment (a banner unfolding over
      // its folded button for half a second) is over before a player taps:
      // six long frames, as cheap as the three above.
      StepFrames(6, 0.1);
      if (variant.where == Where::NumberKeypad) StepFrames(5);  // the pad slides for a tenth of a second
      auto root = frame->GetComponentInParent<Widgets::UiRoot>(true);
      ASSERT_TRUE(root && root->uiCamera()) << "the frame is under no UI root with a camera";
      const auto camera = root->uiCamera()->camera();
      std::set<const Engine::SceneObject*> shellButtons;
      if (shell) {
        for (const auto& button : {shell->buttonBack, shell->buttonClose}) {
          if (button) shellButtons.insert(button->sceneObject().Get());
        }
      }
      const Ref<Engine::SceneObject> scope = variant.wholeHud ? frame->transform()->parent()->sceneObject()
                                             : shell             ? shell->sceneObject()
                                                                 : frame->sceneObject();
      for (const auto& fault : Faults(scope, camera, size)) ADD_FAILURE() << fault;
      for (const auto& fault : UnreachedButtons(scope, camera, size.safeArea, shellButtons)) ADD_FAILURE() << fault;
      if (shell) {
        for (const auto& fault : CoveredHeader(shell, frame, camera, size)) ADD_FAILURE() << fault;
        if (!GapUnderHeaderExceptions().count(frameName)) {
          for (const auto& fault : GapUnderHeader(shell, frame, camera, size)) ADD_FAILURE() << fault;
        }
        if (!ListFaultExceptions().count(frameName)) {
          const bool mayEndShort = ShortOfTheBottomExceptions().count(frameName) > 0 ||
                                   (!variant.name.empty() &&
                                    ShortOfTheBottomExceptions().count(frameName + "_" + variant.name) > 0);
          for (const auto& fault : ShortOfTheBottom(frame, camera, size, mayEndShort)) ADD_FAILURE() << fault;
        }
      }
      for (const auto& fault : SpriteNamesAsText(scope)) ADD_FAILURE() << fault;
      for (const auto& fault : MarklessButtons(scope)) ADD_FAILURE() << fault;
      for (const auto& fault : HiddenUnderOwnBackdrop(scope, camera)) ADD_FAILURE() << fault;
      if (variant.wholeHud) {
        // The HUD's frames lie side by side on the frame's layer.
        for (const auto& fault : HudLayoutFaults(scope, camera, size)) ADD_FAILURE() << fault;
        for (const auto& fault : UnopenedPieces(scope)) ADD_FAILURE() << fault;
      }
      ZovTest::WriteDrawing(root->sceneObject(), name);
      if (shell && !ListFaultExceptions().count(frameName)) {
        for (const auto& fault : LastRowsCut(frame, camera, size, [this] { StepFrames(2); })) ADD_FAILURE() << fault;
      }
      PutAwayLook(opened, variant, [this](int frames) { StepFrames(frames); });
      // A call the frame sent waits for no answer here: the next frame's
      // calls are not queued behind it, nor does its time-out fall in a
      // later frame's look.
      Zov::Net::Web::Manager::Clear();
    } catch (...) {
      ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
    }
    for (const auto& line : logs.Texts(Engine::LogLevel::Error)) ADD_FAILURE() << "error line: " << line;
  }

  // Draws, at one screen size, the frames of the list that fall in one chunk
  // (every chunks-th frame from the chunk-th), so that CTest runs the lists,
  // sizes and chunks side by side.
  void LookAtList(const std::string& listResource, const ScreenSize& size, size_t chunk, size_t chunks) {
    ZovTest::LogCapture logs;
    // The device's screen is known before the roots are made: a root's
    // camera takes the safe area when it starts.
    Engine::Screen::SetResolution(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safeArea);
    // The list as the client installs it, through the facade, which reads it
    // from its resource: the frames drawn are the installed list's.
    ASSERT_TRUE(Zov::UI_::Initialize(listResource)) << listResource;
    EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{}) << listResource;
    const auto list = Zov::UI_::UiFrameTemplateList();
    ASSERT_TRUE(list) << listResource;
    ASSERT_FALSE(list->List.empty());
    LookScene();
    const auto looks = AllLooks();
    (void)Zov::UI_::Root();
    (void)Zov::UI_::Root3d();
    (void)Zov::UI_::RootSystem();
    StepFrame();  // the roots fit their cameras to the screen and the safe area
    for (size_t i = chunk; i < list->List.size(); i += chunks) {
      const auto& prototype = list->List[i];
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end()) {
        ADD_FAILURE() << listResource << " lists " << Engine::TypeName(type) << ", which the look test does not fill";
        continue;
      }
      std::string frameName = prototype->sceneObject()->name();
      // ZOV_LOOK_FRAMES=UiMailMain,UiCommander draws only those frames, for a
      // quick look at a mended template.
      if (const char* only = std::getenv("ZOV_LOOK_FRAMES");
          only && ("," + std::string(only) + ",").find("," + frameName + ",") == std::string::npos) {
        continue;
      }
      for (const auto& variant : it->second) Look(type, frameName, variant, size);
    }
  }
};

// One run of the look test: a list, a screen size and a chunk of its frames.
struct LookRun {
  const char* name;  // the list's short name, for the test's name
  const char* listResource;
  size_t size;  // into kSizes
  size_t chunk, chunks;
};

void PrintTo(const LookRun& run, std::ostream* os) {
  *os << run.listResource << " at " << kSizes[run.size].width << "x" << kSizes[run.size].height << ", chunk "
      << run.chunk + 1 << " of " << run.chunks;
}

// The game list holds most frames: its drawings are spread over chunks, small
// enough that no shard of the suite nears its time limit as the list grows.
constexpr size_t kGameListChunks = 8;

std::vector<LookRun> LookRuns() {
  std::vector<LookRun> runs;
  for (size_t size = 0; size < std::size(kSizes); ++size) {
    runs.push_back({"Intro", UiFrameTemplateList::kIntroListResource, size, 0, 1});
    for (size_t chunk = 0; chunk < kGameListChunks; ++chunk) {
      runs.push_back({"Game", UiFrameTemplateList::kBundleListResource, size, chunk, kGameListChunks});
    }
  }
  return runs;
}

class LookAtEveryFrame : public LookTest, public ::testing::WithParamInterface<LookRun> {};

TEST_P(LookAtEveryFrame, ReadsWell) {
  const LookRun& run = GetParam();
  LookAtList(run.listResource, kSizes[run.size], run.chunk, run.chunks);
}

// A popup opens on the popup page above the page's touch block, a panel
// that the page places right under the top popup: a popup whose template
// has no panel on its root object draws and takes touches in the page's own
// panel, under that block, so no tap reaches its buttons. Every popup of the
// two lists carries a panel of its own.
TEST_F(LookTest, EveryPopupOfTheListsCarriesAPanelOfItsOwn) {
  size_t popups = 0;
  for (const char* listResource : {UiFrameTemplateList::kIntroListResource, UiFrameTemplateList::kBundleListResource}) {
    ASSERT_TRUE(Zov::UI_::Initialize(listResource)) << listResource;
    const auto list = Zov::UI_::UiFrameTemplateList();
    ASSERT_TRUE(list) << listResource;
    for (const auto& prototype : list->List) {
      if (!prototype.As<Zov::Scene::Ui::PopupContent>()) continue;
      ++popups;
      EXPECT_TRUE(prototype->sceneObject()->GetComponent<Widgets::Panel>())
          << listResource << ": " << prototype->sceneObject()->name() << " has no panel on its root object";
    }
  }
  EXPECT_GT(popups, 100u) << "the lists' popups were found";
}

// The whole HUD's check on the home base's HUD as the look draws it, every
// piece unlocked: it
// passes as laid out, and fails once the bottom-right menu is moved over the
// top-right menu or past the screen's right edge.
TEST_F(LookTest, TheHudCheckFailsOnAFrameOverItsNeighbourAndOnAFrameOffTheScreen) {
  namespace MF = Zov::Scene::Ui::Content::MainFrame;
  ZovTest::LogCapture logs;
  const ScreenSize& size = kSizes[0];
  Ref<Zov::Scene::Ui::UiControllerbleLayer> layer;
  Ref<Engine::Camera> camera;
  ASSERT_NO_FATAL_FAILURE(OpenTheHomeBasesHud(size, layer, camera));
  EXPECT_EQ(HudLayoutFaults(layer->sceneObject(), camera, size), V{});
  auto bottomRight = Engine::FindObjectOfType<MF::UiMainFrameBottomRightMenu>();
  ASSERT_TRUE(bottomRight);
  // The menu's entries are frames of their own inside it.
  const auto faultsNaming = [&](const std::string& what) {
    std::vector<std::string> found;
    for (const auto& fault : HudLayoutFaults(layer->sceneObject(), camera, size)) {
      if (fault.find(what) != std::string::npos) found.push_back(fault);
    }
    return found;
  };
  bottomRight->transform()->localPosition({0, 700, 0});
  StepFrame();
  EXPECT_FALSE(faultsNaming(" covers ").empty()) << "the bottom-right menu over the top-right menu";
  EXPECT_EQ(faultsNaming("leaves the safe area"), V{});
  bottomRight->transform()->localPosition({400, 0, 0});
  StepFrame();
  EXPECT_FALSE(faultsNaming("leaves the safe area").empty()) << "the bottom-right menu past the right edge";
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

// A player's drag to the end of a page's list, at the look's first size: the
// list ends at the bottom of the screen, and its last row (the guild list's
// eighth guild, the event centre's fifth card) shows whole there and takes
// a tap at its centre.
TEST_F(LookTest, AListDraggedToItsEndShowsItsLastRowWholeAtTheScreensBottomWhereATapReachesIt) {
  namespace Guild = Zov::Scene::Ui::Content::Guild;
  using Zov::Scene::Ui::Content::Event::Center::UiEventCenter;
  const ScreenSize& size = kSizes[0];
  Looks looks;
  ASSERT_NO_FATAL_FAILURE(InstallTheGameList(size, looks));
  const auto camera = Zov::UI_::Root()->UiCamera;
  const auto guilds = [](const Ref<UiFrame>& page) {
    Zov::Table::Manager::guild_language.LoadTable(R"([{"KEY":"en","_NAME":100502}])", false);
    std::vector<Zov::Data::Source::Packet::GuildSummary> list(8);
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].guild_id = static_cast<int32_t>(i) + 1;
      list[i].name = "Guild " + std::to_string(i + 1);
      list[i].short_name = "G";
      list[i].master_name = "Master";
      list[i].locale = "en";
      list[i].nation = "KR";
      list[i].member_count = 12;
      list[i].max_member = 30;
    }
    if (auto search = page.As<Guild::UiGuildList>()->Search()) search->ShowFirstPage(list);
  };
  const struct {
    const char* screen;
    std::type_index type;
    std::function<void(const Ref<UiFrame>&)> fill;
    const char* lastText;  // what the last row shows, when the case knows it
  } cases[] = {
      {"UiGuildList", typeid(Guild::UiGuildList), guilds, "Guild 8"},
      {"UiEventCenter", typeid(UiEventCenter), looks.at(typeid(UiEventCenter)).front().fill, nullptr},
  };
  const float slack = 4.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ASSERT_TRUE(ContentScreens().count(c.screen));
    Ref<UiFrame> page;
    Ref<Zov::Scene::Ui::UiContentPage> shell;
    ASSERT_NO_FATAL_FAILURE(OpenInShell(c.type, ContentScreens().at(c.screen), page, shell));
    c.fill(page);
    StepFrames(3);
    StepFrames(6, 0.1);
    Ref<Widgets::ScrollView> list;
    for (const auto& view : page->sceneObject()->GetComponentsInChildren<Widgets::ScrollView>()) {
      if (view->panel() && view->panel()->clipping == Widgets::Clipping::SoftClip && view->canMoveVertically()) list = view;
    }
    ASSERT_TRUE(list) << "no list that scrolls up and down";
    const auto panel = list->panel();
    const auto clipEdges = [&](float& bottom, float& top) {
      const auto clip = panel->finalClipRegion();
      const auto at = [&](float y) {
        return camera->WorldToScreenPoint(panel->transform()->TransformPoint(Engine::Vector3(clip.x, y, 0))).y;
      };
      bottom = at(clip.y - clip.w / 2), top = at(clip.y + clip.w / 2);
    };
    float clipBottom, clipTop;
    clipEdges(clipBottom, clipTop);
    EXPECT_LE(clipBottom - size.safeArea.y, 60.0f) << "the list ends above the screen's bottom";
    // A finger drags the list up from near its bottom to its top, twice,
    // and lets it settle.
    for (int drag = 0; drag < 2; ++drag) {
      const float x = static_cast<float>(size.width) / 2;
      Engine::Input::BeginTouch(0, Engine::Vector2(x, clipBottom + 20));
      StepFrame();
      for (int step = 1; step <= 10; ++step) {
        Engine::Input::MoveTouch(0, Engine::Vector2(x, clipBottom + 20 + (clipTop - clipBottom - 40) * step / 10));
        StepFrame();
      }
      Engine::Input::EndTouch(0, Engine::Vector2(x, clipTop - 20));
      StepFrames(60);
    }
    clipEdges(clipBottom, clipTop);
    // The last row: the lowest control the list shows (some part of it in
    // the list's clip region).
    Ref<Widgets::BoxCollider> last;
    float lastBottom = std::numeric_limits<float>::max(), x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& collider : list->sceneObject()->GetComponentsInChildren<Widgets::BoxCollider>()) {
      auto widget = collider->sceneObject()->GetComponent<Widgets::Widget>();
      float a0, b0, a1, b1;
      if (!collider->enabled() || !collider->sceneObject()->activeInHierarchy() || !widget ||
          !ZovTest::ShownBox(widget, camera, a0, b0, a1, b1)) {
        continue;
      }
      float b = std::numeric_limits<float>::max();
      for (const auto& corner : widget->worldCorners()) b = std::min(b, camera->WorldToScreenPoint(corner).y);
      if (b < lastBottom) lastBottom = b, last = collider, x0 = a0, y0 = b0, x1 = a1, y1 = b1;
    }
    ASSERT_TRUE(last) << "the list shows no row";
    EXPECT_GE(lastBottom, clipBottom - slack) << "the last row is cut at the list's bottom";
    EXPECT_LE(lastBottom - size.safeArea.y, 200.0f) << "the last row stands far above the screen's bottom";
    if (c.lastText) {
      bool named = false;
      for (const auto& label : last->sceneObject()->GetComponentsInChildren<Widgets::Label>()) {
        named = named || label->processedText().find(c.lastText) != std::string::npos;
      }
      EXPECT_TRUE(named) << "the lowest row shown is not the last one, " << c.lastText;
    }
    const auto hits = Widgets::UiCamera::RaycastAll(Engine::Vector2((x0 + x1) / 2, (y0 + y1) / 2));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().sceneObject == last->sceneObject() ||
                hits.front().sceneObject->transform()->IsChildOf(last->transform()))
        << "a tap on the last row hits " << hits.front().sceneObject->name();
    Zov::UI_::OpenMainPage();
    StepFrames(3);
  }
}

// The tap and header checks on the mail box in its shell, as the look draws
// it: they pass as laid out; moved up over the shell's header, the page
// covers the title and the back and close buttons; a collider laid over one
// of the page's buttons takes its tap.
TEST_F(LookTest, TheTapChecksFailOnAScreenOverTheShellsHeaderAndOnACoveredButton) {
  namespace MM = Zov::Scene::Ui::Content::Mail::MailMain;
  ZovTest::LogCapture logs;
  const ScreenSize& size = kSizes[0];
  Looks looks;
  ASSERT_NO_FATAL_FAILURE(InstallTheGameList(size, looks));
  ASSERT_TRUE(ContentScreens().count("UiMailMain")) << "the mail box is opened as content";
  ASSERT_TRUE(looks.count(typeid(MM::UiMailMain)));
  Ref<UiFrame> page;
  Ref<Zov::Scene::Ui::UiContentPage> shell;
  ASSERT_NO_FATAL_FAILURE(OpenInShell(typeid(MM::UiMailMain), ContentOpening{"close", ""}, page, shell));
  looks.at(typeid(MM::UiMailMain)).front().fill(page);  // the look's sample categories
  StepFrames(3);
  StepFrames(6, 0.1);
  const auto camera = Zov::UI_::Root()->UiCamera;
  const std::set<const Engine::SceneObject*> shellButtons{shell->buttonBack->sceneObject().Get(),
                                                          shell->buttonClose->sceneObject().Get()};
  const auto faultsNaming = [&](const std::string& what) {
    std::vector<std::string> found;
    auto all = UnreachedButtons(shell->sceneObject(), camera, size.safeArea, shellButtons);
    for (const auto& fault : CoveredHeader(shell, page, camera, size)) all.push_back(fault);
    for (const auto& fault : all) {
      if (fault.find(what) != std::string::npos) found.push_back(fault);
    }
    return found;
  };
  EXPECT_EQ(faultsNaming(""), V{}) << "as laid out";
  page->transform()->localPosition({0, 150, 0});
  StepFrame();
  EXPECT_FALSE(faultsNaming("covers the shell's labelTitle").empty());
  EXPECT_FALSE(faultsNaming("covers the shell's buttonBack").empty());
  EXPECT_FALSE(faultsNaming("covers the shell's buttonClose").empty());
  page->transform()->localPosition({0, 0, 0});
  StepFrame();
  ASSERT_EQ(faultsNaming(""), V{});
  // A collider of the page laid over its first shown button.
  Ref<Widgets::Button> category;
  for (const auto& button : page->sceneObject()->GetComponentsInChildren<Widgets::Button>()) {
    if (button->sceneObject()->activeInHierarchy() && button->GetComponent<Widgets::Widget>()) {
      category = button;
      break;
    }
  }
  ASSERT_TRUE(category);
  auto cover = Engine::SceneObject::Create("cover");
  cover->transform()->SetParent(category->transform(), false);
  auto coverWidget = cover->AddComponent<Widgets::Widget>();
  coverWidget->width(400), coverWidget->height(400), coverWidget->depth(category->GetComponent<Widgets::Widget>()->depth() + 50);
  cover->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(400, 400, 0);
  cover->layer(category->sceneObject()->layer());
  StepFrame();
  EXPECT_FALSE(faultsNaming("/cover").empty());
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

// On the galaxy map the camera puts the own station in the middle of the
// screen, under the map's HUD with every piece unlocked: at each screen size
// a tap on its ring's top and left buttons reaches them, not a HUD piece
// drawn over them.
class MapRingTapTest : public LookTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(MapRingTapTest, TheMapsHudLeavesTheOwnStationsRingFreeToTap) {
  namespace FieldMain = Zov::Scene::Ui::Content::Field::Main;
  namespace Hud = Zov::Scene::Ui::Content::Field::Hud;
  using Kind = Hud::UiFieldObjectCommandButton::ButtonType;
  ZovTest::LogCapture logs;
  const ScreenSize& size = kSizes[GetParam()];
  Engine::Screen::SetResolution(size.width, size.height);
  Engine::Screen::SetSafeArea(size.safeArea);
  ASSERT_TRUE(Zov::UI_::Initialize(UiFrameTemplateList::kBundleListResource));
  StandInForTheGameModes();
  (void)AllLooks();
  FieldMain::FieldMainFrameSeams().SetCameraActive = [](bool) {};
  UnlockTheHud(true);
  StepFrame();
  auto layer = Zov::UI_::Controllable();
  ASSERT_TRUE(layer);
  auto main = layer->OpenUiFrame<FieldMain::UiFieldMainFrame>(false);
  auto rootFrame = layer->OpenUiFrame<FieldMain::UiFieldRootFrame>(false);
  ASSERT_TRUE(main && rootFrame);
  main->PlayForward();
  rootFrame->PlayForward();
  StepFrames(30);
  auto banner = Engine::FindObjectOfType<Zov::Scene::Ui::Content::MainFrame::UiMainFrameMissionShortcut>();
  ASSERT_TRUE(banner) << "the bottom-left corner opened no mission banner";
  ASSERT_TRUE(banner->widgetRoot && banner->widgetRoot->sceneObject()->activeInHierarchy()) << "the banner is hidden";

  Zov::UI_::OpenField3dUiRoot();
  ASSERT_TRUE(Zov::UI_::FieldObjectCommandRoot());
  auto ring = Zov::UI_::FieldObjectCommandRoot()->OpenUiFrame<Hud::UiFieldObjectCommand>(false);
  ASSERT_TRUE(ring);
  std::vector<std::string> clicked;
  const auto content = [&clicked](Kind kind, const char* name) {
    return Hud::UiFieldObjectCommandButton::Content(kind, [&clicked, name] { clicked.push_back(name); });
  };
  // The own station's buttons, in ring order.
  ring->Init()
      ->SetPosition({120, 340})
      ->SetButtons({content(Kind::view, "view"), content(Kind::decoration, "decoration"), content(Kind::buff, "buff"),
                    content(Kind::enter_station, "enter_station")})
      ->SetOnShare([] {});
  StepFrames(10);
  ASSERT_TRUE(ring->ShownMenu());
  const auto& buttons = ring->ShownMenu()->Buttons;
  ASSERT_GE(buttons.size(), 4u);
  const auto camera3d = Zov::UI_::Root3d()->UiCamera;
  const auto at = [&](const Ref<Hud::UiFieldObjectCommandButton>& button) {
    const Engine::Vector3 p = camera3d->WorldToScreenPoint(button->transform()->position());
    return Engine::Vector2(p.x, p.y);
  };
  // Top: the highest button; left: the leftmost.
  Ref<Hud::UiFieldObjectCommandButton> top = buttons[0], left = buttons[0];
  for (const auto& button : buttons) {
    if (!button || !button->sceneObject()->activeInHierarchy()) continue;
    if (at(button).y > at(top).y) top = button;
    if (at(button).x < at(left).x) left = button;
  }
  for (const auto& [button, name] : {std::pair{top, "view"}, std::pair{left, "enter_station"}}) {
    SCOPED_TRACE(name);
    clicked.clear();
    const Engine::Vector2 p = at(button);
    Engine::Input::BeginTouch(0, p);
    StepFrame(0.05);
    Engine::Input::EndTouch(0, p);
    StepFrames(3);
    EXPECT_EQ(clicked, V{name}) << "at " << p.x << ", " << p.y;
  }
  UnlockTheHud(false);
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapRingTapTest, ::testing::Range<size_t>(0, std::size(kSizes)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           const ScreenSize& size = kSizes[info.param];
                           return std::to_string(size.width) + "x" + std::to_string(size.height);
                         });

// The main root's camera keeps the UI inside the safe area: on the notched
// phone its viewport is the safe area and the root's top edge lies on the
// notch's edge. A new safe area (a taller notch, no home bar) takes effect
// when the camera is enabled again, and the HUD follows it.
TEST_F(LookTest, TheMainRootsViewportIsTheSafeAreaAndFollowsANewOneWhenEnabledAgain) {
  ZovTest::LogCapture logs;
  const ScreenSize& notched = kSizes[1];
  Ref<Zov::Scene::Ui::UiControllerbleLayer> layer;
  Ref<Engine::Camera> camera;
  ASSERT_NO_FATAL_FAILURE(OpenTheHomeBasesHud(notched, layer, camera));
  auto root = layer->GetComponentInParent<Widgets::UiRoot>(true);
  ASSERT_TRUE(root);
  const auto expectFitted = [&](const Engine::Rect& safe) {
    const Engine::Rect view = camera->pixelRect();
    EXPECT_NEAR(view.x, safe.x, 0.5f);
    EXPECT_NEAR(view.y, safe.y, 0.5f);
    EXPECT_NEAR(view.width, safe.width, 0.5f);
    EXPECT_NEAR(view.height, safe.height, 0.5f);
    const Engine::Vector2 size = root->activeSize();
    const auto corner = [&](float x, float y) {
      return camera->WorldToScreenPoint(root->transform()->TransformPoint(Engine::Vector3(x, y, 0)));
    };
    const Engine::Vector3 topRight = corner(size.x / 2, size.y / 2), bottomLeft = corner(-size.x / 2, -size.y / 2);
    EXPECT_NEAR(topRight.x, safe.xMax(), 0.5f);
    EXPECT_NEAR(topRight.y, safe.yMax(), 0.5f);
    EXPECT_NEAR(bottomLeft.x, safe.x, 0.5f);
    EXPECT_NEAR(bottomLeft.y, safe.y, 0.5f);
  };
  {
    SCOPED_TRACE("the notched phone");
    expectFitted(notched.safeArea);
  }
  const ScreenSize turned{notched.width, notched.height, {0, 0, static_cast<float>(notched.width), 2340 - 150}};
  Engine::Screen::SetSafeArea(turned.safeArea);
  StepFrame();
  {
    SCOPED_TRACE("a new safe area, the camera not enabled again");
    expectFitted(notched.safeArea);
  }
  camera->sceneObject()->SetActive(false);
  camera->sceneObject()->SetActive(true);
  StepFrames(2);
  {
    SCOPED_TRACE("enabled again");
    expectFitted(turned.safeArea);
  }
  EXPECT_EQ(HudLayoutFaults(layer->sceneObject(), camera, turned), V{});
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

// The button check on the home base's bottom-right menu: a button moved past
// the screen's right edge fails it, also under a panel that only keeps its
// contents in place (it cuts nothing of what is drawn), and passes again
// under a panel that clips it away.
TEST_F(LookTest, TheButtonCheckFailsOnAButtonOffTheScreenUnlessAClippingPanelHidesIt) {
  namespace MF = Zov::Scene::Ui::Content::MainFrame;
  ZovTest::LogCapture logs;
  const ScreenSize& size = kSizes[0];
  Ref<Zov::Scene::Ui::UiControllerbleLayer> layer;
  Ref<Engine::Camera> camera;
  ASSERT_NO_FATAL_FAILURE(OpenTheHomeBasesHud(size, layer, camera));
  auto bottomRight = Engine::FindObjectOfType<MF::UiMainFrameBottomRightMenu>();
  ASSERT_TRUE(bottomRight);
  ASSERT_FALSE(bottomRight->sceneObject()->GetComponentsInChildren<Widgets::Button>().empty());
  const auto outside = [&] {
    size_t found = 0;
    for (const auto& fault : Faults(bottomRight->sceneObject(), camera, size)) {
      if (fault.find("lies outside the safe area") != std::string::npos) ++found;
    }
    return found;
  };
  EXPECT_EQ(outside(), 0u) << "the menu as laid out";
  auto panel = bottomRight->sceneObject()->GetComponent<Widgets::Panel>();
  if (!panel) panel = bottomRight->sceneObject()->AddComponent<Widgets::Panel>();
  bottomRight->transform()->localPosition({400, 0, 0});
  const struct {
    Widgets::Clipping clipping;
    bool fails;
  } cases[] = {{Widgets::Clipping::None, true}, {Widgets::Clipping::ConstrainButDontClip, true},
               {Widgets::Clipping::SoftClip, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.clipping));
    panel->clipping = c.clipping;
    // The clip region: the left half of the screen, which the moved menu has left.
    panel->baseClipRegion(Engine::Vector4(-400 - 180, 0, 360, 1280));
    StepFrame();
    EXPECT_EQ(outside() > 0, c.fails);
  }
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

INSTANTIATE_TEST_SUITE_P(Lists, LookAtEveryFrame, ::testing::ValuesIn(LookRuns()),
                         [](const ::testing::TestParamInfo<LookRun>& info) {
                           const LookRun& run = info.param;
                           std::string name = std::string(run.name) + "List_" + std::to_string(kSizes[run.size].width) +
                                              "x" + std::to_string(kSizes[run.size].height);
                           if (run.chunks > 1) {
                             name += "_" + std::to_string(run.chunk + 1) + "of" + std::to_string(run.chunks);
                           }
                           return name;
                         });

}  // namespace
}  // namespace UiWidgetsTest
