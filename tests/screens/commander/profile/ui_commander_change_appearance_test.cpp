// The appearance page as the appearance button opens it: the browser wraps
// at both ends, the in-use mark and the two buttons follow ownership, the
// change is paid by a ticket or by gold and the purchase by gold after a
// question; the settings popup opens the skin page on a category.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/profile/ui_commander_change_appearance.h"
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "screens/commander/profile/ui_popup_commander_appearance_setting.h"
#include "screens/commander/skins/ui_skin.h"
#include "ui/kit/element_toggle_group.h"
#include "core/ui/template_file.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderAppearanceTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Page = C::UiCommanderChangeAppearance;

constexpr const char* kChange = "/api/commander/character/change";
constexpr const char* kBuy = "/api/commander/character/purchase_character";
constexpr int64_t kTicket = 131401;

class AppearanceTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Two free characters (one worn) and one for sale, and the change ticket.
    ASSERT_TRUE(T::Manager::commander_list.LoadTable(
        R"([{"KEY":"alpha","CREDIT_NUM":200,"PRICE":0},{"KEY":"bravo","CREDIT_NUM":300,"PRICE":0},
            {"KEY":"charlie","CREDIT_NUM":200,"PRICE":1500}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":131401,"KIND":13,"CODE":1314,"GRADE":1}])", false));
    ASSERT_TRUE(T::Manager::skin_category.LoadTable(
        R"([{"KEY":3,"ICON":"skin_a","_NAME":103439},{"KEY":1,"ICON":"skin_b","_NAME":103340}])", false));
    Open({"UiCommanderChangeAppearance", "UiFrameCommanderAppearanceSettingButton", "UiFrameCommanderSkinButton",
          "UiPopupCommanderAppearanceSetting", "MessageBox", "UiSkin"});
    Character("bravo");
    Gold(250);
    answers[kChange] = R"({"status":0,"character":"alpha","resources":{"gold":50}})";
    answers[kBuy] = R"({"status":0,"character":"charlie","resources":{"gold":0}})";
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::commander_list.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::skin_category.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Character(const std::string& character) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = 3;
    commander->nickname = "Rook";
    commander->character = character;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  void Gold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)});
    StepFrames(2);
  }
  void Tickets(int32_t count) {
    P::Item item;
    item.item_id = std::to_string(kTicket);
    item.amount = count;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // Through the appearance button of the commander page's button frames.
  Ref<Page> OpenPage() {
    auto button = Zov::UI_::Controllable()->OpenUiFrame<C::Frame::UiFrameCommanderAppearanceSettingButton>(false);
    StepFrames(3);
    if (!button) return {};
    Tap(button->buttonAppearanceSetting);
    StepFrames(25);
    TakeCalls();
    return Zov::UI_::GetTopContent<Page>();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c->sceneObject()->activeSelf(); }
  // In use, change, buy.
  static std::string Offer(const Ref<Page>& page) {
    return page->CurrentKey() + (Shown(page->widgetApply.As<Engine::Component>()) ? " in-use" : "") +
           (Shown(page->buttonChange.As<Engine::Component>()) ? " change" : "") +
           (Shown(page->buttonBuy.As<Engine::Component>()) ? " buy" : "");
  }
};

const Engine::Color kWhite = Engine::Color::white();
const Engine::Color kRed(1, 0, 0);

TEST_F(AppearanceTest, TheBrowserStartsOnTheWornCharacterAndWrapsAtBothEnds) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelChangeButton->text(), ToLocalize(103439));
  EXPECT_EQ(page->labelBuyButton->text(), ToLocalize(106114));
  EXPECT_EQ(page->labelApply->text(), ToLocalize(106116));
  EXPECT_EQ(Offer(page), "bravo in-use");
  Tap(page->buttonNext);
  EXPECT_EQ(Offer(page), "charlie buy");
  EXPECT_EQ(page->labelBuyButtonPrice->text(), "1,500");
  EXPECT_EQ(page->labelBuyButtonPrice->color, kRed) << "250 gold cannot pay it";
  Tap(page->buttonNext);
  EXPECT_EQ(Offer(page), "alpha change") << "forward from the last is the first; a price of 0 is owned";
  EXPECT_EQ(page->labelCredit->text(), "200");
  EXPECT_EQ(page->labelCredit->color, kWhite);
  EXPECT_EQ(page->spriteCredit->spriteName, "icon_resource_gold");
  Tap(page->buttonBefore);
  EXPECT_EQ(Offer(page), "charlie buy") << "back from the first is the last";

  // Every opening centres on the worn character again.
  page->Close();
  StepFrames(25);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Offer(page), "bravo in-use");

  // A worn character missing from the table: the browser starts at the first.
  Character("zulu");
  EXPECT_EQ(Offer(page), "alpha change");
}

// The small profile icon shows the browsed character, unless the account
// has a profile image of its own: that one stays while the player browses.
TEST_F(AppearanceTest, TheProfileIconFollowsTheBrowserUnlessTheAccountHasItsOwnImage) {
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  struct Unset {
    ~Unset() { Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr; }
  } unset;  // gone before the templates it reads
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [&icons](BundleDefine::bundleKind kind, const std::string& name) {
    if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
    auto& t = icons[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  T::Manager::commander_list.dicData.Clear();
  ASSERT_TRUE(T::Manager::commander_list.LoadTable(
      R"([{"KEY":"alpha","CREDIT_NUM":200,"PRICE":0,"PROFILE_IMAGE":"p_alpha"},
          {"KEY":"bravo","CREDIT_NUM":300,"PRICE":0,"PROFILE_IMAGE":"p_bravo"},
          {"KEY":"charlie","CREDIT_NUM":200,"PRICE":1500,"PROFILE_IMAGE":"p_charlie"}])",
      false));
  struct Case {
    const char* image;
    const char* first;   // the worn character's page
    const char* second;  // one step on
  };
  for (const auto& c : {Case{"", "p_bravo", "p_charlie"},
                        Case{"face_07", "icon_commander_face_07", "icon_commander_face_07"}}) {
    SCOPED_TRACE(c.image);
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    account->profile_image = c.image;
    Zov::Data::Manager::UpdateSourceData({account});
    StepFrames(2);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    auto icon = page->commanderProfile->IconProfile();
    ASSERT_TRUE(icon && icon->SpriteIcon);
    EXPECT_EQ(icon->SpriteIcon->spriteName, c.first);
    Tap(page->buttonNext);
    EXPECT_EQ(icon->SpriteIcon->spriteName, c.second);
    page->Close();
    StepFrames(25);
  }
}

TEST_F(AppearanceTest, AChangeIsPaidWithATicketOrWithGold) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonBefore);
  ASSERT_EQ(Offer(page), "alpha change");
  // Gold: the row's credit, no question asked.
  Tap(page->buttonChange);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kChange}));
  EXPECT_NE(bodies.back().find(R"("character":"alpha","use_gold":true,"price":200)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103202)}));
  EXPECT_EQ(Offer(page), "alpha in-use") << "the new character is worn and centred";

  // A ticket: the cost is one ticket, sent without gold.
  Tickets(1);
  Tap(page->buttonNext);
  ASSERT_EQ(Offer(page), "bravo change");
  EXPECT_EQ(page->labelCredit->text(), "1");
  EXPECT_EQ(page->spriteCredit->spriteName, "icon_commander_recruit_01");
  answers[kChange] = R"({"status":0,"character":"bravo","item_info":{"item_id":"131401","amount":0,"expire_time":0}})";
  Tap(page->buttonChange);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kChange}));
  EXPECT_NE(bodies.back().find(R"("character":"bravo","use_gold":false,"price":0)"), std::string::npos) << bodies.back();
  EXPECT_EQ(Offer(page), "bravo in-use");

  // No ticket left and too little gold: the gold store offer, nothing sent.
  Tap(page->buttonBefore);
  ASSERT_EQ(Offer(page), "alpha change");
  Gold(100);
  EXPECT_EQ(page->labelCredit->text(), "200");
  EXPECT_EQ(page->labelCredit->color, kRed);
  Tap(page->buttonChange);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>()) << "the gold store offer";
}

// The ticket row is read when the page pays, not when it was made: a page made
// before the tables (or before a session restart's reload) still takes the
// ticket of a player who holds one.
TEST_F(AppearanceTest, APageMadeBeforeTheTablesStillPaysWithTheTicket) {
  T::Manager::item_base.dicData.Clear();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->Close();
  StepFrames(25);
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":131401,"KIND":13,"CODE":1314,"GRADE":1}])", false));
  Tickets(1);
  page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonBefore);
  ASSERT_EQ(Offer(page), "alpha change");
  EXPECT_EQ(page->labelCredit->text(), "1");
  Tap(page->buttonChange);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kChange}));
  EXPECT_NE(bodies.back().find(R"("character":"alpha","use_gold":false,"price":0)"), std::string::npos) << bodies.back();

  // The tables loaded again while the page is open: the ticket is still seen.
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":131401,"KIND":13,"CODE":1314,"GRADE":1}])", false));
  Tap(page->buttonNext);
  ASSERT_EQ(Offer(page), "bravo change");
  EXPECT_EQ(page->labelCredit->text(), "1");
  Tap(page->buttonChange);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kChange}));
  EXPECT_NE(bodies.back().find(R"("character":"bravo","use_gold":false,"price":0)"), std::string::npos) << bodies.back();
}

TEST_F(AppearanceTest, APurchaseAsksFirstAndNeedsTheGold) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonNext);
  ASSERT_EQ(Offer(page), "charlie buy");
  // Short of gold: the store offer, no question.
  Tap(page->buttonBuy);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_NE(box->labelMessage->text(), ToLocalize(106115));
  box->Close();
  StepFrames(25);

  Gold(2000);
  Tap(page->buttonBuy);
  box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(106115));
  EXPECT_EQ(box->labelUseGold->text(), ToLocalize(101898));
  // Declined: nothing is sent.
  Tap(box->buttonCancel);
  StepFrames(25);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  Tap(page->buttonBuy);
  box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kBuy}));
  EXPECT_NE(bodies.back().find(R"("character":"charlie","price":1500)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103202)}));
  EXPECT_EQ(Offer(page), "charlie in-use");
}

TEST_F(AppearanceTest, TheSettingsPopupListsTheSkinCategoriesOnce) {
  auto skin = Zov::UI_::Controllable()->OpenUiFrame<C::Frame::UiFrameCommanderSkinButton>(false);
  StepFrames(3);
  ASSERT_TRUE(skin);
  Tap(skin->buttonSkin);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<C::UiPopupCommanderAppearanceSetting>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(103340));
  ASSERT_EQ(popup->Menus().size(), 2u);
  EXPECT_EQ(popup->Menus()[0]->labelMenuName->text(), ToLocalize(103439)) << "in the table's order";
  EXPECT_EQ(popup->Menus()[0]->spriteMenuIcon->spriteName, "skin_a");
  Tap(popup->Menus()[1]->buttonMoveSkin);
  StepFrames(25);
  // The skin page opens on the tapped category, without a title of its own.
  auto skinPage = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Skin::UiSkin>();
  ASSERT_TRUE(skinPage);
  auto selected = skinPage->togglegroupMenu ? skinPage->togglegroupMenu->SelectIndex() : -1;
  ASSERT_GE(selected, 0);
  ASSERT_LT(selected, static_cast<int>(skinPage->MenuEntries().size()));
  ASSERT_TRUE(skinPage->MenuEntries()[static_cast<size_t>(selected)]->Category());
  EXPECT_EQ(skinPage->MenuEntries()[static_cast<size_t>(selected)]->Category()->KEY, 1);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<C::UiPopupCommanderAppearanceSetting>());

  // Opened again, the same entries serve.
  Tap(skin->buttonSkin);
  StepFrames(25);
  popup = Zov::UI_::GetTopPopup<C::UiPopupCommanderAppearanceSetting>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Menus().size(), 2u);
}

}  // namespace
}  // namespace CommanderAppearanceTest
