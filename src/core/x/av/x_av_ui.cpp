/*
 * Drives the viewer's panels between the template that lays them out and the objects that do the
 * work. The registrations below tie field names to members, each panel's Start attaches its
 * handlers, and a click then goes out through XAVManager to its controller or project. News
 * travels the other way: XAVUIManager hands a notification to the panels concerned, and they read
 * the current state afresh instead of keeping a copy. The time scale takes a shorter path, as the
 * main menu writes it straight into the frame loop. Widgets and panels are tested before use, so a
 * missing one drops its own step and leaves the rest working.
 */
#include "core/x/av/x_av_ui.h"

#include <algorithm>
#include <cmath>

#include "core/x/av/x_av_common_popup.h"
#include "core/x/av/x_av_event_popup.h"
#include "core/x/av/x_av_markers.h"
#include "core/x/av/x_av_time_line.h"
#include "platform/engine/input.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/number_format.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/popup_list.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/texture_widget.h"

namespace {

// Empty until a manager awakes, and again after the reset registered in Awake; callers of
// instance() therefore test it.
Engine::Ref<XAVUIManager> g_av_ui_instance;

// Runs during static initialisation, for its side effect; the bool exists only to have something
// to initialise. The quoted names are what a template refers to, so renaming a member is harmless
// here while changing its string is not.
const bool kAvUiTypes = [] {
  Engine::TemplateTypes::Register<XAVUIMainMenu>("XAVUIMainMenu")
      .Field("label_time_scale", &XAVUIMainMenu::label_time_scale)
      .Field("label_character", &XAVUIMainMenu::label_character)
      .Field("button_time_scale_up", &XAVUIMainMenu::button_time_scale_up)
      .Field("button_time_scale_down", &XAVUIMainMenu::button_time_scale_down)
      .Field("button_reload", &XAVUIMainMenu::button_reload)
      .Field("button_reset_camera", &XAVUIMainMenu::button_reset_camera)
      .Field("button_character_list", &XAVUIMainMenu::button_character_list);
  Engine::TemplateTypes::Register<XAVUICharacterPopup>("XAVUICharacterPopup")
      .Field("sample", &XAVUICharacterPopup::sample)
      .Field("grid", &XAVUICharacterPopup::grid)
      .Field("scroll_view", &XAVUICharacterPopup::scroll_view)
      .Field("button_close", &XAVUICharacterPopup::button_close);
  // `owner` and `key` are left out because they differ per entry: Open sets the first and Init the
  // second.
  Engine::TemplateTypes::Register<XAVUICharacterPopup_Item>("XAVUICharacterPopup_Item")
      .Field("label_key", &XAVUICharacterPopup_Item::label_key)
      .Field("icon", &XAVUICharacterPopup_Item::icon)
      .Field("button", &XAVUICharacterPopup_Item::button);
  Engine::TemplateTypes::Register<XAVUIAnimationPopup>("XAVUIAnimationPopup")
      .Field("popup_list", &XAVUIAnimationPopup::popup_list)
      .Field("label_animation", &XAVUIAnimationPopup::label_animation);
  Engine::TemplateTypes::Register<XAVUITimeLine>("XAVUITimeLine")
      .Field("slider", &XAVUITimeLine::slider)
      .Field("frame_gauge", &XAVUITimeLine::frame_gauge)
      .Field("label_frame", &XAVUITimeLine::label_frame)
      .Field("label_time", &XAVUITimeLine::label_time)
      .Field("group_event", &XAVUITimeLine::group_event);
  Engine::TemplateTypes::Register<XAVUIManager>("XAVUIManager")
      .Field("ui_main_menu", &XAVUIManager::ui_main_menu)
      .Field("ui_animation_popup", &XAVUIManager::ui_animation_popup)
      .Field("ui_time_line", &XAVUIManager::ui_time_line)
      .Field("ui_event_popup", &XAVUIManager::ui_event_popup)
      .Field("ui_common_popup", &XAVUIManager::ui_common_popup)
      .Field("ui_character_popup", &XAVUIManager::ui_character_popup);
  return true;
}();

// Looked up at each call and not stored, so a panel follows a replaced controller. The result is
// empty without a manager, and callers must test it.
Engine::Ref<XAVAnimationController> AvUiController() {
  auto m = XAVManager::Instance();
  return m ? m->controller() : Engine::Ref<XAVAnimationController>();
}

// Adds a handler without looking for an earlier one, so it belongs in Start: binding the same pair
// twice would run the handler twice per click.
template <class T>
void AvBindClick(const Engine::Ref<Widgets::Button>& button, const Engine::Ref<T>& owner, void (T::*handler)()) {
  if (!button) return;
  button->onClick.Add([owner, handler] {
    if (owner) (owner.Get()->*handler)();
  });
}

}  // namespace

// ---- main menu ----------------------------------------------------------

void XAVUIMainMenu::Start() {
  const Engine::Ref<XAVUIMainMenu> self(this);
  AvBindClick(button_time_scale_up, self, &XAVUIMainMenu::OnTimeScaleUp);
  AvBindClick(button_time_scale_down, self, &XAVUIMainMenu::OnTimeScaleDown);
  AvBindClick(button_reload, self, &XAVUIMainMenu::OnReloadTarget);
  AvBindClick(button_reset_camera, self, &XAVUIMainMenu::OnButtonResetCamera);
  AvBindClick(button_character_list, self, &XAVUIMainMenu::OnButtonCharacterList);
  Refresh();
}

// Reads both values from their sources, so it can be called at any time. The format drops trailing
// zeros: 1.0 shows as "1" and 1.1 as "1.1".
void XAVUIMainMenu::Refresh() {
  const double scale = Engine::FrameLoop::Main().Time().timeScale;
  if (label_time_scale) label_time_scale->text(Engine::NumberFormat::Format(scale, "0.##"));
  if (label_character) label_character->text(XAVHelper::GetTargetName());
}

void XAVUIMainMenu::OnReloadTarget() {
  if (auto m = XAVManager::Instance()) m->ReloadTarget({});
}

void XAVUIMainMenu::OnTimeScaleUp() {
  // This is the frame loop's own time record, so the new scale reaches beyond the viewer's panels.
  auto& time = Engine::FrameLoop::Main().MutableTime();
  // Kept to tenths so that repeated steps land on 0, 1 and 3 exactly.
  time.timeScale = std::clamp(std::round((time.timeScale + kTimeScaleStep) * 10.0) / 10.0, 0.0, kTimeScaleMax);
  Refresh();
}

void XAVUIMainMenu::OnTimeScaleDown() {
  auto& time = Engine::FrameLoop::Main().MutableTime();
  // The clamp comes after the rounding, so a step past the end stays on it: from 0.1 one step
  // gives 0, and the next gives -0.1, which is raised to 0.
  time.timeScale = std::clamp(std::round((time.timeScale - kTimeScaleStep) * 10.0) / 10.0, 0.0, kTimeScaleMax);
  Refresh();
}

void XAVUIMainMenu::OnButtonCharacterList() {
  auto ui = XAVUIManager::instance();
  if (ui && ui->ui_character_popup) ui->ui_character_popup->Open();
}

void XAVUIMainMenu::OnButtonResetCamera() {
  auto m = XAVManager::Instance();
  if (m && m->project) m->project->ResetCamera();
}

void XAVUIMainMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  v(label_time_scale);
  v(label_character);
  v(button_time_scale_up);
  v(button_time_scale_down);
  v(button_reload);
  v(button_reset_camera);
  v(button_character_list);
}

// ---- clip chooser -------------------------------------------------------

void XAVUIAnimationPopup::Start() {
  if (!popup_list) return;
  const Engine::Ref<XAVUIAnimationPopup> self(this);
  popup_list->onChange.Add([self] {
    if (self) self->Select();
  });
}

void XAVUIAnimationPopup::OnTargetCleared() {
  if (!popup_list) return;
  popup_list->Clear();
  popup_list->value("");
}

// Rebuilds the list from the controller's clips. The old names are cleared before the validity
// check, so none of them survives a target without a usable animation.
void XAVUIAnimationPopup::OnTargetChanged() {
  if (!popup_list) return;
  popup_list->Clear();
  auto c = AvUiController();
  if (!c || !c->IsValidAnimation()) {
    popup_list->value("");
    return;
  }
  for (const auto& info : c->info_list) popup_list->AddItem(info->name());
  if (auto current = c->cur_ani_info()) popup_list->value(current->name());
  // The label is a widget apart from the list's value and needs its own update.
  OnAnimationClipChanaged();
}

void XAVUIAnimationPopup::OnAnimationClipChanaged() {
  auto c = AvUiController();
  auto current = c ? c->cur_ani_info() : nullptr;
  if (current && label_animation) label_animation->text(current->name());
}

// Takes the choice from the list that is reporting a change, which the toolkit holds in current(),
// and does nothing outside such a report. The clip is identified by its name, the same text
// OnTargetChanged put in the list.
void XAVUIAnimationPopup::Select() {
  if (Widgets::PopupList::current() == nullptr) return;
  if (auto c = AvUiController()) c->SelectClip(Widgets::PopupList::current()->value());
}

void XAVUIAnimationPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  v(popup_list);
  v(label_animation);
}

// ---- screens' manager ---------------------------------------------------

Engine::Ref<XAVUIManager> XAVUIManager::instance() { return g_av_ui_instance; }

void XAVUIManager::Awake() {
  // A function-local static, so the reset is registered once however many managers awake. After a
  // reset the next manager to awake takes the empty place.
  static const Engine::ResetRegistration reset("XAVUIManager", [] { g_av_ui_instance = {}; });
  if (!g_av_ui_instance) g_av_ui_instance = Engine::Ref<XAVUIManager>(this);
}

void XAVUIManager::OnTargetCleared() {
  if (ui_main_menu) ui_main_menu->Refresh();
  if (ui_animation_popup) ui_animation_popup->OnTargetCleared();
}

// The target itself is not used: the panels ask XAVManager's controller, which must already hold
// the new target when this is called.
void XAVUIManager::OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) {
  (void)target;
  if (ui_main_menu) ui_main_menu->Refresh();
  if (ui_animation_popup) ui_animation_popup->OnTargetChanged();
  if (ui_time_line) ui_time_line->OnTargetChanged();
}

void XAVUIManager::OnAnimationClipChanaged() {
  if (ui_time_line) ui_time_line->OnAnimationClipChanaged();
  if (ui_animation_popup) ui_animation_popup->OnAnimationClipChanaged();
}

void XAVUIManager::OnAnimationEventChanaged() {
  if (ui_time_line) ui_time_line->OnAnimationEventChanaged();
}

void XAVUIManager::UpdateTimeLine() {
  if (ui_time_line) ui_time_line->UpdateSlider();
}

// The two checks are independent, so one press can close both panels. Testing activeSelf keeps a
// hidden event editor from receiving a cancel.
void XAVUIManager::Update() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  if (ui_event_popup && ui_event_popup->sceneObject()->activeSelf()) ui_event_popup->OnButtonCancel();
  if (ui_character_popup && ui_character_popup->sceneObject()->activeSelf()) ui_character_popup->Close();
}

void XAVUIManager::VisitReferences(Engine::ReferenceVisitor& v) {
  v(ui_event_popup);
  v(ui_common_popup);
  v(ui_character_popup);
  v(ui_main_menu);
  v(ui_animation_popup);
  v(ui_time_line);
}

// ---- character list -----------------------------------------------------

void XAVUICharacterPopup::Start() {
  const Engine::Ref<XAVUICharacterPopup> self(this);
  AvBindClick(button_close, self, &XAVUICharacterPopup::OnButtonClose);
}

// Only the first opening builds entries; later ones just show the list again with the entries it
// has.
void XAVUICharacterPopup::Open() {
  // Shown first: the scroll view measures the entries it starts at, and
  // entries under a hidden list have no size to measure.
  sceneObject()->SetActive(true);
  if (!is_init) {
    is_init = true;
    item_list.InitializeWithGrid(scroll_view ? scroll_view->transform() : Engine::Ref<Engine::Transform>(), sample,
                                 grid);
    // The sample is the pattern for the entries and not one of them, so it must not show in the
    // list.
    if (sample) sample->sceneObject()->SetActive(false);
    auto m = XAVManager::Instance();
    // Without a manager or project the key list is empty and the popup opens with no entries.
    const auto keys = m && m->project ? m->project->GetCharacterKeyList() : std::vector<std::string>{};
    item_list.Resize(static_cast<int>(keys.size()), true);
    item_list.Reposition();
    const Engine::Ref<XAVUICharacterPopup> self(this);
    // Entry i takes key i, which keeps the project's order. The index into `keys` is unchecked and
    // relies on the Resize above having matched the two lengths.
    for (int i = 0; i < item_list.Count(); ++i) {
      if (auto item = item_list[i]) {
        item->owner = self;
        item->Init(keys[static_cast<size_t>(i)]);
      }
    }
  }
}

std::vector<Engine::Ref<XAVUICharacterPopup_Item>> XAVUICharacterPopup::items() const { return item_list.InUse(); }

void XAVUICharacterPopup::Close() { sceneObject()->SetActive(false); }

// The list closes even when there is no project to receive the key.
void XAVUICharacterPopup::Select(const std::string& key) {
  auto m = XAVManager::Instance();
  if (m && m->project) m->project->OnSelectCharacter(key);
  Close();
}

void XAVUICharacterPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  v(sample);
  v(grid);
  v(scroll_view);
  v(button_close);
}

void XAVUICharacterPopup_Item::Init(const std::string& character_key) {
  key = character_key;
  if (label_key) label_key->text(key);
  if (icon) {
    auto m = XAVManager::Instance();
    // Without a project the icon is given a null texture, which replaces whatever it showed
    // before.
    icon->mainTexture(m && m->project ? m->project->GetCharacterPreview(key) : nullptr);
  }
  // Init may run again on the same entry with another key. The handler is added only while the
  // button has none, and one is enough because OnClick reads `key` at the time of the click.
  if (button && button->onClick.size() == 0) {
    const Engine::Ref<XAVUICharacterPopup_Item> self(this);
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
}

void XAVUICharacterPopup_Item::OnClick() {
  if (owner) owner->Select(key);
}

// `key` is a plain string, not a reference, so it is not reported.
void XAVUICharacterPopup_Item::VisitReferences(Engine::ReferenceVisitor& v) {
  v(owner);
  v(label_key);
  v(icon);
  v(button);
}
