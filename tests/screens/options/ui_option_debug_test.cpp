// The developer's switches: each row shows its stored switch, a tap writes it
// at once, and reopening the page reuses its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/debug/debug_option.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle.h"
#include "screens/options/ui_option_debug.h"
#include "ui/widgets/common/common_fixture.h"

namespace OptionDebugTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;

class OptionDebugFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOptionDebug"});
  }
  Ref<O::UiOptionDebug> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionDebug>(std::string("Debug"));
    Settle();
    return page;
  }
};

TEST_F(OptionDebugFixture, EachRowShowsItsStoredSwitchAndATapWritesIt) {
  // Stored before the page opens, so the third row can only show as on by reading the preference.
  Engine::PlayerPrefs::SetInt(Zov::Debug_::DisableWebView.PrefKey, 1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  std::vector<std::string> labels;
  std::vector<bool> on;
  for (const auto& row : page->Rows()) {
    labels.push_back(row->labelTitle->text());
    on.push_back(row->IsToggled());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"show string id.", "show field mapgroup.", "disable web view."}));
  EXPECT_EQ(on, (std::vector<bool>{false, false, true}));
  // Row 0 starts off, so one tap turns it on. Row 2 starts on from the stored 1, so its tap below
  // must store 0.
  Tap(page->Rows()[0]->toggleDebug);
  EXPECT_TRUE(Zov::Debug_::Localizing.IsDebugging()) << "written at once";
  Tap(page->Rows()[2]->toggleDebug);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Zov::Debug_::DisableWebView.PrefKey), 0);

  // Closing and reopening makes the rows read their switches again. Three rows must come back, not
  // six, and the first and third now show the reverse of the first opening: on and off.
  page->Close();
  Settle();
  page = OpenPage();
  ASSERT_EQ(page->Rows().size(), 3u) << "no new rows";
  EXPECT_TRUE(page->Rows()[0]->IsToggled());
  EXPECT_FALSE(page->Rows()[2]->IsToggled());
}

}  // namespace
}  // namespace OptionDebugTest
