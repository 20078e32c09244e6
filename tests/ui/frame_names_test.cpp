// Every page and popup that the client opens by its class name is a frame
// class of the template lists with a template of its own, so that renaming
// a class or a template cannot leave a button, a node or a row that opens
// nothing (the open by name only logs an error line then).
//
// The names are gathered from the sources, where they are passed to the
// calls that open by name (FrameClassByName, FindFrameClass, OpenPopupByName,
// OpenAndEndOnClose): a name written in the call, a constant the call names
// (kPage = "Zov.Scene.Ui...."), and, in a file that passes a name it looked up
// (a table of buttons, a switch over codes), every class name the file
// writes that is not a definition (a class's own FullName, a registration, a
// store or state name). A name that is not a frame fails with its file:line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame_template_list.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_facade.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace fs = std::filesystem;
using Vantel::Framework::UI::UiFrameTemplateList;

constexpr std::string_view kPrefix = "\"Zov.Scene.Ui.";
constexpr const char* kOpeners[] = {"FrameClassByName(", "FindFrameClass(", "OpenPopupByName(", "OpenAndEndOnClose("};
// A line that defines a name rather than opening by it.
constexpr const char* kDefinitions[] = {"FullName", "Register<", "ResettableStatic", "ZOV_RECORD", "Seams\"",
                                        "TypeFullName", "ZOV_WEB"};

struct Source {
  std::string path;  // from the source tree's root
  std::string text;
};

struct Named {
  std::string name;
  std::string where;  // file:line
};

size_t LineOf(const std::string& text, size_t at) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::string LineAt(const std::string& text, size_t at) {
  const size_t start = text.rfind('\n', at);
  const size_t end = text.find('\n', at);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     (end == std::string::npos ? text.size() : end) - (start == std::string::npos ? 0 : start + 1));
}

// The class name of the literal that starts at `at` (its opening quote).
std::string LiteralAt(const std::string& text, size_t at) {
  const size_t end = text.find('"', at + 1);
  return end == std::string::npos ? std::string() : text.substr(at + 1, end - at - 1);
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A constant's name: k and a capital (kPage, Class::kPopup).
bool IsConstant(const std::string& word) { return word.size() > 1 && word[0] == 'k' && std::isupper(static_cast<unsigned char>(word[1])); }

// The class names `constant` is given in `text` ("kPage = "..."",
// "kPage{"..."}", or a list: "kPages[] = {"...", "..."}").
void ConstantValues(const Source& source, const std::string& constant, std::vector<Named>& out) {
  const std::string& text = source.text;
  for (size_t at = text.find(constant); at != std::string::npos; at = text.find(constant, at + 1)) {
    if (at > 0 && IsIdentifierChar(text[at - 1])) continue;
    size_t i = at + constant.size();
    if (i < text.size() && IsIdentifierChar(text[i])) continue;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool list = text.compare(i, 2, "[]") == 0;
    if (list) i += 2;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size() || (text[i] != '=' && text[i] != '{')) continue;
    ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t end = list ? text.find(';', i) : i + 1;
    for (size_t l = text.find(kPrefix, i); l != std::string::npos && l < end; l = text.find(kPrefix, l + 1)) {
      if (!list && l != i) break;
      out.push_back({LiteralAt(text, l), source.path + ":" + std::to_string(LineOf(text, l))});
    }
  }
}

std::vector<Source> ReadSources(const fs::path& root) {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
  return sources;
}

// The names the sources open frames by.
std::vector<Named> NamesOpened(const std::vector<Source>& sources) {
  std::map<std::string, const Source*> byPath;
  for (const auto& s : sources) byPath[s.path] = &s;
  std::vector<Named> names;
  std::set<std::string> looksUp;  // files that pass a name they looked up
  for (const auto& source : sources) {
    const std::string& text = source.text;
    for (const char* opener : kOpeners) {
      const std::string call(opener);
      for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        if (at > 0 && IsIdentifierChar(text[at - 1])) continue;
        size_t i = at + call.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (text.compare(i, kPrefix.size(), kPrefix) == 0) {
          names.push_back({LiteralAt(text, i), source.path + ":" + std::to_string(LineOf(text, i))});
          continue;
        }
        if (i < text.size() && text[i] == '"') continue;  // another literal: a name of no frame namespace
        size_t end = i;
        while (end < text.size() && (IsIdentifierChar(text[end]) || text[end] == ':')) ++end;
        std::string word = text.substr(i, end - i);
        if (const size_t colon = word.rfind("::"); colon != std::string::npos) word = word.substr(colon + 2);
        if (word.empty() || word == "const") continue;  // a declaration
        if (!IsConstant(word)) {
          looksUp.insert(source.path);
          continue;
        }
        // The constant as its own file, its header or its source defines it.
        std::vector<Named> values;
        const std::string stem = source.path.substr(0, source.path.rfind('.'));
        for (const std::string& own : {source.path, stem + ".h", stem + ".cpp"}) {
          if (auto it = byPath.find(own); it != byPath.end()) ConstantValues(*it->second, word, values);
        }
        if (values.empty()) {
          for (const auto& other : sources) ConstantValues(other, word, values);
        }
        if (values.empty()) {
          ADD_FAILURE() << source.path << ":" << LineOf(text, at) << ": " << word
                        << " is passed to open a frame, but no class name is found for it";
        }
        names.insert(names.end(), values.begin(), values.end());
      }
    }
  }
  for (const auto& path : looksUp) {
    const std::string stem = path.substr(0, path.rfind('.'));
    for (const std::string& own : {stem + ".h", stem + ".cpp"}) {
      auto it = byPath.find(own);
      if (it == byPath.end()) continue;
      const std::string& text = it->second->text;
      for (size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix, at + 1)) {
        const std::string line = LineAt(text, at);
        bool definition = false;
        for (const char* d : kDefinitions) definition = definition || line.find(d) != std::string::npos;
        if (definition) continue;
        names.push_back({LiteralAt(text, at), own + ":" + std::to_string(LineOf(text, at))});
      }
    }
  }
  return names;
}

class FrameNamesTest : public WidgetsFixture {};

TEST_F(FrameNamesTest, EveryNameAFrameIsOpenedByIsAFrameWithATemplate) {
  const char* sourceDir = std::getenv("ZOV_SOURCE_DIR");
  const fs::path root = sourceDir ? fs::path(sourceDir) : fs::current_path();
  ASSERT_TRUE(fs::is_directory(root / "src")) << "run from the source tree or set ZOV_SOURCE_DIR";
  // The frame classes of both template lists, by their full names.
  std::set<std::string> frames;
  for (const char* resource : {UiFrameTemplateList::kIntroListResource, UiFrameTemplateList::kBundleListResource}) {
    ASSERT_TRUE(Zov::UI_::Initialize(resource));
    for (const auto& prototype : Zov::UI_::UiFrameTemplateList()->List) {
      frames.insert(Engine::TemplateTypes::NameOf(std::type_index(typeid(*prototype.Get()))));
    }
  }
  ASSERT_FALSE(frames.empty());
  const auto names = NamesOpened(ReadSources(root));
  std::set<std::string> distinct;
  for (const auto& n : names) {
    distinct.insert(n.name);
    const std::string shortName = n.name.substr(n.name.rfind('.') + 1);
    const bool isFrame = frames.count(n.name) > 0 && Zov::UI_::FindFrameClass(n.name).has_value();
    const bool hasTemplate = fs::exists(root / "assets/resources/ui_frame" / (shortName + ".json"));
    EXPECT_TRUE(isFrame && hasTemplate) << n.where << ": " << n.name << " is opened by name but is "
                                        << (isFrame ? "a frame without a template" : "no frame class of the lists");
  }
  std::cout << distinct.size() << " class names that frames are opened by, at " << names.size() << " places\n";
  // The sources still open frames by name: none found would mean the
  // gathering no longer matched how they do it.
  EXPECT_GT(distinct.size(), 100u);
}

}  // namespace
}  // namespace UiWidgetsTest
