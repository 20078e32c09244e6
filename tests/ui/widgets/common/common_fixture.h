#pragma once
// The common popups and pages as the client opens them: the facade over the
// fixture's roots, the content root and shell, the frames' own templates from
// the asset files, the web calls answered by a fake transport by path, the
// recording UI for toasts and message boxes, and taps injected at a widget's
// place on the screen.
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/template_file.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/net/http.h"
#include "support/fake_http_client.h"
#include "support/hud_layout.h"
#include "support/web_call_data.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/kit/element_input.h"

namespace CommonWidgetsTest {

using Engine::Ref;

class TestMode : public Zov::Scene::Ui::UiModePage {};
// The mode's main frame, under the screens as in the client.
class TestMain : public Zov::Scene::Ui::UiPageForZov {};
inline const bool kTypes = [] {
  Engine::TemplateTypes::Register<TestMode>("CommonWidgetsTest.TestMode").Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<TestMain>("CommonWidgetsTest.TestMain").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

class CommonFixture : public UiFacadeTest::Fixture {
 protected:
  // The frames of the assets this test opens, besides the content root and
  // shell, and any frames the test builds itself.
  void Open(const std::vector<std::string>& frameNames, std::vector<std::shared_ptr<Engine::Template>> built = {}) {
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    const std::string root = source ? source : ".";
    Engine::Application::SetResourcesPath(root + "/assets/resources");
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
    std::ifstream strings(root + "/assets/tables/string.txt");
    std::stringstream text;
    text << strings.rdbuf();
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(text.str(), false));

    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      // A call by its path on its server ("/api/...", "/gateway/...").
      const size_t host = r.url.find("://");
      const size_t at = r.url.find('/', host == std::string::npos ? 0 : host + 3);
      const std::string path = at == std::string::npos ? r.url : r.url.substr(at);
      const std::string data = ZovTest::WebCallData(r.body);
      calls.push_back(path);
      bodies.push_back(data);
      if (unanswered.count(path)) return std::nullopt;
      if (auto answer = answers.find(path); answer != answers.end()) return ZovTest::FakeHttpClient::Ok(answer->second);
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);

    // The command rings' icon atlas, which the game's frame list loads
    // before its frames: the rings' icon sprites name it.
    const auto ringIcons = Vantel::Framework::TemplateFile::LoadTemplate("ui_atlas_lobby/lobby_0");
    ASSERT_TRUE(ringIcons && ringIcons->Prototype());  // made, so its atlas is known by name
    std::vector<std::shared_ptr<Engine::Template>> frames;
    std::vector<std::string> names{"UiContentsRoot", "UiContentPage"};
    names.insert(names.end(), frameNames.begin(), frameNames.end());
    for (const auto& name : names) {
      auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      ASSERT_TRUE(t) << name;
      frames.push_back(t);
    }
    for (auto& t : built) frames.push_back(std::move(t));
    frames.push_back(UiFacadeTest::Frame<TestMode>("TestMode"));
    frames.push_back(UiFacadeTest::Frame<TestMain>("TestMain"));
    Install(Basic(frames));
    mode = Zov::UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(mode);
    Zov::UI_::Root()->ModePage(mode);
    ASSERT_TRUE(mode->OpenUiFrame<TestMain>(true));
    ui = ZovTest::RecordingUi::Install();
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Engine::Application::SetResourcesPath("");
    Fixture::TearDown();
  }

  template <class T>
  void Tap(const Ref<T>& target) {
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->sceneObject()->activeInHierarchy()) << target->sceneObject()->name() << " is hidden";
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(target->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }
  // A finger down and up on the link `url` of `label`, where the label draws
  // it: a tap on a coordinate or a name inside a line of text. Fails when the
  // label draws no such link.
  void TapLink(const Ref<Widgets::Label>& label, const std::string& url) {
    const auto p = ZovTest::LinkScreenPoint(label, url, Zov::UI_::Root()->UiCamera);
    ASSERT_TRUE(p) << "no link " << url << " drawn";
    Engine::Input::BeginTouch(0, *p);
    StepFrame(0.05);
    Engine::Input::EndTouch(0, *p);
    StepFrames(3);
  }
  // A finger laid on `from` and drawn along the screen by `dy` units (up when
  // positive) over ten frames, then lifted: a drag through the UI camera.
  void DragFrom(const Ref<Engine::Transform>& from, float dy) {
    ASSERT_TRUE(from);
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(from->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + dy * static_cast<float>(i) / 10.0f));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + dy));
    StepFrames(3);
  }
  // A finger down and up where the popup page's background button lies: a
  // tap beside the popups, whether or not the background shows.
  void TapBesidePopups() {
    auto page = Zov::UI_::PopupPage();
    ASSERT_TRUE(page && page->uibuttonBackground);
    const Engine::Vector3 p =
        Zov::UI_::Root()->UiCamera->WorldToScreenPoint(page->uibuttonBackground->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }
  // A popup opened through the facade, its open tween run out so that it takes taps.
  template <class T>
  Ref<T> OpenPopup(bool isHideBackground = false, bool isCloseOnBgClick = true) {
    auto popup = Zov::UI_::OpenPopUp<T>(isHideBackground, isCloseOnBgClick);
    StepFrames(25);
    return popup;
  }
  // A real box (the message box class the test lists among its frames) opened
  // over whatever is on top and closed by its close button: the popup under it
  // becomes the top again and wakes, as under any box the client shows. The
  // recording UI's boxes never open a frame, so they wake nothing.
  template <class Box>
  void CloseABoxOver() {
    auto box = OpenPopup<Box>();
    ASSERT_TRUE(box);
    Tap(box->buttonClose);
    StepFrames(25);
    ASSERT_FALSE(box->IsOpened());
  }
  // What the player's keypad leaves in a field.
  static void Type(const Ref<DevKit_::Input_::ElementInput>& input, const std::string& text) {
    ASSERT_TRUE(input);
    input->SetValue(text, true);
  }
  // Runs the web calls sent so far to their answers.
  void Settle() { StepFrames(6); }
  // The HUD closed and opened again (the player left the mode and came back):
  // what was sent for the old one is not the new one's business.
  void ReopenMode() {
    Zov::UI_::Controllable()->CloseAllUiFrame();
    StepFrames(3);
    ASSERT_FALSE(mode->IsOpened());
    auto again = Zov::UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(again);
    Zov::UI_::Root()->ModePage(again);
    ASSERT_TRUE(again->OpenUiFrame<TestMain>(true));
    mode = again;
    StepFrames(3);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // Answers the last request sent to `path` that is still open (one held by
  // `unanswered`), on the next poll.
  void AnswerHeld(const std::string& path, const std::string& body) {
    const auto& requests = http->Requests();
    for (size_t i = requests.size(); i-- > 0;) {
      if (requests[i].open && requests[i].request.url.find(path) != std::string::npos) {
        http->Respond(i, ZovTest::FakeHttpClient::Ok(body));
        return;
      }
    }
    ADD_FAILURE() << "no open request to " << path;
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::map<std::string, std::string> answers;
  // Calls by path that are sent and recorded but never answered: a call still
  // on its way when the test closes its page.
  std::set<std::string> unanswered;
  std::vector<std::string> calls;
  std::vector<std::string> bodies;
  Ref<TestMode> mode;
};

}  // namespace CommonWidgetsTest
