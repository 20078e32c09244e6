#pragma once
// A UI root on `layer` with its camera (a UI camera at -100 units, drawing
// that layer alone, seeing from -1000 to 1000): on the 1920x1080 screen the
// tests set, 1.5 pixels a unit, the screen's centre at the root's origin.
#include <string>

#include "platform/engine/object.h"
#include "platform/widgets/ui_root.h"

namespace Widgets {
class UiCamera;
}

namespace ZovTest {

Engine::Ref<Widgets::UiRoot> UiRootWithCamera(const std::string& name, int layer,
                                              Engine::Ref<Widgets::UiCamera>* camera = nullptr);

}  // namespace ZovTest
