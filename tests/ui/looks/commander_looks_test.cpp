// The commander screens' drawings in the look test: the text entry popup,
// the two-button message popup and the captain choice popup.
#include "looks.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "ui/commander/captains/ui_popup_captain_select.h"
#include "ui/commander/popups/ui_popup_message.h"
#include "ui/commander/popups/ui_popup_text_editer.h"
#include "ui/widgets/payment.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Commander::UiPopupMessage;
using Zov::Scene::Ui::Content::Commander::UiPopupTextEditer;
using Zov::Scene::Ui::Content::Popup::UiPopupCaptainSelect;

// The popup as the slogan editor fills it, with a price or free.
void FillTextEditer(const Ref<UiFrame>& f, const std::string& title, const std::string& description,
                    const std::string& start, int64_t price) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{1'200})});
  f.As<UiPopupTextEditer>()
      ->SetTitle([title](UiPopupTextEditer&) { return title; })
      .SetDescription([description](UiPopupTextEditer&) { return description; })
      .SetInputDefaultText([](UiPopupTextEditer&) { return std::string("Enter a slogan"); })
      .SetInputStartText([start](UiPopupTextEditer&) { return start; })
      .SetInputMaxTextLength([](UiPopupTextEditer&) { return 60; })
      .SetConfirmButtonText([](UiPopupTextEditer&) { return std::string("Change"); })
      .SetPaymentItem([](UiPopupTextEditer&) {
        return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold));
      })
      .SetPrice([price](UiPopupTextEditer&) { return price; })
      .SetPaymentActive([price](UiPopupTextEditer&) { return price > 0; })
      .Refresh();
}

void FillMessage(const Ref<UiFrame>& f, const std::string& first, const std::string& second) {
  auto entity = std::make_shared<UiPopupMessage::Entity>();
  entity->_onTitle = [](const UiPopupMessage::Packet&) { return std::string("Use items"); };
  entity->_onContentFirst = [first](const UiPopupMessage::Packet&) { return first; };
  entity->_onContentSecond = [second](const UiPopupMessage::Packet&) { return second; };
  entity->_onLeftButtonText = [](const UiPopupMessage::Packet&) { return std::string("Cancel"); };
  entity->_onRightButtonText = [](const UiPopupMessage::Packet&) { return std::string("Use all"); };
  f.As<UiPopupMessage>()->SetEntity(entity).Refresh();
}

void FillCaptainSelect(const Ref<UiFrame>& f, int count) {
  IconTemplates();
  std::string lists = "[";
  std::string bases = "[";
  std::vector<P::hero> heroes;
  for (int i = 0; i < count; ++i) {
    const std::string list = "look_" + std::to_string(i);
    const std::string sep = i ? "," : "";
    lists += sep + R"({"KEY":")" + list + R"(","USE":1,"GRADE":)" + std::to_string(1 + i % 5) +
             R"(,"_NAME":)" + std::to_string(i % 2 ? 100200 : 100201) + "}";
    bases += sep + R"({"KEY":")" + list + R"(_1","LIST_KEY":")" + list + R"(","STAR":)" + std::to_string(1 + i % 5) + "}";
    P::hero h;
    h.hero_id = list + "_1";
    h.hero_name = list;
    h.level = 10 + i;
    if (i == 0) h.custom_name = kLongText;
    heroes.push_back(h);
  }
  Zov::Table::Manager::hero_list.LoadTable(lists + "]", true);
  Zov::Table::Manager::hero_base.LoadTable(bases + "]", true);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
  // The first captain chosen, the second the one that may not be chosen.
  f.As<UiPopupCaptainSelect>()->Initialize("look_0_1", count > 1 ? "look_1_1" : "", nullptr);
}

void AddCommanderLooks(Looks& looks) {
  looks[typeid(UiPopupTextEditer)] = {
      {"", [](const Ref<UiFrame>& f) {
         FillTextEditer(f, "Slogan", "Tell the sector who you are.", "", 0);
       }},
      {"price", [](const Ref<UiFrame>& f) {
         FillTextEditer(f, "Commander name", kLongText, "Commander of the outer rim fleets", 2'500);
       }},
  };
  looks[typeid(UiPopupMessage)] = {
      {"", [](const Ref<UiFrame>& f) { FillMessage(f, "Use 12 experience items?", ""); }},
      {"long", [](const Ref<UiFrame>& f) { FillMessage(f, kLongText, kLongText); }},
  };
  looks[typeid(UiPopupCaptainSelect)] = {
      {"", [](const Ref<UiFrame>& f) { FillCaptainSelect(f, 2); }},
      {"many", [](const Ref<UiFrame>& f) { FillCaptainSelect(f, 12); }},
  };
}

const LookArea kCommanderLooks(AddCommanderLooks);

}  // namespace
}  // namespace UiWidgetsTest
