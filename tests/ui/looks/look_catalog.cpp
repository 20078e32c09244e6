// The look catalogue: every frame class of the two template lists with its
// sample drawings (the core's below, each area's from its own file under
// looks/), and how a drawing's frame is opened and put away again as the
// client opens it. The look test draws and checks each; the screens'
// benchmark times them.
#include "look_catalog.h"


#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/ui_extension_sprite.h"
#include "platform/widgets/panel.h"
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <typeindex>
#include <vector>
#include "core/ui/template_file.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_popup_page.h"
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
#include "ui/content/intro/ui_intro.h"
#include "ui/content/intro/ui_intro_direct_background.h"
#include "ui/content/intro/ui_patch_skip.h"
#include "ui/content/intro/ui_popup_intro_alert.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "ui/content/field/ui_game.h"
#include "screens/field/mainframe/ui_field_main_frame.h"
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

namespace UiWidgetsTest {

const char* const kLongText =
    "The download holds 412.6 MB of new content. Connect to Wi-Fi to save mobile data: the game will start as "
    "soon as every file is in place, and the station keeps producing while you wait.";


namespace {

using IconFamily = std::pair<BundleDefine::bundleKind, const char*>;
constexpr IconFamily kIconFamilies[] = {{BundleDefine::bundleKind::ui_atlas_icon_item, "icon_item"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_module, "icon_module"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_ship, "icon_ship"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_commander, "icon_commander"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_captain, "icon_captain"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_captain_big, "icon_captain_big"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_fieldobject, "icon_fieldobject"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_flag, "icon_flag"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_guildmark, "icon_guildmark"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_mission, "icon_mission"},
                                        {BundleDefine::bundleKind::ui_atlas_icon_skill, "icon_skill"}};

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
  // item, module, ship and commander icons draw their own sprites instead of
  // "default".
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

}  // namespace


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
    // A condition slot reads its row once, when it is made: the HUD's frames
    // an earlier drawing of the chunk left in the pool (a root frame opens
    // the bottom-left menu) were made before these rows and would open no
    // piece. The client has its tables before it makes any frame.
    Vantel::Framework::UI::UiFramePool::Clear();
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
  looks[typeid(Zov::Scene::Ui::UiPopupPage)] = {{"", Nothing}};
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
         Zov::Scene::Ui::Extension::SetIconItem(sprite, 110100);
         auto box = f.As<Popup::MessageBox>();
         box->Init()->SetUseItem("110100", "Use", 3)->SetCancel()->AddContent(icon);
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
  // The patch question once the download's size is known.
  looks[typeid(Intro::UiPopupPatch)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Intro::UiPopupPatch>()->UpdateDataSize(5242880); }},
  };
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
  // The patch scene's progress frames: opened, and at a step with the bar and
  // a loading tip of the longest kind.
  for (const std::type_index progress : {std::type_index(typeid(Intro::UiPatchProgress)),
                                         std::type_index(typeid(Intro::UiAuthProgress))}) {
    looks[progress] = {
        {"opened", Nothing, Where::OnMainRoot},
        {"step", [](const Ref<UiFrame>& f) {
           auto frame = f.As<Intro::UiTipProgressFrame>();
           frame->SetTip(kLongText);
           frame->ShowBottom(true);
           frame->SetBar(0.6f);
         }, Where::OnMainRoot},
    };
  }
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
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::UiTabButton>()->Set(1, "Fleet", "icon_fleet_battle"); }},
  };
  looks[typeid(Zov::Scene::Ui::Utility::UiIndicaterItem)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::Utility::UiIndicaterItem>()->SetOn(true); }},
  };
  for (auto add : LookAreas()) add(looks);
  return looks;
}

void LookScene() {
  StandInForTheGameModes();
  // The icon atlases are indexed before any frame opens, as the started
  // client indexes them before its first page: an item icon resolved
  // before would keep "default" for the rest of the run.
  IconTemplates();
  // The scene's colour list with the built-in preset, as the started client
  // carries it, so short counts show in their colour.
  auto colours = Engine::SceneObject::Create(XUIColorList::kResource);
  Engine::DontDestroyOnLoad(colours);
  colours->AddComponent<XUIColorList>()->preset = XUIColorList::BuiltInPreset();
}

void BeforeLook(const Variant& variant) {
  // A look that staged its own loader, or a reset in between, leaves the
  // icon pages unread: they are put back before each look.
  IconTemplates();
  // The commander's worn pieces an earlier look posted name pieces of that
  // look's inventory, which a later look's replaces.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::CommanderEquipment>(Zov::X::Dict<std::string>{})});
  if (variant.before) variant.before();
}

OpenedLook OpenLook(std::type_index type, const Variant& variant) {
  using UI = Zov::UI_;
  OpenedLook opened;
  switch (variant.where) {
    case Where::MainRoot: opened.frame = UI::Root(); break;
    case Where::SystemRoot: opened.frame = UI::RootSystem(); break;
    case Where::Root3d: opened.frame = UI::Root3d(); break;
    case Where::InputLock:
      Zov::Scene::Ui::Helper_::ActivateLock(Zov::Scene::Ui::LockType::Force);
      opened.frame = Zov::Scene::Ui::Helper_::Loading();
      break;
    case Where::NumberKeypad: opened.frame = UI::NumberKeypad(); break;
    case Where::SystemLayer: opened.frame = UI::System()->OpenUiFrame(type, false); break;
    case Where::UncontrollableLayer: opened.frame = UI::Uncontrollerble()->OpenUiFrame(type, false); break;
    case Where::On3dRoot: opened.frame = UI::Root3d()->OpenUiFrame(type, false); break;
    case Where::OnSystemRoot: opened.frame = UI::RootSystem()->OpenUiFrame(type, true); break;
    case Where::OnMainRoot: opened.frame = UI::Root()->OpenUiFrame(type, false); break;
    case Where::InMenu:
      (void)kLookMenuStandInTypes;
      opened.menu = UI::Controllable()->sceneObject()->AddComponent<LookMenuStandIn>();
      opened.frame = UI::Controllable()->OpenUiFrame(type, false);
      break;
    case Where::AsListed: {
      const bool popup = static_cast<bool>(Vantel::Framework::UI::UiFramePool::Instance()
                                               ->UiFrameTemplateList->GetTemplate(type)
                                               .As<Zov::Scene::Ui::PopupContent>());
      opened.frame = popup ? UI::OpenPopUp(type) : UI::Controllable()->OpenUiFrame(type, false);
      break;
    }
  }
  return opened;
}

void PutAwayLook(const OpenedLook& opened, const Variant& variant, const std::function<void(int)>& stepFrames) {
  using UI = Zov::UI_;
  const Ref<UiFrame>& frame = opened.frame;
  if (variant.where == Where::InputLock) Zov::Scene::Ui::Helper_::DeactivateLock();
  if (variant.wholeHud) UnlockTheHud(false);
  if (variant.where == Where::NumberKeypad && frame) {
    // The pad is kept on the root: slide it back down and drop its field,
    // or every later drawing shows it under its popup.
    frame.As<Zov::Scene::Ui::UiFrameNumberKeyPad>()->Close_();
    if (auto field = frame->GetComponentInParent<Zov::Scene::Ui::UiRoot>()->sceneObject()->transform()->Find("Amount")) {
      Engine::ObjectOps::Destroy(field->sceneObject());
    }
    stepFrames(5);
  }
  if (frame && (variant.where == Where::On3dRoot || variant.where == Where::OnSystemRoot ||
                variant.where == Where::OnMainRoot)) {
    frame->Close();
  }
  UI::CloseAllPopUp();
  for (const Ref<Vantel::Framework::UI::UiPage>& layer :
       {UI::Controllable().As<Vantel::Framework::UI::UiPage>(), UI::Uncontrollerble().As<Vantel::Framework::UI::UiPage>(),
        UI::System().As<Vantel::Framework::UI::UiPage>()}) {
    if (layer) layer->CloseAllUiFrame();
  }
  if (opened.menu) Engine::ObjectOps::DestroyImmediate(opened.menu);
  stepFrames(1);
}

}  // namespace UiWidgetsTest
