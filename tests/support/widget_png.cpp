/*
 * Draws a UI tree and saves the picture in the drawings directory, handing the drawing back even
 * when saving failed.
 */
#include "support/widget_png.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ZovTest {

std::string DrawingPath(const std::string& name) { return std::string(ZOV_DRAWINGS_DIR) + "/" + name + ".png"; }

Widgets::Drawing WriteDrawing(const Engine::Ref<Engine::SceneObject>& root, const std::string& name, float scale) {
  std::error_code ec;
  // The error code overload does not throw on failure; the write below then reports it.
  std::filesystem::create_directories(ZOV_DRAWINGS_DIR, ec);
  Widgets::Drawing drawing = Widgets::Drawing::Draw(root, scale);
  EXPECT_TRUE(drawing.WritePng(DrawingPath(name))) << "could not write " << DrawingPath(name);
  return drawing;
}

}  // namespace ZovTest
