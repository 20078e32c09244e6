// The guide book in the look test: the book list with its covers (one read,
// one collected, one new), the reward overview, and a book's reading page
// with a long text page, a picture page and its reward frame counting down;
// and the sector achievement page with long log lines, one unread.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/tables/mission_tables.h"
#include "screens/rewards/ui_sector_achievement.h"
#include "data/store/categories/game_guide.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "screens/progress/guide/ui_guide_book.h"
#include "screens/progress/guide/ui_guide_book_list.h"

namespace UiWidgetsTest {
namespace {

namespace GuideLooks = Zov::Scene::Ui::Content::Guide;

// Three books: collected, read, new; the second with a long text page and a
// picture page.
void GuideLooksPost() {
  IconTemplates();
  Zov::Table::Manager::str_table.LoadTable(std::string(R"([{"KEY":999701,"ENG":")") + kLongText + R"("}])", true);
  Zov::Table::Manager::event_guide.LoadTable(
      R"([{"KEY":1,"ICON":"event_guide_1","_DESC":999701,"REWARD":1},{"KEY":2,"ICON":"event_guide_2","_DESC":999701,"REWARD":1},)"
      R"({"KEY":3,"ICON":"event_guide_3","_DESC":999701,"REWARD":1}])",
      false);
  Zov::Table::Manager::event_guide_contents.LoadTable(
      R"([{"KEY":1,"STEP":2,"SORT":1,"TYPE":1,"_DESC":"999701"},{"KEY":2,"STEP":2,"SORT":2,"TYPE":2,"_DESC":"g2_2"}])",
      false);
  Zov::X::Dict<int32_t> states;
  states["1"] = 2;
  states["2"] = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::GameGuideStates>(&states)});
}

std::shared_ptr<Zov::Data::Target::GameGuide::Book> GuideLooksBook(int32_t key) {
  for (const auto& book : Zov::Data::Manager::GameGuide::Books()) {
    if (book && book->MetaKey == key) return book;
  }
  return nullptr;
}

void AddGuideLooks(Looks& looks) {
  looks[typeid(GuideLooks::UiGuideBookList)] = {
      {"three books", [](const Ref<UiFrame>& f) {
         GuideLooksPost();
         if (auto guide = Zov::Data::Manager::GameGuide::Information()) f.As<GuideLooks::UiGuideBookList>()->Refresh(*guide);
       }}};
  looks[typeid(GuideLooks::UiPopupRewardInformation)] = {{"three books", [](const Ref<UiFrame>& f) {
                                                              GuideLooksPost();
                                                              f.As<GuideLooks::UiPopupRewardInformation>()->OnOpen();
                                                            }}};
  looks[typeid(GuideLooks::UiGuideBook)] = {
      {"read, to collect", [](const Ref<UiFrame>& f) {
         GuideLooksPost();
         f.As<GuideLooks::UiGuideBook>()->Set(GuideLooksBook(2));
       }},
      {"new, counting", [](const Ref<UiFrame>& f) {
         GuideLooksPost();
         f.As<GuideLooks::UiGuideBook>()->Set(GuideLooksBook(3));
       }}};
}

void AddSectorAchievementLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievement;
  looks[typeid(UiSectorAchievement)] = {
      {"two long lines, one unread", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::str_table.LoadTable(std::string(R"([{"KEY":999702,"ENG":")") + kLongText + R"("}])", true);
         Zov::Table::Manager::mission_sector_achievement_log.LoadTable(
             R"([{"KEY":1,"ACHIEVEMENT":5,"UI_TYPE":1,"LOG":999702}])", false);
         namespace P = Zov::Data::Source::Packet;
         std::vector<P::SectorAchievementLogData> logs(2);
         for (int i = 0; i < 2; ++i) {
           logs[static_cast<size_t>(i)].id = i + 1;
           logs[static_cast<size_t>(i)].log_id = 1;
           logs[static_cast<size_t>(i)].create_time = 1700000000 + i;
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementLogIndex>(1, 2)});
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementLogs>(logs)});
         // Drawn as it opens on them.
         f.As<UiSectorAchievement>()->OnOpen();
       }}};
}

const LookArea kGuideLooks(AddGuideLooks);
const LookArea kSectorAchievementLooks(AddSectorAchievementLooks);

}  // namespace
}  // namespace UiWidgetsTest
