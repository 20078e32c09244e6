// The toast views' drawings in the look test: each shows a message of its
// lane as the toast page would open it.
#include "data/store/local/toast_message.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"

namespace UiWidgetsTest {
namespace {

namespace Views = Zov::Scene::Ui::Content::ToastMessage;
namespace Toast = Zov::Data::Local::ToastMessage;

// Posts the message, shows it, then drops it again, so the queue is empty
// for the next drawing.
template <class TView>
void ShowLine(const Ref<UiFrame>& f, const char* text) {
  // A line's show time, so that it is still up when it is drawn.
  Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"2","TYPE":"float"},{"KEY":"TOAST_BOTTOM_ANI_TIME","VALUE":"2","TYPE":"float"}])",
      false);
  if constexpr (std::is_same_v<TView, Views::ToastMessageCenterScroll>) {
    Zov::UI_::ShowToastMessage(text);
  } else {
    Zov::UI_::ShowToastMessageBottom(text);
  }
  f.As<TView>()->AddMessage();
  Toast::ToastMessage::RemoveData<typename TView::Data>();
}

void AddToastLooks(Looks& looks) {
  looks[typeid(Views::ToastMessageCenterScroll)] = {
      {"", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageCenterScroll>(f, "Research complete"); },
       Where::UncontrollableLayer},
      {"long", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageCenterScroll>(f, kLongText); },
       Where::UncontrollableLayer},
  };
  looks[typeid(Views::ToastMessageBottomScroll)] = {
      {"", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageBottomScroll>(f, "Fleet returned"); },
       Where::UncontrollableLayer},
  };
  looks[typeid(Views::ToastMessageRewardItems)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{}, 1200, 0, 40, 0);
         f.As<Views::ToastMessageRewardItems>()->StartPage();
       },
       Where::UncontrollableLayer},
  };
}

const LookArea kToastLooks(&AddToastLooks);

}  // namespace
}  // namespace UiWidgetsTest
