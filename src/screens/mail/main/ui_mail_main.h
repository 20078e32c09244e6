#pragma once
// The mailbox's front page: one tile per mail category of the default view,
// the first ones in the top group and the rest three to a row, each with its
// unread count. It rebuilds from the stored counts whenever it comes to the
// top and asks the server for fresh counts, which rebuild it once more.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Data::Target::DataMail {
class TargetCategory;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::MailMain {

class UiFrameClassification;
class UiFrameMenuTopGroup;
class UiFrameMenuHorizontalGroup;

class UiMailMain : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailMain.UiMailMain";
  static constexpr const char* kTriggerName = "UiMailMain";
  static constexpr int32_t kTextTitle = 100765;
  // Tiles per row below the top group.
  static constexpr int32_t kRowMenuCount = 3;

  UiMailMain();
  UiMailMain(const UiMailMain& other);
  ~UiMailMain() override;

  Engine::Ref<UiFrameClassification> uiframeClassification;
  Engine::Ref<UiFrameMenuTopGroup> uiframeMenuTopGroup;
  Engine::Ref<UiFrameMenuHorizontalGroup> uiframeMenuHorizontalGroup;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::ScrollView> scrollview;

  // Rebuilds every group from the categories as stored now (the argument is
  // not read: it is the change callback of the categories).
  void RefreshCategory(const std::shared_ptr<Data::Target::DataMail::TargetCategory>& category);
  void AllPush();

  // What the page shows, for tests and guides.
  Engine::Ref<UiFrameMenuTopGroup> TopGroup() const;
  std::vector<Engine::Ref<UiFrameMenuHorizontalGroup>> Rows() const;

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameClassification>> _classification;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameMenuTopGroup>> _menuGroupTop;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameMenuHorizontalGroup>> _menuItemHorizontal;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailMain
