// The platform missions popup and its lines.
#include "screens/progress/mission/ui_popup_mission_platform.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_mines.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/framework/send_then.h"

namespace Zov::Scene::Ui::Content::Mission {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using PlatformLine = UiPopupMissionPlatformItem;
using PlatformPopup = UiPopupMissionPlatform;
using PlatformLocation = DevKit_::ScrollView_::ElementScrollView::Location;

// Registers the popup that lists a mine platform's missions, along with its line type, and runs
// both. Opening clears the old list, SetPlatformModuleId stores the id, writes the title and sends
// CheckPlatform, and the bound PlatformMissions event hands the missions to
// UpdateByPlatformMissions. That method picks the confirm or install button and rebuilds the
// scroll view, which calls back into the popup for the number of lines and for the content of
// each. Installing sends the stored module id, updates the lobby platform from the answer, and
// then closes the popup if the same opening is still current.
const bool kMissionPlatformTypes = [] {
  TemplateTypes::Register<PlatformLine>(PlatformLine::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("scrollView", &PlatformLine::scrollView)
      .Field("buttonMove", &PlatformLine::buttonMove)
      .Field("labelMove", &PlatformLine::labelMove)
      .Field("labelName", &PlatformLine::labelName)
      .Field("labelValue", &PlatformLine::labelValue)
      .Field("widgetCheck", &PlatformLine::widgetCheck);
  TemplateTypes::Register<PlatformPopup>(PlatformPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &PlatformPopup::buttonClose)
      .Field("buttonConfirm", &PlatformPopup::buttonConfirm)
      .Field("buttonInstall", &PlatformPopup::buttonInstall)
      .Field("labelTitle", &PlatformPopup::labelTitle)
      .Field("labelConfirm", &PlatformPopup::labelConfirm)
      .Field("labelInstall", &PlatformPopup::labelInstall)
      .Field("scrollView", &PlatformPopup::scrollView)
      .Field("itemTemplate", &PlatformPopup::itemTemplate)
      .Field("uiScrollView", &PlatformPopup::uiScrollView);
  // The registered handler is the void wrapper, which drops the reference SetPlatformModuleId
  // returns for chaining.
  Engine::Messages::Register<PlatformPopup, std::string>("SetPlatformModuleId",
                                                         &PlatformPopup::SetPlatformModuleIdMessage);
  // The value only gives the lambda something to initialise the constant with; that initialisation
  // is what runs the registrations, during static initialisation and without an explicit call.
  return true;
}();

template <class C>
void PlatformShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Current and target values both pass through here, so the two sides of a line's progress text
// share the same unit conversion and comma grouping.
std::string PlatformDisplay(const T::Mission& mission, int32_t value) {
  return X::ToNumberWithComma(X::MissionDisplayValue(mission, value));
}

}  // namespace

// ---- line ----

PlatformLine::UiPopupMissionPlatformItem(const UiPopupMissionPlatformItem& other)
    : IScrollViewItem(other), scrollView(other.scrollView), buttonMove(other.buttonMove), labelMove(other.labelMove),
      labelName(other.labelName), labelValue(other.labelValue), widgetCheck(other.widgetCheck) {}

// The click handler is wired once per line object, while the action behind it is replaced through
// SetOnClickMove whenever the line is given a mission.
void PlatformLine::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelMove, 101782);
  Engine::Ref<PlatformLine> self(this);
  X::SetClickEvent(buttonMove, [self] { if (self) self->OnClickMove(); });
}

PlatformLine& PlatformLine::SetOnClickMove(std::function<void(int32_t, int32_t)> action) {
  _onClickMove = std::move(action);
  return *this;
}

// Fills the line from one mission and returns itself for chaining. Lines can be refilled, so with
// a non-null mission both the ready and the open state set every colour, text and visibility
// explicitly.
PlatformLine& PlatformLine::Set(const std::shared_ptr<T::PlatformMission>& platformMission) {
  _platformMission = platformMission;
  // The null pointer is already stored at this point, so the labels keep their earlier text, but a
  // click reports shortcut 0, 0, which OnClickMoveButton ignores.
  if (!platformMission) return *this;
  const auto* row = platformMission->TableItem();
  const bool ready = platformMission->IsReadyToReward();
  if (ready) {
    X::SetColorEnough(labelName);
  } else {
    X::SetColorNotEnough(labelName);
  }
  X::SetText(labelName, row ? X::Description(*row, platformMission->Code()) : std::string());
  // A mission without a table row is shown with an empty name and a goal of 0, and its move button
  // stays hidden below.
  const int32_t target = row ? row->VALUE : 0;
  const std::string goal = PlatformDisplay(*platformMission, target);
  // A ready mission prints the goal on both sides, so progress beyond the goal is not shown. With
  // a goal of 10 and display values equal to the raw ones, ready gives "[ 10 / 10 ]", and an open
  // mission at 3 gives "[ [FF0000FF]3[-] / 10 ]", where the tag colours the current value and [-]
  // ends the colour.
  X::SetText(labelValue, ready ? "[ " + goal + " / " + goal + " ]"
                               : "[ [FF0000FF]" + PlatformDisplay(*platformMission, platformMission->CurrentValue()) +
                                     "[-] / " + goal + " ]");
  PlatformShow(widgetCheck, ready);
  // Offered only while the mission is open and has a positive shortcut key, the same limit
  // OnClickMoveButton applies before it acts.
  PlatformShow(buttonMove, !ready && row && row->SHORT_CUT1 > 0);
  return *this;
}

// The row is looked up at click time from the stored mission. Without a mission or row both
// numbers are 0, which the popup treats as no destination.
void PlatformLine::OnClickMove() {
  if (!_onClickMove) return;
  const auto* row = _platformMission ? _platformMission->TableItem() : nullptr;
  _onClickMove(row ? row->SHORT_CUT_TYPE : 0, row ? row->SHORT_CUT1 : 0);
}

// The references listed here are also named in the type registration and in the copy constructor,
// so a new reference member has to be considered in all three. The copy constructor leaves out the
// mission and the click action, so a copied line starts without them until the popup fills it.
void PlatformLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollView);
  v(buttonMove);
  v(labelMove);
  v(labelName);
  v(labelValue);
  v(widgetCheck);
}

// ---- popup ----

PlatformPopup::UiPopupMissionPlatform(const UiPopupMissionPlatform& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm), buttonInstall(other.buttonInstall), labelTitle(other.labelTitle),
      labelConfirm(other.labelConfirm), labelInstall(other.labelInstall), scrollView(other.scrollView),
      itemTemplate(other.itemTemplate), uiScrollView(other.uiScrollView) {}

// Initialize gave the scroll view a plain pointer to this popup. Resetting it keeps a view that
// outlives the popup from calling a destroyed controller.
PlatformPopup::~UiPopupMissionPlatform() {
  if (scrollView) scrollView->SetController(nullptr);
}

void PlatformPopup::InitializePage() {
  PopupContent::InitializePage();
  // The base call runs on every initialisation, but the wiring below runs once per object, so
  // clicks, the controller and the mission event are not bound a second time.
  if (_built) return;
  _built = true;
  // Neither action button shows until missions have arrived, since only UpdateByPlatformMissions
  // can tell which one applies. The template is hidden because it serves as the pattern for the
  // lines and is not a line itself.
  PlatformShow(buttonConfirm, false);
  PlatformShow(buttonInstall, false);
  PlatformShow(itemTemplate, false);
  if (scrollView) scrollView->Initialize(this);
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelInstall, 101476);
  // The handlers capture this reference and test it when they run, so a click or event that comes
  // after the popup is gone does nothing.
  Engine::Ref<PlatformPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonInstall, [self] { if (self) self->OnClickInstall(); });
  EventHandlerExtensions::BindEvent<T::PlatformMissions>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::PlatformMissions>& missions) {
        if (self) self->UpdateByPlatformMissions(missions);
      },
      EventBind::OpenAndClose);
}

void PlatformPopup::OnOpen() {
  PopupContent::OnOpen();
  // A reused popup shows no earlier platform's title or missions.
  X::SetText(labelTitle, std::string());
  // The list must be emptied before Rebuild, because the rebuild asks for one line per entry;
  // empty, it yields no lines.
  _platformMissions.clear();
  Rebuild();
}

// OnOpen does not touch the action buttons, so hiding them here is what makes a reused popup start
// with neither until its missions arrive.
void PlatformPopup::OnClose() {
  PlatformShow(buttonConfirm, false);
  PlatformShow(buttonInstall, false);
  PopupContent::OnClose();
}

// Stores the id first, since OnClickInstall later sends this member. The id therefore stays set
// even when the lookup below finds no platform and returns early.
PlatformPopup& PlatformPopup::SetPlatformModuleId(std::string platformModuleId) {
  _platformModuleId = std::move(platformModuleId);
  // The cast gives null both for an unknown id and for a module of another kind; in either case no
  // title is written and no request is sent.
  auto platform = std::dynamic_pointer_cast<T::mineplatformData>(Zov::Data::Manager::Module::Get(_platformModuleId));
  if (!platform) return *this;
  X::SetText(labelTitle, Zov::Text::Format(Zov::Extension::ToLocalize(101474), platform->platform_number));
  // No answer is handled here. The mission list is filled only in UpdateByPlatformMissions, which
  // the event bound in InitializePage calls.
  Net::Web::Manager::Send(std::make_shared<W::CheckPlatform>(_platformModuleId), LockType::Delayed);
  return *this;
}

// Replaces the whole list; a null argument counts as an empty one. The list must be assigned
// before Rebuild, which reads it through the two scroll view callbacks.
void PlatformPopup::UpdateByPlatformMissions(const std::shared_ptr<T::PlatformMissions>& platformMissions) {
  _platformMissions = platformMissions ? platformMissions->GetMissions()
                                       : std::vector<std::shared_ptr<T::PlatformMission>>{};
  // Only a non-null mission that is not ready blocks the install button. Of three missions with
  // one open, the result is false and confirm is shown; an empty list or a null entry blocks
  // nothing.
  const bool allReady = std::none_of(_platformMissions.begin(), _platformMissions.end(),
                                     [](const auto& mission) { return mission && !mission->IsReadyToReward(); });
  PlatformShow(buttonConfirm, !allReady);
  PlatformShow(buttonInstall, allReady);
  Rebuild();
}

void PlatformPopup::Rebuild() {
  if (scrollView) scrollView->BuildAndRefresh(PlatformLocation::Front);
}

// Adds the same template once per mission, null entries included, so that line index i matches
// _platformMissions[i] in OnUpdateScrollViewInstance. Without a template the view gets no lines.
void PlatformPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  for (size_t i = 0; i < _platformMissions.size(); ++i) buildMeta.push_back(itemTemplate);
}

void PlatformPopup::OnUpdateScrollViewInstance(int index,
                                               const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
  if (index < 0 || static_cast<size_t>(index) >= _platformMissions.size()) return;
  auto line = item.As<PlatformLine>();
  if (!line) return;
  Engine::Ref<PlatformPopup> self(this);
  // The action is set again on each update and captures no index, so a line reused for another
  // mission reports that mission's own shortcut.
  line->SetOnClickMove([self](int32_t type, int32_t key) {
        if (self) self->OnClickMoveButton(type, key);
      })
      .Set(_platformMissions[static_cast<size_t>(index)]);
}

// A key of 0 or less leaves the popup open. Otherwise the popup closes before the shortcut runs,
// so the close does not come after whatever the shortcut opens.
void PlatformPopup::OnClickMoveButton(int32_t shortcutType, int32_t shortcutKey) {
  if (shortcutKey <= 0) return;
  Close();
  Zov::Scene::Ui::RunShortcut(shortcutType, shortcutKey);
}

void PlatformPopup::OnClickInstall() {
  Engine::Ref<PlatformPopup> self(this);
  // The unlocked platform and its new mines belong to the home base whatever
  // is open (the Delayed lock lets a close through until it shows); only the
  // popup's own close is this opening's.
  Zov::Scene::Ui::SendThen(
      Vantel::Framework::UI::Opening::Of(*this), std::make_shared<W::MinePlatformUnlock>(_platformModuleId),
      std::function<void(W::MinePlatformUnlock&, const Vantel::Framework::UI::Opening&)>(
          [self](W::MinePlatformUnlock& call, const Vantel::Framework::UI::Opening& opening) {
            // The lobby update comes before the check of the opening, so it happens even if the
            // popup was closed meanwhile. A failed call, or an answer OnModuleUnLock cannot apply,
            // leaves the popup open.
            if (!call.IsSuccess() || !OnModuleUnLock(call)) return;
            if (self && opening.IsCurrent()) self->Close();
          }));
}

// Static because it works from the answer alone and needs no live popup. It also returns false
// when the answer carries no platform module.
bool PlatformPopup::OnModuleUnLock(W::MinePlatformUnlock& call) {
  if (!call.Receive || !call.Receive->platform_module) return false;
  auto module = Zov::Scene::Lobby::Module::Manager::GetModule(call.Receive->platform_module->module_id);
  auto platform = module.As<Zov::Scene::Lobby::Module::ModuleMinePlatform>();
  if (!platform) return false;
  // The platform object is refreshed before the mines from the same answer are added to it one by
  // one.
  platform->RefreshModule();
  for (const auto& mine : call.Receive->mine_modules) platform->AddMine(mine);
  return true;
}

// As in the line type, the members visited match those registered and copied. The module id, the
// missions and the built flag are not copied, so a copied popup runs its own one-time setup.
void PlatformPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonConfirm);
  v(buttonInstall);
  v(labelTitle);
  v(labelConfirm);
  v(labelInstall);
  v(scrollView);
  v(itemTemplate);
  v(uiScrollView);
}

}  // namespace Zov::Scene::Ui::Content::Mission
