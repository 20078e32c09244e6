#pragma once
// The shared popups as the client opens them: their templates read from the
// asset files, the roots and the popup page of the framework's fixture, and
// taps injected at a widget's place on the screen.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "ui/framework/framework_fixture.h"

namespace UiWidgetsTest {

using namespace UiFrameworkTest;

class WidgetsFixture : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    const std::string root = source ? source : ".";
    Engine::Application::SetResourcesPath(root + "/assets/resources");
    // The default texts of the boxes come from the string table.
    std::ifstream strings(root + "/assets/tables/string.txt");
    std::stringstream text;
    text << strings.rdbuf();
    Zov::Table::Manager::str_table.LoadTable(text.str(), false);
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    FrameworkFixture::TearDown();
  }
  // The framework fixture's templates and these frame templates of the assets.
  void InstallFrames(const std::vector<std::string>& resources) {
    std::vector<std::shared_ptr<Engine::Template>> templates;
    for (const auto& r : resources) {
      auto t = Vantel::Framework::TemplateFile::LoadTemplate(r);
      ASSERT_TRUE(t) << r;
      templates.push_back(t);
    }
    Install(templates);
    MakeRoots();
  }
  // A finger down and up on the widget's centre, and the frames the touch
  // dispatch needs to see both.
  template <class T>
  void Tap(const Ref<T>& target) {
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->sceneObject()->activeInHierarchy()) << target->sceneObject()->name() << " is hidden";
    const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(target->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }
  // A finger down and up where the popup page's background button lies (a
  // tap beside the top popup), whether or not the background shows.
  void TapBackground() {
    auto page = PopupPage();
    ASSERT_TRUE(page && page->uibuttonBackground);
    const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(page->uibuttonBackground->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }
  void BackKey() {
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    StepFrame();
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    StepFrames(2);
  }
};

}  // namespace UiWidgetsTest
