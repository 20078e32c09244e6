/*
 * Copies fillAmount to the sprite in a frame where the two differ by more than 0.01, and rewrites
 * the text in that step only.
 */
#include "core/util/ui/ui_fill_script.h"

#include <cmath>

#include "core/util/text/string_format.h"
#include "platform/engine/template.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiFillScript>()
      .Field("fillAmount", &UiFillScript::fillAmount)
      .Field("percent", &UiFillScript::percent);
  return true;
}();
}  // namespace

void UiFillScript::Update() {
  if (!mWidget) return;
  if (std::fabs(mWidget->fillAmount() - fillAmount) <= 0.01f) return;
  mWidget->fillAmount(fillAmount);
  // 0.5 shows 50; above 1 the text keeps its last number.
  if (fillAmount <= 1.0f && percent) percent->text = Zov::Text::Format("{0}", fillAmount * 100.0f);
}
