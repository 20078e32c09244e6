#pragma once
// The appearance templates of the event screens as start-up's bundle loader
// hands them out: the asset folder's "ui_appearance/<name>" for the
// appearance bundle, nothing for any other bundle. A test may serve one name
// from another's file, or refuse a name, and sees every name asked for.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "platform/engine/template.h"
#include "ui/kit/ui_appearance.h"

namespace EventsTest {

class EventAppearances {
 public:
  // Call after the fixture has set the resource folder.
  void Install() {
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      if (kind != DevKit_::UI_::_Appearance::UIAppearanceLoader::kBundleKind) return Engine::Ref<Engine::SceneObject>();
      asked.push_back(name);
      if (refused.count(name)) return Engine::Ref<Engine::SceneObject>();
      const auto alias = servedFrom.find(name);
      const std::string file = alias == servedFrom.end() ? name : alias->second;
      auto& kept = kept_[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("ui_appearance/" + file);
      return kept ? kept->Prototype() : Engine::Ref<Engine::SceneObject>();
    });
  }
  // Call before the fixture resets the engine.
  void Uninstall() {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    kept_.clear();
  }

  std::map<std::string, std::string> servedFrom;  // name asked -> file served
  std::set<std::string> refused;
  std::vector<std::string> asked;

 private:
  std::map<std::string, std::shared_ptr<Engine::Template>> kept_;
};

}  // namespace EventsTest
