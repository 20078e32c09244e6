/*
 * Shows the odds, effects and costs of crafting one piece of equipment and sends the craft, or
 * follows and speeds up the craft already running. SetContent picks the recipe and turns on the
 * combine frame whose slot count fits; the selection then lives in that frame and is read back
 * through ActiveCombine. A change of material runs the whole Refresh, a change of equipment just
 * the odds. Calculated odds pass through SetResultPercent, which selects the tier tab, and
 * OnChangeTier shows that tier's effects. Subscriptions to the crafting timer are kept in
 * _cancelable, renewed by UpdateTimer and dropped on closing.
 */
#include "screens/commander/crafting/ui_crafting_production.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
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
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "screens/commander/crafting/ui_crafting_production_combine.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using Production = UiCraftingProduction;
using Zov::Extension::ToLocalize;
namespace ProductionText = Zov::Scene::Ui::Extension;
using ProductionCalc = CraftingCalculation;

// Registered during static initialisation; the strings are the names by which a template refers to
// the members.
const bool kProductionTypes = [] {
  Engine::TemplateTypes::Register<Production>(Production::FullName)
      .Inherits<UiPageForZov>()
      .Field("buttonHelp", &Production::buttonHelp)
      .Field("labelRatingApplication", &Production::labelRatingApplication)
      .Field("labelGrade", &Production::labelGrade)
      .Field("widgetEffect", &Production::widgetEffect)
      .Field("labelEquipmentEffect", &Production::labelEquipmentEffect)
      .Field("labelEquipmentEffectValue", &Production::labelEquipmentEffectValue)
      .Field("widgetTitanium", &Production::widgetTitanium)
      .Field("buttonR5Add", &Production::buttonR5Add)
      .Field("labelResourceValue", &Production::labelResourceValue)
      .Field("togglegroupTier", &Production::togglegroupTier)
      .Field("labelTier1", &Production::labelTier1)
      .Field("labelTier2", &Production::labelTier2)
      .Field("labelTier3", &Production::labelTier3)
      .Field("labelTier4", &Production::labelTier4)
      .Field("labelTier5", &Production::labelTier5)
      .Field("labelTier6", &Production::labelTier6)
      .Field("progressbar", &Production::progressbar)
      .Field("labelProgressItem", &Production::labelProgressItem)
      .Field("labelProgressTime", &Production::labelProgressTime)
      .Field("widgetBottomCreate", &Production::widgetBottomCreate)
      .Field("buttonGold", &Production::buttonGold)
      .Field("labelFastProductValue", &Production::labelFastProductValue)
      .Field("labelFastProduct", &Production::labelFastProduct)
      .Field("buttonProduct", &Production::buttonProduct)
      .Field("labelProductTime", &Production::labelProductTime)
      .Field("labelProduct", &Production::labelProduct)
      .Field("widgetBottomAcc", &Production::widgetBottomAcc)
      .Field("buttonImmediate", &Production::buttonImmediate)
      .Field("labelImmediateValue", &Production::labelImmediateValue)
      .Field("labelImmediate", &Production::labelImmediate)
      .Field("buttonAcc", &Production::buttonAcc)
      .Field("labelAccTime", &Production::labelAccTime)
      .Field("labelAcc", &Production::labelAcc)
      .Field("uiframeResourceCombine2", &Production::uiframeResourceCombine2)
      .Field("uiframeResourceCombine3", &Production::uiframeResourceCombine3)
      .Field("uiframeResourceCombine4", &Production::uiframeResourceCombine4);
  return true;
}();

template <class T>
void ShowProductionPart(const Engine::Ref<T>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void GreyProductionButton(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  if (button) button->SetGrayScaler(grey);
}

// The craft buttons' grey is a look only: the server answers a craft that
// falls short. The scaler a button adds by itself switches its collider off
// while grey, so these buttons bring their own that keeps it.
void KeepProductionButtonTappable(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  DevKit_::Button_::KeepTouchesWhenGrey(button);
}

// Counts as 0 while there is no resource data, so costs are then treated as not covered.
int64_t PlayerTitanium() {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->titanium : 0;
}

int64_t PlayerGold() {
  auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

Vantel::Utility::ITimerPtr ProductionTimer() { return TaskTimer::Instance()->Get(TaskTimer::Key::Crafting); }

std::shared_ptr<Data::Target::DataTask> UniqueCraftingTask() {
  return Data::Manager::Task::GetUnique(Data::ETaskType::crafting);
}

// Drops the fraction, so 59.9 seconds left counts as 59. A missing timer or one past its end gives
// 0 instead of a negative number.
int32_t RemainWholeSeconds(const Vantel::Utility::ITimerPtr& timer) {
  const double remain = timer ? timer->RemainSeconds() : 0.0;
  return remain > 0 ? Zov::Number::TruncToInt32(remain) : 0;
}

// Key 0 stands for a slot with nothing chosen and fails the test, as does a missing inventory. An
// empty list passes. No amount is checked here, merely that the item is there.
bool AllHeld(const std::vector<int32_t>& keys) {
  auto inventory = Data::Manager::Common::Inventory();
  for (const int32_t key : keys) {
    if (key == 0 || !inventory || !inventory->HasItem(key)) return false;
  }
  return true;
}

// "RRGGBB" of a grade's colour, for the colour markup of a message.
std::string GradeColorHex(int32_t grade) {
  const Engine::Color c = ProductionText::GetGradeColor(grade);
  // Clamps before scaling, so colour values outside 0 to 1 cannot spill into extra digits. The
  // added 0.5 rounds to nearest: 0.5 becomes 128, written as 80.
  auto channel = [](float v) { return static_cast<int>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  // Six digits and the terminator take seven bytes; the clamp in channel keeps each part at two
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

}  // namespace

Production::UiCraftingProduction() : _cancelable(std::make_shared<Rx::CompositeDisposable>()) {}
// Copies the layout references but not the content: the copy starts without a recipe and needs its
// own SetContent. It also gets a new _cancelable, since sharing the pointer would let one page's
// closing end the other's timer subscriptions.
Production::UiCraftingProduction(const UiCraftingProduction& other)
    : UiPageForZov(other),
      buttonHelp(other.buttonHelp),
      labelRatingApplication(other.labelRatingApplication),
      labelGrade(other.labelGrade),
      widgetEffect(other.widgetEffect),
      labelEquipmentEffect(other.labelEquipmentEffect),
      labelEquipmentEffectValue(other.labelEquipmentEffectValue),
      widgetTitanium(other.widgetTitanium),
      buttonR5Add(other.buttonR5Add),
      labelResourceValue(other.labelResourceValue),
      togglegroupTier(other.togglegroupTier),
      labelTier1(other.labelTier1),
      labelTier2(other.labelTier2),
      labelTier3(other.labelTier3),
      labelTier4(other.labelTier4),
      labelTier5(other.labelTier5),
      labelTier6(other.labelTier6),
      progressbar(other.progressbar),
      labelProgressItem(other.labelProgressItem),
      labelProgressTime(other.labelProgressTime),
      widgetBottomCreate(other.widgetBottomCreate),
      buttonGold(other.buttonGold),
      labelFastProductValue(other.labelFastProductValue),
      labelFastProduct(other.labelFastProduct),
      buttonProduct(other.buttonProduct),
      labelProductTime(other.labelProductTime),
      labelProduct(other.labelProduct),
      widgetBottomAcc(other.widgetBottomAcc),
      buttonImmediate(other.buttonImmediate),
      labelImmediateValue(other.labelImmediateValue),
      labelImmediate(other.labelImmediate),
      buttonAcc(other.buttonAcc),
      labelAccTime(other.labelAccTime),
      labelAcc(other.labelAcc),
      uiframeResourceCombine2(other.uiframeResourceCombine2),
      uiframeResourceCombine3(other.uiframeResourceCombine3),
      uiframeResourceCombine4(other.uiframeResourceCombine4),
      _cancelable(std::make_shared<Rx::CompositeDisposable>()) {}
// Ends the timer subscriptions for good, so their callbacks stop with the page.
Production::~UiCraftingProduction() { _cancelable->Dispose(); }

void Production::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonHelp), v(labelRatingApplication), v(labelGrade), v(widgetTitanium), v(buttonR5Add), v(labelResourceValue),
      v(togglegroupTier), v(progressbar), v(labelProgressItem), v(labelProgressTime), v(widgetBottomCreate),
      v(buttonGold), v(labelFastProductValue), v(labelFastProduct), v(buttonProduct), v(labelProductTime),
      v(labelProduct), v(widgetBottomAcc), v(buttonImmediate), v(labelImmediateValue), v(labelImmediate),
      v(buttonAcc), v(labelAccTime), v(labelAcc), v(uiframeResourceCombine2), v(uiframeResourceCombine3),
      v(uiframeResourceCombine4);
  for (auto& s : widgetEffect) v(s);
  for (auto* labels : {&labelEquipmentEffect, &labelEquipmentEffectValue, &labelTier1, &labelTier2, &labelTier3,
                       &labelTier4, &labelTier5, &labelTier6}) {
    for (auto& l : *labels) v(l);
  }
}

void Production::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kProductionTypes;
  Engine::Ref<Production> self(this);
  KeepProductionButtonTappable(buttonProduct);
  KeepProductionButtonTappable(buttonGold);
  // Price 0 means a craft without gold. The gold button is not bound here because its handler
  // carries the current price, which UpdateItem sets on each Refresh.
  ProductionText::SetClickEvent(buttonProduct, [self] {
    if (self) self->CraftingProduct(0);
  });
  // Costs and button states follow the player's resources. The event can arrive before SetContent,
  // when there is nothing to refresh, hence the _initialized test.
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self && self->_initialized) self->Refresh(); },
      EventBind::OpenAndClose);
  ProductionText::SetClickEvent(buttonR5Add, [] {
    using Titanium = Content::Inventory::UiUseTitaniumResource;
    if (auto page = UI_::OpenContent<Titanium>(ToLocalize(kTextTitaniumTitle))) page->SetContent();
  });
  if (togglegroupTier) {
    // Picking a tier tab by hand previews that tier's effects and result grade; the calculated
    // odds stay as they are.
    togglegroupTier->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnChangeTier(index);
    });
  }
  ProductionText::SetLocalized(labelProduct, kTextProduct);
  ProductionText::SetLocalized(labelFastProduct, kTextFast);
  ProductionText::SetLocalized(labelRatingApplication, kTextRating);
  ProductionText::SetLocalized(labelImmediate, kTextFast);
  ProductionText::SetLocalized(labelAcc, kTextAcc);
  ProductionText::SetClickEvent(buttonImmediate, [self] {
    if (self) self->OnClickImmediate();
  });
  // The task is looked up at the tap, so the popup gets the craft running at that time and does
  // not open if there is none.
  ProductionText::SetClickEvent(buttonAcc, [] {
    if (auto task = UniqueCraftingTask()) Content::Popup::ShortenTime::UiPopupShortenTime::OpenFor(task);
  });
  ProductionText::SetClickEvent(buttonHelp, [] { Zov::UI::OpenMessageBoxOk(ToLocalize(kTextHelp)); });
}

void Production::OnTop() {
  UiPageForZov::OnTop();
  // The page can come to the top before SetContent has given it a recipe.
  if (!_initialized) return;
  // The combine frame is brought up to date first because Refresh reads the chosen materials and
  // equipment from it.
  UpdateConsumeItem();
  Refresh();
}

void Production::OnClose() {
  // Clear, not Dispose: a disposed composite would at once dispose whatever is added later, and a
  // reopened page could no longer follow the timer.
  _cancelable->Clear();
  UiPageForZov::OnClose();
}

// ---- content ----

void Production::SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                            const Table::item_baseTableItem* resultItem) {
  _initialized = true;
  _moduleData = moduleData;
  _resultItem = resultItem;
  // A null item or an item without a recipe leaves _combineItem null. The cost methods then return
  // 0 and CraftingProduct does nothing.
  _combineItem = resultItem ? Table::Manager::item_combine.GetItemByRESULT(resultItem->KEY) : nullptr;
  const int32_t count = _combineItem ? _combineItem->CombineCount() : 0;
  Engine::Ref<Production> self(this);
  // One layout exists for each supported number of slots. A recipe with three turns on
  // uiframeResourceCombine3 and hides the other two; a count outside 2 to 4, including the 0 of a
  // missing recipe, hides them all.
  const std::pair<int32_t, Engine::Ref<UiCraftingProductionCombine>> frames[] = {
      {2, uiframeResourceCombine2}, {3, uiframeResourceCombine3}, {4, uiframeResourceCombine4}};
  for (const auto& [number, frame] : frames) {
    if (!frame) continue;
    // This switch is also what ActiveCombine goes by, so no more than one of the frames may be
    // active at a time.
    frame->sceneObject()->SetActive(number == count);
    if (number != count) continue;
    // The two callbacks differ in reach: a material change refreshes the whole page, an equipment
    // change recalculates the odds and button states.
    frame->SetContent(
        resultItem, [self] { if (self) self->OnSelectMaterial(); }, [self] { if (self) self->OnSelectEquipItem(); });
  }
  // Put off to the next frame, after the chosen combine frame has been switched on and filled. The
  // page may be gone by then, so self is tested.
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(self));
  });
  Refresh();
}

Engine::Ref<UiCraftingProductionCombine> Production::ActiveCombine() const {
  // Finds the frame by its active flag, not by a stored choice. Before SetContent the answer
  // therefore depends on how the layout was saved.
  for (const auto& frame : {uiframeResourceCombine2, uiframeResourceCombine3, uiframeResourceCombine4}) {
    if (frame && frame->sceneObject()->activeSelf()) return frame;
  }
  return {};
}

std::vector<int32_t> Production::GetSelectMaterialList() const {
  // The frame owns the selection and this asks it anew each time, so there is no second copy here
  // to keep in step. Without an active frame the list is empty.
  auto combine = ActiveCombine();
  return combine ? combine->SelectMaterial() : std::vector<int32_t>{};
}

std::string Production::GetSelectEquipId() const {
  auto combine = ActiveCombine();
  return combine ? combine->SelectEquipId() : std::string();
}

void Production::SetResultItemGrade(int32_t grade) {
  if (auto combine = ActiveCombine()) combine->SetResultItemGrade(grade);
}

void Production::UpdateConsumeItem() {
  if (auto combine = ActiveCombine()) combine->UpdateConsumeItem();
}

void Production::OnSelectMaterial() { Refresh(); }
// Titanium, time and gold price do not depend on the chosen equipment, so the odds and buttons are
// enough.
void Production::OnSelectEquipItem() { UpdateCrafting(); }

// ---- costs ----

const Table::module_craftingTableItem* Production::CraftingModule() const {
  // Null without module data or without a table row for it; the cost methods then count the
  // module's bonus as 0.
  return _moduleData ? Table::Manager::module_crafting.GetItem(_moduleData->ModuleKey()) : nullptr;
}

// The bonuses are percentages that divide the cost rather than being subtracted from it. With R5
// 1000, a module VALUE of 25 and no ability bonus, the divisor is 1.25 and the result 800.
// Fractions are cut off.
int64_t Production::ResultTitanium() const {
  if (!_combineItem) return 0;
  const auto* module = CraftingModule();
  const float decrease = Data::Manager::Ability::Get(Data::Ability::Key::make_equip_decrease_r5);
  const float divisor = ((module ? module->VALUE : 0.0f) + decrease + 100.0f) / 100.0f;
  // Penalties of 100 percent or more would make the divisor zero or negative; the cost becomes 0
  // instead of infinite or below zero.
  if (divisor <= 0.0f) return 0;
  return Zov::Number::TruncToInt64(static_cast<float>(_combineItem->R5) / divisor);
}

// Same division as for titanium, with the speed ability and the module's MAKE_TIME: a TIME of 3600
// with 50 from each gives a divisor of 2 and 1800 seconds.
int32_t Production::ResultTime() const {
  if (!_combineItem) return 0;
  const auto* module = CraftingModule();
  const float speed = Data::Manager::Ability::Get(Data::Ability::Key::make_equip_speed);
  const float divisor = (speed + static_cast<float>(module ? module->MAKE_TIME : 0) + 100.0f) / 100.0f;
  if (divisor <= 0.0f) return 0;
  return Zov::Number::TruncToInt32(static_cast<float>(_combineItem->TIME) / divisor);
}

// Price of crafting at once: gold for the missing titanium plus gold for the full crafting time.
// Holding 400 of 1000 titanium at 0.5 gold each adds 300 to the time price; with enough titanium
// the time alone is charged.
int64_t Production::CraftWithGoldPrice() const {
  const int64_t titanium = PlayerTitanium();
  const int64_t needTitanium = ResultTitanium();
  int64_t price = 0;
  if (titanium < needTitanium) {
    const float perTitanium = Table::Manager::game_config.GetFloat(kGoldPerTitanium);
    // In single precision, as the captain's crafting page: the same
    // shortfall costs the same gold on both (0.7 x 10 is 7 here, 6 in double).
    price = Zov::Number::TruncToInt64(perTitanium * static_cast<float>(needTitanium - titanium));
  }
  return Zov::Number::Add(price, Data::Formula::Common::CalculateTimeToCredit(ResultTime()));
}

// Priced by the seconds still left, so it follows the timer down and is asked for again on each
// tick.
int32_t Production::FinishNowPrice() const {
  return Data::Formula::Common::CalculateTimeToCredit(RemainWholeSeconds(ProductionTimer()));
}

// A timer object may exist without running, so its presence alone does not mean that a craft is in
// progress.
bool Production::IsCraftingTimerWorking() const {
  auto timer = ProductionTimer();
  return timer && timer->IsWorking();
}

// ---- refresh ----

void Production::Refresh() {
  // UpdateBottomInfo has to come after UpdateTimer: UpdateTimer shows the progress bar for any
  // timer it finds, and UpdateBottomInfo hides it again when that timer is not working.
  UpdateItem();
  UpdateTimer();
  UpdateCrafting();
  UpdateBottomInfo();
}

void Production::UpdateItem() {
  const int64_t price = CraftWithGoldPrice();
  Engine::Ref<Production> self(this);
  // Bound again on each Refresh so that the price in the dialog, the price on the label and the
  // one handed to CraftingProduct come from the same calculation.
  ProductionText::SetClickEvent(buttonGold, [self, price] {
    Zov::UI_::OpenConfirmCreditOrStoreWithCheck(
        price,
        [self, price](Result result) {
          // Only "gold or not" travels; a price past 32 bits must stay "gold".
          if (result == Result::Yes && self) self->CraftingProduct(static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX)));
        },
        std::nullopt, true, false);
  });
  ProductionText::SetNeed(labelFastProductValue, PlayerGold(), price, 1);
}

void Production::UpdateTimer() {
  _taskTimer = ProductionTimer();
  if (!_taskTimer) {
    ShowProductionPart(progressbar, false);
    return;
  }
  auto task = std::dynamic_pointer_cast<Data::Target::craftingTask>(UniqueCraftingTask());
  // Refresh may run many times during one craft. Dropping the earlier subscriptions first keeps
  // the callbacks from piling up.
  _cancelable->Clear();
  ShowProductionPart(progressbar, true);
  // The bar names the item of the running task, which need not be the item this page was opened
  // for. An unknown key leaves the name blank.
  const auto* row = task ? Table::Manager::item_base.GetItem(task->item_key) : nullptr;
  ProductionText::SetText(labelProgressItem,
                          Zov::Text::Format(ToLocalize(kTextItem), row ? row->NAME() : std::string()));
  if (progressbar) {
    // The range is the whole duration and the value the time passed: 900 of 3600 seconds fills a
    // quarter of the bar.
    progressbar->SetMinMax(0, Zov::Number::TruncToInt32(_taskTimer->DurationSeconds()));
    progressbar->SetValue(Zov::Number::TruncToInt32(_taskTimer->PassedSeconds()));
  }
  Engine::Ref<Production> self(this);
  _cancelable->Add(_taskTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    // The page closes when the craft ends, but just while it is open, so a late signal does not
    // close it twice.
    if (self && self->IsOpened()) self->Close();
  }));
  // Shared by the first draw and the subscription. It takes the timer as an argument and clamps
  // the remaining time at 0, so the labels never show a negative time.
  auto tick = [self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    if (self->progressbar) self->progressbar->SetValue(Zov::Number::TruncToInt32(t->PassedSeconds()));
    const double remain = t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0;
    ProductionText::SetDHMSFromSeconds(self->labelProgressTime, remain);
    ProductionText::SetDHMSFromSeconds(self->labelAccTime, remain);
    ProductionText::SetNeed(self->labelImmediateValue, PlayerGold(), self->FinishNowPrice(), 1);
  };
  // Called once by hand; otherwise the time labels and the price would keep their old text until
  // the next full second.
  tick(_taskTimer);
  _cancelable->Add(_taskTimer->ObservableOnEverySecond().Subscribe(tick));
}

void Production::UpdateCrafting() {
  if (!_resultItem) return;
  // Level 1 equipment is made from materials alone. Higher levels also use up a piece of
  // equipment, whose grade enters the odds.
  if (_resultItem->LEVEL == 1) {
    CraftingMaterial();
  } else {
    CraftingEquipMaterial(GetSelectEquipId());
  }
}

void Production::CraftingMaterial() {
  const auto keys = GetSelectMaterialList();
  // With a slot empty or a chosen material no longer held there are no odds to work out, so the
  // zero result is shown.
  if (!_combineItem || !AllHeld(keys)) {
    SetResultPercent(ProductionCalc::ZeroPercentResult());
    return;
  }
  SetResultPercent(ProductionCalc::CalcNoneEquipGrade(keys, *_combineItem));
}

// Besides the materials, the chosen equipment must still be in the hero inventory. Its id is
// looked up again here because the piece may have gone since it was picked; an unknown id leads to
// the zero result.
void Production::CraftingEquipMaterial(const std::string& equipId) {
  auto heroInventory = Data::Manager::Common::HeroInventory();
  const auto* equip = heroInventory ? heroInventory->GetEquipItem(equipId) : nullptr;
  const auto keys = GetSelectMaterialList();
  if (!equip || !_combineItem || !AllHeld(keys)) {
    SetResultPercent(ProductionCalc::ZeroPercentResult());
    return;
  }
  SetResultPercent(ProductionCalc::CalcEquipGrade(keys, _resultItem->KEY, equip->item_key, equip->grade, *_combineItem));
}

void Production::SetResultPercent(const ProductionCalc::CraftingCalculationResult& result) {
  _craftingCalcResult = result;
  // Recognises the zero result by its address, not its numbers. Callers must pass on the reference
  // from ZeroPercentResult(); a copy would be handled as a real calculation.
  const bool zero = &result == &ProductionCalc::ZeroPercentResult();
  // Without odds the last tab is selected, so the page shows what the piece offers at grade 6.
  // Otherwise the result's greatest grade is used directly as the zero-based tab.
  const int tab = zero ? 5 : result.GetGreatestGrade();
  if (togglegroupTier) {
    togglegroupTier->Select(tab, false);
    // Runs the change handler explicitly after the selection, so effects and result grade are
    // redrawn even if the tab was already selected. Without a toggle group OnChangeTier is called
    // directly.
    togglegroupTier->ExecuteOnToggleChange(tab, true);
  } else {
    OnChangeTier(tab);
  }
  const std::vector<Engine::Ref<Widgets::Label>>* tiers[] = {&labelTier1, &labelTier2, &labelTier3,
                                                              &labelTier4, &labelTier5, &labelTier6};
  for (size_t a = 0; a < 6; ++a) {
    // Two decimals are always written: 12.5 appears as "12.50%". Entry a belongs to grade a + 1,
    // matching the order of the tier labels.
    const std::string text = Zov::Text::FormatValues("{0:F2}%", result.PercentGrade[a]);
    for (const auto& label : *tiers[a]) ProductionText::SetText(label, text);
  }
  // Grey is a look only: a grey button still takes its clicks.
  const bool needsEquip = _resultItem && _resultItem->LEVEL != 1 && GetSelectEquipId().empty();
  // A craft in progress, or a missing piece of equipment for an item above level 1, greys both
  // buttons whatever materials are chosen.
  if (IsCraftingTimerWorking() || needsEquip) {
    GreyProductionButton(buttonProduct, true);
    GreyProductionButton(buttonGold, true);
  } else {
    const auto keys = GetSelectMaterialList();
    if (_combineItem && _combineItem->ShouldCrafting(&keys)) {
      // Too little titanium greys the normal craft alone. The gold button stays lit because its
      // price already includes the shortfall.
      GreyProductionButton(buttonProduct, PlayerTitanium() < ResultTitanium());
      GreyProductionButton(buttonGold, false);
    } else {
      GreyProductionButton(buttonProduct, true);
      GreyProductionButton(buttonGold, true);
    }
  }
}

void Production::OnChangeTier(int index) {
  if (!_resultItem) return;
  // Hidden first because the new item may have fewer effects than the one shown before.
  for (const auto& s : widgetEffect) ShowProductionPart(s, false);
  // Tabs count from 0 and grades from 1, so tab 4 shows grade 5.
  const int32_t grade = index + 1;
  SetResultItemGrade(grade);
  ProductionText::SetStringEquipGrade(labelGrade, grade);
  ProductionText::SetColorEquipGrade(labelGrade, grade);
  const auto skills = Table::Manager::skill_equip.GetSkillEquip(_resultItem->KEY);
  // Stops at kEffectRows or the number of skills, whichever is smaller. Each layout list is
  // checked separately since their lengths may differ.
  for (size_t i = 0; i < skills.size() && i < static_cast<size_t>(kEffectRows); ++i) {
    if (i < widgetEffect.size()) ShowProductionPart(widgetEffect[i], true);
    if (i < labelEquipmentEffect.size()) ProductionText::SetText(labelEquipmentEffect[i], skills[i]->DESC());
    if (i < labelEquipmentEffectValue.size()) {
      ProductionText::SetText(labelEquipmentEffectValue[i], skills[i]->GetAbilityString(grade));
    }
  }
  for (const auto& label : labelEquipmentEffectValue) ProductionText::SetColorEquipGrade(label, grade);
}

void Production::UpdateBottomInfo() {
  // Running and idle are exclusive views: the finish and speed-up buttons with the progress bar,
  // or the craft buttons with the titanium cost. Each branch sets the same four parts, so none is
  // left over from the other view.
  if (IsCraftingTimerWorking()) {
    ShowProductionPart(widgetBottomAcc, true);
    ShowProductionPart(widgetBottomCreate, false);
    ShowProductionPart(widgetTitanium, false);
    ShowProductionPart(progressbar, true);
    GreyProductionButton(buttonAcc, false);
    GreyProductionButton(buttonImmediate, false);
    return;
  }
  ShowProductionPart(widgetBottomAcc, false);
  ShowProductionPart(widgetBottomCreate, true);
  ShowProductionPart(widgetTitanium, true);
  ShowProductionPart(progressbar, false);
  ProductionText::SetCountNeed(labelResourceValue, PlayerTitanium(), ResultTitanium(), 1);
  ProductionText::SetDHMSFromSeconds(labelProductTime, static_cast<double>(ResultTime()));
}

// ---- actions ----

void Production::OnClickImmediate() {
  auto task = UniqueCraftingTask();
  if (!task) return;
  // Price and task id are fixed before the dialog opens. The player confirms the amount that is
  // sent, even if the timer runs on meanwhile, and the callback does not need the page to exist
  // any more.
  const int32_t price = FinishNowPrice();
  const std::string taskId = task->TaskId();
  Zov::UI_::OpenConfirmCreditOrStore(
      price,
      [taskId, price](Result result) {
        if (result != Result::Yes) return;
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CraftingComplete>(taskId, price));
      },
      std::nullopt, true, true);
}

// Decides which confirmation a craft needs before it is sent. The argument is 0 for a normal craft
// and the price for one paid with gold.
void Production::CraftingProduct(int32_t gold) {
  if (!_combineItem || !_resultItem) return;
  Engine::Ref<Production> self(this);
  if (_resultItem->LEVEL == 1) {
    bool highGrade = false;
    for (const int32_t key : GetSelectMaterialList()) {
      const auto* row = Table::Manager::item_base.GetItem(key);
      // One chosen material of grade 5 or above is enough to ask first; a set of grade 4 and below
      // is sent without a question.
      if (row && row->GRADE > 4) highGrade = true;
    }
    if (highGrade) {
      Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextHighGradeMaterial), [self, gold](Result result) {
        if (result == Result::Yes && self) self->SendCraftingEquip(gold, std::string());
      });
      return;
    }
    SendCraftingEquip(gold, std::string());
    return;
  }
  const std::string equipId = GetSelectEquipId();
  // The recipe uses up a piece of equipment, so the player is asked with its level and name in the
  // colour of its grade. If the chosen piece cannot be found, nothing is sent.
  if (_combineItem->NEED_EQUIP > 0) {
    auto heroInventory = Data::Manager::Common::HeroInventory();
    const auto* equip = heroInventory ? heroInventory->GetEquipItem(equipId) : nullptr;
    if (!equip) return;
    const auto* row = Table::Manager::item_base.GetItem(equip->item_key);
    const std::string message = Zov::Text::Format(ToLocalize(kTextConsumeEquip), GradeColorHex(equip->grade),
                                                  row ? row->LEVEL : 0, row ? row->NAME() : std::string());
    // The id is captured, so the piece sent is the one named in the message even if the selection
    // changes afterwards.
    Zov::UI::OpenMessageBoxYesNo("", message, [self, gold, equipId](Result result) {
      if (result == Result::Yes && self) self->SendCraftingEquip(gold, equipId);
    });
    return;
  }
  SendCraftingEquip(gold, equipId);
}

void Production::SendCraftingEquip(int32_t gold, const std::string& equipId) {
  if (!_combineItem) return;
  // The gold amount itself is not sent, just whether gold is used: 0 gives false, any positive
  // price true. The materials are read from the combine frame at this moment, after any
  // confirmation.
  auto call = std::make_shared<Net::Web::Protocol::CraftingEquip>(_combineItem->RESULT, equipId,
                                                                 GetSelectMaterialList(), gold > 0);
  Zov::Scene::Ui::SendFor(*this, call, nullptr, [](Net::Web::Protocol::CraftingEquip&) { Zov::UI::OpenMainPage(); });
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
