#pragma once
// The typed texts a template gives a typewriter label: one entry per text,
// "<text id> <seconds>", the seconds the whole text takes to type. The
// cinematic's label and the episode screens' label read their lists alike.
#include <cstdint>
#include <vector>

namespace Engine {
class TemplateValue;
class TemplateResolver;
}  // namespace Engine

namespace Zov::Scene::Ui {

struct TypingSegment {
  int32_t textKey = 0;
  float seconds = 0.0f;
};

// The entries of a template field, in order. An entry that is not a text id
// (0 or more) and a number of seconds (0 or more, under an hour) throws a
// TemplateError naming it, so the template reports the field and the label
// keeps no part of a broken list.
std::vector<TypingSegment> TypingSegmentsOf(const Engine::TemplateValue& value,
                                            const Engine::TemplateResolver& resolver);

}  // namespace Zov::Scene::Ui
