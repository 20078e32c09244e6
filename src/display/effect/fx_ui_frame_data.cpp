#include "display/effect/fx_ui_frame_data.h"

#include "core/x/x_util.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"

namespace Zov::Effect::EffectFrame::FrameData {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<FxUiUiTopResourceResourcesE01>(FxUiUiTopResourceResourcesE01::FullName)
      .Inherits<EffectFrameData>()
      .Field("labelValue", &FxUiUiTopResourceResourcesE01::labelValue);
  return true;
}();

std::string SignedCount(int64_t count) {
  const std::string text = XUtil::GetStrNumberWithComma(count);
  return count > 0 ? "+" + text : text;
}
}  // namespace

FxUiUiTopResourceResourcesE01::FxUiUiTopResourceResourcesE01(const FxUiUiTopResourceResourcesE01& other)
    : EffectFrameData(other), labelValue(other.labelValue) {
  (void)kTypes;
}
FxUiUiTopResourceResourcesE01::~FxUiUiTopResourceResourcesE01() = default;

void FxUiUiTopResourceResourcesE01::VisitReferences(Engine::ReferenceVisitor& v) {
  EffectFrameData::VisitReferences(v);
  v(labelValue);
}

void FxUiUiTopResourceResourcesE01::SetCount(int64_t count) {
  if (labelValue) labelValue->text(SignedCount(count));
}

}  // namespace Zov::Effect::EffectFrame::FrameData
