#include "core/x/json_utill.h"

#include "core/util/debug/debug.h"
#include "platform/engine/application.h"

namespace Zov::X {

std::string jsonUtill::ReadJsonFile(const std::string& filename) {
  std::string name = filename;
  if (name.find(".txt") != std::string::npos) name = name.substr(0, name.find('.'));
  auto text = Engine::Resources::LoadText(name);
  if (!text) {
    Debug::LogErrorFormat("jsonUtill.ReadJsonFile - no resource {0}", name);
    return {};
  }
  // Only the mark itself goes: its three bytes are one character of the text.
  if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
  return *text;
}

}  // namespace Zov::X
