#pragma once
// Paying as the client does: the inventory's fixture (the facade, its boxes
// from the asset templates, the fake web, the shortcut records) with the
// player's gold, resources and event points set in the client state, and the
// resource store's node recorded with its values.
#include <string>
#include <vector>

#include "data/state/base/inventory_targets.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/widgets/inventory/inventory_fixture.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/payment.h"

namespace PaymentTest {

using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Scene::Ui::Content::Popup::MessageBox;

class PaymentFixture : public InventoryTest::InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node, const V& values) {
      std::string text;
      for (const auto& v : values) text += (text.empty() ? "" : ",") + v;
      shortcuts.push_back(node + "(" + text + ")");
    };
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    InventoryFixture::TearDown();
  }

  // Gold through the state's cash record, as a call's answer brings it.
  void SetGold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData(
        Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(gold)});
    Run(0.1);
  }
  // One basic resource's normal and protected amounts.
  static void SetResource(Zov::Data::EResourceType type, int64_t normal, int64_t protection = 0) {
    auto resources = Zov::Data::Manager::Common::Resources();
    auto* item = type == Zov::Data::EResourceType::mineral ? &resources->mineral
                 : type == Zov::Data::EResourceType::metal ? &resources->metal
                 : type == Zov::Data::EResourceType::gas   ? &resources->gas
                                                           : &resources->silver;
    item->normal = normal;
    item->protection = protection;
  }
  Ref<MessageBox> Box() { return Zov::UI_::GetTopPopup<MessageBox>(); }
  // What a box shows: its title, message and the label of its first button.
  static std::string BoxText(const Ref<MessageBox>& box) {
    return box->labelTitle->text() + " | " + box->labelMessage->text();
  }
  void TapBackground() {
    auto page = Zov::UI_::PopupPage();
    ASSERT_TRUE(page && page->uibuttonBackground);
    page->uibuttonBackground->onClick.Execute();
    Run(0.1);
  }
  // The results an attempt reported.
  std::vector<uint32_t> results;
  Zov::Scene::Ui::IPaymentItem::OnResult Record() {
    return [this](uint32_t r) { results.push_back(r); };
  }
};

}  // namespace PaymentTest
