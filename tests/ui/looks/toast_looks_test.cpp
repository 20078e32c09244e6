// The toast views' drawings in the look test: each shows a message of its
// lane as the toast page would open it.
#include "data/store/local/toast_message.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "core/ui/template_file.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/toast_top_notice.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_reward_item.h"
#include "ui/hud/toast/toast_message_notice_views.h"
#include "ui/framework/ui_facade.h"

namespace UiWidgetsTest {
namespace {

namespace Views = Zov::Scene::Ui::Content::ToastMessage;
namespace Toast = Zov::Data::Local::ToastMessage;
namespace View = Zov::Scene::Ui::Content::ToastMessage::View;

// The kinds of line: a text, an item or a resource (centre) or a ship (bottom).
enum class LineKind { Text, Item, Icon };

// Posts the message, shows it as a line, then drops it again, so the queue
// is empty for the next drawing. The line is drawn where it enters, one
// rise below its place.
template <class TView>
void ShowLine(const Ref<UiFrame>& f, const char* text, LineKind kind = LineKind::Text) {
  constexpr bool centre = std::is_same_v<TView, Views::ToastMessageCenterScroll>;
  switch (kind) {
    case LineKind::Text:
      if (centre) Zov::UI_::ShowToastMessage(text); else Zov::UI_::ShowToastMessageBottom(text);
      break;
    case LineKind::Item:
      if (centre) Zov::UI_::ShowToastMessageItem(11010001, 25, text); else Zov::UI_::ShowToastMessageBottomItem(11010001, 25, text);
      break;
    case LineKind::Icon:
      if (centre) Zov::UI_::ShowToastMessageResource(1, 1500, text); else Zov::UI_::ShowToastMessageBottomShip(1101, text);
      break;
  }
  f.As<TView>()->AddMessage();
  Toast::ToastMessage::RemoveData<typename TView::Data>();
}

// Loads the megaphone decorations from the sample assets and keeps them,
// as the bundle does.
void InstallMegaphones() {
  static std::vector<std::shared_ptr<Engine::Template>> kept;
  Zov::Scene::Ui::Content::HudSeamsOf().LoadMegaphoneTemplate = [](const std::string& name) {
    auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_megaphone/" + name);
    if (!t) return Engine::Ref<Engine::SceneObject>();
    kept.push_back(t);
    return t->Prototype();
  };
}

// Shows the notice in the frame's first free row, as when the frame opens
// for it, and leaves the queue empty again.
void ShowNotice(const Ref<UiFrame>& f, const char* text, const char* templateName, bool upperBusy) {
  View::ToastMessageTopNotice::opened() = {upperBusy, false};
  auto data = std::make_shared<Views::ToastMessageTopNotice::Data>();
  data->Text = text;
  data->TemplateName = templateName;
  Toast::ToastMessage::AddMessage(data);
  f->OnOpen();
  Toast::ToastMessage::RemoveData<Views::ToastMessageTopNotice::Data>();
  View::ToastMessageTopNotice::opened() = {false, false};
}

void ShowBattle(const Ref<UiFrame>& f, const char* profile, const char* monster) {
  auto data = std::make_shared<Views::ToastMessageBottomAlarmBattle::Data>();
  data->Title = "Your base was attacked";
  data->Description = "The raiders were driven off";
  data->PrefixName = "[SKY]";
  data->Name = "Raider";
  data->ViewReportButtonName = "Report";
  data->CommanderProfile = profile;
  data->MonsterImageName = monster;
  data->BattleResult = Views::ToastMessageBottomAlarmBattle::BattleResultType::Win;
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::Bottom);
  f->OnOpen();
  Toast::ToastMessage::RemoveData<Views::ToastMessageBottomAlarmBattle::Data>();
  // Drawn where the card stays, not where it slides in from.
  auto root = f.As<View::ToastMessageBottomAlarmBattle>()->widgetRoot->transform();
  auto p = root->localPosition();
  p.x = 0;
  root->localPosition(p);
}

void AddToastLooks(Looks& looks) {
  View::RegisterNoticeToastViews();
  InstallMegaphones();
  looks[typeid(View::ToastMessageTopNotice)] = {
      {"", [](const Ref<UiFrame>& f) { ShowNotice(f, "Server maintenance at noon", "", false); },
       Where::UncontrollableLayer},
      {"bottom", [](const Ref<UiFrame>& f) { ShowNotice(f, kLongText, "megaphone_002", true); },
       Where::UncontrollableLayer},
  };
  looks[typeid(View::ToastMessageBottomAlarmBattle)] = {
      {"", [](const Ref<UiFrame>& f) { ShowBattle(f, "", "pirate_img_01"); }, Where::UncontrollableLayer},
      {"player", [](const Ref<UiFrame>& f) { ShowBattle(f, "1001", ""); }, Where::UncontrollableLayer},
  };
  looks[typeid(Views::ToastMessageCenterScroll)] = {
      {"", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageCenterScroll>(f, "Research complete"); },
       Where::UncontrollableLayer},
      {"long", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageCenterScroll>(f, kLongText); },
       Where::UncontrollableLayer},
      {"item", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageCenterScroll>(f, "X 25   Repair Kit", LineKind::Item); },
       Where::UncontrollableLayer},
      {"resource", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageCenterScroll>(f, "", LineKind::Icon); },
       Where::UncontrollableLayer},
  };
  looks[typeid(Views::ToastMessageBottomScroll)] = {
      {"", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageBottomScroll>(f, "Fleet returned"); },
       Where::UncontrollableLayer},
      {"item", [](const Ref<UiFrame>& f) { ShowLine<Views::ToastMessageBottomScroll>(f, "X 25   Repair Kit", LineKind::Item); },
       Where::UncontrollableLayer},
  };
  looks[typeid(Views::ToastMessageRewardItems)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{{"11010001", 3}}, 1200, 0, 40, 0);
         auto burst = f.As<Views::ToastMessageRewardItems>();
         burst->OnOpen();
         // Drawn once every icon of the page has appeared.
         for (const auto& item : burst->VisibleItems()) item->Appear();
       },
       Where::UncontrollableLayer},
  };
  // Their pictures are pooled effects, which the effect looks draw.
  looks[typeid(Views::ToastMessageGetManufactureProduction)] = {{"", Nothing, Where::UncontrollableLayer}};
  looks[typeid(Views::ToastMessageTrailEffect)] = {{"", Nothing, Where::UncontrollableLayer}};
}

const LookArea kToastLooks(&AddToastLooks);

}  // namespace
}  // namespace UiWidgetsTest
