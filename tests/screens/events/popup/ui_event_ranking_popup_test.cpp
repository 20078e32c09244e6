// The ranking popup from its template: the groups in order, a record's
// subtitles formatted as rounds and a history's as they stand, players
// numbered by their place whatever their stored rank, a guild tag before the
// name, typed names shown as text, and a shorter refill hiding the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/events/popup/ui_event_ranking_popup.h"
#include "screens/events/slot/ui_event_ranking_slot_item.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventRankingPopupTest {
namespace {

namespace Pop = Zov::Scene::Ui::Content::Event::Popup;
using Engine::Ref;
using Zov::Data::Target::RankingSlot;
using Zov::Extension::ToLocalize;

class EventRankingPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventRankingPopup"});
  }
  static RankingSlot Entry(int32_t rank, const std::string& name, const std::string& guild) {
    RankingSlot e;
    e.rank = rank;
    e.name = name;
    e.guild_short_name = guild;
    e.profile_image = "captain_01";
    return e;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(EventRankingPopupTest, GroupsAreTitledByTheirKindAndPlayersNumberedByTheirPlace) {
  auto popup = OpenPopup<Pop::UiEventRankingPopup>();
  ASSERT_TRUE(popup);
  const Pop::RankingGroups groups{
      {"1", {Entry(7, "Ada", "ORB"), Entry(2, "Bo", ""), Entry(9, "[FF0000]Cy", "")}},
      {"2", {Entry(1, "Di", "")}},
  };
  popup->SetContent(ToLocalize(100621), Pop::UiEventRankingPopup::eType::Record_Ranking, groups);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(100621));
  auto slots = popup->Slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->labelTitle->text(), Zov::Text::Format(ToLocalize(101483), "1"));
  EXPECT_EQ(slots[1]->labelTitle->text(), Zov::Text::Format(ToLocalize(101483), "2"));
  auto rows = slots[0]->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->labelNickname->text(), "[[]ORB]Ada");
  EXPECT_EQ(rows[1]->labelNickname->text(), "Bo") << "no guild: the bare name";
  EXPECT_NE(rows[2]->labelNickname->text(), "[FF0000]Cy") << "a typed name never becomes a colour";
  // Places 1 to 3, not the stored ranks 7, 2, 9: medals, no digits.
  for (const auto& row : rows) {
    EXPECT_TRUE(Shown(row->spriteRankBg));
    EXPECT_FALSE(Shown(row->labelRank));
  }

  // The history: the keys as they stand; a group of four shows digits at the
  // fourth place; the second group's slot is hidden.
  popup->SetContent(ToLocalize(100622), Pop::UiEventRankingPopup::eType::History_Ranking,
                    {{"Season 3", {Entry(1, "A", ""), Entry(1, "B", ""), Entry(1, "C", ""), Entry(1, "D", "")}}});
  slots = popup->Slots();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0]->labelTitle->text(), "Season 3");
  rows = slots[0]->Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(Shown(rows[3]->spriteRankBg));
  EXPECT_EQ(rows[3]->labelRank->text(), "4");
  size_t shownSlots = 0;
  for (int i = 0; i < popup->table->transform()->childCount(); ++i) {
    shownSlots += popup->table->transform()->GetChild(i)->sceneObject()->activeSelf();
  }
  EXPECT_EQ(shownSlots, 1u);

  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace EventRankingPopupTest
