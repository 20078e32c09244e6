// A look at every frame: each frame of the two template lists is opened as
// the client opens it, filled with sample content, at three screen sizes, and
// drawn to <build>/drawings/look_<frame>[_<variant>]_<width>x<height>.png. A
// frame fails on an exception, an error line, a label whose text is cut
// without an ellipsis, or a button outside the safe area (a button that
// covers the whole screen is a backdrop and exempt). Each mode's HUD is drawn
// whole (its main frame with the root frame beside it): there a drawn piece
// of one frame over a piece of a frame beside it, or any drawn piece outside
// the safe area, fails too.
//
// Every frame class of the lists needs its entry (a frame listed without one
// fails): the core's frames in AllLooks() below, each other area's in its own
// file under looks/ (see looks/looks.h). A new frame joins the test with its
// sample content.
#include <gtest/gtest.h>

#include "platform/widgets/panel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/template_file.h"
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
#include "data/store/manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/device.h"
#include "platform/engine/screen.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "support/widget_png.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/content/intro/ui_intro_direct_background.h"
#include "ui/content/intro/ui_patch_skip.h"
#include "ui/content/intro/ui_popup_intro_alert.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "ui/content/field/ui_game.h"
#include "ui/field/mainframe/ui_field_main_frame.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/content/fx/ui_screen_alarm.h"
#include "ui/content/lobby/ui_lobby.h"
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
#include "ui/widgets/ui_loading_popup.h"
#include "ui/widgets/ui_popup_big_message.h"
#include "ui/widgets/ui_popup_only_text_box.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/widgets/ui_popup_scene_transition.h"
#include "ui/widgets/ui_popup_system_notification.h"
#include "widgets/widgets_fixture.h"
#include "looks/looks.h"

namespace UiWidgetsTest {

const char* const kLongText =
    "The download holds 412.6 MB of new content. Connect to Wi-Fi to save mobile data: the game will start as "
    "soon as every file is in place, and the station keeps producing while you wait.";

namespace {

using IconFamily = std::pair<BundleDefine::bundleKind, const char*>;
constexpr IconFamily kIconFamilies[] = {{BundleDefine::bundleKind::ui_atlas_icon_item, "icon_item"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_module, "icon_module"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_ship, "icon_ship"}};

// The sample assets' placeholder icon atlases, as the started client reads
// them from its built-in resources: one template per family's first page.
std::shared_ptr<Engine::Template> IconAtlasTemplate(const IconFamily& family) {
  static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
  auto& t = kept[family.second];
  if (!t) {
    const std::string name = std::string(family.second) + "_0";
    t = Vantel::Framework::TemplateFile::LoadTemplate("ui_atlas_" + std::string(family.second) + "/" + name);
  }
  return t;
}

// The atlas pages of the icon families, else what loaded before (the frame
// templates, or a test's own loader).
struct IconAtlasLoad {
  std::function<Ref<Engine::SceneObject>(BundleDefine::bundleKind, const std::string&)> other;
  Ref<Engine::SceneObject> operator()(BundleDefine::bundleKind kind, const std::string& name) const {
    for (const auto& family : kIconFamilies) {
      if (kind != family.first) continue;
      const auto t = IconAtlasTemplate(family);
      return t && t->name() == name ? t->Prototype() : Ref<Engine::SceneObject>();
    }
    return other ? other(kind, name) : Ref<Engine::SceneObject>();
  }
};

}  // namespace

void IconTemplates() {
  // Indexed once per engine life (the index is reset with the engine), so
  // item, module and ship icons draw their own sprites instead of "default".
  for (const auto& family : kIconFamilies) {
    const auto t = IconAtlasTemplate(family);
    const auto atlas = t && t->Prototype() ? t->Prototype()->GetComponent<Widgets::AtlasComponent>()
                                           : Ref<Widgets::AtlasComponent>();
    if (!atlas || atlas->atlas->spriteList.empty()) continue;
    if (Zov::Scene::Ui::SpriteCache::IsContains(family.second, atlas->atlas->spriteList.front().name)) continue;
    Zov::Scene::Ui::SpriteCache::Register(family.first, *atlas->atlas);
  }
  auto& load = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
  if (load.target<IconAtlasLoad>()) return;
  IconAtlasLoad wrapper;
  if (load) {
    wrapper.other = load;
  } else {
    wrapper.other = [](BundleDefine::bundleKind kind, const std::string& name) {
      static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  load = std::move(wrapper);
}

std::vector<void (*)(Looks&)>& LookAreas() {
  static std::vector<void (*)(Looks&)> areas;
  return areas;
}

LookArea::LookArea(void (*add)(Looks&)) { LookAreas().push_back(add); }

namespace {

using Vantel::Framework::UI::UiFrame;
using Vantel::Framework::UI::UiFrameTemplateList;
namespace Popup = Zov::Scene::Ui::Content::Popup;

// Stands in for the HUD menu a row frame sits in: it hears the frame's
// "OnChildChanged" as the menu does.
class LookMenuStandIn : public Engine::Component {
 public:
  LookMenuStandIn() = default;
  LookMenuStandIn(const LookMenuStandIn&) = default;
  void OnChildChanged() {}
};

const bool kLookMenuStandInTypes = [] {
  Engine::TemplateTypes::Register<LookMenuStandIn>("LookMenuStandIn");
  Engine::Messages::Register<LookMenuStandIn>("OnChildChanged", &LookMenuStandIn::OnChildChanged);
  return true;
}();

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


// The HUD's conditional pieces (the ui_open keys of the corner menus, the
// bottom-left menu's entries, the build queue, the banners and the profile
// button) unlocked, so that a whole HUD's look shows every piece; none once
// that look is drawn, as every other look starts.
void UnlockTheHud(bool unlocked) {
  std::vector<int32_t> keys;
  if (unlocked) {
    // The rows of the sample tables, which the condition slots read as they open.
    Zov::Table::Manager::ui_open.LoadTable(R"([
      {"KEY":2,"_NAME":102443,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameChat","NOT_OPEN":"off"},
      {"KEY":3,"_NAME":109103,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameFundBanner","NOT_OPEN":"off"},
      {"KEY":4,"_NAME":100316,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiSupplyShipBannerFrame","NOT_OPEN":"off"},
      {"KEY":5,"_NAME":100182,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameCaptain","NOT_OPEN":"off"},
      {"KEY":6,"_NAME":100366,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameGuild","NOT_OPEN":"off"},
      {"KEY":7,"_NAME":100765,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameMail","NOT_OPEN":"off"},
      {"KEY":8,"_NAME":102133,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameItem","NOT_OPEN":"off"},
      {"KEY":9,"_NAME":106105,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameChapter","NOT_OPEN":"off"},
      {"KEY":10,"_NAME":100926,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameMissionShortcut","NOT_OPEN":"off"},
      {"KEY":16,"_NAME":109101,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameEventBanner","NOT_OPEN":"off"},
      {"KEY":2300,"_NAME":103193,"UI_TYPE":"Zov.Scene.Ui.Content.UiFrameProfileButton","NOT_OPEN":""}])", true);
    for (int32_t key = 2; key <= 16; ++key) keys.push_back(key);
    keys.push_back(2300);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::SourceUnlockedUISet>(keys)});
}

// What the game modes answer the frames: the home base, with a game camera.
void StandInForTheGameModes() {
  auto camera = Engine::SceneObject::Create("GameCamera")->transform();
  Popup::SceneTransitionSeamsOf().GameCameraTransform = [camera] { return camera; };
  Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [] { return true; };
  Zov::Data::Local::LocalSeamsOf().IsGameModeField = [] { return false; };
  // The trigger hub hears of owned item codes; a look's inventory reports
  // to it whatever item rows an earlier look of the chunk loaded.
  Zov::Data::StateSeamsOf().ReportTriggerOwned = [](const std::string&, bool) {};
  // A work-bench task that an earlier look of the chunk posted may end while
  // a later look steps its frames: the state then asks the server to
  // complete it, which a look has no server for.
  Zov::Data::StateSeamsOf().ModuleComplete = [](const std::string&, Zov::Data::StateSeams::OnDone) {};
  Zov::Data::StateSeamsOf().LaboratoryCompleteResearch = [](const std::string&, const std::string&, bool,
                                                            Zov::Data::StateSeams::OnDone) {};
}

Looks AllLooks() {
  Looks looks;
  looks[typeid(Zov::Scene::Ui::UiRoot)] = {{"", Nothing, Where::MainRoot}};
  looks[typeid(Zov::Scene::Ui::UiRootSystem)] = {{"", Nothing, Where::SystemRoot}};
  looks[typeid(Zov::Scene::Ui::UiRoot3d)] = {{"", Nothing, Where::Root3d}};
  looks[typeid(Popup::UiLoadingPopup)] = {{"", Nothing, Where::InputLock}};
  // The pad as a number field shows it: slid up under the focused field.
  looks[typeid(Zov::Scene::Ui::UiFrameNumberKeyPad)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto object = Widgets::WidgetTools::AddChild(f->GetComponentInParent<Zov::Scene::Ui::UiRoot>()->sceneObject(), "Amount");
         object->SetActive(false);
         object->transform()->localPosition({0, -200, 0});
         auto label = object->AddComponent<Widgets::Label>();
         label->SetDimensions(300, 48);
         label->fontSize = 32;
         auto field = object->AddComponent<DevKit_::Input_::ElementInput>();
         field->_keypadType = Engine::TouchScreenKeyboardType::NumberPad;
         field->_validationType = DevKit_::Input_::ValidationType::Integer;
         object->SetActive(true);
         field->SetValue("1250", false);
         field->IsFocus(true);
       }, Where::NumberKeypad}};
  // The page alone shows nothing: the popups' drawings show it with them.
  looks[typeid(UiPopupPage)] = {{"", Nothing}};
  // It draws nothing: its collider lies behind the page's widgets.
  looks[typeid(Zov::Scene::Ui::UiGameViewInput)] = {{"", Nothing}};
  // The mode pages open their main pages, which draw nothing of their own.
  // The main frame of each mode is drawn with its root frame beside it, as
  // the main page opens the two: the whole HUD of the home base and of the
  // galaxy map, its frames kept apart and on the screen.
  namespace Lobby = Zov::Scene::Ui::Content::Lobby;
  looks[typeid(Lobby::UiLobby)] = {};
  looks[typeid(Lobby::Main::UiMain)] = {{"", Nothing}};
  looks[typeid(Lobby::Main::UiLobbyMainFrame)] = {
      {"hud", [](const Ref<UiFrame>& f) {
         auto rootFrame = Zov::UI_::Controllable()->OpenUiFrame<Lobby::Main::UiLobbyRootFrame>(false);
         f.As<Lobby::Main::UiLobbyMainFrame>()->PlayForward();
         if (rootFrame) rootFrame->PlayForward();
       }, Where::AsListed, [] {
         Lobby::Main::LobbyMainFrameSeams().ActivateModeCamera = [] {};
         UnlockTheHud(true);
       }, true}};
  looks[typeid(Lobby::Main::UiLobbyRootFrame)] = {{"", Nothing}};
  namespace Field = Zov::Scene::Ui::Content::Field;
  looks[typeid(Field::UiGame)] = {};
  looks[typeid(Field::Main::UiMain)] = {{"", Nothing}};
  looks[typeid(Field::Main::UiFieldMainFrame)] = {
      {"hud", [](const Ref<UiFrame>& f) {
         auto rootFrame = Zov::UI_::Controllable()->OpenUiFrame<Field::Main::UiFieldRootFrame>(false);
         f.As<Field::Main::UiFieldMainFrame>()->PlayForward();
         if (rootFrame) rootFrame->PlayForward();
       }, Where::AsListed, [] {
         Field::Main::FieldMainFrameSeams().SetCameraActive = [](bool) {};
         UnlockTheHud(true);
       }, true}};
  looks[typeid(Field::Main::UiFieldRootFrame)] = {{"", Nothing}};
  // The approach alarm, red for an attack, green for a support only.
  const auto approach = [](Zov::Data::Source::Packet::RadarNotify::Type type) {
    return [type](const Ref<UiFrame>&) {
      auto notify = std::make_shared<Zov::Data::Source::Packet::RadarNotify>();
      notify->event_id = "look-approach";
      notify->event_type = type;
      notify->event_end_time = 4102444800;
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::AddRadarNotify>(notify)});
    };
  };
  looks[typeid(Zov::Scene::Ui::Content::Fx::Screen::UiScreenAlarm)] = {
      {"attack", approach(Zov::Data::Source::Packet::RadarNotify::Type::attack)},
      {"support", approach(Zov::Data::Source::Packet::RadarNotify::Type::defense_support)}};
  looks[typeid(Popup::MessageBox)] = {
      {"ok", [](const Ref<UiFrame>& f) {
         auto box = f.As<Popup::MessageBox>();
         box->Init()->SetOk("OK");
         box->Complete("Notice", "The connection to the server was lost. Please try again.");
       }},
      {"terms", [](const Ref<UiFrame>& f) {
         auto box = f.As<Popup::MessageBox>();
         box->Init()->SetYes("Agree")->SetCancel("Decline")->SetCheckBox(false, "Do not show this again", nullptr, nullptr);
         box->Complete("Terms of Service", kLongText);
       }},
      {"gold", [](const Ref<UiFrame>& f) {
         auto box = f.As<Popup::MessageBox>();
         box->Init()->SetUseGold(12500, "Use")->SetCancel()->SetOpenPackage();
         box->Complete("Speed up", "Finish the research at once?");
       }},
      {"item", [](const Ref<UiFrame>& f) {
         auto icon = Engine::SceneObject::Create("ItemIcon");
         auto sprite = icon->AddComponent<Widgets::Sprite>();
         sprite->width(100);
         sprite->height(100);
         sprite->spriteName = "item_1001";
         auto box = f.As<Popup::MessageBox>();
         box->Init()->SetUseItem("item_1001", "Use", 3)->SetCancel()->AddContent(icon);
         box->Complete("Use an item", "Use 3 repair kits on the fleet?");
       }},
  };
  looks[typeid(Popup::UiPopupSceneLoading)] = {
      {"", [](const Ref<UiFrame>& f) {
         Popup::UiPopupSceneTransition& popup = *f.As<Popup::UiPopupSceneLoading>().Get();
         popup.SetContent(true, true, 10, 1);
       }, Where::SystemLayer},
  };
  looks[typeid(Popup::UiPopupSceneUnloading)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupSceneUnloading>()->SetContent(true, false, 10, 1);
       }, Where::UncontrollableLayer},
  };
  // The patch scene's hand-over to the game: the cover fading in.
  looks[typeid(Popup::SceneTransitionUnloading)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Popup::SceneTransitionUnloading>()->Set({}, nullptr); },
       Where::UncontrollableLayer},
  };
  looks[typeid(Popup::UiPopupBigMessage)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupBigMessage>()->SetContent("Maintenance", std::string(kLongText) + "\n\n" + kLongText, std::nullopt,
                                                      std::string("Retry"), nullptr, nullptr);
       }},
  };
  // The terms popup as each locale lays it out, once with every toggle on.
  namespace Intro = Zov::Scene::Ui::Content::Intro;
  for (const char* locale : {"ko_KR", "en_US"}) {
    looks[typeid(Intro::UiPopupTerms)].push_back(
        {std::string(locale == std::string("ko_KR") ? "korea" : "elsewhere"), [locale](const Ref<UiFrame>& f) {
           Engine::SystemInfo::SetLocale(locale);
           auto terms = f.As<Intro::UiPopupTerms>();
           terms->LayOutForLocale();
           // Korea with everything agreed; elsewhere as it opens (the frame is reused).
           for (const auto& toggle : {terms->uitogglePrivacy, terms->uitoggleService, terms->uitoggleAds}) {
             toggle->Set(false, true);
           }
           terms->SetContent(nullptr);
           if (locale == std::string("ko_KR")) terms->OnClickAllAgree();
         }});
  }
  // The web page popup with a long title (the view itself is native, over the page area).
  looks[typeid(Intro::UiPopupWebview)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Intro::UiPopupWebview>()->SetContent("https://help.example/guide.html", kLongText);
       }},
  };
  // The intro page and its progress frame open on the main root.
  looks[typeid(Intro::UiIntro)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Intro::UiIntro>()->SetContent(); }, Where::OnMainRoot},
  };
  looks[typeid(Intro::UiIntroProgress)] = {
      {"opened", Nothing, Where::OnMainRoot},
      {"tables", [](const Ref<UiFrame>& f) {
         f.As<Intro::UiIntroProgress>()->SetProgressDelegate(Intro::UiIntroProgress::ProgressState::TableDownload,
                                                             "Loading game data...");
       }, Where::OnMainRoot},
  };
  // The intro's connection alert: with its retry button, and alone while
  // the connection is checked again.
  looks[typeid(Zov::Scene::Intro::UiPopupIntroAlert)] = {
      {"button", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Intro::UiPopupIntroAlert>()->Alert("There is no internet connection. Check the network and try again.",
                                                              "Retry", nullptr);
       }},
      {"checking", [](const Ref<UiFrame>& f) {
         f.As<Zov::Scene::Intro::UiPopupIntroAlert>()->Desc("Checking the network connection...");
       }},
  };
  // The patch scene's background opens on the main root with its first frame.
  looks[typeid(Intro::UiIntroDirectBackground)] = {{"", Nothing, Where::OnMainRoot}};
  // The patch scene's skip page opens on the main root.
  looks[typeid(Intro::UiPatchSkip)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Intro::UiPatchSkip>()->SetContent(nullptr); }, Where::OnMainRoot},
  };
  looks[typeid(Popup::UiPopupShare)] = {
      {"free", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupShare>()->SetContents("Share", kLongText, nullptr);
       }},
      {"paid", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupShare>()->SetContentsUseGold("Share the bookmark", "Share this place with every player?", 12500,
                                                         nullptr, Zov::Scene::Ui::ShareType::All);
       }},
  };
  looks[typeid(Popup::UiPopupOnlyTextBox)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupOnlyTextBox>()->SetContent("Please wait", "Checking the game files...");
       }},
  };
  looks[typeid(Popup::UiPopupSystemNotification)] = {
      {"success", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupSystemNotification>()->SetContent(true, "The account is linked.");
       }},
      {"fail", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupSystemNotification>()->SetContent(false, "The account could not be linked: " + std::string(kLongText));
       }},
  };
  // Pages that only hold other frames draw nothing of their own.
  for (std::type_index holder : {std::type_index(typeid(Zov::Scene::Ui::UiContentsRoot)),
                                 std::type_index(typeid(Zov::Scene::Ui::UiGuideContentsPage))}) {
    looks[holder] = {{"", Nothing}};
  }
  looks[typeid(Zov::Scene::Ui::UiToastPage)] = {{"", Nothing, Where::UncontrollableLayer}};
  looks[typeid(Zov::Scene::Ui::UiOrderedToastPage)] = {{"", Nothing, Where::UncontrollableLayer}};
  looks[typeid(Zov::Scene::Ui::UiRoot3dContentsRoot)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Zov::Scene::Ui::UiRoot3dEffectRoot)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Zov::Scene::Ui::UiCover3d)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Zov::Scene::Ui::UiStatusBarBackground)] = {{"", Nothing, Where::OnSystemRoot}};
  looks[typeid(Zov::Scene::Ui::UiContentPage)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::UiContentPage>()->ContentTitle("Research Laboratory"); }},
  };
  looks[typeid(Zov::Scene::Ui::UiTooltip)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto tooltip = f.As<Zov::Scene::Ui::UiTooltip>();
         tooltip->LabelTitle->Text("Metal");
         tooltip->LabelDesc->Text("Mined on the station's asteroids; every module and ship is built with it.");
       }},
  };
  looks[typeid(Zov::Scene::Ui::UiTabButton)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::UiTabButton>()->Set(1, "Fleet", "icon_fleet"); }},
  };
  looks[typeid(Zov::Scene::Ui::Utility::UiIndicaterItem)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::Utility::UiIndicaterItem>()->SetOn(true); }},
  };
  for (auto add : LookAreas()) add(looks);
  return looks;
}

// A widget's box on the screen (pixels from the bottom left), cut by every
// clipping panel it lies in: a scrolled map's or list's widget counts only
// with its visible part. False when nothing of it is left. `drawnClipsOnly`:
// only the panels that cut what is drawn (soft clips), as the drawing cuts
// it; else every panel that constrains its contents too.
bool ShownBox(const Ref<Widgets::Widget>& widget, const Ref<Engine::Camera>& camera, float& x0, float& y0, float& x1,
              float& y1, bool drawnClipsOnly = false) {
  x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& corner : widget->worldCorners()) {
    const Engine::Vector3 p = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  for (auto at = widget->transform(); at; at = at->parent()) {
    auto panel = at->sceneObject()->GetComponent<Widgets::Panel>();
    if (!panel || panel->clipping == Widgets::Clipping::None) continue;
    if (drawnClipsOnly && panel->clipping != Widgets::Clipping::SoftClip) continue;
    const auto clip = panel->finalClipRegion();
    const auto t = panel->transform();
    const Engine::Vector3 a =
        camera->WorldToScreenPoint(t->TransformPoint(Engine::Vector3(clip.x - clip.z / 2, clip.y - clip.w / 2, 0)));
    const Engine::Vector3 b =
        camera->WorldToScreenPoint(t->TransformPoint(Engine::Vector3(clip.x + clip.z / 2, clip.y + clip.w / 2, 0)));
    x0 = std::max(x0, std::min(a.x, b.x)), y0 = std::max(y0, std::min(a.y, b.y));
    x1 = std::min(x1, std::max(a.x, b.x)), y1 = std::min(y1, std::max(a.y, b.y));
    if (x0 >= x1 || y0 >= y1) return false;
  }
  return true;
}

std::string LookFrameName(const Ref<UiFrame>& frame) {
  std::string name = frame->sceneObject()->name();
  const std::string clone = "(Clone)";
  if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
    name.resize(name.size() - clone.size());
  }
  return name;
}

// A whole HUD's layout: each drawn piece (a sprite, a texture, a shown text,
// a drawn widget) belongs to the nearest frame above it; a piece of one frame
// that covers a piece of a frame beside it (neither holding the other), or a
// piece outside the safe area, is a fault. A frame holds what lies inside it:
// a menu's backdrop its entries, a button its red dot.
std::vector<std::string> HudLayoutFaults(const Ref<Engine::SceneObject>& layer, const Ref<Engine::Camera>& camera,
                                         const ScreenSize& size) {
  struct Piece {
    Ref<UiFrame> frame;
    std::string name;
    float x0, y0, x1, y1;
  };
  std::vector<Piece> pieces;
  for (const auto& widget : layer->GetComponentsInChildren<Widgets::Widget>()) {
    if (!widget->isVisible()) continue;
    auto label = widget.As<Widgets::Label>();
    const bool drawn = !widget->drawingName().empty() || widget.As<Widgets::Sprite>() ||
                       widget.As<Widgets::TextureWidget>() || (label && !label->processedText().empty());
    if (!drawn) continue;
    Piece piece{widget->sceneObject()->GetComponentInParent<UiFrame>(), widget->sceneObject()->name(), 0, 0, 0, 0};
    if (!piece.frame || !ShownBox(widget, camera, piece.x0, piece.y0, piece.x1, piece.y1, true)) continue;
    if (piece.x1 - piece.x0 < 1 || piece.y1 - piece.y0 < 1) continue;
    pieces.push_back(std::move(piece));
  }
  std::vector<std::string> faults;
  const auto box = [](const Piece& p) {
    return "(" + std::to_string(int(p.x0)) + "," + std::to_string(int(p.y0)) + " to " + std::to_string(int(p.x1)) + "," +
           std::to_string(int(p.y1)) + ")";
  };
  const Engine::Rect& safe = size.safeArea;
  const float slack = 1;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& a = pieces[i];
    const bool backdrop = a.x0 <= 0 && a.y0 <= 0 && a.x1 >= size.width && a.y1 >= size.height;
    if (!backdrop && (a.x0 < safe.x - slack || a.y0 < safe.y - slack || a.x1 > safe.x + safe.width + slack ||
                      a.y1 > safe.y + safe.height + slack)) {
      faults.push_back(LookFrameName(a.frame) + "/" + a.name + " leaves the safe area " + box(a));
    }
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& b = pieces[j];
      if (a.frame == b.frame || a.frame->transform()->IsChildOf(b.frame->transform()) ||
          b.frame->transform()->IsChildOf(a.frame->transform())) {
        continue;
      }
      // Neighbours that share an edge touch by up to two units of the
      // layout, in this screen's pixels (the UI fits the screen's height).
      const float touching = 2.0f * static_cast<float>(size.height) / 1280.0f;
      const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      if (w > touching && h > touching) {
        faults.push_back(LookFrameName(a.frame) + "/" + a.name + " " + box(a) + " covers " + LookFrameName(b.frame) + "/" +
                         b.name + " " + box(b));
      }
    }
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

class LookTest : public WidgetsFixture {
 protected:
  void TearDown() override {
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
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
      float x0, y0, x1, y1;
      if (!ShownBox(widget, camera, x0, y0, x1, y1)) continue;
      const bool backdrop = x0 <= 0 && y0 <= 0 && x1 >= size.width && y1 >= size.height;
      // A closed keypad waits below the screen's bottom edge, to slide up when a field opens it.
      const bool parked = y1 <= 0 && button->sceneObject()->GetComponentInParent<DevKit_::Input_::BaseKeypadUi>();
      if (parked) continue;
      const Engine::Rect& safe = size.safeArea;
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
      // The commander's worn pieces an earlier look of the chunk posted name
      // pieces of that look's inventory, which a later look's replaces.
      Zov::Data::Manager::UpdateSourceData(
          {std::make_shared<Zov::Data::Source::Packet::CommanderEquipment>(Zov::X::Dict<std::string>{})});
      if (variant.before) variant.before();
      using UI = Zov::UI_;
      Ref<UiFrame> frame;
      Ref<LookMenuStandIn> menu;
      switch (variant.where) {
        case Where::MainRoot: frame = UI::Root(); break;
        case Where::SystemRoot: frame = UI::RootSystem(); break;
        case Where::Root3d: frame = UI::Root3d(); break;
        case Where::InputLock:
          Zov::Scene::Ui::Helper_::ActivateLock(Zov::Scene::Ui::LockType::Force);
          frame = Zov::Scene::Ui::Helper_::Loading();
          break;
        case Where::NumberKeypad: frame = UI::NumberKeypad(); break;
        case Where::SystemLayer: frame = UI::System()->OpenUiFrame(type, false); break;
        case Where::UncontrollableLayer: frame = UI::Uncontrollerble()->OpenUiFrame(type, false); break;
        case Where::On3dRoot: frame = UI::Root3d()->OpenUiFrame(type, false); break;
        case Where::OnSystemRoot: frame = UI::RootSystem()->OpenUiFrame(type, true); break;
        case Where::OnMainRoot: frame = UI::Root()->OpenUiFrame(type, false); break;
        case Where::InMenu:
          (void)kLookMenuStandInTypes;
          menu = UI::Controllable()->sceneObject()->AddComponent<LookMenuStandIn>();
          frame = UI::Controllable()->OpenUiFrame(type, false);
          break;
        case Where::AsListed: {
          const bool popup = static_cast<bool>(Vantel::Framework::UI::UiFramePool::Instance()
                                                   ->UiFrameTemplateList->GetTemplate(type)
                                                   .As<Zov::Scene::Ui::PopupContent>());
          frame = popup ? UI::OpenPopUp(type) : UI::Controllable()->OpenUiFrame(type, false);
          break;
        }
      }
      ASSERT_TRUE(frame) << "the frame did not open";
      variant.fill(frame);
      StepFrames(3);  // anchors, tables and open tweens settle
      if (variant.where == Where::NumberKeypad) StepFrames(5);  // the pad slides for a tenth of a second
      auto root = frame->GetComponentInParent<Widgets::UiRoot>(true);
      ASSERT_TRUE(root && root->uiCamera()) << "the frame is under no UI root with a camera";
      const auto camera = root->uiCamera()->camera();
      if (variant.wholeHud) {
        // The HUD's frames lie side by side on the frame's layer.
        const auto layer = frame->transform()->parent()->sceneObject();
        for (const auto& fault : Faults(layer, camera, size)) ADD_FAILURE() << fault;
        for (const auto& fault : HudLayoutFaults(layer, camera, size)) ADD_FAILURE() << fault;
      } else {
        for (const auto& fault : Faults(frame->sceneObject(), camera, size)) ADD_FAILURE() << fault;
      }
      ZovTest::WriteDrawing(root->sceneObject(), name);
      if (variant.where == Where::InputLock) Zov::Scene::Ui::Helper_::DeactivateLock();
      if (variant.wholeHud) UnlockTheHud(false);
      if (variant.where == Where::NumberKeypad) {
        // The pad is kept on the root: slide it back down and drop its field,
        // or every later drawing shows it under its popup.
        frame.As<Zov::Scene::Ui::UiFrameNumberKeyPad>()->Close_();
        if (auto field = frame->GetComponentInParent<Zov::Scene::Ui::UiRoot>()->sceneObject()->transform()->Find("Amount")) {
          Engine::ObjectOps::Destroy(field->sceneObject());
        }
        StepFrames(5);
      }
      if (variant.where == Where::On3dRoot || variant.where == Where::OnSystemRoot || variant.where == Where::OnMainRoot) {
        frame->Close();
      }
      UI::CloseAllPopUp();
      for (const Ref<Vantel::Framework::UI::UiPage>& layer :
           {UI::Controllable().As<Vantel::Framework::UI::UiPage>(), UI::Uncontrollerble().As<Vantel::Framework::UI::UiPage>(),
            UI::System().As<Vantel::Framework::UI::UiPage>()}) {
        if (layer) layer->CloseAllUiFrame();
      }
      if (menu) Engine::ObjectOps::DestroyImmediate(menu);
      StepFrame();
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
    auto list = UiFrameTemplateList::Load(listResource);
    ASSERT_TRUE(list) << listResource;
    EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{}) << listResource;
    ASSERT_FALSE(list->List.empty());
    // The list as the client installs it, through the facade.
    ASSERT_TRUE(Zov::UI_::Initialize(listResource));
    StandInForTheGameModes();
    // The scene's colour list with the built-in preset, as the started client
    // carries it, so short counts show in their colour.
    auto colours = Engine::SceneObject::Create(XUIColorList::kResource);
    Engine::DontDestroyOnLoad(colours);
    colours->AddComponent<XUIColorList>()->preset = XUIColorList::BuiltInPreset();
    const auto looks = AllLooks();
    Engine::Screen::SetResolution(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safeArea);
    StepFrame();  // the roots fit their cameras to the screen
    for (size_t i = chunk; i < list->List.size(); i += chunks) {
      const auto& prototype = list->List[i];
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end()) {
        ADD_FAILURE() << listResource << " lists " << Engine::TypeName(type) << ", which the look test does not fill";
        continue;
      }
      std::string frameName = prototype->sceneObject()->name();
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

// The whole HUD's check on the home base's HUD as the look draws it, every
// piece unlocked: it
// passes as laid out, and fails once the bottom-right menu is moved over the
// top-right menu or past the screen's right edge.
TEST_F(LookTest, TheHudCheckFailsOnAFrameOverItsNeighbourAndOnAFrameOffTheScreen) {
  namespace LobbyMain = Zov::Scene::Ui::Content::Lobby::Main;
  namespace MF = Zov::Scene::Ui::Content::MainFrame;
  ZovTest::LogCapture logs;
  ASSERT_TRUE(Zov::UI_::Initialize(UiFrameTemplateList::kBundleListResource));
  StandInForTheGameModes();
  (void)AllLooks();  // the areas' stand-ins for the server, the icons and the HUD's report
  LobbyMain::LobbyMainFrameSeams().ActivateModeCamera = [] {};
  UnlockTheHud(true);
  const ScreenSize& size = kSizes[0];
  Engine::Screen::SetResolution(size.width, size.height);
  Engine::Screen::SetSafeArea(size.safeArea);
  StepFrame();
  auto layer = Zov::UI_::Controllable();
  ASSERT_TRUE(layer);
  auto main = layer->OpenUiFrame<LobbyMain::UiLobbyMainFrame>(false);
  auto rootFrame = layer->OpenUiFrame<LobbyMain::UiLobbyRootFrame>(false);
  ASSERT_TRUE(main && rootFrame);
  StepFrames(3);
  auto camera = main->GetComponentInParent<Widgets::UiRoot>(true)->uiCamera()->camera();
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
