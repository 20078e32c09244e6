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

// The two-threshold previews, by their class names: each message a line,
// texts joined by "|" and numbers by ",".
class SectorPreviewFake : public Zov::Scene::Ui::PopupContent {
 public:
  static inline std::vector<std::string> received;
  void SetContents(std::vector<std::string> v) {
    std::string text;
    for (size_t i = 0; i < v.size(); ++i) text += (i ? "|" : "") + v[i];
    received.push_back(text);
  }
  void SetValues(std::vector<int64_t> v) {
    std::string text;
    for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + std::to_string(v[i]);
    received.push_back(text);
  }
};

class AlliancePreviewFake : public Zov::Scene::Ui::PopupContent {
 public:
  static inline std::vector<std::string> received;
  void SetContent(std::vector<int32_t> v) {
    std::string text;
    for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + std::to_string(v[i]);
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
  Engine::TemplateTypes::Register<SectorPreviewFake>(
      "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiEventRewardGroupInfoPopupSector")
      .Inherits<Zov::Scene::Ui::PopupContent>();
  Engine::Messages::Register<SectorPreviewFake, std::vector<std::string>>("SetContents",
                                                                          &SectorPreviewFake::SetContents);
  Engine::Messages::Register<SectorPreviewFake, std::vector<int64_t>>("SetValues", &SectorPreviewFake::SetValues);
  Engine::TemplateTypes::Register<AlliancePreviewFake>(
      "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupEventPersonalAlliancePointRewardGroup")
      .Inherits<Zov::Scene::Ui::PopupContent>();
  Engine::Messages::Register<AlliancePreviewFake, std::vector<int32_t>>("SetContent",
                                                                        &AlliancePreviewFake::SetContent);
  return true;
}();

}  // namespace EventsTest
