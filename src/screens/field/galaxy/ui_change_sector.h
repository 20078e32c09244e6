/*
 * Declares three nested frames: the page owns a pool of rows, and a row holds two sector frames,
 * one for the player's own sector and one for the others. Data goes down through paired Set calls,
 * the first for names and flag, the second for the move button. Set returns the frame itself, so
 * calls can be chained.
 */
#pragma once
// Moving the station to another sector: every sector of the galaxy in the
// server's order, the player's own in its own style, the others marked as
// open to a move or not. An open one asks for confirmation and sends the
// move; a move the server accepts sends the client back through the login,
// into the new sector.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class OnServerInfos;
}
namespace Zov::Scene::Ui::Utility {
// Declared only, so the page's constructors and destructor are defined in the source file, where
// the pool's type is complete.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::ChangeSector {

class UiSectorInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ChangeSector.UiSectorInfo";
  // These ids are looked up through ToLocalize; the text of kTextAskMove is formatted with the
  // server name as {0} and its id as {1}.
  static constexpr int32_t kTextConsul = 103049;
  static constexpr int32_t kTextNoConsul = 100190;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextAskMove = 104064;

  UiSectorInfo() = default;
  UiSectorInfo(const UiSectorInfo&) = default;

  Engine::Ref<Widgets::Label> labelSever;
  Engine::Ref<Widgets::Sprite> spriteIconFlag;
  Engine::Ref<Widgets::Label> labelConsul;
  Engine::Ref<Widgets::Label> labelConsulName;
  Engine::Ref<Widgets::Label> labelNoConsul;
  // Absent in the own-sector style.
  Engine::Ref<Widgets::Widget> widgetPossible;
  Engine::Ref<Widgets::Widget> widgetImpossible;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSelected;

  // An empty consulName switches to the no-consul label.
  Engine::Ref<UiSectorInfo> Set(const std::string& displayName, const std::string& consulName,
                                const std::string& flagCode);
  // Ties the button to this server, or to nothing when possible is false.
  Engine::Ref<UiSectorInfo> Set(const std::string& serverName, int32_t serverId, const std::string& itemId,
                                bool possible);

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiSelectSectorItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ChangeSector.UiSelectSectorItem";
  UiSelectSectorItem() = default;
  UiSelectSectorItem(const UiSelectSectorItem&) = default;

  // After the first Set one of these two is shown and the other hidden.
  Engine::Ref<UiSectorInfo> uiframeMySectorInfo;
  Engine::Ref<UiSectorInfo> uiframeOtherSectorInfo;

  Engine::Ref<UiSelectSectorItem> Set(bool isMySector, const std::string& displayName, const std::string& consulName,
                                      const std::string& flagCode);
  Engine::Ref<UiSelectSectorItem> Set(const std::string& serverName, int32_t serverId, const std::string& itemId,
                                      bool possible);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiChangeSector : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ChangeSector.UiChangeSector";
  static constexpr int32_t kTextTitle = 104054;
  static constexpr int32_t kTextNotice = 104055;

  UiChangeSector();
  UiChangeSector(const UiChangeSector& other);
  ~UiChangeSector() override;

  Engine::Ref<Widgets::Label> labelNotice;
  Engine::Ref<Widgets::ScrollView> uiscrollviewSector;
  Engine::Ref<Widgets::Table> tableSectorRoot;
  Engine::Ref<UiSelectSectorItem> uiframeSelectSectorItem;

  const std::string& ItemId() const { return _itemId; }
  // Returns a copy of the list, so a caller can keep it while the page rebuilds its rows; the rows
  // themselves are the page's own and may be refilled.
  std::vector<Engine::Ref<UiSelectSectorItem>> Rows() const { return _activatedSelectSectorItems; }

  void SetContent(const std::string& itemId);
  // Public besides being the bound event handler; a direct call rebuilds the list in the same way.
  void OnServerInfos(const std::shared_ptr<Data::Target::OnServerInfos>& target);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Null until SetContent first runs with a row sample set, then kept until the page is destroyed.
  std::unique_ptr<Utility::UiFrameItemPool<UiSelectSectorItem>> _selectSectorItemPool;
  // The rows now on the table, in the order of the server's answer; emptied whenever the pool
  // takes its rows back.
  std::vector<Engine::Ref<UiSelectSectorItem>> _activatedSelectSectorItems;
  // Set before the list is requested, because the rows are given it when the answer is handled.
  std::string _itemId;
};

}  // namespace Zov::Scene::Ui::Content::ChangeSector
