// The attendance book in the look test: two books (so the tabs show), the
// first bought with days in every state and long texts, the second not
// bought with its buy bar.
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "screens/fund/attendance/ui_attendance_book.h"

namespace UiWidgetsTest {
namespace {

namespace BookLooksAB = Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook;
namespace BookLooksP = Zov::Data::Source::Packet;

void AddAttendanceBookLooks(Looks& looks) {
  looks[typeid(BookLooksAB::UiAttendanceBook)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         std::vector<BookLooksP::FundAttendanceBookProduct> books;
         for (int b = 0; b < 2; ++b) {
           BookLooksP::FundAttendanceBookProduct book;
           book.ID = b + 1;
           book.PRODUCT_KEY = 100401;
           book.NAME = kLongText;
           book.DESC = kLongText;
           book.BANNER = "book";
           book.IS_BUY = b == 0 ? 1 : 0;
           book.END_TIME = 2'000'000'000;
           for (int i = 0; i < 14; ++i) {
             BookLooksP::FundAttendanceBookProduct::Item day;
             day.COM_ID = i + 1;
             day.ITEM_ID = 11010001;
             day.AMOUNT = 99'999;
             day.STATE = b == 0 ? (i < 3 ? 2 : (i == 3 ? 1 : 0)) : 0;
             book.ITEM.push_back(day);
           }
           books.push_back(book);
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<BookLooksP::FundCenterAttendanceBookList>(books)});
         f.As<BookLooksAB::UiAttendanceBook>()->Draw();
       }},
  };
}

const LookArea kAttendanceBookLookArea(&AddAttendanceBookLooks);

}  // namespace
}  // namespace UiWidgetsTest
