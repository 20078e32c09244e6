#pragma once
// An edit-time marker naming the path, or paths, of a child object that a
// member should be bound to. Nothing at run time reads it.
#include <string>
#include <utility>
#include <vector>

namespace Vantel::Framework::UI::Widget::Attr {

struct FindAutoChildAttribute {
  explicit FindAutoChildAttribute(std::string path) : _path(std::move(path)) {}
  explicit FindAutoChildAttribute(std::vector<std::string> paths) : _paths(std::move(paths)) {}
  std::string _path;
  std::vector<std::string> _paths;
};

}  // namespace Vantel::Framework::UI::Widget::Attr
