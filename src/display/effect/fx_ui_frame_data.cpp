#include "display/effect/fx_ui_frame_data.h"

#include <memory>

#include "core/x/x_util.h"
#include "display/effect/effect_pool.h"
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

void FxUiUiTopResourceResourcesE01::PlayUnder(const Engine::Ref<Engine::Transform>& parent, int64_t count) {
  auto effect = EffectPool::Get<Frames::EffectAnimation::PlayData>(kEffectName, true);
  auto playData = std::make_shared<Frames::EffectAnimation::PlayData>();
  playData->_startStateName = count > 0 ? kStatePlus : kStateMinus;
  effect->SetPlayData(playData);
  effect->SetParent(parent);
  effect->Play();
  if (auto data = effect->GetEffectFrameData<FxUiUiTopResourceResourcesE01>()) data->SetCount(count);
}

}  // namespace Zov::Effect::EffectFrame::FrameData
