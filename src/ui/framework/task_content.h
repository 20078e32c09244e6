#pragma once
// The content a popup about one running task is given by whoever opens it
// through the facade by class name (the facade does not know the popup's
// class, so it hands the task over as the frame's content).
#include <memory>

#include "core/ui/ui_frame.h"

namespace Zov::Data::Target {
class DataTaskBase;
}

namespace Zov::Scene::Ui {

class TaskContent : public Vantel::Framework::UI::IUiFrameContent {
 public:
  explicit TaskContent(std::shared_ptr<Data::Target::DataTaskBase> t) : task(std::move(t)) {}
  std::shared_ptr<Data::Target::DataTaskBase> task;
};

}  // namespace Zov::Scene::Ui
