/*
 * Connects two buttons to a step back out of the dispatch, followed by the selection of a
 * home-base module. Awake attaches the handlers; each one calls Back first, then asks the running
 * game mode through a seam and stops there outside the home base. The module is looked up at the
 * click, and a lookup that finds nothing ends the handler quietly.
 */
#include "screens/field/dispatch/ui_depart_empty_notice.h"

#include "core/data/module_type.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_maintenance.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/seam.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using EmptyNotice = UiDepartEmptyNotice;

// The constant exists for its initialiser, which registers the class before the program's main
// code runs.
const bool kDepartEmptyNoticeTypes = [] {
  Engine::TemplateTypes::Register<EmptyNotice>(EmptyNotice::FullName)
      .Inherits<XUIComponent>()
      .Field("label_destroyed", &EmptyNotice::label_destroyed)
      .Field("btn_Repair", &EmptyNotice::btn_Repair)
      .Field("btn_Create", &EmptyNotice::btn_Create);
  return true;
}();

// Whether the running game mode is the home base's (its camera is the
// home base's camera); the game modes live above this library.
bool EmptyNoticeInHomeBase() { return ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeLobby); }

}  // namespace

void EmptyNotice::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(label_destroyed), v(btn_Repair), v(btn_Create);
}

void EmptyNotice::Awake() {
  // Handlers hold a reference and test it, so a click that arrives after the note is gone does
  // nothing.
  Engine::Ref<EmptyNotice> self(this);
  if (btn_Repair) {
    btn_Repair->SetEvent([self] {
      if (self) self->OnClickRepair();
    });
  }
  if (btn_Create) {
    btn_Create->SetEvent([self] {
      if (self) self->OnClickCreate();
    });
  }
}

void EmptyNotice::SetEnable(bool benable) { XUIComponent::SetEnable(benable); }

void EmptyNotice::OnClickRepair() {
  Zov::UI_::Back();
  // Back has already run by now, so leaving here still closes the dispatch.
  if (!EmptyNoticeInHomeBase()) return;
  namespace Module = Zov::Scene::Lobby::Module;
  // Only the maintenance bay repairs: another kind bound to that type is left alone.
  if (auto bay = Module::Manager::GetUniqueModule(Data::EModuleType::maintenance).As<Module::ModuleMaintenance>()) {
    bay->Select(true);
  }
}

void EmptyNotice::OnClickCreate() {
  Zov::UI_::Back();
  if (!EmptyNoticeInHomeBase()) return;
  if (auto module = Zov::Scene::Lobby::Module::Manager::GetUniqueModule(Data::EModuleType::shipfactory_1)) {
    module->Select(true);
  }
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
