#pragma once
// The item popups as the client opens them, with the item icons they take
// from the icon pool loaded from the game's own icon templates, as start-up
// wires the sprite cache's scene-object seam: a template registered under its
// name, else the built-in ui_frame/<name>, registered once read.
#include <string>

#include "core/ui/template_file.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "ui/widgets/icons/ui_icon.h"
#include "../widgets_fixture.h"

namespace UiWidgetsTest {

inline Engine::Ref<Engine::SceneObject> GameFrameAsset(BundleDefine::bundleKind kind, const std::string& name) {
  if (kind != BundleDefine::bundleKind::ui_frame) return {};
  if (auto prototype = Engine::TemplateResources::Load(name)) return prototype;
  auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
  if (!t) return {};
  Engine::TemplateResources::Register(name, t);
  return t->Prototype();
}

// The request JSON of the `index`-th call the fake web saw: its form field
// "data", base64-decoded.
inline std::string RequestData(const ZovTest::FakeHttpClient& http, size_t index) {
  return ZovTest::WebCallData(http.Requests().at(index).request.body);
}

// Installs the loader unless one is in place.
inline void UseGameFrameAssets() {
  auto& seam = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
  if (!seam) seam = GameFrameAsset;
}

class ItemPopupsFixture : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    UseGameFrameAssets();
  }
  void TearDown() override {
    Zov::Scene::Ui::UiIcon::ClearIconPool();
    WidgetsFixture::TearDown();
  }
};

}  // namespace UiWidgetsTest
