// The beacon scout mail in the mail popup (the commander found, with level,
// guild and a place that moves the map when touched) and the text blocks of
// the report pages, each as tall as what it holds; the icon strip can be
// dragged only once its icons fill its view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/contents/ui_mail_content_beacon_scout.h"
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"

namespace MailBeaconScoutTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;

// Each test stores a mail under the fixed id "mail-beacon" and then opens the popup on that id, so
// StoreBeaconMail has to run before OpenBeaconMail. The report blocks need no mail: Frame opens
// one by itself, and the tests fill it and compare its height with the sum of its parts. Every
// height is read from the widgets, so the checks keep holding when a template's sizes change.
class MailBeaconScoutTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // The category request is sent and settled before a test stores its mail, and the result of
    // TakeCalls is dropped because no test here looks at that request.
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    TakeCalls();
  }
  // The id is the same on every call, so a loop that stores again expects the page to show the
  // newest guild. Without withScout the extra data is still there and only its scout_info is null.
  void StoreBeaconMail(const std::string& guild, bool withScout) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = "mail-beacon";
    mail->message_type = "beacon_scout";
    mail->title = "Beacon report";
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    mail->context = "A commander was found near your beacon.";
    mail->extra_data = std::make_shared<P::ExtraData>();
    if (withScout) {
      auto scout = std::make_shared<P::MailScoutInfo>();
      // The colour tag sits in the middle of the name, so a label that obeyed it would show "Vega"
      // and lose eight typed characters.
      scout->nickname = "Ve[ff0000]ga";
      scout->level = 25;
      scout->guild_short_name = guild;
      scout->location = {120, 64};
      scout->character = "profile_01";
      mail->extra_data->scout_info = scout;
    }
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  // Returns an empty reference when the popup or its page did not open, so callers assert on it
  // before use. The popup stays in the fixture because the looping tests close it themselves.
  Ref<M::BeaconScout::UiMailContentBeaconScout> OpenBeaconMail() {
    popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData("mail-beacon", true);
    StepFrames(4);
    return popup ? popup->GetOpened<M::BeaconScout::UiMailContentBeaconScout>()
                 : Ref<M::BeaconScout::UiMailContentBeaconScout>();
  }
  // Opens one block outside the mail popup and steps two frames before the test fills it.
  template <class T>
  Ref<T> Frame() {
    auto frame = Zov::UI_::Controllable()->OpenUiFrame<T>(false);
    StepFrames(2);
    return frame;
  }
  // An empty reference counts as not shown, and so does a component whose parent is switched off.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Has no null check: the component must exist and have a Widget on its own object.
  static int Height(const Ref<Engine::Component>& c) { return c->GetComponent<Widgets::Widget>()->height(); }
  Ref<M::UiPopupMail> popup;
};

TEST_F(MailBeaconScoutTest, TheCommanderFoundIsNamedWithLevelAndGuildAndItsPlaceMovesTheMap) {
  // An empty guild leaves out the brackets altogether. For NOVA, "[[]" is the escaped form of one
  // "[", so the player reads "[NOVA] LV.25 ".
  struct Case {
    const char* guild;
    const char* line;
  } const cases[] = {
      {"", "LV.25 "},
      {"NOVA", "[[]NOVA] LV.25 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guild);
    StoreBeaconMail(c.guild, true);
    auto page = OpenBeaconMail();
    ASSERT_TRUE(page) << "the popup opens the page of the mail's content type";
    auto profile = page->UserProfileAndInformationFrame();
    ASSERT_TRUE(Shown(profile));
    EXPECT_EQ(profile->labelTitle->text(), Zov::Extension::ToLocalize(101441));
    EXPECT_EQ(profile->labelName->text(), std::string(c.line) + Widgets::EscapeMarkup("Ve[ff0000]ga"))
        << "a colour in a name is shown as text";
    EXPECT_EQ(profile->labelPosition->text(), "X120 : Y64");
    // Emptied right before the tap, so the single run counted below belongs to this tap in the
    // second round as well.
    shortcutRuns.clear();
    Tap(profile->buttonPosition);
    ASSERT_EQ(shortcutRuns.size(), 1u);
    EXPECT_EQ(shortcutRuns[0].first, "Zov.Shortcut.Node.SelectFieldPosition");
    // rfind with position 0 can match only at the start, so this is a prefix test: the value must
    // begin with "120,64,," and whatever follows is left open.
    EXPECT_EQ(shortcutRuns[0].second.rfind("120,64,,", 0), 0u) << shortcutRuns[0].second;
    popup->Close();
    // Gives the closed popup 25 frames before the next round opens it again.
    StepFrames(25);
  }
}

TEST_F(MailBeaconScoutTest, AGuildTagWithBracketsIsShownAsTyped) {
  // A tag a player typed makes no colour, underline or link: the label shows
  // it as it stands, in its square brackets before the level.
  for (const std::string tag : {"[ff0000]RED", "[u]U[/u]", "[url=x]L", "A[-]"}) {
    SCOPED_TRACE(tag);
    StoreBeaconMail(tag, true);
    auto page = OpenBeaconMail();
    ASSERT_TRUE(page);
    auto profile = page->UserProfileAndInformationFrame();
    ASSERT_TRUE(Shown(profile));
    const auto shown = Widgets::ParseMarkup(profile->labelName->text(), true);
    // The plain text is compared after parsing, so the escapes are gone: the tag "[u]U[/u]" must
    // come out as "[[u]U[/u]] LV.25 Ve[ff0000]ga", its outer brackets being the label's own.
    EXPECT_EQ(shown.plain, "[" + tag + "] LV.25 Ve[ff0000]ga") << profile->labelName->text();
    EXPECT_TRUE(shown.runs.empty()) << profile->labelName->text();
    popup->Close();
    StepFrames(25);
  }
}

TEST_F(MailBeaconScoutTest, WithoutScoutInformationThePlayerBlockIsHiddenAndAResetBlockIgnoresTouches) {
  StoreBeaconMail("", false);
  auto page = OpenBeaconMail();
  ASSERT_TRUE(page);
  // The loop also passes when the page has no such block at all, since there is nothing to check
  // then.
  for (const auto& block : page->sceneObject()->GetComponentsInChildren<M::UiFrameUserProfileAndInformation>(false)) {
    EXPECT_FALSE(Shown(block)) << "no scout information, no player block";
  }
  auto block = Frame<M::UiFrameUserProfileAndInformation>();
  ASSERT_TRUE(block);
  // A place is set first so that the reset has something to undo. X then reads -1, which cannot be
  // mistaken for the real coordinate 0.
  block->SetUserPosition(0, 0).SetDefault();
  EXPECT_FALSE(Shown(block->labelPosition));
  EXPECT_FALSE(Shown(block->labelName));
  EXPECT_EQ(block->X(), -1);
  const int cell = static_cast<int>(block->gridInformation->cellHeight);
  EXPECT_EQ(Height(block), Height(block->widgetProfile) + cell) << "no row still keeps one cell";
  block->AddUserInformation("Power", "1,000").AddUserInformation("Ships", "50");
  // Two rows make two cells, not three: the cell kept for an empty grid is taken by the first row
  // and not added on top.
  EXPECT_EQ(Height(block), Height(block->widgetProfile) + 2 * cell);
  block->SetUserPosition(12.9f, 0.5f);
  EXPECT_EQ(block->labelPosition->text(), "X12.9 : Y0.5");
  // The label keeps the fraction while X and Y drop it. Rounding 12.9 would give 13, one field
  // away from this place.
  EXPECT_EQ(block->X(), 12);
  EXPECT_EQ(block->Y(), 0) << "cut toward zero: a place of (12, 0) still moves the map";
}

TEST_F(MailBeaconScoutTest, TextBlocksAreAsTallAsTheirContent) {
  auto info = Frame<M::UiFrameTextInformation>();
  ASSERT_TRUE(info);
  info->SetTitle("Defences").SetCategories(std::vector<M::UiFrameTextInformation::CategoryData>{});
  EXPECT_EQ(Height(info), Height(info->widgetTitle)) << "no category leaves the title alone";

  // The third member is optional: nullopt means no rows, which hides the row area. In the other
  // category "Lost" brings its own red and "Ships" keeps the default colour.
  M::UiFrameTextInformation::CategoryData bare{"Turrets", "3", std::nullopt};
  M::UiFrameTextInformation::CategoryData rows{
      "Shelter", "2", std::vector<M::CategoryInformationData>{{"Ships", "40"}, {"Lost", "5", Engine::Color(1, 0, 0, 1)}}};
  info->SetCategories(std::vector<M::UiFrameTextInformation::CategoryData>{bare, rows});
  const auto categories = info->Categories();
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_FALSE(Shown(categories[0]->widgetInformation));
  EXPECT_EQ(categories[0]->WidgetHeight(), Height(categories[0]->widgetCategory)) << "no rows, no bottom margin";
  const int cell = static_cast<int>(categories[1]->gridInformation->cellHeight);
  // The bottom margin belongs to the rows: the category with two rows adds it below them, while
  // the bare one above ends at its header.
  EXPECT_EQ(categories[1]->WidgetHeight(),
            Height(categories[1]->widgetCategory) + 2 * cell + categories[1]->_marginBottom);
  // The red passed in has a green part of 0, so a value label left white would fail here.
  EXPECT_FLOAT_EQ(categories[1]->Rows()[1]->labelValue->color.g, 0.0f) << "a value in its own colour";
  EXPECT_EQ(Height(info), Height(info->widgetTitle) + categories[0]->WidgetHeight() + categories[1]->WidgetHeight());

  // A single category replaces the list: two become one, where appending would give three.
  info->SetCategory(bare);
  EXPECT_EQ(info->Categories().size(), 1u) << "the last fill's categories go back";

  auto text = Frame<M::UiFrameInformation>();
  ASSERT_TRUE(text);
  text->Set("Note", "One line.");
  EXPECT_EQ(Height(text), Height(text->widgetTitle) + Height(text->labelText) + text->_marginTop + text->_marginBottom);
}

TEST_F(MailBeaconScoutTest, AnIconStripIsDraggedOnlyWhenItsIconsFillItsView) {
  auto strip = Frame<M::UiFrameHorizontalScrollIcon>();
  ASSERT_TRUE(strip);
  auto entity = std::make_shared<M::UiFrameHorizontalScrollIcon::Entity>();
  // The entity's actions are optional. Only the bottom word and the base sprite are set here, so
  // the checks further down can tell a filled part from one left out.
  entity->_onBottomWord = [](int32_t id, const Ref<Widgets::Label>& label) { label->text("T" + std::to_string(id)); };
  entity->_onBaseAtlasIconSpriteName = [](int32_t id) { return "grade_" + std::to_string(id); };
  // Icons 80 wide in a view 480 wide: with no gap six fill it exactly.
  struct Case {
    size_t count;
    bool drag;
  } const cases[] = {{5, false}, {6, true}, {7, true}};
  // Five icons take 400 of the 480, six take exactly 480 and seven take 560, so an exact fill
  // already allows dragging.
  for (const auto& c : cases) {
    // With any gap six icons would be wider than the view, and the exact fit would no longer be
    // tested.
    strip->SetPadding(Engine::Vector2(0, 0));
    // Parentheses matter here: they make count copies of id 3, while braces would make a list of
    // two numbers. The repeated id still yields one icon per entry.
    strip->SetItemList(std::vector<int32_t>(c.count, 3), entity);
    StepFrames(2);
    EXPECT_EQ(strip->CanDrag(), c.drag) << c.count << " icons";
    EXPECT_EQ(strip->widgetDrag->GetComponent<Widgets::BoxCollider>()->enabled(), c.drag) << c.count << " icons";
  }
  const auto icon = strip->Icons().front();
  EXPECT_FALSE(Shown(icon->widgetTopWord)) << "no top-word action, no top word";
  EXPECT_EQ(icon->labelBottomWord->text(), "T3");
  EXPECT_EQ(icon->spriteBaseAtlasIcon->spriteName, "grade_3");
  EXPECT_FALSE(icon->spriteIcon->enabled()) << "no icon action, no icon";
  // The bottom word hangs below the icon's own widget, so the strip has to use WidgetHeight, not
  // the plain height, or it would come out too short.
  EXPECT_EQ(icon->WidgetHeight(), Height(icon) + Height(icon->widgetBottomWord));
  EXPECT_EQ(Height(strip), Height(strip->widgetTitle) + icon->WidgetHeight() + strip->_marginBottom);
  // An empty list takes the icon row out of the height, but the title and the bottom margin stay.
  strip->SetItemList({}, entity);
  EXPECT_FALSE(Shown(strip->widgetIcons));
  EXPECT_EQ(Height(strip), Height(strip->widgetTitle) + strip->_marginBottom);
}

}  // namespace
}  // namespace MailBeaconScoutTest
