// The building information popup: the header from the level table built when
// the module was set, the one action the module's tasks allow, and its
// confirmations. Requests are sent without waiting: the popup closes at once
// and the data store's task notices bring the change.
#include "screens/base/module/information/ui_popup_building_information.h"

#include "core/data/module_type.h"
#include "core/util/debug/debug.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/base/module/information/structure_building_information.h"
#include "screens/base/module/information/ui_frame_scroll_view_information.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Module::Information {

namespace {

using Self = UiPopupBuildingInformation;
using Data::ETaskType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// Runs while the constant is initialised, as for the table frames. The module, its level table and
// the change callback are not registered, since `SetModuleId` sets them at run time.
const bool kPopupTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &Self::buttonClose)
      .Field("labelTitle", &Self::labelTitle)
      .Field("labelBuildingName", &Self::labelBuildingName)
      .Field("labelBuildingLevel", &Self::labelBuildingLevel)
      .Field("labelDescription", &Self::labelDescription)
      .Field("labelDetailInformationTitle", &Self::labelDetailInformationTitle)
      .Field("labelLevel", &Self::labelLevel)
      .Field("scrollviewLevel", &Self::scrollviewLevel)
      .Field("scrollviewTitle", &Self::scrollviewTitle)
      .Field("scrollviewValue", &Self::scrollviewValue)
      .Field("scrollviewitemTitle", &Self::scrollviewitemTitle)
      .Field("scrollviewitemLevel", &Self::scrollviewitemLevel)
      .Field("labelEmptyButton", &Self::labelEmptyButton)
      .Field("buttonCenter", &Self::buttonCenter)
      .Field("labelCenterButton", &Self::labelCenterButton)
      .Field("buttonLeft", &Self::buttonLeft)
      .Field("labelLeftButton", &Self::labelLeftButton)
      .Field("labelLeftTime", &Self::labelLeftTime)
      .Field("buttonRight", &Self::buttonRight)
      .Field("labelRightButton", &Self::labelRightButton)
      .Field("buttonSocialShare", &Self::buttonSocialShare);
  return true;
}();

// A template so that buttons and labels go through one helper; an unset reference is skipped, so a
// missing widget does not stop a refresh.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// The first match in list order, with null entries passed over. The nullptr for no match is what
// `RefreshButton` tests to choose its action.
std::shared_ptr<Data::Target::DataTaskBase> FirstOf(
    const std::vector<std::shared_ptr<Data::Target::DataTaskBase>>& tasks, ETaskType type) {
  for (const auto& task : tasks) {
    if (task && task->TaskType() == type) return task;
  }
  return nullptr;
}

}  // namespace

Self::UiPopupBuildingInformation() = default;
// Just the widget references are copied. The module, the level table and the change callback stay
// empty, so a copy starts unbound and its `ReleaseModule` cannot remove the callback of the popup
// it came from.
Self::UiPopupBuildingInformation(const UiPopupBuildingInformation& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelBuildingName(other.labelBuildingName),
      labelBuildingLevel(other.labelBuildingLevel),
      labelDescription(other.labelDescription),
      labelDetailInformationTitle(other.labelDetailInformationTitle),
      labelLevel(other.labelLevel),
      scrollviewLevel(other.scrollviewLevel),
      scrollviewTitle(other.scrollviewTitle),
      scrollviewValue(other.scrollviewValue),
      scrollviewitemTitle(other.scrollviewitemTitle),
      scrollviewitemLevel(other.scrollviewitemLevel),
      labelEmptyButton(other.labelEmptyButton),
      buttonCenter(other.buttonCenter),
      labelCenterButton(other.labelCenterButton),
      buttonLeft(other.buttonLeft),
      labelLeftButton(other.labelLeftButton),
      labelLeftTime(other.labelLeftTime),
      buttonRight(other.buttonRight),
      labelRightButton(other.labelRightButton),
      buttonSocialShare(other.buttonSocialShare) {}
// Covers a popup destroyed while still bound to a module; after a normal close the call finds
// nothing to remove.
Self::~UiPopupBuildingInformation() { ReleaseModule(); }

void Self::InitializePage() {
  PopupContent::InitializePage();
  // The handlers below hold this reference and test it at each call instead of capturing `this`,
  // since a click or a notice can come after the popup is gone.
  auto self = Engine::Ref<Self>(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  X::SetLocalized(labelTitle, kTextTitle);
  X::SetLocalized(labelDetailInformationTitle, kTextDetailTitle);
  X::SetLocalized(labelLevel, kTextLevel);
  X::SetLocalized(labelEmptyButton, kTextEmpty);
  // The left and right buttons have one meaning each, so their texts are set once here. The centre
  // button's text depends on the running task and is set in `RefreshButton`.
  X::SetLocalized(labelLeftButton, kTextDemolish);
  X::SetLocalized(labelRightButton, kTextMove);
  auto frame = Engine::Ref<UiFrame>(this);
  // Any task made refreshes the action; any task ending closes the popup,
  // whichever module it belongs to.
  EventHandlerExtensions::BindEvent<Data::Target::TaskCreateNotify>(
      frame,
      [self](const std::shared_ptr<Data::Target::TaskCreateNotify>&) {
        if (self) self->RefreshButton();
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::TaskDestroyNotify>(
      frame,
      [self](const std::shared_ptr<Data::Target::TaskDestroyNotify>&) {
        // The check keeps a notice that arrives after closing from closing the popup a second
        // time.
        if (self && self->IsOpened()) self->Close();
      },
      EventBind::WakeUpAndSleep);
}

void Self::OnClose() {
  ReleaseModule();
  PopupContent::OnClose();
}

// Undoes the binding made by `SetModuleId`. It can be called repeatedly, as the close, the
// destructor and the next `SetModuleId` do, because it clears what its own test looks at. The
// level table is not dropped here; the next `SetModuleId` replaces it.
void Self::ReleaseModule() {
  if (_moduleCallback && !_boundModuleId.empty()) {
    // Removal is given the same pointer that was registered, which is why the popup keeps the
    // callback as a member.
    Data::Manager::Module::RemoveOnChangeCallback(_boundModuleId, _moduleCallback);
  }
  _moduleCallback.reset();
  _boundModuleId.clear();
  _moduleData.reset();
}

// Content of another type, or without a module, is ignored and leaves the popup as it was.
void Self::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (data && data->ModuleData) SetModuleId(data->ModuleData->ModuleId());
}

Engine::Ref<Self> Self::SetModuleId(const std::string& module_id) {
  // Must come before the new module is stored: the old callback can be removed only while
  // `_boundModuleId` still names the module it was registered for.
  ReleaseModule();
  _moduleData = Data::Manager::Module::Get(module_id);
  _buildingInformation = CreateBuildingInformation(module_id);
  if (!_moduleData || !_buildingInformation) {
    // An unknown module or a type without a level table: nothing to show.
    ZOV_LOG_WARNING("{0}", "UiPopupBuildingInformation: no building information for the module " + module_id);
    Close();
    return Engine::Ref<Self>(this);
  }
  // The three frames are filled from one level table, so their row and column indexes mean the
  // same thing in each.
  if (scrollviewLevel) scrollviewLevel->SetValue(*_buildingInformation);
  if (scrollviewTitle) scrollviewTitle->SetValue(*_buildingInformation);
  if (scrollviewValue) scrollviewValue->SetValue(*_buildingInformation);
  RefreshCurrentBuildingInformation();
  RefreshButton();
  // Recorded after the early return above, so a module that could not be shown leaves no callback
  // to remove.
  _boundModuleId = module_id;
  auto self = Engine::Ref<Self>(this);
  _moduleCallback = std::make_shared<const std::function<void(const std::shared_ptr<Data::Target::ModuleData>&)>>(
      [self](const std::shared_ptr<Data::Target::ModuleData>& changed) {
        if (self) self->OnUpdateModuleData(changed);
      });
  Data::Manager::Module::AddOnChangeCallback(_boundModuleId, _moduleCallback);
  return self;
}

void Self::OnUpdateModuleData(const std::shared_ptr<Data::Target::ModuleData>& /*moduleData*/) {
  RefreshCurrentBuildingInformation();
}

void Self::RefreshCurrentBuildingInformation() {
  if (!_buildingInformation) return;
  X::SetText(labelBuildingName, _buildingInformation->buildingName());
  X::SetText(labelBuildingLevel, std::to_string(_buildingInformation->currentLevel));
  X::SetText(labelDescription, _buildingInformation->description);
  // The share button is hidden again at each refresh.
  ShowW(buttonSocialShare, false);
}

// Works out the one action on offer from the module's current tasks. It starts from nothing shown
// and nothing bound, so the result does not depend on what the popup showed before.
void Self::RefreshButton() {
  if (!_moduleData) return;
  const auto& tasks = Data::Manager::Task::GetAll(_moduleData->ModuleId());
  const auto upgrade = FirstOf(tasks, ETaskType::upgrade);
  const auto destroy = FirstOf(tasks, ETaskType::destroy);
  const auto research = FirstOf(tasks, ETaskType::tech_research);
  // Old handlers go first. Otherwise a centre button that cancelled one task could keep that
  // task's id after another has taken its place.
  X::ClearClickEvent(buttonCenter);
  X::ClearClickEvent(buttonLeft);
  X::ClearClickEvent(buttonRight);
  ShowW(buttonCenter, false);
  ShowW(buttonLeft, false);
  ShowW(buttonRight, false);
  ShowW(labelEmptyButton, false);
  auto self = Engine::Ref<Self>(this);
  // The helper captures by reference because it is used within this call alone. The click handler
  // it sets runs later, so that one holds copies of the task's id and type.
  auto cancel = [&](const std::shared_ptr<Data::Target::DataTaskBase>& task, int32_t text) {
    ShowW(buttonCenter, true);
    X::SetLocalized(labelCenterButton, text);
    const std::string id = task->TaskId();
    const auto type = static_cast<int32_t>(task->TaskType());
    X::SetClickEvent(buttonCenter, [self, id, type] {
      if (self) self->OnClickCancel(id, type);
    });
  };
  // The order decides when several tasks run at once: a module with both an upgrade and a research
  // offers to cancel the upgrade, and the research is offered once no upgrade or demolition is
  // left.
  if (upgrade) {
    cancel(upgrade, kTextCancelUpgrade);
  } else if (destroy) {
    cancel(destroy, kTextCancelDemolition);
  } else if (research) {
    cancel(research, kTextCancelResearch);
  } else if (std::dynamic_pointer_cast<Data::Target::MineData>(_moduleData)) {
    // Reached by a mine without any of the three tasks. The label shows how long demolishing
    // takes, read from the level table as seconds, or 0 without a table.
    X::SetDHMSFromSeconds(labelLeftTime, static_cast<double>(_buildingInformation ? _buildingInformation->destroyTime : 0));
    ShowW(buttonLeft, true);
    X::SetClickEvent(buttonLeft, [self] {
      if (self) self->OnClickDemolish();
    });
    ShowW(buttonRight, true);
    X::SetClickEvent(buttonRight, [self] {
      if (self) self->OnClickMove();
    });
  } else {
    // Any other idle module has no action, so a text stands in place of the buttons.
    ShowW(labelEmptyButton, true);
  }
}

void Self::OnClickCancel(const std::string& taskId, int32_t taskType) {
  auto self = Engine::Ref<Self>(this);
  // The id and type are held by value, as the answer comes after this method has returned.
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextCancelConfirm), [self, taskId, taskType](Result result) {
    // Any answer but Yes leaves the task and the popup untouched.
    if (result != Result::Yes) return;
    Net::Web::Manager::Send(
        std::make_shared<Net::Web::Protocol::TaskCancel>(taskId, static_cast<ETaskType>(taskType)),
        Zov::Scene::Ui::LockType::Delayed);
    // The popup may have closed while the question was open, for example through a task's end
    // notice. The request is sent regardless of that; only the closing depends on it.
    if (self && self->IsOpened()) self->Close();
  });
}

void Self::OnClickDemolish() {
  auto benches = Data::Manager::Task::Workbenchs();
  // Demolishing needs a free work slot, so a full queue gets a message instead of the question.
  // Missing workbench data is treated as a full queue.
  if (!benches || benches->EmptySlotCount() == 0) {
    Zov::UI::OpenMessageBoxOk("", ToLocalize(kTextQueuesBusy), nullptr, false, true, "");
    return;
  }
  auto mine = std::dynamic_pointer_cast<Data::Target::MineData>(_moduleData);
  if (!mine) return;
  // Id and resource are copied before the question opens, because a close in the meantime drops
  // `_moduleData`, and the request needs both.
  const std::string id = mine->ModuleId();
  const std::string resource(Data::ResourceTypeName(mine->ResourceType));
  auto self = Engine::Ref<Self>(this);
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(kTextDemolishTitle), ToLocalize(kTextDemolishConfirm),
      [self, id, resource](Result result) {
        if (result != Result::Yes) return;
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::Minedestroy>(id, resource, false),
                                Zov::Scene::Ui::LockType::Delayed);
        if (self && self->IsOpened()) self->Close();
      },
      ToLocalize(kTextYes), ToLocalize(kTextNo), false, true, 0, 0);
}

void Self::OnClickMove() {
  if (!_moduleData) return;
  // Tested at the click and not just when the buttons were set, since the module may have been
  // given a task after the last refresh.
  if (_moduleData->IsTasking()) {
    Zov::UI::ShowToastMessage(kTextCannotMove);
    return;
  }
  // Closing runs `ReleaseModule`, which resets `_moduleData`. This copy keeps the module for the
  // move frame opened afterwards.
  const auto module = _moduleData;
  Close();
  auto root = UI_::OpenRoot3dModuleCommandRoot(true);
  auto type = UI_::FrameClassByName(kMineMove);
  // The popup is already closed at this point, so without the root or the frame class the click
  // ends with just that.
  if (!root || !type) return;
  // The move frame takes its mine as content.
  if (auto frame = root->OpenUiFrame(*type)) frame->SetContent(UI_::ContentDataOf(module));
}

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // References of one type are visited in a loop over their addresses, as a braced list needs a
  // single element type. The frames and cell templates below differ in type and are visited one by
  // one.
  for (auto* r : {&buttonClose, &buttonCenter, &buttonLeft, &buttonRight, &buttonSocialShare}) v(*r);
  for (auto* r : {&labelTitle, &labelBuildingName, &labelBuildingLevel, &labelDescription, &labelDetailInformationTitle,
                  &labelLevel, &labelEmptyButton, &labelCenterButton, &labelLeftButton, &labelLeftTime,
                  &labelRightButton}) {
    v(*r);
  }
  v(scrollviewLevel);
  v(scrollviewTitle);
  v(scrollviewValue);
  v(scrollviewitemTitle);
  v(scrollviewitemLevel);
}

}  // namespace Zov::Scene::Ui::Content::Module::Information
