/*
 * Turns one part of the attack power into a list of places where the player can raise it.
 * SetContent fills the list for the chosen kind and then asks the scroll view to rebuild. The view
 * calls back twice: OnBuildScrollViewData tells it how many rows there are, and
 * OnUpdateScrollViewInstance fills a row from the entry at the same index. A tap runs the action
 * stored in that entry, which ends in a content page, another popup, a shortcut node or a toast.
 */
#include "screens/commander/profile/ui_popup_commander_attack_power_upgrade.h"

#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/data/module_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/commander/profile/ui_popup_commander_attack_power.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using UpgradeItem = UiPopupCommanderAttackPowerUpgradeItem;
using Upgrade = UiPopupCommanderAttackPowerUpgrade;
using Kind = Upgrade::EAttackPowerUpgrade;
using Zov::Extension::ToLocalize;

constexpr int32_t kTextExperienceItems = 103170;
constexpr int32_t kTextNotBuilt = 103186;
constexpr int32_t kTextLaboratory = 100024;
constexpr const char* kShipFactoryNode = "Zov.Shortcut.Node.OpenUiShipFactoryProduction";
constexpr const char* kSelectModuleNode = "Zov.Shortcut.Node.SelectModule";
constexpr const char* kCaptainGachaNode = "Zov.Shortcut.Node.OpenUiCaptainGacha";

// The lambda runs during static initialization, so both types are registered under their full
// names without an explicit call. Each string is paired with the member it binds, so a renamed or
// added field needs its line here too.
const bool kAttackPowerUpgradeTypes = [] {
  Engine::TemplateTypes::Register<UpgradeItem>(UpgradeItem::FullName)
      .Field("spriteIcon", &UpgradeItem::spriteIcon)
      .Field("labelInfo", &UpgradeItem::labelInfo)
      .Field("buttonMove", &UpgradeItem::buttonMove)
      .Field("labelMove", &UpgradeItem::labelMove);
  Engine::TemplateTypes::Register<Upgrade>(Upgrade::FullName)
      .Inherits<PopupContent>()
      .Field("labelPower", &Upgrade::labelPower)
      .Field("labelPowerValue", &Upgrade::labelPowerValue)
      .Field("labelTitle", &Upgrade::labelTitle)
      .Field("buttonClose", &Upgrade::buttonClose)
      .Field("labelDesc", &Upgrade::labelDesc)
      .Field("scrollview", &Upgrade::scrollview)
      .Field("scrollviewitem", &Upgrade::scrollviewitem)
      .Field("buttonConfirm", &Upgrade::buttonConfirm)
      .Field("labelConfirm", &Upgrade::labelConfirm);
  return true;
}();

// Every move leaves both popups first.
void UpgradeCloseBoth(const Engine::Ref<Upgrade>& guide) {
  // The guide reference is tested because the stored action can outlive the popup. The attack
  // power popup is closed by its type, whether or not the guide is still there.
  if (guide) guide->Close();
  UI_::ClosePopUp<UiPopupCommanderAttackPower>();
}

void UpgradeUseExperience() {
  using ItemPage = UiCommanderUseExperienceOrActionPointItem;
  const auto inventory = Data::Manager::Common::Inventory();
  // A missing inventory counts the same as one without commander experience items: both lead to
  // the acquire popup below.
  if (inventory && !inventory->GetItems(Table::item_baseTableItem::CodeType::CommanderExperience).empty()) {
    if (auto page = UI_::OpenContent<ItemPage>(ToLocalize(kTextExperienceItems))) {
      page->SetUseItemType(ItemPage::Type::Experience);
    }
    // Returns even when the page could not be opened, so the acquire popup is never shown to a
    // player who owns such items.
    return;
  }
  // The acquire popup needs one concrete item, so the first table entry of this type stands for
  // all of them. A table without such an entry gives key 0.
  const auto* first = Table::Manager::item_base.GetItemCodeFirst(Table::item_baseTableItem::CodeType::CommanderExperience);
  if (auto popup = UI_::OpenPopUp<Popup::UiPopupShortcutAcquire>()) popup->SetContent(first ? first->KEY : 0);
}

// Serves the four ship rows, which differ only in the module type text they pass. Both arguments
// are turned into strings of their own for the seam call.
void UpgradeShipFactory(const char* moduleType) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kShipFactoryNode), std::string(moduleType));
}

void UpgradeCommandCenter() {
  // The module name is derived from the enum here, while the ship rows pass it as literal text.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kSelectModuleNode),
                std::string(Data::ModuleTypeName(Data::EModuleType::commandcenter)));
}

void UpgradeLaboratory() {
  // No laboratory and one that is not constructed yet are treated alike: the page stays shut and
  // the toast appears. Both popups are already closed by then, as the move wrapper closes them
  // first.
  auto laboratory = Data::Manager::Module::GetUnique(Data::EModuleType::laboratory);
  if (laboratory && laboratory->IsConstructed()) {
    UI_::OpenContent<Module::Laboratory::UiLaboratory>(laboratory);
    return;
  }
  // The first text is a format string and the second, the laboratory's name, fills it, so both are
  // localized before they are joined.
  UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextNotBuilt), ToLocalize(kTextLaboratory)));
}

void UpgradeCaptainRecruitment() {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCaptainGachaNode), false, nullptr);
}

}  // namespace

// ---- a row ----

void UpgradeItem::VisitReferences(Engine::ReferenceVisitor& v) {
  // Reports the base's references before its own. A new Ref member has to be added to this list as
  // well as to the registration.
  IScrollViewItem::VisitReferences(v);
  v(spriteIcon), v(labelInfo), v(buttonMove), v(labelMove);
}

void UpgradeItem::Awake() {
  IScrollViewItem::Awake();
  // The move text is the same for every row, so it is set when the row awakes and not at each
  // fill.
  Extension::SetLocalized(labelMove, kTextMove);
}

// ---- the guide ----

Upgrade::UiPopupCommanderAttackPowerUpgrade() { (void)kAttackPowerUpgradeTypes; }
// Copies the bound references but not _upgradeModeList: a copy starts without rows until its own
// SetContent runs. The stored actions hold a reference to the popup that built them, so copied
// ones would close the wrong guide. A new field must be added here by hand.
Upgrade::UiPopupCommanderAttackPowerUpgrade(const UiPopupCommanderAttackPowerUpgrade& other)
    : PopupContent(other), IScrollViewController(other), labelPower(other.labelPower),
      labelPowerValue(other.labelPowerValue), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelDesc(other.labelDesc), scrollview(other.scrollview), scrollviewitem(other.scrollviewitem),
      buttonConfirm(other.buttonConfirm), labelConfirm(other.labelConfirm) {}
Upgrade::~UiPopupCommanderAttackPowerUpgrade() = default;

void Upgrade::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPower), v(labelPowerValue), v(labelTitle), v(buttonClose), v(labelDesc), v(scrollview), v(scrollviewitem),
      v(buttonConfirm), v(labelConfirm);
}

void Upgrade::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelDesc, kTextDescription);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<Upgrade> self(this);
  // The close and confirm buttons share this handler, so confirming does nothing more than
  // closing.
  auto close = [self] {
    if (self) self->Close();
  };
  if (buttonClose) buttonClose->onClick.Set(close);
  if (buttonConfirm) buttonConfirm->onClick.Set(close);
  // This object is the pattern for the rows, so it is hidden to keep it from showing as a row
  // itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
}

// Can be called again for another kind: the old entries are cleared first. It returns the popup
// itself so that calls can be chained.
Upgrade& Upgrade::SetContent(EAttackPowerUpgrade equipType, int32_t power) {
  _upgradeModeList.clear();
  if (labelPowerValue) labelPowerValue->text(Extension::ToNumberWithComma(power));
  Engine::Ref<Upgrade> self(this);
  // Each move closes both popups before it goes anywhere.
  auto move = [self](std::function<void()> go) {
    // The closure owns its action and its own copy of the reference, so it stays valid after
    // SetContent has returned.
    return [self, go = std::move(go)] {
      UpgradeCloseBoth(self);
      go();
    };
  };
  // Localizes the text while the list is built, so the entries hold finished text and not ids.
  auto add = [this](const char* icon, int32_t info, std::function<void()> action) {
    _upgradeModeList.emplace_back(icon, ToLocalize(info), std::move(action));
  };
  // There is no default case: a value outside the enum leaves the list empty and labelPower with
  // its earlier text.
  switch (equipType) {
    case Kind::Commander:
      Extension::SetLocalized(labelPower, 103229);
      add("icon_power_commander", 101445, move(UpgradeUseExperience));
      break;
    case Kind::Ship:
      Extension::SetLocalized(labelPower, 103230);
      // The icon numbers do not follow the factory numbers: icons 02, 03 and 04 go with
      // shipfactory_4, shipfactory_2 and shipfactory_3. The order of these calls is the order of
      // the rows.
      add("icon_power_ship_01", 100007, move([] { UpgradeShipFactory("shipfactory_1"); }));
      add("icon_power_ship_02", 102979, move([] { UpgradeShipFactory("shipfactory_4"); }));
      add("icon_power_ship_03", 102977, move([] { UpgradeShipFactory("shipfactory_2"); }));
      add("icon_power_ship_04", 102978, move([] { UpgradeShipFactory("shipfactory_3"); }));
      break;
    case Kind::Module:
      Extension::SetLocalized(labelPower, 103231);
      add("icon_power_building", 102626, move(UpgradeCommandCenter));
      break;
    case Kind::Research:
      Extension::SetLocalized(labelPower, 103232);
      add("icon_power_research", 100024, move(UpgradeLaboratory));
      break;
    case Kind::Captain:
      Extension::SetLocalized(labelPower, 103234);
      add("icon_power_captain", 100010, move(UpgradeCaptainRecruitment));
      break;
  }
  // Has to come after the switch, because the rebuild takes its row count from the list.
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  return *this;
}

void Upgrade::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  // The same pattern row is pushed once for each entry: four times for Ship, once for any other
  // kind.
  for (size_t i = 0; i < _upgradeModeList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void Upgrade::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The index is a position in _upgradeModeList, since one row was pushed per entry. An index
  // outside the list, or a row of another type, is left untouched.
  if (index < 0 || index >= static_cast<int>(_upgradeModeList.size())) return;
  auto row = item.As<UpgradeItem>();
  if (!row) return;
  const auto& mode = _upgradeModeList[static_cast<size_t>(index)];
  if (row->spriteIcon) SpriteCache::SetSpriteFromCache(*row->spriteIcon.Get(), mode.icon);
  if (row->labelInfo) row->labelInfo->text(mode.info);
  if (row->buttonMove) row->buttonMove->onClick.Set(mode.OnClickMove);
}

}  // namespace Zov::Scene::Ui::Content::Commander
