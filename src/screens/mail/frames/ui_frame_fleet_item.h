#pragma once
// A fleet in a mail: its captains and its ships with their counts, each row
// pooled, the rows' layout passed up to whoever holds the fleet.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiIconCaptain;
class UiIconShip;
}  // namespace Zov::Scene::Ui
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// One captain: its pooled icon from enable to disable, and its name.
class UiFrameCaptainItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameCaptainItem";
  static constexpr int32_t kTextCaptain = 100182;

  UiFrameCaptainItem() = default;
  UiFrameCaptainItem(const UiFrameCaptainItem& other);
  ~UiFrameCaptainItem() override;

  Engine::Ref<Widgets::Widget> widgetProfileRoot;
  Engine::Ref<Widgets::Label> labelCaptain;
  Engine::Ref<Widgets::Label> labelCaptainName;

  UiFrameCaptainItem& Set(const std::string& captainKey, int32_t captainLevel, bool isShowDetail);
  void CreateCaptainIcon();
  Engine::Ref<UiIconCaptain> Icon() const;
  const std::string& CaptainKey() const { return _captainKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  IconHandle<UiIconCaptain> _pooledIconCaptain;
  std::string _captainKey;
  int32_t _captainLevel = 0;
  bool _isShowDetail = false;
};

// One kind of ship with its count.
class UiFrameShipItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameShipItem";
  // "ships", after the count when details are not shown.
  static constexpr int32_t kTextShips = 100937;

  UiFrameShipItem() = default;
  UiFrameShipItem(const UiFrameShipItem& other);
  ~UiFrameShipItem() override;

  Engine::Ref<Widgets::Widget> widgetIconRoot;
  Engine::Ref<Widgets::Label> labelShipName;
  Engine::Ref<Widgets::Label> labelCount;

  UiFrameShipItem& Set(int32_t shipKey, int32_t count, bool isShowDetail);
  int32_t ShipKey() const { return _shipKey; }
  Engine::Ref<UiIconShip> Icon() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateShipIcon();

  IconHandle<UiIconShip> _pooledIconShip;
  int32_t _shipKey = 0;
};

class UiFrameFleetItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameFleetItem";

  UiFrameFleetItem();
  UiFrameFleetItem(const UiFrameFleetItem& other);
  ~UiFrameFleetItem() override;

  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<Widgets::Table> tableCaptain;
  Engine::Ref<UiFrameCaptainItem> captainTemplate;
  Engine::Ref<Widgets::Table> tableShip;
  Engine::Ref<UiFrameShipItem> shipTemplate;

  UiFrameFleetItem& Init();
  // An empty key adds nothing.
  UiFrameFleetItem& AddCaptain(const std::string& captainKey, int32_t level, bool isShowDetail);
  UiFrameFleetItem& AddShip(int32_t shipKey, int32_t count, bool isShowDetail);
  void SetShowItems(bool show);
  UiFrameFleetItem& SetOnTableReposition(std::function<void()> callback);
  size_t CaptainItemCount() const;
  size_t ShipItemCount() const;
  std::vector<Engine::Ref<UiFrameCaptainItem>> Captains() const;
  std::vector<Engine::Ref<UiFrameShipItem>> Ships() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePools();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameCaptainItem>> _captainPool;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameShipItem>> _shipPool;
  std::function<void()> _onTableReposition;
  // Bumped by every Init, so that a late layout of an earlier fill is dropped.
  uint64_t _initCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
