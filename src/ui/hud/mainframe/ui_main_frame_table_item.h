#pragma once
// What a HUD frame that sits in a menu row answers: whether it has anything to
// show. A menu shows the row only while its frame says so; a frame that does
// not answer this is never shown in a row.
namespace Zov::Scene::Ui::Content::MainFrame {

class IUiMainFrameTableItem {
 public:
  virtual ~IUiMainFrameTableItem() = default;
  virtual bool IsShow() = 0;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
