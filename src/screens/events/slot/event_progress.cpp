/*
 * Sets one reward item per point threshold along a progress bar and fills the bar by the player's
 * points. The largest threshold of the event stands for the full length, and both the items and
 * the fill are measured against it. Items are cloned on demand and kept in _items, so later calls
 * reuse them.
 */
#include "screens/events/slot/event_progress.h"

#include <algorithm>
#include <cmath>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "screens/events/slot/event_reward_item.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

const bool kEventProgressTypes = [] {
  Engine::TemplateTypes::Register<EventProgress>(EventProgress::FullName)
      .Field("progressbarQuestProgress", &EventProgress::progressbarQuestProgress)
      .Field("sample", &EventProgress::sample)
      .Field("ParenTransform", &EventProgress::ParenTransform)
      .Field("ScrollView", &EventProgress::ScrollView);
  return true;
}();

}  // namespace

EventProgress::EventProgress(const EventProgress& other)
    : Component(other),
      progressbarQuestProgress(other.progressbarQuestProgress),
      sample(other.sample),
      ParenTransform(other.ParenTransform),
      ScrollView(other.ScrollView) {}

EventProgress::~EventProgress() = default;

void EventProgress::VisitReferences(Engine::ReferenceVisitor& v) {
  v(progressbarQuestProgress), v(sample), v(ParenTransform), v(ScrollView);
  v(_items);
}

void EventProgress::Set(int32_t eventCode, int64_t myPoints, int64_t, const std::vector<int32_t>&) {
  (void)kEventProgressTypes;
  if (sample) sample->sceneObject()->SetActive(false);
  const auto rows = Zov::Table::Manager::event_reward_point.GetPointList(eventCode);
  int64_t most = 0;
  for (const auto* row : rows) {
    if (row) most = std::max<int64_t>(most, row->POINT1);
  }
  const Engine::Ref<Engine::Transform> parent = ParenTransform ? ParenTransform : transform();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    // Fills _items up to index i, so that item i belongs to row i even after a null row was
    // skipped. A failed clone ends only this loop, and the test below then passes over the row.
    while (_items.size() <= i && sample) {
      auto made = Engine::Instantiate(sample, parent);
      if (!made) break;
      _items.push_back(made);
    }
    if (i >= _items.size() || !_items[i]) continue;
    auto& item = _items[i];
    DevKit_::UI_::HandOutOwnClone(item);
    if (progressbarQuestProgress && most > 0) {
      Engine::Vector3 p = item->transform()->localPosition();
      // With thresholds 100, 250 and 500 the items stand at 0.2, 0.5 and 1.0 of the bar. Only x
      // changes; the layout keeps y and z.
      p.x = progressbarQuestProgress->GetPositionByValue(static_cast<float>(rows[i]->POINT1) / static_cast<float>(most));
      item->transform()->localPosition(p);
    }
  }
  // With no thresholds the track stays empty rather than dividing by zero.
  const float f = most > 0 ? static_cast<float>(static_cast<double>(myPoints) / static_cast<double>(most)) : 0.0f;
  // Compared with the last value applied, so small gains add up: from 0.500, a move to 0.506 is
  // ignored and one to 0.512 is drawn.
  if (std::fabs(_percent - f) > 0.01f) {
    _percent = f;
    // Points past the last threshold, such as 750 of 500, give 1.5; the bar is held at 1.0 while
    // _percent keeps 1.5.
    if (progressbarQuestProgress) progressbarQuestProgress->SetValue(std::min(f, 1.0f));
  }
  if (ScrollView) ScrollView->ResetPosition();
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
