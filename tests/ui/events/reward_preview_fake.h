#pragma once
// The reward screens' preview popup as the event screens reach it, by its
// class name and its messages: the events' test program does not link the
// reward screens, so this stand-in takes the class name and records what
// each opening was given.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "ui/framework/popup_content.h"

namespace EventsTest {

class RewardPreviewFake : public Zov::Scene::Ui::PopupContent {
 public:
  // "title|group" of the short form, "title|r1,r2,r3,r4,gp2,gp3,group" of the long one.
  static inline std::vector<std::string> received;
  void SetContents(std::pair<std::string, int32_t> v) { received.push_back(v.first + "|" + std::to_string(v.second)); }
  void SetValues(std::pair<std::string, std::vector<int32_t>> v) {
    std::string text = v.first + "|";
    for (size_t i = 0; i < v.second.size(); ++i) text += (i ? "," : "") + std::to_string(v.second[i]);
    received.push_back(text);
  }
};

inline const bool kRewardPreviewFakeTypes = [] {
  Engine::TemplateTypes::Register<RewardPreviewFake>(
      "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupRewardGroupInfo")
      .Inherits<Zov::Scene::Ui::PopupContent>();
  Engine::Messages::Register<RewardPreviewFake, std::pair<std::string, int32_t>>("SetContents",
                                                                                &RewardPreviewFake::SetContents);
  Engine::Messages::Register<RewardPreviewFake, std::pair<std::string, std::vector<int32_t>>>(
      "SetRewardValues", &RewardPreviewFake::SetValues);
  return true;
}();

}  // namespace EventsTest
