/*
 * Supplies the viewer's characters from a JSON resource and swaps the target when one is chosen.
 * InitProject loads the text and passes it to ReadProject, which fills the one list that both the
 * key list and the selection read. The list is emptied before each read, so a failed read leaves
 * no characters rather than the previous ones.
 */
#include "core/x/av/x_av_project_file.h"

#include "core/ui/template_file.h"
#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace {

void AvProjectError(const std::string& source, const std::string& what) {
  Debug::LogError("Animation viewer project '" + source + "': " + what);
}

}  // namespace

void XAVProjectFile::InitProject() {
  XAVProjectExample::InitProject();
  characters_.clear();
  auto text = Engine::Resources::LoadText(project_resource);
  if (!text) {
    AvProjectError(project_resource, "no such file");
    return;
  }
  ReadProject(*text);
}

bool XAVProjectFile::ReadProject(const std::string& text) {
  characters_.clear();
  // Checked before parsing, so an oversized text costs no parse; a text of exactly 1048576 bytes
  // still passes.
  if (text.size() > kMaxBytes) {
    AvProjectError(project_resource, "larger than " + std::to_string(kMaxBytes) + " bytes");
    return false;
  }
  Zov::X::JsonDocument doc;
  if (!doc.Parse(text)) {
    AvProjectError(project_resource, doc.Error());
    return false;
  }
  auto list = doc.Root().Find("characters");
  if (!list || !list->IsArray()) {
    AvProjectError(project_resource, "no \"characters\" list");
    return false;
  }
  size_t index = 0;
  for (const auto& entry : list->Elements()) {
    const auto key = entry.Find("key");
    const auto resource = entry.Find("template");
    if (!key || !key->IsString() || key->GetString().empty() || !resource || !resource->IsString()) {
      AvProjectError(project_resource, "character " + std::to_string(index) + " has no key and template");
    } else if (characters_.size() >= kMaxCharacters) {
      AvProjectError(project_resource, "more than " + std::to_string(kMaxCharacters) + " characters");
      break;
    } else {
      characters_.push_back({std::string(key->GetString()), std::string(resource->GetString())});
    }
    // Rejected entries are counted too, so the number in an error line is the zero-based place in
    // the file's list.
    ++index;
  }
  return true;
}

std::vector<std::string> XAVProjectFile::GetCharacterKeyList() {
  std::vector<std::string> keys;
  keys.reserve(characters_.size());
  for (const auto& c : characters_) keys.push_back(c.key);
  return keys;
}

void XAVProjectFile::OnSelectCharacter(const std::string& key) {
  auto manager = XAVManager::Instance();
  if (!manager) return;
  for (const auto& c : characters_) {
    // Duplicate keys are kept by ReadProject; the first entry with the key wins here.
    if (c.key != key) continue;
    // The template is loaded before the old target is cleared, so a failed load leaves the present
    // target in place.
    auto made = Vantel::Framework::TemplateFile::LoadTemplate(c.template_resource);
    if (!made) return;  // the loader said why
    manager->ClearTarget();
    auto target = made->Instantiate();
    if (target) target->name(c.key);
    manager->ReloadTarget(target);
    return;
  }
}
