// The options menu as the player opens it: the buttons the game settings
// switch off leave no gap, the account button's badge for a guest account,
// and the coupon popup's redemption, refused and accepted.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/date_time.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"
#include "ui/kit/element_input.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_account_info.h"
#include "screens/options/ui_option_main.h"
#include "screens/options/ui_popup_coupon.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace OptionMainTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;
using Coupon = Zov::Scene::Ui::Content::Popup::UiPopupCoupon;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
using Box = Zov::Scene::Ui::Content::Popup::MessageBox;
constexpr const char* kCoupon = "/api/common/coupon/use";

class OptionMainFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOptionMain", "UiOptionAccountInfo", "UiPopupCoupon", "MessageBox"});
    // The login check is a shared hook, so the previous one is kept and put back in TearDown.
    keptLogin = Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest;
    // The field is read at each call, so a test can turn a guest into a linked account between two
    // openings. The hook captures this fixture and must not outlive it.
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = [this] { return linked; };
    // Red dots come from the icon pool, which loads its templates through
    // the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      // Other asset kinds get a null reference, since only the frame templates are needed here.
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // A reference into the map, so the template loaded below is stored under its name. Later
      // requests for that name reuse it, and the map keeps it alive for the fixture's lifetime.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    // Popups are closed first and given two frames to go, while the hooks and tables they may use
    // are still in place.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = keptLogin;
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  // A badge counts only when its icon exists, has a sprite, and both the sprite and the widget are
  // active up to the root. Anything missing on the way gives false.
  static bool Dot(const Ref<Zov::Scene::Ui::Content::UiReddot>& reddot) {
    auto icon = reddot ? reddot->IconReddot() : Ref<Zov::Scene::Ui::UiIconReddot>();
    return icon && icon->spriteReddot && icon->spriteReddot->sceneObject()->activeInHierarchy() &&
           reddot->sceneObject()->activeInHierarchy();
  }
  Ref<O::UiOptionMain> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionMain>(ToLocalize(O::UiOptionMain::kTextTitle));
    Settle();
    return page;
  }
  // Reads the object's own switch, not its parents', because the question is whether the page
  // turned this button off.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeSelf(); }
  bool linked = false;
  std::function<bool()> keptLogin;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(OptionMainFixture, SwitchedOffButtonsLeaveNoGapAndTheDebugButtonNeverShows) {
  // The first table has no settings at all, so a missing key must count as off. The second turns
  // on both optional buttons.
  for (const char* config : {R"([])", R"([{"KEY":"ANDROID_COUPON_BTN_ON","VALUE":"1"},)"
                                      R"({"KEY":"ANDROID_COMMUNITY_OPEN","VALUE":"1"}])"}) {
    SCOPED_TRACE(config);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(config, false));
    auto page = OpenPage();
    ASSERT_TRUE(page);
    const bool on = std::string(config) != "[]";
    EXPECT_EQ(Shown(page->buttonCoupon), on);
    EXPECT_EQ(Shown(page->buttonCommunity), on);
    EXPECT_FALSE(Shown(page->buttonDebug));
    // The shown buttons stand one under the other at one pitch.
    std::vector<float> ys;
    const auto table = page->tableButtons->transform();
    // Hidden children stay in the table, so they are skipped here and only the positions of active
    // ones are compared.
    for (int i = 0; i < table->childCount(); ++i)
      if (auto child = table->GetChild(i); child->sceneObject()->activeSelf()) ys.push_back(child->localPosition().y);
    // Nine buttons are always there, and the coupon and community buttons make eleven.
    ASSERT_EQ(ys.size(), on ? 11u : 9u);
    // The first pair sets the pitch and each later pair is held to it. A hidden button that kept
    // its place would double one of the distances.
    for (size_t i = 2; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i - 1] - ys[i], ys[0] - ys[1]) << i;
    EXPECT_EQ(page->labelPrivatePolicyButton->text(), ToLocalize(101075));
    // Closed inside the loop so that the next opening applies the next table.
    page->Close();
    Settle();
  }
}

TEST_F(OptionMainFixture, AGuestAccountCarriesTheBadgeAndTheSummaryOpensTheAccountPage) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Dot(page->reddotAcccount)) << "a guest-only account";
  page->Close();
  Settle();
  // Changed while the page is closed: the badge is expected to follow at the next opening.
  linked = true;
  page = OpenPage();
  EXPECT_FALSE(Dot(page->reddotAcccount)) << "linked since: no badge at the next opening";
  auto info = page->GetOpened<O::UiOptionAccountInfo>();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->ButtonOnTouch->isEnabled());
  // The commander's name is shown as typed: its brackets read no markup.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::SourceCommanderNicknameChange>("[ff0000]Rex")});
  Settle();
  EXPECT_EQ(info->labelNickname->text(), Widgets::EscapeMarkup("[ff0000]Rex"));
  // Shows that escaping really changes this name. Without it, the comparison above would also pass
  // if the escape did nothing.
  EXPECT_NE(info->labelNickname->text(), "[ff0000]Rex");
}

// The service buttons: the customer contact, the community link of the
// device's country (none without a row), and the three help lists, each with
// its key and the platform's address (none when the platform gives none).
TEST_F(OptionMainFixture, EachServiceButtonLeadsToItsContactLinkOrHelpList) {
  // The community button is off without this setting, and the test needs to tap it.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"ANDROID_COMMUNITY_OPEN","VALUE":"1"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::event_sns_link.LoadTable(
      R"([{"KEY":"KR","LINK":"https://community.test/kr"},{"KEY":"US","LINK":"https://community.test/us"}])", false));
  V seen;
  auto& seams = O::OptionSeamsOf();
  // A copy of the whole set, put back at the end: the replacements below capture this test's local
  // variables by reference.
  const auto keptSeams = seams;
  // The hooks read these strings at each call, so clearing them later acts as a platform that
  // gives no address.
  std::string terms = "https://terms.test", privacy = "https://privacy.test";
  seams.OpenContact = [&] { seen.push_back("contact"); };
  seams.GetAccessTermsURL = [&] { return terms; };
  seams.GetIndividualInfomationAgreementURL = [&] { return privacy; };
  auto& local = Zov::Data::Local::LocalSeamsOf();
  local.RunShortcutNodeSetTo = [&](const std::string& node, const std::string& value) {
    seen.push_back(node + " " + value);
  };
  // Copies the addresses opened so far, so a count taken earlier is not changed by a later tap.
  const auto urls = [] { return V(Engine::Application::openedURLs().begin(), Engine::Application::openedURLs().end()); };
  // The trailing space matches the one the hook puts between node and value, so the expected texts
  // below are plain joins.
  const std::string help = "Zov.Shortcut.Node.OpenHelpList ";
  Engine::SystemInfo::SetLocale("ko_KR");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Each case names its button by a pointer to member, so one loop can tap them all on the same
  // page. The value is a key, followed by a bar and the address where the list takes one; the help
  // list has a key alone.
  const struct {
    const char* what;
    Ref<DevKit_::Button_::ElementButton> O::UiOptionMain::*button;
    V expected;
  } cases[] = {
      {"contact", &O::UiOptionMain::buttonService, {"contact"}},
      {"terms", &O::UiOptionMain::buttonTerms, {help + "50010001|https://terms.test"}},
      {"help", &O::UiOptionMain::buttonHelp, {help + "30010001"}},
      {"privacy", &O::UiOptionMain::buttonPrivatePolicy, {help + "60010001|https://privacy.test"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    Tap(page.Get()->*(c.button));
    EXPECT_EQ(seen, c.expected);
  }
  // Openings add up over the run, so the checks compare against this count instead of assuming an
  // empty list.
  const size_t opened = urls().size();
  Tap(page->buttonCommunity);
  ASSERT_EQ(urls().size(), opened + 1);
  EXPECT_EQ(urls().back(), "https://community.test/kr") << "the device's country";
  // No address from the platform, no help list; no row for the country, no link.
  terms.clear();
  privacy.clear();
  seen.clear();
  Tap(page->buttonTerms);
  Tap(page->buttonPrivatePolicy);
  EXPECT_TRUE(seen.empty());
  // The country part, FR, has no row in the link table, so the tap must open nothing and the count
  // stays where the Korean link left it.
  Engine::SystemInfo::SetLocale("fr_FR");
  Tap(page->buttonCommunity);
  EXPECT_EQ(urls().size(), opened + 1);
  // This hook writes to a local list, so it is removed before the test returns.
  local.RunShortcutNodeSetTo = nullptr;
  seams = keptSeams;
  Zov::Table::Manager::event_sns_link.dicData.Clear();
}

// The summary's UTC line follows the device's clock, first one second after
// the frame opens, then every second; opened again later, it never shows the
// time it showed at its last opening.
TEST_F(OptionMainFixture, TheSummarysUtcLineTicksWithTheDeviceClockFromOneSecondAfterOpening) {
  // The fake clock stands still until it is advanced. Frames drive the line's timer, but the time
  // it prints changes only through AdvanceFake.
  Engine::WallClock::SetFake(Engine::DateTime(2027, 1, 3, 9, 5, 7, 0, Engine::DateTimeKind::Utc));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto info = page->GetOpened<O::UiOptionAccountInfo>();
  ASSERT_TRUE(info && info->labelUtcTime);
  // The text before the first tick is remembered, not assumed, so the test does not depend on what
  // the label starts with.
  const std::string first = info->labelUtcTime->text();
  StepFrames(40);  // 0.8 s more
  EXPECT_EQ(info->labelUtcTime->text(), first) << "not written before its first second";
  // 40 and 15 frames at 0.02 s make 1.1 s, past the first tick. The clock has not moved, so the
  // line shows the starting second, 07.
  StepFrames(15);
  EXPECT_EQ(info->labelUtcTime->text(), "UTC 2027/01/03 09:05:07");
  Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromSecondsWhole(1));
  // Fifty frames are one more second of frame time, enough for the next tick to pick up the
  // advanced clock.
  StepFrames(50);
  EXPECT_EQ(info->labelUtcTime->text(), "UTC 2027/01/03 09:05:08");
  page->Close();
  Settle();
  // Two hours on from 09:05:08 is 11:05:08, so any 09:05 seen after reopening must be left over
  // from the last opening.
  Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromHoursWhole(2));
  page = OpenPage();
  ASSERT_TRUE(page);
  info = page->GetOpened<O::UiOptionAccountInfo>();
  ASSERT_TRUE(info && info->labelUtcTime);
  EXPECT_EQ(info->labelUtcTime->text().find("09:05"), std::string::npos)
      << "no time of the last opening: " << info->labelUtcTime->text();
  StepFrames(50);
  EXPECT_EQ(info->labelUtcTime->text(), "UTC 2027/01/03 11:05:08");
}

TEST_F(OptionMainFixture, ACouponGoesAsTypedAndOnlyARedeemedOneClosesThePopup) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"ANDROID_COUPON_BTN_ON","VALUE":"1"}])", false));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonCoupon);
  // Half a second of frames, to let the popup finish opening before it is looked up.
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Coupon>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->input->DefaultText(), ToLocalize(101062));
  // Refused: the popup stays with the code; the pipeline names the reason.
  answers[kCoupon] = R"({"status":1201})";
  // The spaces around and inside the code are deliberate: both the request and the field must keep
  // them, so any trimming would show.
  Type(popup->input, " AB c ");
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kCoupon});
  EXPECT_NE(bodies.back().find(R"("coupon_code":" AB c ")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->input->Value(), " AB c ");
  EXPECT_FALSE(Zov::UI_::GetPopUp<Box>()) << "no notice for a refusal";
  // Redeemed: closed, then the notice.
  answers[kCoupon] = R"({"status":0,"title":"Gift"})";
  // The code is not typed again, so this request relies on the refused one having stayed in the
  // field.
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kCoupon});
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  auto box = Zov::UI_::GetPopUp<Box>();
  ASSERT_TRUE(box);
  // The notice is a fixed text from the string table, not the title the answer carries.
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(101064));
  // Opened again, the popup shows no code of the last redemption.
  Tap(box->buttonOk);
  StepFrames(25);
  Tap(page->buttonCoupon);
  StepFrames(25);
  auto again = Zov::UI_::GetPopUp<Coupon>();
  ASSERT_TRUE(again);
  // The same object comes back, so the empty field below shows that reopening cleared the old
  // code, which a newly made popup could not show.
  EXPECT_EQ(again.Get(), popup.Get()) << "reused from the pool";
  EXPECT_EQ(again->input->Value(), "");
  EXPECT_EQ(again->input->DefaultText(), ToLocalize(101062));
}

}  // namespace
}  // namespace OptionMainTest
