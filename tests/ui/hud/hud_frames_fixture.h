#pragma once
// The HUD's frames as the client shows them (the HUD bars' fixture), with the
// lines they give the running client's report kept in order.
#include <string>
#include <vector>

#include "ui/hud/hud_seams.h"
#include "ui/widgets/hud/hud_fixture.h"

namespace HudFramesTest {

class HudFramesFixture : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Zov::Scene::Ui::Content::ResetHudReports();
    Zov::Scene::Ui::Content::HudSeamsOf().ReportHudLine = [this](const std::string& line) { hudLines.push_back(line); };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().ReportHudLine = nullptr;
    Zov::Scene::Ui::Content::ResetHudReports();
    HudFixture::TearDown();
  }
  std::vector<std::string> TakeHudLines() { return std::exchange(hudLines, {}); }

  std::vector<std::string> hudLines;
};

}  // namespace HudFramesTest
