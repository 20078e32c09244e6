/*
 * Runs the production page for one captain equipment: it shows the odds per grade, the costs and
 * the time, and sends the order. SetCombineItem stores the item and its recipe, and from then on
 * Refresh redraws the page from the current selection, resources and crafting timer. Material
 * picks and store events lead back to Refresh. The two order buttons pass through CraftingProduct,
 * which checks again before SendCraftingEquip sends the request. While a craft runs, the page
 * shows its progress and speed-up buttons instead, and it closes when the timer ends. A small cell
 * type for consumed equipment follows at the end.
 */
#include "screens/commander/crafting/ui_crafting_captain_production.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "screens/commander/crafting/ui_crafting_captain_production_combine.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using CaptainProduction = UiCraftingCaptainProduction;
using ConsumeEquip = UiConsumeEquipMaterialItem;
using Zov::Extension::ToLocalize;
namespace CaptainProductionText = Zov::Scene::Ui::Extension;

// Registers both types by name during static initialization. A template field that is renamed or
// added needs its line here and in VisitReferences; for the page, the copy constructor needs it
// too.
const bool kCaptainProductionTypes = [] {
  Engine::TemplateTypes::Register<CaptainProduction>(CaptainProduction::FullName)
      .Inherits<UiPageForZov>()
      .Field("uiframeCombine", &CaptainProduction::uiframeCombine)
      .Field("togglegroupTier", &CaptainProduction::togglegroupTier)
      .Field("labelTierOn", &CaptainProduction::labelTierOn)
      .Field("labelTierOff", &CaptainProduction::labelTierOff)
      .Field("labelGrade", &CaptainProduction::labelGrade)
      .Field("labelRatingApplication", &CaptainProduction::labelRatingApplication)
      .Field("widgetEffect", &CaptainProduction::widgetEffect)
      .Field("labelEquipmentEffect", &CaptainProduction::labelEquipmentEffect)
      .Field("labelEquipmentEffectValue", &CaptainProduction::labelEquipmentEffectValue)
      .Field("widgetTitanium", &CaptainProduction::widgetTitanium)
      .Field("labelResourceValue", &CaptainProduction::labelResourceValue)
      .Field("buttonTitaniumAdd", &CaptainProduction::buttonTitaniumAdd)
      .Field("progressbar", &CaptainProduction::progressbar)
      .Field("labelProgressItem", &CaptainProduction::labelProgressItem)
      .Field("labelProgressTime", &CaptainProduction::labelProgressTime)
      .Field("widgetBottomCreate", &CaptainProduction::widgetBottomCreate)
      .Field("buttonFastProduct", &CaptainProduction::buttonFastProduct)
      .Field("labelFastProductValue", &CaptainProduction::labelFastProductValue)
      .Field("labelFastProductButton", &CaptainProduction::labelFastProductButton)
      .Field("buttonProduct", &CaptainProduction::buttonProduct)
      .Field("labelProductTime", &CaptainProduction::labelProductTime)
      .Field("labelProductButton", &CaptainProduction::labelProductButton)
      .Field("widgetBottomAcc", &CaptainProduction::widgetBottomAcc)
      .Field("buttonImmediate", &CaptainProduction::buttonImmediate)
      .Field("labelImmediateValue", &CaptainProduction::labelImmediateValue)
      .Field("labelImmediateButton", &CaptainProduction::labelImmediateButton)
      .Field("buttonAcceleration", &CaptainProduction::buttonAcceleration)
      .Field("labelAccelerationTime", &CaptainProduction::labelAccelerationTime)
      .Field("labelAccelerationButton", &CaptainProduction::labelAccelerationButton)
      .Field("buttonHelp", &CaptainProduction::buttonHelp);
  Engine::TemplateTypes::Register<ConsumeEquip>(ConsumeEquip::FullName)
      .Field("spritePlus", &ConsumeEquip::spritePlus)
      .Field("label", &ConsumeEquip::label)
      .Field("iconItem", &ConsumeEquip::iconItem)
      .Field("button", &ConsumeEquip::button);
  return true;
}();

template <class T>
void ShowCaptainProductionPart(const Engine::Ref<T>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

// Only changes the look. The click handlers make their own checks and do not rely on the button
// being grey.
void GreyCaptainProductionButton(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  if (button) button->SetGrayScaler(grey);
}

// Reads as 0 while the store has no resources object, so a cost above 0 then counts as not
// affordable.
int64_t CaptainPlayerTitanium() {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->titanium : 0;
}

int64_t CaptainPlayerGold() {
  auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

Vantel::Utility::ITimerPtr CaptainCraftingTimer() { return TaskTimer::Instance()->Get(TaskTimer::Key::Crafting); }

// True only while a craft is under way; a missing timer counts as idle.
bool CaptainCraftingWorking() {
  auto timer = CaptainCraftingTimer();
  return timer && timer->IsWorking();
}

// Whole seconds, rounded down and not below 0: 59.9 gives 59, and a missing or run-out timer gives
// 0.
int32_t CaptainRemainSeconds(const Vantel::Utility::ITimerPtr& timer) {
  const double remain = timer ? timer->RemainSeconds() : 0.0;
  return remain > 0 ? Zov::Number::TruncToInt32(remain) : 0;
}

}  // namespace

// ---- the page ----

CaptainProduction::UiCraftingCaptainProduction() : _cancelableTask(std::make_shared<Rx::CompositeDisposable>()) {}
// Copies the widget references but not the item, recipe and module rows, so a copy starts without
// an item. It gets its own subscription container; with a shared one, a Clear on one page would
// also cut the timer updates of the other. Because the list is written out, a new widget member
// must be added here by hand.
CaptainProduction::UiCraftingCaptainProduction(const UiCraftingCaptainProduction& other)
    : UiPageForZov(other),
      uiframeCombine(other.uiframeCombine),
      togglegroupTier(other.togglegroupTier),
      labelTierOn(other.labelTierOn),
      labelTierOff(other.labelTierOff),
      labelGrade(other.labelGrade),
      labelRatingApplication(other.labelRatingApplication),
      widgetEffect(other.widgetEffect),
      labelEquipmentEffect(other.labelEquipmentEffect),
      labelEquipmentEffectValue(other.labelEquipmentEffectValue),
      widgetTitanium(other.widgetTitanium),
      labelResourceValue(other.labelResourceValue),
      buttonTitaniumAdd(other.buttonTitaniumAdd),
      progressbar(other.progressbar),
      labelProgressItem(other.labelProgressItem),
      labelProgressTime(other.labelProgressTime),
      widgetBottomCreate(other.widgetBottomCreate),
      buttonFastProduct(other.buttonFastProduct),
      labelFastProductValue(other.labelFastProductValue),
      labelFastProductButton(other.labelFastProductButton),
      buttonProduct(other.buttonProduct),
      labelProductTime(other.labelProductTime),
      labelProductButton(other.labelProductButton),
      widgetBottomAcc(other.widgetBottomAcc),
      buttonImmediate(other.buttonImmediate),
      labelImmediateValue(other.labelImmediateValue),
      labelImmediateButton(other.labelImmediateButton),
      buttonAcceleration(other.buttonAcceleration),
      labelAccelerationTime(other.labelAccelerationTime),
      labelAccelerationButton(other.labelAccelerationButton),
      buttonHelp(other.buttonHelp),
      _cancelableTask(std::make_shared<Rx::CompositeDisposable>()) {}
// Ends the timer subscriptions for good. Elsewhere Clear is used, which ends the current ones but
// leaves the container ready for new ones.
CaptainProduction::~UiCraftingCaptainProduction() { _cancelableTask->Dispose(); }

void CaptainProduction::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeCombine), v(togglegroupTier), v(labelGrade), v(labelRatingApplication), v(widgetTitanium),
      v(labelResourceValue), v(buttonTitaniumAdd), v(progressbar), v(labelProgressItem), v(labelProgressTime),
      v(widgetBottomCreate), v(buttonFastProduct), v(labelFastProductValue), v(labelFastProductButton),
      v(buttonProduct), v(labelProductTime), v(labelProductButton), v(widgetBottomAcc), v(buttonImmediate),
      v(labelImmediateValue), v(labelImmediateButton), v(buttonAcceleration), v(labelAccelerationTime),
      v(labelAccelerationButton), v(buttonHelp);
  for (auto& s : widgetEffect) v(s);
  for (auto* labels : {&labelTierOn, &labelTierOff, &labelEquipmentEffect, &labelEquipmentEffectValue}) {
    for (auto& l : *labels) v(l);
  }
}

void CaptainProduction::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCaptainProductionTypes;
  Engine::Ref<CaptainProduction> self(this);
  // Store events can arrive before an item is set or after OnClose has cleared it, so the redraw
  // is tied to _resultItem.
  auto refresh = [self] {
    if (self && self->_resultItem) self->Refresh();
  };
  // The amount of titanium decides about the grey button and the gold price, so a change in
  // resources redraws the page.
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(
      Engine::Ref<UiFrame>(this), [refresh](const auto&) { refresh(); }, EventBind::WakeUpAndSleep);
  // The level of the crafting module feeds both cost and time.
  EventHandlerExtensions::BindModuleEvent(
      Engine::Ref<UiFrame>(this), Data::EModuleType::crafting, [refresh](const auto&) { refresh(); },
      EventBind::WakeUpAndSleep);
  if (uiframeCombine) {
    uiframeCombine->SetOnSelectMaterial([self] {
      if (self) self->OnSelectMaterial();
    });
  }
  CaptainProductionText::SetLocalized(labelProductButton, kTextProduct);
  CaptainProductionText::SetLocalized(labelFastProductButton, kTextFast);
  CaptainProductionText::SetLocalized(labelImmediateButton, kTextFast);
  CaptainProductionText::SetLocalized(labelRatingApplication, kTextRating);
  CaptainProductionText::SetLocalized(labelAccelerationButton, kTextAcceleration);
  if (togglegroupTier) {
    // A tier chosen by hand only changes the preview; the odds and costs stay as they are.
    togglegroupTier->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnChangeTier(index);
    });
  }
  // A price of 0 means the order is paid with titanium instead of gold.
  CaptainProductionText::SetClickEvent(buttonProduct, [self] {
    if (self) self->CraftingProduct(0);
  });
  CaptainProductionText::SetClickEvent(buttonFastProduct, [self] {
    if (self) self->OnClickFastProduct();
  });
  CaptainProductionText::SetClickEvent(buttonTitaniumAdd, [] {
    using Titanium = Content::Inventory::UiUseTitaniumResource;
    if (auto page = UI_::OpenContent<Titanium>(ToLocalize(kTextTitaniumTitle))) page->SetContent();
  });
  CaptainProductionText::SetClickEvent(buttonImmediate, [self] {
    if (self) self->OnClickImmediate();
  });
  // The task is looked up at click time, so the popup gets the one running now; without a task
  // nothing opens.
  CaptainProductionText::SetClickEvent(buttonAcceleration, [] {
    if (auto task = Data::Manager::Task::GetUnique(Data::ETaskType::crafting)) {
      Content::Popup::ShortenTime::UiPopupShortenTime::OpenFor(task);
    }
  });
  CaptainProductionText::SetClickEvent(buttonHelp, [] { Zov::UI::OpenMessageBoxOk(ToLocalize(kTextHelp)); });
}

void CaptainProduction::OnTop() {
  UiPageForZov::OnTop();
  // The module row is set by Refresh, so this does nothing until a first Refresh has found one.
  // After that it brings the page up to date when it comes back on top.
  if (_craftingModuleItem && _combineItem && _resultItem) Refresh();
}

void CaptainProduction::OnSleep() {
  // Stops the updates each second while the page sleeps. The next Refresh subscribes again through
  // RefreshTimer.
  _cancelableTask->Clear();
  UiPageForZov::OnSleep();
}

void CaptainProduction::OnClose() {
  _cancelableTask->Clear();
  // With these rows cleared, late events and OnTop find nothing to redraw, and a message box
  // answered after closing can no longer send an order, because SendCraftingEquip tests the
  // recipe.
  _resultItem = nullptr;
  _combineItem = nullptr;
  _craftingModuleItem = nullptr;
  UiPageForZov::OnClose();
}

CaptainProduction& CaptainProduction::SetCombineItem(const Table::item_baseTableItem* resultItem) {
  _resultItem = resultItem;
  // The recipe is found by the item's own key. With no recipe, the costs and time read 0 and the
  // odds are shown as zero.
  _combineItem = resultItem ? Table::Manager::item_captain_equip_info.GetItem(resultItem->KEY) : nullptr;
  // The combine frame must know the item before Refresh, which asks it for the selected materials
  // and whether they suffice.
  if (uiframeCombine) uiframeCombine->SetResultItem(resultItem);
  Refresh();
  return *this;
}

// ---- costs ----

int64_t CaptainProduction::consumeTitanium() const {
  if (!_combineItem) return 0;
  const float decrease = Data::Manager::Ability::Get(Data::Ability::Key::make_equip_decrease_r5);
  // The bonuses are percentages that divide the cost instead of being subtracted from it. With
  // VALUE 10 and an ability of 15 the divisor is 1.25, so an R5 of 1000 costs 800. A total bonus
  // of 100 halves the cost, and no positive bonus brings the formula to zero before rounding.
  const float divisor = ((_craftingModuleItem ? _craftingModuleItem->VALUE : 0.0f) + decrease + 100.0f) / 100.0f;
  // Strong negative bonuses could bring the divisor to 0 or below; this avoids a division by zero
  // or a negative cost. The fraction left by the division below is cut off.
  if (divisor <= 0.0f) return 0;
  return Zov::Number::TruncToInt64(static_cast<float>(_combineItem->R5) / divisor);
}

int32_t CaptainProduction::combineTime() const {
  if (!_combineItem) return 0;
  const float speed = Data::Manager::Ability::Get(Data::Ability::Key::make_equip_speed);
  const float bonus = static_cast<float>(_craftingModuleItem ? _craftingModuleItem->MAKE_TIME : 0);
  // Same form as the titanium cost: speed 20 and MAKE_TIME 30 give 1.5, so a TIME of 3600 seconds
  // becomes 2400.
  const float divisor = (speed + bonus + 100.0f) / 100.0f;
  if (divisor <= 0.0f) return 0;
  return Zov::Number::TruncToInt32(static_cast<float>(_combineItem->TIME) / divisor);
}

int64_t CaptainProduction::consumeGoldFastCombine() const {
  // The price of skipping the whole crafting time, to which the missing titanium is added below.
  const int64_t timeGold = Data::Formula::Common::CalculateTimeToCredit(combineTime());
  const int64_t owned = CaptainPlayerTitanium();
  const int64_t need = consumeTitanium();
  // Titanium beyond the need does not lower the price.
  if (owned >= need) return timeGold;
  const float perTitanium = Table::Manager::game_config.GetFloat(kGoldPerTitanium);
  // Only the missing part is charged. With 300 owned, 800 needed and a rate of 0.5, the 500
  // missing add 250 gold. The fraction is cut off after the multiplication.
  return Zov::Number::Add(timeGold, Zov::Number::TruncToInt64(perTitanium * static_cast<float>(need - owned)));
}

// ---- redraw ----

void CaptainProduction::Refresh() {
  auto module = Data::Manager::Module::GetUnique(Data::EModuleType::crafting);
  // Read again at each redraw, so a module upgrade shows up in cost and time. Without a module the
  // row is null and its bonus counts as 0.
  _craftingModuleItem = module ? Table::Manager::module_crafting.GetItem(module->ModuleKey()) : nullptr;
  // The combine frame is redrawn first, because the next line and the key lists below rely on its
  // current selection.
  if (uiframeCombine) uiframeCombine->Refresh();
  const bool able = uiframeCombine && uiframeCombine->IsAbleCrafting();
  int index = 0;
  if (able && _combineItem) {
    // Works on a copy, so adding the part keys does not change the frame's own list of materials,
    // which is later sent with the order.
    std::vector<int32_t> keys = uiframeCombine->SelectedMaterialItemKeys;
    keys.insert(keys.end(), uiframeCombine->SelectedPartItemKeys.begin(), uiframeCombine->SelectedPartItemKeys.end());
    _craftingCalcResult = CraftingCalculation::CalcNoneEquipGrade(keys, *_combineItem);
    // The result is used as an index counted from 0; OnChangeTier turns it into a grade by adding
    // 1.
    index = _craftingCalcResult.GetGreatestGrade();
  } else {
    _craftingCalcResult = CraftingCalculation::ZeroPercentResult();
    // With an incomplete selection the odds are all zero and the page previews the last tier:
    // index 5, which is grade 6.
    index = 5;
  }
  if (togglegroupTier) togglegroupTier->Select(index, false);
  // Called directly, so grade, preview and effects are redrawn even when the selected tier has not
  // changed.
  OnChangeTier(index);
  for (size_t grade = 0; grade < _craftingCalcResult.PercentGrade.size(); ++grade) {
    // Two decimals at all times: 12.5 reads "12.50%". The on and off labels of a tier get the same
    // text, so the number stays put when the toggle switches.
    const std::string text = Zov::Text::FormatValues("{0:F2}%", _craftingCalcResult.PercentGrade[grade]);
    if (grade < labelTierOn.size()) CaptainProductionText::SetText(labelTierOn[grade], text);
    if (grade < labelTierOff.size()) CaptainProductionText::SetText(labelTierOff[grade], text);
  }
  // A running craft swaps the order buttons for the speed-up buttons. The costs are not updated on
  // this path, since their part of the page is hidden.
  if (CaptainCraftingWorking()) {
    ShowCaptainProductionPart(widgetBottomAcc, true);
    ShowCaptainProductionPart(widgetBottomCreate, false);
    ShowCaptainProductionPart(widgetTitanium, false);
    GreyCaptainProductionButton(buttonImmediate, false);
    GreyCaptainProductionButton(buttonAcceleration, false);
    GreyCaptainProductionButton(buttonProduct, true);
    GreyCaptainProductionButton(buttonFastProduct, true);
    RefreshTimer();
    return;
  }
  ShowCaptainProductionPart(widgetBottomAcc, false);
  ShowCaptainProductionPart(widgetBottomCreate, true);
  ShowCaptainProductionPart(widgetTitanium, true);
  const int64_t titanium = CaptainPlayerTitanium();
  // The normal order needs both the materials and enough titanium. The fast one needs only the
  // materials, because missing titanium is part of its gold price.
  GreyCaptainProductionButton(buttonProduct, !able || titanium < consumeTitanium());
  GreyCaptainProductionButton(buttonFastProduct, !able);
  CaptainProductionText::SetNeed(labelFastProductValue, CaptainPlayerGold(), consumeGoldFastCombine(), 1);
  CaptainProductionText::SetCountNeed(labelResourceValue, titanium, consumeTitanium(), 1);
  CaptainProductionText::SetDHMSFromSeconds(labelProductTime, static_cast<double>(combineTime()));
  // Also needed when nothing is running: it ends old subscriptions and hides the progress bar.
  RefreshTimer();
}

void CaptainProduction::OnChangeTier(int index) {
  // All effects are hidden first and then shown one by one, so an item with fewer skills leaves no
  // lines from the one before. Without an item they stay hidden.
  for (const auto& s : widgetEffect) ShowCaptainProductionPart(s, false);
  if (!_resultItem) return;
  // The toggle index counts from 0 and grades from 1, so index 0 is grade 1 and index 5 is grade
  // 6.
  const int32_t grade = index + 1;
  CaptainProductionText::SetStringEquipGrade(labelGrade, grade);
  CaptainProductionText::SetColorEquipGrade(labelGrade, grade);
  if (uiframeCombine) uiframeCombine->SetResultItemGrade(grade);
  const auto skills = Table::Manager::skill_equip.GetSkillEquip(_resultItem->KEY);
  // Stops at the shorter of the two lists. A null skill leaves its line hidden and does not move
  // the later ones up.
  for (size_t i = 0; i < skills.size() && i < widgetEffect.size(); ++i) {
    if (!skills[i]) continue;
    ShowCaptainProductionPart(widgetEffect[i], true);
    if (i < labelEquipmentEffect.size()) {
      CaptainProductionText::SetText(labelEquipmentEffect[i], skills[i]->DESC());
      CaptainProductionText::SetColorEquipGrade(labelEquipmentEffect[i], grade);
    }
    if (i < labelEquipmentEffectValue.size()) {
      CaptainProductionText::SetText(labelEquipmentEffectValue[i], skills[i]->GetAbilityString(grade));
      CaptainProductionText::SetColorEquipGrade(labelEquipmentEffectValue[i], grade);
    }
  }
}

void CaptainProduction::RefreshTimer() {
  // Refresh runs often, and each run subscribes anew. Without this, five redraws would leave five
  // updates per second and five end handlers.
  _cancelableTask->Clear();
  auto timer = CaptainCraftingTimer();
  if (!timer || !timer->IsWorking()) {
    ShowCaptainProductionPart(progressbar, false);
    return;
  }
  // The cast gives null for a missing task or one of another type; the label then shows an empty
  // item name, while bar and timer still work.
  auto task = std::dynamic_pointer_cast<Data::Target::craftingTask>(
      Data::Manager::Task::GetUnique(Data::ETaskType::crafting));
  const auto* row = task ? Table::Manager::item_base.GetItem(task->item_key) : nullptr;
  CaptainProductionText::SetText(labelProgressItem,
                                 Zov::Text::Format(ToLocalize(kTextItem), row ? row->NAME() : std::string()));
  ShowCaptainProductionPart(progressbar, true);
  if (progressbar) {
    // The range is set before the value, in whole seconds, so the bar runs from 0 to the full
    // duration.
    progressbar->SetMinMax(0, Zov::Number::TruncToInt32(timer->DurationSeconds()));
    progressbar->SetValue(Zov::Number::TruncToInt32(timer->PassedSeconds()));
  }
  Engine::Ref<CaptainProduction> self(this);
  // The page closes itself when the craft ends. The IsOpened test keeps a page that is already
  // closed from closing twice.
  _cancelableTask->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self && self->IsOpened()) self->Close();
  }));
  auto tick = [self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    if (self->progressbar) self->progressbar->SetValue(Zov::Number::TruncToInt32(t->PassedSeconds()));
    // Both time labels and the gold price come from this one number, so they agree with each
    // other: 125.7 seconds left counts as 125 in all three places.
    const int32_t remain = CaptainRemainSeconds(t);
    CaptainProductionText::SetDHMSFromSeconds(self->labelProgressTime, remain);
    CaptainProductionText::SetDHMSFromSeconds(self->labelAccelerationTime, remain);
    CaptainProductionText::SetNeed(self->labelImmediateValue, CaptainPlayerGold(),
                                   Data::Formula::Common::CalculateTimeToCredit(remain), 1);
  };
  // Runs once right away, otherwise the labels would show old contents until the first second has
  // passed.
  tick(timer);
  _cancelableTask->Add(timer->ObservableOnEverySecond().Subscribe(tick));
}

// A new selection changes the odds and whether an order is possible, so the whole page is redrawn.
void CaptainProduction::OnSelectMaterial() { Refresh(); }

// ---- actions ----

void CaptainProduction::OnClickFastProduct() {
  // The grey look does not block the click, so the selection is tested here before a price is
  // offered.
  if (!uiframeCombine || !uiframeCombine->IsAbleCrafting()) return;
  Engine::Ref<CaptainProduction> self(this);
  Zov::UI_::OpenConfirmCreditOrStoreWithCheck(
      consumeGoldFastCombine(),
      [self](Result result) {
        if (result != Result::Yes || !self) return;
        // Only "gold or not" travels; a price past 32 bits stays "gold".
        const int64_t price = self->consumeGoldFastCombine();
        self->CraftingProduct(static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX)));
      },
      std::nullopt, true, false);
}

void CaptainProduction::OnClickImmediate() {
  auto task = Data::Manager::Task::GetUnique(Data::ETaskType::crafting);
  auto timer = CaptainCraftingTimer();
  // All three can change between redraw and click; without a running craft there is nothing to
  // finish.
  if (!task || !timer || !timer->IsWorking()) return;
  const int32_t gold = Data::Formula::Common::CalculateTimeToCredit(CaptainRemainSeconds(timer));
  // The task id and price are copied into the handler, which does not refer to the page. The
  // request can thus still be sent if the page has closed by then, and it carries the price that
  // was confirmed.
  const std::string taskId = task->TaskId();
  Zov::UI_::OpenConfirmCreditOrStore(
      gold,
      [taskId, gold](Result result) {
        if (result != Result::Yes) return;
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CraftingComplete>(taskId, gold));
      },
      std::nullopt, true, true);
}

void CaptainProduction::CraftingProduct(int32_t gold) {
  // The last checks before an order: recipe, complete selection, no craft running, and enough
  // titanium if no gold is paid.
  if (!_combineItem || !uiframeCombine) return;
  // The buttons grey out for these; the order itself is never sent short.
  if (!uiframeCombine->IsAbleCrafting() || CaptainCraftingWorking()) return;
  // With gold above 0 this test is skipped, since the price already covers the missing titanium.
  if (gold <= 0 && CaptainPlayerTitanium() < consumeTitanium()) return;
  bool highGrade = false;
  for (const int32_t key : uiframeCombine->SelectedMaterialItemKeys) {
    // Key 0 is an empty slot and is not looked up. A single material of grade 5 or higher is
    // enough to ask first: grades 3, 4 and 5 lead to the question, 3, 4 and 4 do not.
    const auto* row = key != 0 ? Table::Manager::item_base.GetItem(key) : nullptr;
    if (row && row->GRADE > 4) highGrade = true;
  }
  if (!highGrade) {
    SendCraftingEquip(gold);
    return;
  }
  Engine::Ref<CaptainProduction> self(this);
  // The answer comes later, so the handler tests the page reference, and SendCraftingEquip tests
  // recipe and frame once more.
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextHighGradeMaterial), [self, gold](Result result) {
    if (result == Result::Yes && self) self->SendCraftingEquip(gold);
  });
}

void CaptainProduction::SendCraftingEquip(int32_t gold) {
  if (!_combineItem || !uiframeCombine) return;
  // The gold amount itself is not sent, only whether gold is used.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CraftingEquip>(
      _combineItem->KEY, std::string(), uiframeCombine->SelectedMaterialItemKeys, gold > 0));
  // The workshop closes at once; the answer fills the store.
  Zov::UI::OpenMainPage();
}

// ---- a consumed equipment's cell ----

void ConsumeEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(spritePlus), v(label), v(iconItem), v(button);
}

void ConsumeEquip::SetMaterialEqiupItem(int32_t key) {
  (void)kCaptainProductionTypes;
  // An unknown key is logged and leaves the cell as it was, without a half-changed display.
  const auto* row = Table::Manager::item_base.GetItem(key);
  if (!row) {
    Debug::LogError("invalid base item");
    return;
  }
  if (label) {
    // The label shows the level of the equipment, not its name or count.
    label->text(std::to_string(row->LEVEL));
    label->sceneObject()->SetActive(true);
  }
  ShowCaptainProductionPart(spritePlus, false);
  SetBaseItem(row);
}

void ConsumeEquip::SetMaterialEqiupItem(const std::string& key) {
  int32_t value = 0;
  const auto* end = key.data() + key.size();
  // The whole text has to be a number that fits in 32 bits. An empty text, "12a" or "3000000000"
  // is dropped without a message, and the cell stays unchanged.
  const auto [ptr, ec] = std::from_chars(key.data(), end, value);
  if (ec != std::errc() || ptr != end) return;
  SetMaterialEqiupItem(value);
}

void ConsumeEquip::SetBaseItem(const Table::item_baseTableItem* baseItem) {
  _baseItem = baseItem;
  // A null item is stored but leaves the icon alone; clear is what empties it.
  if (iconItem && baseItem) iconItem->SetHideDetail(baseItem->KEY);
}

void ConsumeEquip::SetCallback(std::function<void()> action) {
  // Stored in a member that the click handler reads, so the handler runs whatever callback is
  // current at the time of the click.
  OnClickConsumeEquipMaterial = std::move(action);
  Engine::Ref<ConsumeEquip> self(this);
  CaptainProductionText::SetClickEvent(button, [self] {
    // Clicks count only in the Plus state; after SetEmpty the same handler stays attached but does
    // nothing.
    if (self && self->_currentState == EButtonState::Plus && self->OnClickConsumeEquipMaterial) {
      self->OnClickConsumeEquipMaterial();
    }
  });
}

// Offers the slot for a choice: the plus sign is shown, item and level are removed, and clicks
// reach the callback.
void ConsumeEquip::SetPlus() {
  ShowCaptainProductionPart(spritePlus, true);
  ShowCaptainProductionPart(label, false);
  clear();
  _currentState = EButtonState::Plus;
}

// Same cleanup as SetPlus but without the plus sign, and clicks have no effect.
void ConsumeEquip::SetEmpty() {
  ShowCaptainProductionPart(spritePlus, false);
  ShowCaptainProductionPart(label, false);
  clear();
  _currentState = EButtonState::Empty;
}

void ConsumeEquip::clear() {
  // Resets the item and its icon only. The state, plus sign and label are up to the caller.
  _baseItem = nullptr;
  if (iconItem) iconItem->SetEmpty();
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
