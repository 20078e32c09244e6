#include "ui/framework/desc_elements.h"

#include <cmath>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::ElementImpl {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<DescLabel>().Field("Label", &DescLabel::Label);
  Engine::TemplateTypes::Register<GrayScaler>();
  return true;
}();

// Widgets in the active part of the hierarchy under `object`, the object's own first.
void ActiveWidgets(const Engine::Ref<Engine::SceneObject>& object, std::vector<Engine::Ref<Widgets::Widget>>& out) {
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

std::string DescLabel::Text() const { return Label ? Label->text() : std::string(); }
void DescLabel::Text(const std::string& value) {
  if (Label) Label->text(value);
}
void DescLabel::Set(const std::string& text) { Text(text); }
void DescLabel::Set(int32_t textKey) { Text(Extension::ToLocalize(textKey)); }

std::shared_ptr<Vantel::Utility::ITimer> DescLabel::SetRemainTimeWithTimer(double endEpochSeconds, RemainText toText) {
  using Vantel::Utility::Timer;
  const int64_t end = static_cast<int64_t>(std::llround(endEpochSeconds * 1e7));
  auto timer = Timer::Create(Timer::SynchronizedTick(), end, int64_t{0});
  Engine::Ref<DescLabel> self(this);
  timer->ObservableOnEverySecond().Subscribe([self, toText](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(t->RemainSeconds())));
    const std::optional<std::string> text = toText ? toText(left) : std::nullopt;
    self->Text(text.value_or(std::string()));
  });
  timer->ObservableOnEnd().Subscribe([self, toText](const Vantel::Utility::ITimerPtr&) {
    if (!self || !toText) return;
    self->Text(toText(0).value_or(std::string()));
  });
  timer->Start();
  return timer;
}

// ---- GrayScaler ----

void GrayScaler::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  for (auto& info : Info) v(info.widget);
}

void GrayScaler::Reset() {
  Info.clear();
  std::vector<Engine::Ref<Widgets::Widget>> widgets;
  ActiveWidgets(Engine::Component::sceneObject(), widgets);
  for (auto& widget : widgets) Info.push_back({widget, widget->color});
}

void GrayScaler::Set(bool grey) {
  for (auto& info : Info) {
    if (!info.widget) continue;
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
