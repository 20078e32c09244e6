#pragma once
// An animation viewer project read from a file of the built-in resources:
// the characters it offers, each a key and the object template that makes
// it. The example catalogue of events stays; choosing a character clears the
// target and loads the character's template as the new one.
//
//   { "characters": [ { "key": "pilot", "template": "tools/anim_viewer/pilot" } ] }
//
// The file is outside input: a file that does not read, or an entry without
// a key and a template, is reported on the log and skipped, never fatal.
#include <string>
#include <vector>

#include "core/x/av/x_av_manager.h"

class XAVProjectFile : public XAVProjectExample {
 public:
  // The largest project file read, and the most characters taken from it.
  static constexpr size_t kMaxBytes = 1u << 20;
  static constexpr size_t kMaxCharacters = 1000;

  std::string project_resource = "tools/anim_viewer/project";

  struct Character {
    std::string key;
    std::string template_resource;
  };

  void InitProject() override;
  std::vector<std::string> GetCharacterKeyList() override;
  void OnSelectCharacter(const std::string& key) override;

  // Reads the characters of a project text; false (with the error line) when
  // the text is no project.
  bool ReadProject(const std::string& text);
  const std::vector<Character>& characters() const { return characters_; }

 private:
  std::vector<Character> characters_;
};
