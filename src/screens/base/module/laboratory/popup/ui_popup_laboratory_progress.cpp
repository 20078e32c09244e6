// The research progress and complete popups.
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_progress.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/task.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

namespace {

using Progress = UiPopupLaboratoryProgress;
using Complete = UiPopupLaboratoryComplete;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;

// Runs during static initialization, before any popup of these types is built from a template.
// Each string is the name a template uses for the field and has to match it letter by letter,
// including the lower-case labelProgressTime and progressbar. A new widget reference needs an
// entry here, one in VisitReferences and, for the progress popup, one in the copy constructor.
const bool kProgressTypes = [] {
  Engine::TemplateTypes::Register<Progress>(Progress::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("LabelTitle", &Progress::LabelTitle)
      .Field("LabelName", &Progress::LabelName)
      .Field("LabelCount", &Progress::LabelCount)
      .Field("LabelCurrentEffect", &Progress::LabelCurrentEffect)
      .Field("LabelNextEffect", &Progress::LabelNextEffect)
      .Field("LabelCurrentLevelTitle", &Progress::LabelCurrentLevelTitle)
      .Field("LabelCurrentLevelValue", &Progress::LabelCurrentLevelValue)
      .Field("LabelNextLevelTitle", &Progress::LabelNextLevelTitle)
      .Field("LabelNextLevelValue", &Progress::LabelNextLevelValue)
      .Field("labelProgressTime", &Progress::labelProgressTime)
      .Field("ButtonClose", &Progress::ButtonClose)
      .Field("ButtonDetail", &Progress::ButtonDetail)
      .Field("ButtonImmediate", &Progress::ButtonImmediate)
      .Field("ButtonAccelerate", &Progress::ButtonAccelerate)
      .Field("LabelImmediatePrice", &Progress::LabelImmediatePrice)
      .Field("WidgetIcon", &Progress::WidgetIcon)
      .Field("progressbar", &Progress::progressbar)
      .Field("SpriteIconNotice", &Progress::SpriteIconNotice);
  Engine::TemplateTypes::Register<Complete>(Complete::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("LabelTitle", &Complete::LabelTitle)
      .Field("LabelSkillName", &Complete::LabelSkillName)
      .Field("LabelCount", &Complete::LabelCount)
      .Field("LabelEffect", &Complete::LabelEffect)
      .Field("LabelValue", &Complete::LabelValue)
      .Field("LabelLevelTitle", &Complete::LabelLevelTitle)
      .Field("LabelLevelValue", &Complete::LabelLevelValue)
      .Field("LabelComplete", &Complete::LabelComplete)
      .Field("ButtonClose", &Complete::ButtonClose)
      .Field("ButtonDetail", &Complete::ButtonDetail)
      .Field("WidgetIcon", &Complete::WidgetIcon)
      .Field("SpriteIconNotice", &Complete::SpriteIconNotice);
  // The value carries no meaning; it gives the constant something to be initialized with, so that
  // the lambda runs.
  return true;
}();

// Gives 0 for a missing technology as well as for a missing table row, so a group with no active
// grade yet shows level "0" instead of failing.
int32_t GradeOf(const Data::Technology* t) { return t && t->TableItem() ? t->TableItem()->GRADE : 0; }

// Writes to the label that the child search returns. The gold button also carries its price label,
// so in the template the caption has to be the one the search finds first.
void Caption(const Engine::Ref<Widgets::Button>& button, int32_t text) {
  if (!button) return;
  if (auto caption = button->sceneObject()->GetComponentInChildren<Widgets::Label>()) X::SetLocalized(caption, text);
}

// The list works on the group pointer it is given, which is why both popups close it in OnClose,
// where they let go of their group.
void OpenLevelList(Data::TechnologyGroup* group) {
  if (auto list = UI_::OpenPopUp<UiPopupLaboratoryTechList>(false, true)) list->Set(group);
}

// The notice mark draws above the popup's icon; raised once, as the popup
// object is reused from one opening to the next.
void RaiseProgressNotice(const Engine::Ref<Widgets::Sprite>& notice, bool& raised) {
  // The raise is relative to the current depth: 5 becomes 25, and without the flag the next call
  // would make it 45, climbing with each repeat.
  if (!notice || raised) return;
  notice->depth(notice->depth() + 20);
  raised = true;
}

// An empty handle yields an empty reference, so callers test the result before they draw on it.
Engine::Ref<TechTree::UiIconTech> HeldTechIcon(const Zov::Scene::Ui::IconHandle<TechTree::UiIconTech>& handle) {
  return handle ? handle->Target() : Engine::Ref<TechTree::UiIconTech>();
}

}  // namespace

// ---- progress ----

Progress::UiPopupLaboratoryProgress() : _onUpdateTask(std::make_shared<Rx::CompositeDisposable>()) {}
// Copies the widget references but creates its own subscription holder; with a shared one, closing
// one popup would stop the other's countdown. The group, task, price, guild flag, icon handle and
// notice flag are left out on purpose of the list and start at their defaults, so a copy begins
// without a research.
Progress::UiPopupLaboratoryProgress(const UiPopupLaboratoryProgress& other)
    : PopupContent(other),
      LabelTitle(other.LabelTitle),
      LabelName(other.LabelName),
      LabelCount(other.LabelCount),
      LabelCurrentEffect(other.LabelCurrentEffect),
      LabelNextEffect(other.LabelNextEffect),
      LabelCurrentLevelTitle(other.LabelCurrentLevelTitle),
      LabelCurrentLevelValue(other.LabelCurrentLevelValue),
      LabelNextLevelTitle(other.LabelNextLevelTitle),
      LabelNextLevelValue(other.LabelNextLevelValue),
      labelProgressTime(other.labelProgressTime),
      ButtonClose(other.ButtonClose),
      ButtonDetail(other.ButtonDetail),
      ButtonImmediate(other.ButtonImmediate),
      ButtonAccelerate(other.ButtonAccelerate),
      LabelImmediatePrice(other.LabelImmediatePrice),
      WidgetIcon(other.WidgetIcon),
      progressbar(other.progressbar),
      SpriteIconNotice(other.SpriteIconNotice),
      _onUpdateTask(std::make_shared<Rx::CompositeDisposable>()) {}
Progress::~UiPopupLaboratoryProgress() {
  // Dispose is final, whereas the Clear used in OnClose and Refresh leaves the holder ready to
  // take new subscriptions.
  if (_onUpdateTask) _onUpdateTask->Dispose();
}

void Progress::InitializePage() {
  PopupContent::InitializePage();
  auto self = Engine::Ref<Progress>(this);
  EventHandlerExtensions::BindEvent<Data::Target::TechnologyData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::TechnologyData>& tech) {
        if (self) self->OnUpdateTechnology(tech);
      },
      EventBind::OpenAndClose);
  X::SetClickEvent(ButtonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(ButtonDetail, [self] {
    if (self) OpenLevelList(self->TechGroup);
  });
  X::SetClickEvent(ButtonImmediate, [self] {
    if (self) self->OnClickImmediate();
  });
  X::SetClickEvent(ButtonAccelerate, [self] {
    if (!self) return;
    // One button has two roles, and the flag is read at the tap, so Refresh can switch the role by
    // changing the flag and the caption without binding a new handler.
    if (self->_offerGuildHelp) {
      self->OnClickGuildHelp();
    } else {
      self->OnClickAccelerate();
    }
  });
  RaiseProgressNotice(SpriteIconNotice, _noticeRaised);
  X::SetLocalized(LabelTitle, 100181);
  X::SetLocalized(LabelCurrentLevelTitle, 102454);
  X::SetLocalized(LabelNextLevelTitle, 101937);
  Caption(ButtonImmediate, 100288);
  Caption(ButtonAccelerate, 100037);
}

void Progress::OnOpen() {
  PopupContent::OnOpen();
  // The icon is taken before Set can run on the open popup, because Refresh draws on it through
  // PooledIcon and skips the icon when there is none.
  TechTree::TakePopupTechIcon(_pooledIcon, WidgetIcon, transform());
}

void Progress::OnClose() {
  // The ticks stop first, so none of them can run against the task and price that are reset below.
  _onUpdateTask->Clear();
  // What this opening followed goes with it: the groups are made anew when
  // the technologies are read again, and an update reaching the popup as it
  // opens again must not route the last opening's group.
  TechGroup = nullptr;
  _task.reset();
  _needCredit = 0;
  _offerGuildHelp = false;
  TechTree::ReturnPopupTechIcon(_pooledIcon);
  // The level list may still show the group released above, so it goes down together with this
  // popup.
  UI_::ClosePopUp<UiPopupLaboratoryTechList>();
  PopupContent::OnClose();
}

Engine::Ref<TechTree::UiIconTech> Progress::PooledIcon() const { return HeldTechIcon(_pooledIcon); }

void Progress::OnUpdateTechnology(const std::shared_ptr<Data::Target::TechnologyData>& technology) {
  // A null technology takes the router's branch too, since only a present one can be known to be a
  // plain update.
  if (technology && technology->LastUpdateState == P::UpdateResearch::State::Update) {
    Refresh();
  } else {
    UiLaboratory::ControlTechPopup(TechGroup);
  }
}

void Progress::OnUpdateTimer(const Vantel::Utility::ITimerPtr& timer) {
  if (!timer) return;
  UpdateByTime();
  // The remaining time can drop slightly below zero at the end; -0.4 is shown as 0 rather than as
  // a negative duration.
  X::SetDHMSFromSeconds(labelProgressTime, std::max(0.0, timer->RemainSeconds()));
  UpdateBar();
}

// A null group just drops the reference: Refresh then returns before it touches a label or a
// subscription.
void Progress::Set(Data::TechnologyGroup* group) {
  TechGroup = group;
  Refresh();
}

// Can be called again at any time while a group is set: the old tick subscription is cleared
// before a new one is added. Otherwise three refreshes would leave three updates running each
// second.
void Progress::Refresh() {
  if (!TechGroup) return;
  _onUpdateTask->Clear();
  const auto* target = TechGroup->ResearchTarget();
  // With no grade left to research there is nothing to describe, so the labels keep their text;
  // the ticks have already been stopped.
  if (!target) return;
  if (auto icon = PooledIcon()) icon->Set(TechGroup);
  TechTree::UiIconTech::UpdateCount(LabelCount, TechGroup);
  const auto* row = TechGroup->TableItem();
  X::SetText(LabelName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(LabelCurrentEffect, TechGroup->CurrentDesc());
  X::SetText(LabelNextEffect, TechGroup->NextDesc());
  X::SetText(LabelCurrentLevelValue, std::to_string(GradeOf(TechGroup->Activate())));
  X::SetText(LabelNextLevelValue, std::to_string(GradeOf(target)));
  // The cast gives null both when the laboratory has no such task and when the task is of another
  // type, so one test below covers both.
  _task = std::dynamic_pointer_cast<Data::Target::tech_researchTask>(
      Data::Manager::Task::GetMain(Data::EModuleType::laboratory, Data::ETaskType::tech_research));
  // Without a running task the texts above are still filled in, but the time, bar, price and guild
  // offer stay as they are and no ticks are subscribed.
  if (!_task || !_task->TaskTimer() || _task->IsCompleted()) return;
  UpdateBar();
  auto self = Engine::Ref<Progress>(this);
  _onUpdateTask->Add(_task->TaskTimer()->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self) self->OnUpdateTimer(t);
  }));
  // Written once by hand, as the first tick may be up to a second away and the label would show
  // the template's or the last opening's text until then.
  if (auto timer = _task->TaskTimer()) X::SetDHMSFromSeconds(labelProgressTime, std::max(0.0, timer->RemainSeconds()));
  // Guild help is offered once per task; after it was asked for, the button speeds up with items.
  _offerGuildHelp = _task->IsGuildSupportType() && Data::Manager::Guild::IsGuildSupportAvailable() &&
                    !_task->HasSupportId();
  // A task the guild can support, with help available and no support id yet, gets 102553 and the
  // guild call; if one of the three is missing, the button gets 100037 and speeds up.
  Caption(ButtonAccelerate, _offerGuildHelp ? 102553 : 100037);
  UpdateByTime();
}

void Progress::OnClickGuildHelp() {
  if (!_task) return;
  using ProgressGuildHelpCall = Net::Web::Protocol::GuildActionCallSupport;
  auto self = Engine::Ref<Progress>(this);
  // The help is asked for whether or not this popup still shows when the
  // answer comes: the toast goes with what stays beneath the popup, the
  // refresh with this opening alone.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningBeneath(*this),
      std::make_shared<ProgressGuildHelpCall>(_task->TaskId()), nullptr,
      [self, own = Vantel::Framework::UI::Opening::Of(*this)](ProgressGuildHelpCall& call) {
        if (self && own.IsCurrent()) self->Refresh();
        // An empty or negative answer brings no toast. The refresh above runs in either case and
        // reads the support id anew, which is what turns the button back to speeding up.
        if (call.Receive && call.Receive->result) Zov::UI::ShowToastMessage(ToLocalize(101393));
      },
      nullptr, Net::Web::Manager::LockType::Delayed);
}

// The bar runs on the task's own clock: the time a speed-up cut counts as done.
void Progress::UpdateBar() {
  if (!_task || !progressbar) return;
  // Measured to the original end, so the span keeps its length when a speed-up moves the actual
  // end closer.
  const int64_t span = _task->OriginEndTicks - _task->StartTicks;
  // With start 1000, original end 5000 and progress 3000 this is 2000 / 4000 = 0.5. The cast to
  // double prevents an integer division, which would give 0 until the very end; the clamp holds
  // the bar within 0 and 1, and an empty or negative span counts as full.
  progressbar->value(span > 0 ? std::clamp(static_cast<float>(static_cast<double>(_task->ProgressTicks() - _task->StartTicks) / span), 0.f, 1.f)
                              : 1.f);
}

void Progress::UpdateByTime() {
  // The price is stored as well as shown, so a tap on the gold button checks the same amount the
  // player sees. It is worked out anew with each tick as the task runs down.
  _needCredit = Data::Formula::Common::CalculateTaskToCredit(_task);
  auto resources = Data::Manager::Common::Resources();
  X::SetNeed(LabelImmediatePrice, resources ? resources->GetTotal(Data::EResourceType::gold) : 0, _needCredit, 1);
}

void Progress::OnClickImmediate() {
  auto resources = Data::Manager::Common::Resources();
  // Unloaded resources count as too little gold, so that case leads to the store offer as well.
  // With gold 100 and a price of 100 or less the confirmation opens.
  if (resources && resources->IsEnough(Data::EResourceType::gold, _needCredit)) {
    UI_::OpenTechResearchConfirmCreditOrStoreWithCheck(_task, true, true);
  } else {
    UI_::OpenInduceGoldStorePopup(nullptr);
  }
}

void Progress::OnClickAccelerate() {
  // There is no task after a Refresh that found no running research, and the tap then does
  // nothing.
  if (_task) OpenShortenTime(_task);
}

void Progress::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The loops are split by widget type because the pointers in one braced list must all have the
  // same type.
  for (auto* r : {&LabelTitle, &LabelName, &LabelCount, &LabelCurrentEffect, &LabelNextEffect, &LabelCurrentLevelTitle,
                  &LabelCurrentLevelValue, &LabelNextLevelTitle, &LabelNextLevelValue, &labelProgressTime,
                  &LabelImmediatePrice}) {
    v(*r);
  }
  for (auto* r : {&ButtonClose, &ButtonDetail, &ButtonImmediate, &ButtonAccelerate}) v(*r);
  v(WidgetIcon);
  v(progressbar);
  v(SpriteIconNotice);
}

// ---- complete ----

void Complete::InitializePage() {
  // Nothing here listens for technology updates or timer ticks, unlike in the progress popup: what
  // Set writes stands until the next Set.
  PopupContent::InitializePage();
  auto self = Engine::Ref<Complete>(this);
  X::SetClickEvent(ButtonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(ButtonDetail, [self] {
    if (self) self->OnClickDetail();
  });
  RaiseProgressNotice(SpriteIconNotice, _noticeRaised);
  X::SetLocalized(LabelTitle, 100181);
  X::SetLocalized(LabelComplete, 100906);
  X::SetLocalized(LabelLevelTitle, 102454);
}

void Complete::OnOpen() {
  PopupContent::OnOpen();
  // Set expects this icon to be there already; called earlier, it would fill in the texts and
  // leave the icon out.
  TechTree::TakePopupTechIcon(_pooledIcon, WidgetIcon, transform());
}

void Complete::OnClose() {
  TechGroup = nullptr;
  UI_::ClosePopUp<UiPopupLaboratoryTechList>();
  TechTree::ReturnPopupTechIcon(_pooledIcon);
  PopupContent::OnClose();
}

Engine::Ref<TechTree::UiIconTech> Complete::PooledIcon() const { return HeldTechIcon(_pooledIcon); }

void Complete::OnClickDetail() { OpenLevelList(TechGroup); }

// Draws the popup in one pass from the group's active grade. A null group is stored, which leaves
// the detail button without a group, and the labels keep their text.
void Complete::Set(Data::TechnologyGroup* group) {
  TechGroup = group;
  if (!group) return;
  const auto* row = group->TableItem();
  X::SetText(LabelSkillName, row ? ToLocalize(row->NAME_) : std::string());
  if (auto icon = PooledIcon()) icon->Set(group);
  TechTree::UiIconTech::UpdateCount(LabelCount, group);
  X::SetText(LabelEffect, group->CurrentDesc());
  // Null when no grade is active and also when the active one has no table row; both end in the
  // blank value below.
  const auto* done = group->Activate() ? group->Activate()->TableItem() : nullptr;
  if (done) {
    // The value in the general number form (every digit a float holds), the text right after it.
    X::SetText(LabelValue, Engine::NumberFormat::Format(done->VALUE, "G") + ToLocalize(done->DESC2_));
  } else {
    // The label is emptied explicitly because the popup object is reused and would otherwise show
    // the previous group's value.
    X::SetText(LabelValue, "");
  }
  X::SetText(LabelLevelValue, std::to_string(group->Grade()));
}

void Complete::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // A label added to the class has to join this list too, or the visitor will not see the
  // reference.
  for (auto* r : {&LabelTitle, &LabelSkillName, &LabelCount, &LabelEffect, &LabelValue, &LabelLevelTitle,
                  &LabelLevelValue, &LabelComplete}) {
    v(*r);
  }
  v(ButtonClose);
  v(ButtonDetail);
  v(WidgetIcon);
  v(SpriteIconNotice);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
