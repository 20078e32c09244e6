/*
 * Shows one captain's illustration, name, title and history, read from the hero_list row of a list
 * key. The illustration is drawn by a stage obtained from UiModel, which the frame holds until
 * another key is set or the frame closes, and then hands back. Loading does not set the camera
 * size: that happens on wake-up or through ResizeCaptainIlust, so a captain set on a frame already
 * awake needs that call.
 */
#include "screens/commander/captain_hall/ui_frame_captain_history.h"

#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using HistoryFrame = UiFrameCaptainHistory;
namespace HistoryText = Zov::Scene::Ui::Extension;

const bool kCaptainHistoryFrameTypes = [] {
  Engine::TemplateTypes::Register<HistoryFrame>(HistoryFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonClose", &HistoryFrame::buttonClose)
      .Field("textureIlust", &HistoryFrame::textureIlust)
      .Field("widgetDetail", &HistoryFrame::widgetDetail)
      .Field("labelName", &HistoryFrame::labelName)
      .Field("labelTitle", &HistoryFrame::labelTitle)
      .Field("labelHistory", &HistoryFrame::labelHistory)
      .Field("_ilustOrthCameraOrthographicSize", &HistoryFrame::_ilustOrthCameraOrthographicSize);
  return true;
}();

}  // namespace

HistoryFrame::UiFrameCaptainHistory() = default;
// The held stage is deliberately not copied: two frames holding it would each hand back a use that
// was taken once.
HistoryFrame::UiFrameCaptainHistory(const UiFrameCaptainHistory& other)
    : UiFrame(other),
      buttonClose(other.buttonClose),
      textureIlust(other.textureIlust),
      widgetDetail(other.widgetDetail),
      labelName(other.labelName),
      labelTitle(other.labelTitle),
      labelHistory(other.labelHistory),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {}
// Naming the registration constant here makes it count as used.
HistoryFrame::~UiFrameCaptainHistory() { (void)kCaptainHistoryFrameTypes; }

void HistoryFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonClose), v(textureIlust), v(widgetDetail), v(labelName), v(labelTitle), v(labelHistory);
  v(_heroIlustModel);
}

void HistoryFrame::Awake() {
  UiFrame::Awake();
  Engine::Ref<HistoryFrame> self(this);
  HistoryText::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Does nothing to the camera if no captain has been loaded by then.
void HistoryFrame::OnWakeUp() {
  UiFrame::OnWakeUp();
  ResizeCaptainIlust();
}

void HistoryFrame::OnClose() {
  UiFrame::OnClose();
  ReleaseCaptainIlust();
}

// The old stage is handed back before the key is checked, so an empty or unknown key leaves none
// held, while the labels keep their texts.
HistoryFrame& HistoryFrame::SetHeroListKey(const std::string& listKey) {
  ReleaseCaptainIlust();
  if (listKey.empty()) return *this;
  const auto* row = Zov::Table::Manager::hero_list.GetItem(listKey);
  if (!row) return *this;
  LoadCaptainIlust(row->ICON);
  HistoryText::SetText(labelName, Zov::Extension::ToLocalize(row->NAME_));
  HistoryText::SetText(labelTitle, Zov::Extension::ToLocalize(row->DESC1_));
  HistoryText::SetText(labelHistory, Zov::Extension::ToLocalize(row->DESC2_));
  return *this;
}

HistoryFrame& HistoryFrame::ShowDetail(bool isShow) {
  if (widgetDetail) widgetDetail->sceneObject()->SetActive(isShow);
  return *this;
}

HistoryFrame& HistoryFrame::ResizeCaptainIlust() {
  if (_heroIlustModel) _heroIlustModel->SetCameraOrthographicSize(_ilustOrthCameraOrthographicSize);
  return *this;
}

void HistoryFrame::LoadCaptainIlust(const std::string& icon) {
  ReleaseCaptainIlust();
  auto stage = UiModel::GetCaptainTexture(icon);
  auto model = stage.As<UIModelItemILust>();
  if (!model) {
    // A stage of another kind is not shown; its use is handed back at once
    // and the texture keeps what it showed.
    if (stage) UiModel::ReleaseTexture(stage);
    return;
  }
  // Stored before the texture widget is tested, so the stage is still handed back later when there
  // is no widget to show it.
  _heroIlustModel = model;
  if (textureIlust) textureIlust->mainTexture(model->TargetTexture());
}

// Clearing the ref makes repeated calls harmless. SetHeroListKey and LoadCaptainIlust both call
// this in one pass, and OnClose may follow, yet each stage is handed back once.
void HistoryFrame::ReleaseCaptainIlust() {
  if (!_heroIlustModel) return;
  UiModel::ReleaseTexture(_heroIlustModel.As<UIModelItem>());
  _heroIlustModel = {};
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
