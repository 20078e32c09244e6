#pragma once
// Writes a drawing of a UI tree to <build>/drawings/<name>.png, for looking at
// what a test laid out. Returns the drawing, so the test can read its pixels.
#include <string>

#include "platform/draw/widget_drawing.h"

namespace ZovTest {

Widgets::Drawing WriteDrawing(const Engine::Ref<Engine::SceneObject>& root, const std::string& name,
                              float scale = 1.0f);
// Where WriteDrawing puts the file of that name.
std::string DrawingPath(const std::string& name);

}  // namespace ZovTest
