#pragma once
// The HUD bars as the client shows them: their templates read from the asset
// files and opened on the controllable layer, taps injected at a widget's
// place, web calls answered by a fake transport, and shortcut nodes recorded
// by name instead of run.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "data/store/local/local_seams.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "support/fake_http_client.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/widgets_fixture.h"

namespace HudTest {

using Engine::Ref;
using ZovTest::FakeHttpClient;

class HudFixture : public UiWidgetsTest::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    http = FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    http->SetResponder([this](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
      if (!answer) return FakeHttpClient::Ok(R"({"status":0})");
      return answer(request);
    });
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()> onEnd) {
      shortcuts.push_back(node);
      if (onEnd) onEnd();
    };
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "=" + value);
    };
    local.RunShortcutNodeSetValues = [this](const std::string& node, const std::vector<std::string>& values) {
      std::string line = node + "=";
      for (size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + values[i];
      shortcuts.push_back(line);
    };
    local.IsGameModeLobby = [this] { return inLobby; };
    local.IsGameModeField = [this] { return !inLobby; };
    Zov::Scene::Ui::FrameworkSeamsOf().RunShortcutGroupNamed = [this](const std::string& group,
                                                                     std::function<void()> onComplete) {
      shortcuts.push_back("group " + group);
      groupEnds.push_back(std::move(onComplete));
    };
    // Icons (the red dots among them) and UI effects come from their templates in the assets.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      const char* folder = kind == BundleDefine::bundleKind::ui_frame            ? "ui_frame/"
                                                                                  : nullptr;
      if (!folder) return Ref<Engine::SceneObject>();
      auto& kept = icons[folder + name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate(folder + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    };
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      auto& kept = icons["effects_prefabs/" + name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    });
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    WidgetsFixture::TearDown();
  }

  // The frame of that class, opened (not exclusively) on the controllable
  // layer from its template in the assets.
  template <class T>
  Ref<T> Open(const std::string& templateName) {
    InstallFrames({"ui_frame/" + templateName});
    return main->ControllerbleLayer->OpenUiFrame<T>(false);
  }

  // The page the bars sit on goes to sleep, as the main screen does under a
  // content page, and wakes again: its frames sleep and wake with it.
  void SleepHud() {
    main->ControllerbleLayer->OnSleep();
    StepFrame();
  }
  void WakeHud() {
    main->ControllerbleLayer->OnWakeUp();
    StepFrame();
  }

  // The path of every request sent so far ("/api/...").
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& r : http->Requests()) out.push_back(r.request.url.substr(r.request.url.find("/api/")));
    return out;
  }

  std::shared_ptr<FakeHttpClient> http;
  // Answers a request; unset: an empty success.
  std::function<std::optional<Engine::Net::HttpResponse>(const Engine::Net::HttpRequest&)> answer;
  std::vector<std::string> shortcuts;
  // The completion of each shortcut group run, in order.
  std::vector<std::function<void()>> groupEnds;
  bool inLobby = true;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

template <class T>
bool Shown(const Ref<T>& component) {
  return component && component->sceneObject()->activeSelf();
}

inline bool Shown(const Ref<Engine::SceneObject>& object) { return object && object->activeSelf(); }

}  // namespace HudTest
