/*
 * Runs the crafting page and the progress bar shown over it while a craft is under way. SetContent
 * opens one equipment category, sends a completion request for a main task whose time is over,
 * then opens the bar if the crafting timer is working. The bar follows that shared timer through
 * subscriptions and closes itself when the timer ends; its close event brings control back to the
 * page, which drops the bar and gives the category its space back.
 */
#include "screens/commander/crafting/ui_module_crafting_main.h"

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using CraftingMain = UiModuleCraftingMain;
using CraftingTimerFrame = UiCraftingProgressTimer;
using Zov::Extension::ToLocalize;
namespace CraftingMainText = Zov::Scene::Ui::Extension;

// The initializer runs for its side effect: it registers both frame types under their FullName and
// ties each field name string to a member. A renamed member therefore needs its string checked as
// well.
const bool kCraftingMainTypes = [] {
  Engine::TemplateTypes::Register<CraftingTimerFrame>(CraftingTimerFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTimer", &CraftingTimerFrame::widgetTimer)
      .Field("progressbar", &CraftingTimerFrame::progressbar)
      .Field("labelProgressTime", &CraftingTimerFrame::labelProgressTime)
      .Field("labelProgressItem", &CraftingTimerFrame::labelProgressItem);
  Engine::TemplateTypes::Register<CraftingMain>(CraftingMain::FullName)
      .Inherits<UiShellPageForZov>()
      .Field("togglegroup", &CraftingMain::togglegroup)
      .Field("labelCommanderEquip", &CraftingMain::labelCommanderEquip)
      .Field("button2", &CraftingMain::button2)
      .Field("labelCaptainEquip", &CraftingMain::labelCaptainEquip)
      .Field("button3", &CraftingMain::button3)
      .Field("labelCommanderSetEquip", &CraftingMain::labelCommanderSetEquip);
  return true;
}();

Vantel::Utility::ITimerPtr CraftingTimer() { return TaskTimer::Instance()->Get(TaskTimer::Key::Crafting); }

// Either category frame keeps its list clear of the progress bar; the
// captain one is reached by its class name.
void SetCategoryBottom(const Engine::Ref<Vantel::Framework::UI::IUiFrame>& frame, int32_t height) {
  // Callers may pass the result of a failed open or an empty GetTop(), so null is accepted and
  // ignored.
  if (!frame) return;
  if (auto commander = frame.As<UiCraftingCommanderEquipCategory>()) {
    commander->SetBottomAnchorHeight(height);
    return;
  }
  auto captainType = UI_::FindFrameClass(CraftingMain::kCaptainCategory);
  auto object = frame->sceneObject();
  if (!captainType || !object) return;
  // The type test is exact: a class derived from the captain category would not match and would
  // get no message. A frame of some other type is left alone.
  if (auto* component = dynamic_cast<Engine::Component*>(frame.Get());
      component && std::type_index(typeid(*component)) == *captainType) {
    Engine::Messages::Send(object, CraftingMain::kSetBottomAnchorHeight, height,
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
}

}  // namespace

// ---- progress bar ----

CraftingTimerFrame::UiCraftingProgressTimer() : _cancelable(std::make_shared<Rx::CompositeDisposable>()) {}
// The copy gets its own empty disposable. Sharing the pointer would let closing or destroying one
// frame end the other's timer subscriptions.
CraftingTimerFrame::UiCraftingProgressTimer(const UiCraftingProgressTimer& other)
    : UiFrame(other),
      widgetTimer(other.widgetTimer),
      progressbar(other.progressbar),
      labelProgressTime(other.labelProgressTime),
      labelProgressItem(other.labelProgressItem),
      _cancelable(std::make_shared<Rx::CompositeDisposable>()) {}
CraftingTimerFrame::~UiCraftingProgressTimer() { _cancelable->Dispose(); }

void CraftingTimerFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTimer), v(progressbar), v(labelProgressTime), v(labelProgressItem);
}

int32_t CraftingTimerFrame::GetWidgetHeight() const { return widgetTimer ? widgetTimer->height() : 0; }

void CraftingTimerFrame::OnOpen() {
  UiFrame::OnOpen();
  (void)kCraftingMainTypes;
  auto task = std::dynamic_pointer_cast<Data::Target::craftingTask>(Data::Manager::Task::GetUnique(Data::ETaskType::crafting));
  // A missing task or table row is tolerated: the item label is then formatted with an empty name.
  const auto* row = task ? Table::Manager::item_base.GetItem(task->item_key) : nullptr;
  CraftingMainText::SetText(labelProgressItem, Zov::Text::Format(ToLocalize(kTextItem), row ? row->NAME() : std::string()));
  // Clear drops subscriptions left from an earlier opening but keeps the container usable. Dispose
  // would make it reject the ones added below, so that is kept for the destructor.
  _cancelable->Clear();
  auto timer = CraftingTimer();
  if (!timer) return;
  // The range is in whole seconds with fractions cut off, as are the values set on each tick: a
  // 90.7 second craft gives 0 to 90, and 45.9 seconds passed shows as 45.
  if (progressbar) progressbar->SetMinMax(0, Zov::Number::TruncToInt32(timer->DurationSeconds()));
  Engine::Ref<CraftingTimerFrame> self(this);
  auto tick = [self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    // Remaining time is held at zero, so a late tick at -0.4 seconds shows 0 and not a negative
    // time.
    CraftingMainText::SetDHMSFromSeconds(self->labelProgressTime, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
    if (self->progressbar) self->progressbar->SetValue(Zov::Number::TruncToInt32(t->PassedSeconds()));
  };
  // Called once by hand so that the label and bar are filled on opening, without waiting for the
  // timer's next second.
  tick(timer);
  _cancelable->Add(timer->ObservableOnEverySecond().Subscribe(tick));
  _cancelable->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self && self->IsOpened()) self->Close();
  }));
}

void CraftingTimerFrame::OnClose() {
  _cancelable->Clear();
  UiFrame::OnClose();
}

// ---- page ----

void CraftingMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(togglegroup), v(button2), v(button3), v(_progressTimerFrame);
  // The loop goes over pointers because a braced list of the vectors themselves would hold copies,
  // and the visitor would then see those instead of the members.
  for (auto* labels : {&labelCommanderEquip, &labelCaptainEquip, &labelCommanderSetEquip}) {
    for (auto& label : *labels) v(label);
  }
}

void CraftingMain::InitializePage() {
  UiShellPageForZov::InitializePage();
  CraftingMainText::SetLocalized(labelCommanderEquip, kTextCommanderEquip);
  CraftingMainText::SetLocalized(labelCaptainEquip, kTextCaptainEquip);
  CraftingMainText::SetLocalized(labelCommanderSetEquip, kTextCommanderSetEquip);
  auto notYet = [] { Zov::UI::ShowToastMessage(ToLocalize(kTextNotYet)); };
  CraftingMainText::SetClickEvent(button2, notYet);
  CraftingMainText::SetClickEvent(button3, notYet);
}

// Returns the opened category, or null if none could be opened or openType is neither of the two
// handled values. The task check and the progress bar are handled in either case.
Engine::Ref<UiPageForZov> CraftingMain::SetContent(CraftingOpenType openType) {
  _moduleData = Data::Manager::Module::GetUnique(Data::EModuleType::crafting);
  Engine::Ref<UiPageForZov> opened;
  if (openType == CraftingOpenType::CaptainEquip) {
    if (auto type = UI_::FrameClassByName(kCaptainCategory)) opened = OpenUiFrame(*type, true).As<UiPageForZov>();
  } else if (openType == CraftingOpenType::CommanderEquip) {
    if (auto commander = OpenUiFrame<UiCraftingCommanderEquipCategory>(true)) {
      commander->SetContent(_moduleData, 0);
      opened = commander;
    }
  }

  // A task whose time is over is completed at once, without gold.
  auto task = std::dynamic_pointer_cast<Data::Target::craftingTask>(Data::Manager::Task::GetMain(Data::EModuleType::crafting));
  if (task && Zov::Extension::IsPassed(task->time_end)) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CraftingComplete>(task->TaskId(), 0));
  }

  if (auto timer = CraftingTimer(); timer && timer->IsWorking()) {
    // On a repeated call the listener on the earlier bar is removed first, so that bar's closing
    // can't clear the reference to the new one.
    DetachProgressTimer();
    _progressTimerFrame = OpenUiFrame<UiCraftingProgressTimer>(false);
    if (_progressTimerFrame) {
      Engine::Ref<CraftingMain> self(this);
      _progressCloseListener = _progressTimerFrame->OnCloseEvent.AddListener([self] {
        // The listener takes itself off, which destroys this capture.
        const auto page = self;
        if (page) page->OnCloseProgressTimerFrame();
      });
    }
  }
  // Measured after the bar is opened, since its height becomes the category's bottom margin: a bar
  // 80 high gives 80, no bar gives 0.
  const int32_t height = _progressTimerFrame ? _progressTimerFrame->GetWidgetHeight() : 0;
  if (opened) SetCategoryBottom(opened, height);
  return opened;
}

// Needs _progressTimerFrame still set, so call it before replacing or clearing that reference.
// Once the listener is reset, a second call does nothing.
void CraftingMain::DetachProgressTimer() {
  if (_progressTimerFrame && _progressCloseListener) _progressTimerFrame->OnCloseEvent.RemoveListener(*_progressCloseListener);
  _progressCloseListener.reset();
}

void CraftingMain::OnCloseProgressTimerFrame() {
  DetachProgressTimer();
  _progressTimerFrame = {};
  // The category isn't stored, so the top frame is used; SetCategoryBottom ignores it if it is
  // null or not a category.
  SetCategoryBottom(GetTop(), 0);
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
