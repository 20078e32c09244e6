#pragma once
// What the UI framework asks of the libraries above it (the trigger hub),
// installed by the start-up wiring.
#include <functional>
#include <string>

namespace Zov::Scene::Ui {

struct FrameworkSeams {
  // Reports one `TriggerUI` fact: target "Page" or "Popup", opened or closed.
  std::function<void(const std::string& target, bool open)> ReportTriggerUI;
};

FrameworkSeams& FrameworkSeamsOf();

// The calls through the seams above (an unset seam is logged by name).
void ReportTriggerUI(const std::string& target, bool open);

}  // namespace Zov::Scene::Ui
