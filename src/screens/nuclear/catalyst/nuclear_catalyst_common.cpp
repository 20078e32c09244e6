/*
 * Gives the catalyst and convergence screens one way to read the nuclear module and moon stones,
 * to format amounts and effects, and to open related pages. The readers fetch current data on each
 * call and keep nothing between calls. The purchase at the end ties them together: it asks through
 * a popup, then compares balance and price, and either opens the where-to-get popup or sends the
 * request to the server.
 */
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"

#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/nuclear/catalyst/nuclear_store_seams.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"
#include "core/ui/ui_seam.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "screens/nuclear/convergence/ui_nuclear_catalytic_detail_info.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

namespace T = Zov::Data::Target;

std::shared_ptr<T::nuclearData> NuclearCatalystModule() {
  // The result is null both when there is no such module and when it is of another type, so
  // callers test it before use.
  return std::dynamic_pointer_cast<T::nuclearData>(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear));
}

int64_t NuclearCatalystMoonStones() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->moon_stone : 0;
}

int32_t NuclearCatalystMoonStoneItemKey() {
  const auto* row = Zov::Table::Manager::item_base.GetItemCodeFirst(Zov::Table::item_baseTableItem::CodeType::ResourceMoonstone);
  return row ? row->KEY : 0;
}

void ShowNuclearCoins(int64_t amount, const Engine::Ref<Widgets::Widget>& widgetGold,
                      const Engine::Ref<Widgets::Widget>& widgetSilver, const Engine::Ref<Widgets::Label>& labelGold,
                      const Engine::Ref<Widgets::Label>& labelSilver, const Engine::Ref<Widgets::Label>& labelBronze) {
  int64_t gold = 0, silver = 0, bronze = 0;
  ::XUtil::CalculateCoins(amount, gold, silver, bronze);
  NuclearShow(widgetGold, gold > 0);
  // Silver stays visible under any gold so that no place is skipped: 10,005 shows 1 gold, 0 silver
  // and 5 bronze, while 205 shows 2 silver and 5 bronze with gold hidden.
  NuclearShow(widgetSilver, gold > 0 || silver > 0);
  Extension::SetText(labelGold, Extension::ToNumberWithComma(gold));
  Extension::SetText(labelSilver, Extension::ToNumberWithComma(silver));
  Extension::SetText(labelBronze, Extension::ToNumberWithComma(bronze));
}

std::string NuclearEffectValue(const Zov::Table::skill_buffspTableItem& row) {
  // Unlike getAblitiesDesc, this adds no plus sign and no space before the suffix: 5 with the
  // suffix "%" reads "5%".
  return Zov::Text::Format("{0}", row.VALUE) + (row.DESC2_ != 0 ? Zov::Extension::ToLocalize(row.DESC2_) : std::string());
}

void OpenNuclearMoonStoneWhereToGet() {
  if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>())
    popup->SetContent(NuclearCatalystMoonStoneItemKey());
}

void OpenNuclearConvergenceDetail(int32_t convergenceKey, bool isFavoriteCategory) {
  using Detail = Zov::Scene::Ui::Content::Module::Nuclear::UiNuclearCatalyticDetailInfo;
  // The key can only be set on the opened page, so nothing more happens if opening yields none.
  if (auto page = Zov::UI_::OpenContent<Detail>(Zov::Extension::ToLocalize(Detail::kTextTitle)))
    page->SetConvergenceKey(convergenceKey, isFavoriteCategory);
}

void OpenNuclearMoonStoneStore() { OpenResourceStore(Zov::Data::EResourceType::moon_stone); }

void BuyNuclearCatalystAfterQuestion(int32_t catalystKey) {
  namespace W = Zov::Net::Web::Protocol;
  using Zov::Scene::Ui::Content::Module::Nuclear::PopUp::UiPopupCatalyticBuySell;
  auto popup = Zov::UI_::OpenPopUp<UiPopupCatalyticBuySell>();
  if (!popup) return;
  // The callback runs when the player answers, possibly much later, so it holds the key by value
  // and reads balance, price and module afresh instead of keeping them from the time of asking.
  popup->SetContents(UiPopupCatalyticBuySell::eType::eBUY, catalystKey, [catalystKey, owner = Vantel::Framework::UI::Opening::None()](Zov::Scene::Ui::Result result) {
    if (result != Zov::Scene::Ui::Result::Yes) return;
    // A balance equal to the price is enough; only a smaller one turns the player away before
    // anything is sent.
    if (NuclearCatalystMoonStones() < Zov::Table::Manager::store_parts.GetPrice(catalystKey)) {
      OpenNuclearMoonStoneWhereToGet();
      return;
    }
    auto module = NuclearCatalystModule();
    // The request needs the module's id, so without a module it ends here silently.
    if (!module) return;
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<W::NuclearCatalyst>(W::NuclearCatalyst::eAction::buy_catalyst, catalystKey, module->ModuleId()),
        nullptr, [](W::NuclearCatalyst&) { Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(102138)); }, nullptr,
        Zov::Scene::Ui::LockType::Delayed);
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic
