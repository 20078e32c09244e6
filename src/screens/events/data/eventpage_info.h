#pragma once
// A page's own settings of an event: its help list, banner picture and
// explanation text.
#include <cstdint>
#include <string>
#include <utility>

namespace Zov::Scene::Ui::Content::Event::Data {

struct eventpageInfo {
  eventpageInfo() = default;
  eventpageInfo(int32_t help, std::string banner, int32_t explanation)
      : helpId(help), bannerImg(std::move(banner)), explain(explanation) {}
  eventpageInfo(std::string banner, int32_t explanation) : eventpageInfo(0, std::move(banner), explanation) {}

  int32_t helpId = 0;
  std::string bannerImg;
  int32_t explain = 0;
  std::string path;
  int32_t event_reward_rank = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::Data
