/*
 * Passes short calls from screens on to the kit controls, labels and widgets beside or below a
 * component. The references come from registered template fields or from Reset, and the button and
 * toggle setters work on them without searching again. Text keys go through ToLocalize and then
 * take the same path as plain strings. Two parts react later instead of at the call:
 * DescScrollView listens to its list from Awake until it is destroyed, and a countdown writes to
 * its label whenever its timer fires.
 */
#include "ui/framework/desc_elements.h"

#include <cmath>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::ElementImpl {

namespace {
// Initialising this constant runs the registrations, so no function has to call them. The strings
// are the names the fields are registered under, so renaming a member must leave its string alone.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<DescLabel>().Field("Label", &DescLabel::Label);
  Engine::TemplateTypes::Register<GrayScaler>();
  Engine::TemplateTypes::Register<DescButton>()
      .Field("Button", &DescButton::Button)
      .Field("GrayScaler", &DescButton::GrayScaler)
      .Field("_labelName", &DescButton::_labelName)
      .Field("_labelDesc", &DescButton::_labelDesc);
  Engine::TemplateTypes::Register<DescScrollView>()
      .Field("ScrollView", &DescScrollView::ScrollView)
      .Field("GoEmpty", &DescScrollView::GoEmpty);
  Engine::TemplateTypes::Register<DescToggle>()
      .Field("Toggle", &DescToggle::Toggle)
      .Field("_labelOn", &DescToggle::_labelOn)
      .Field("_labelOff", &DescToggle::_labelOff);
  Engine::TemplateTypes::Register<DescToggleGroup>().Field("ToggleGroup", &DescToggleGroup::ToggleGroup);
  return true;
}();

// The label on the object at `path` below `transform`; none without one.
Engine::Ref<Widgets::Label> LabelAt(const Engine::Ref<Engine::Transform>& transform, std::string_view path) {
  // DescToggle::Reset passes an empty transform when its object has no toggle.
  if (!transform) return {};
  auto found = transform->Find(path);
  return found ? found->sceneObject()->GetComponent<Widgets::Label>() : Engine::Ref<Widgets::Label>();
}

using Zov::Scene::Ui::Extension::SetText;

// Widgets in the active part of the hierarchy under `object`, the object's own first.
void ActiveWidgets(const Engine::Ref<Engine::SceneObject>& object, std::vector<Engine::Ref<Widgets::Widget>>& out) {
  // An inactive object ends the walk here, so active children below it are left out too.
  if (!object || !object->activeSelf()) return;
  for (auto& widget : object->GetComponents<Widgets::Widget>()) out.push_back(widget);
  auto transform = object->transform();
  for (int i = 0; i < transform->childCount(); ++i) ActiveWidgets(transform->GetChild(i)->sceneObject(), out);
}
}  // namespace

// ---- DescLabel ----

DescLabel::DescLabel(const DescLabel& other) : BehaviourVantel(other), Label(other.Label) {}

void DescLabel::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(Label);
}

void DescLabel::Reset() { Label = GetComponent<Widgets::Label>(); }

// Without a label the text reads as empty, and writing it does nothing.
std::string DescLabel::Text() const { return Label ? Label->text() : std::string(); }
void DescLabel::Text(const std::string& value) {
  if (Label) Label->text(value);
}
void DescLabel::Set(const std::string& text) { Text(text); }
void DescLabel::Set(int32_t textKey) { Text(Zov::Extension::ToLocalize(textKey)); }

std::shared_ptr<Vantel::Utility::ITimer> DescLabel::SetRemainTimeWithTimer(double endEpochSeconds, RemainText toText) {
  using Vantel::Utility::Timer;
  // The timer counts in ticks of 1e7 to the second, so an end of 12.5 seconds becomes 125000000.
  const int64_t end = Zov::Number::RoundToInt64(endEpochSeconds * 1e7);
  auto timer = Timer::Create(Timer::SynchronizedTick(), end, int64_t{0});
  // The callbacks hold this reference instead of a bare `this`, so they can test it before writing
  // to the label.
  Engine::Ref<DescLabel> self(this);
  timer->ObservableOnEverySecond().Subscribe([self, toText](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    // Rounding up keeps a started second on show: 4.2 seconds left gives 5, and 0 appears only
    // once the time is up. A late tick at -1.5 rounds to -1 and is raised to 0.
    const int64_t left = std::max<int64_t>(0, Zov::Number::CeilToInt64(t->RemainSeconds()));
    // Calling an empty std::function would throw, so a missing one is turned into no text.
    const std::optional<std::string> text = toText ? toText(left) : std::nullopt;
    self->Text(text.value_or(std::string()));
  });
  // The end writes the text of 0 itself and does not rely on a last second tick. Without a
  // function the label stays as it is.
  timer->ObservableOnEnd().Subscribe([self, toText](const Vantel::Utility::ITimerPtr&) {
    if (!self || !toText) return;
    self->Text(toText(0).value_or(std::string()));
  });
  // Both subscriptions are made before the start, so they miss nothing the timer sends from then
  // on.
  timer->Start();
  return timer;
}

// ---- DescButton ----

void DescButton::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(Button);
  v(GrayScaler);
  v(_labelName);
  v(_labelDesc);
}

void DescButton::Reset() {
  Button = GetComponent<DevKit_::Button_::ElementButton>();
  GrayScaler = GetComponent<ElementImpl::GrayScaler>();
  _labelName = LabelAt(Engine::Component::transform(), NAME_PATH);
  _labelDesc = LabelAt(Engine::Component::transform(), DESC_PATH);
}

// A missing button counts as disabled.
bool DescButton::IsEnabled() const { return Button && Button->isEnabled(); }

void DescButton::IsEnabled(bool value) {
  if (Button) Button->isEnabled(value);
  // The flag is inverted because the scaler takes true for grey, while this method takes true for
  // enabled.
  if (GrayScaler) GrayScaler->Set(!value);
}

DescButton& DescButton::SetName(int32_t textKey) { return SetName(Zov::Extension::ToLocalize(textKey)); }
DescButton& DescButton::SetName(const std::string& text) {
  SetText(_labelName, text);
  return *this;
}
DescButton& DescButton::SetDesc(int32_t textKey) { return SetDesc(Zov::Extension::ToLocalize(textKey)); }
DescButton& DescButton::SetDesc(const std::string& text) {
  SetText(_labelDesc, text);
  return *this;
}
DescButton& DescButton::SetNameColor(const Engine::Color& color) {
  if (_labelName) _labelName->color = color;
  return *this;
}
DescButton& DescButton::SetDescColor(const Engine::Color& color) {
  if (_labelDesc) _labelDesc->color = color;
  return *this;
}
DescButton& DescButton::SetEvent(std::function<void()> action) {
  Zov::Scene::Ui::Extension::SetClickEvent(Button, std::move(action));
  return *this;
}

// ---- DescScrollView ----

DescScrollView::DescScrollView(const DescScrollView& other)
    : BehaviourVantel(other), IDesc(other), ScrollView(other.ScrollView), GoEmpty(other.GoEmpty) {}

// Also covers a component that ends without OnDestroy; after OnDestroy this call finds nothing
// left to remove.
DescScrollView::~DescScrollView() { StopListening(); }

void DescScrollView::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(ScrollView);
  v(GoEmpty);
}

void DescScrollView::Reset() {
  ScrollView = GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  auto empty = Engine::Component::transform()->Find("empty");
  GoEmpty = empty ? empty->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

void DescScrollView::Awake() {
  BehaviourVantel::Awake();
  // Drops an earlier listener first, so waking again cannot leave two on the list.
  StopListening();
  if (!ScrollView) return;
  // Remembered apart from ScrollView, which is public and may be pointed at another list later;
  // the listener must come off the list it was added to.
  listened_ = ScrollView;
  Engine::Ref<DescScrollView> self(this);
  listener_ = ScrollView->onChangeItemCount.AddListener([self](int) {
    if (self) self->UpdateEmptyStatus();
  });
}

void DescScrollView::Start() {
  BehaviourVantel::Start();
  // The listener reports only changes, so the state at the start is set here, which also covers a
  // list that never gets a row.
  UpdateEmptyStatus();
}

void DescScrollView::OnDestroy() {
  StopListening();
  BehaviourVantel::OnDestroy();
}

void DescScrollView::StopListening() {
  if (listened_) listened_->onChangeItemCount.RemoveListener(listener_);
  listened_ = {};
  listener_ = 0;
}

void DescScrollView::UpdateEmptyStatus() {
  // With 0 rows the object shows and with 3 it hides; it also hides when there is no list at all.
  if (GoEmpty) GoEmpty->SetActive(ScrollView && ScrollView->ItemCount() == 0);
}

// ---- DescToggle ----

void DescToggle::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(Toggle);
  v(_labelOn);
  v(_labelOff);
}

void DescToggle::Reset() {
  Toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  // The label paths start at the toggle. Without one the transform is empty and both labels become
  // none.
  const auto under = Toggle ? Toggle->transform() : Engine::Ref<Engine::Transform>();
  _labelOn = LabelAt(under, "on/label");
  _labelOff = LabelAt(under, "off/label");
}

DescToggle& DescToggle::SetOn(const std::string& text) {
  SetText(_labelOn, text);
  return *this;
}
DescToggle& DescToggle::SetOff(const std::string& text) {
  SetText(_labelOff, text);
  return *this;
}
DescToggle& DescToggle::Set(const std::string& text) { return SetOn(text).SetOff(text); }
DescToggle& DescToggle::Set(int32_t textKey) { return Set(Zov::Extension::ToLocalize(textKey)); }

// ---- DescToggleGroup ----

namespace {

// Name is a text key or a finished string; it selects the matching DescToggle::Set overload.
template <class Name>
void NameToggles(const Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup>& group, const std::vector<Name>& names) {
  if (!group) return;
  // Only a differing count triggers the refresh, so toggles swapped one for one are not noticed
  // here. With 3 toggles and 5 names the group refreshes, and if it still has 3, the last two
  // names go unused.
  if (group->Toggles().size() != names.size()) group->Refresh();
  // Read after the refresh, so that the loop runs over the new list.
  const auto toggles = group->Toggles();
  for (size_t i = 0; i < toggles.size() && i < names.size(); ++i) {
    if (!toggles[i]) continue;
    if (auto desc = toggles[i]->GetComponent<DescToggle>()) desc->Set(names[i]);
  }
}

}  // namespace

void DescToggleGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(ToggleGroup);
}

void DescToggleGroup::Reset() { ToggleGroup = GetComponent<DevKit_::ToggleGroup_::ElementToggleGroup>(); }

void DescToggleGroup::SetToggleNames(const std::vector<int32_t>& textKeys) { NameToggles(ToggleGroup, textKeys); }
void DescToggleGroup::SetToggleNames(const std::vector<std::string>& texts) { NameToggles(ToggleGroup, texts); }

// ---- GrayScaler ----

void GrayScaler::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  for (auto& info : Info) v(info.widget);
}

// Run this while the widgets have their normal colours: whatever they show now is what Set(false)
// will restore.
void GrayScaler::Reset() {
  // Without this a second Reset would list each widget twice.
  Info.clear();
  std::vector<Engine::Ref<Widgets::Widget>> widgets;
  ActiveWidgets(Engine::Component::sceneObject(), widgets);
  for (auto& widget : widgets) Info.push_back({widget, widget->color});
  if (auto button = GetComponent<DescButton>()) button->GrayScaler = Engine::Ref<GrayScaler>(this);
}

void GrayScaler::Set(bool grey) {
  for (auto& info : Info) {
    if (!info.widget) continue;
    // Starting from the recorded colour keeps repeated calls from darkening further: a red of 0.8
    // gives 0.4 each time, never 0.2.
    Engine::Color c = info.originalColor;
    if (grey) {
      c.r *= 0.5f;
      c.g *= 0.5f;
      c.b *= 0.5f;
    }
    info.widget->color = c;
  }
}

}  // namespace Zov::Scene::Ui::ElementImpl
