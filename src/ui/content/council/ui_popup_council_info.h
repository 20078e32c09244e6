#pragma once
// The information popup of a centre council or one of its turrets: whether
// it is under protection or in battle and until when, and who holds it. Two
// buttons turn its lower area into the structure's battle record or the
// sector's hall of fame (its past consuls, newest first); only one of the
// three areas shows at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/council_records.h"
#include "data/records/map_entity_records.h"
#include "platform/engine/date_time.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}

namespace Zov::Scene::Ui::Content::Field::Popup {

// "UTC " and the universal date in the current culture's general form
// (its short date and long time) of both lists.
std::string CouncilDateText(int64_t epochSeconds);

// One battle log entry: the portrait it names, its text and its time.
class UiFrameCouncilRecordItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiFrameCouncilRecordItem";
  UiFrameCouncilRecordItem() = default;
  UiFrameCouncilRecordItem(const UiFrameCouncilRecordItem&) = default;

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> IconProfile;
  Engine::Ref<Widgets::Label> LabelRecord, LabelTime;

  Engine::Ref<UiFrameCouncilRecordItem> Set(const std::string& profileImage, const std::string& record,
                                            int64_t epochSeconds);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameCouncilRecord : public Vantel::Framework::UI::UiFrame,
                             public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiFrameCouncilRecord";
  static constexpr int32_t kTextEmpty = 100163;
  UiFrameCouncilRecord() = default;
  UiFrameCouncilRecord(const UiFrameCouncilRecord& other);

  Engine::Ref<UiFrameCouncilRecordItem> RecordItem;
  Engine::Ref<Widgets::Label> labelEmptyNotice;
  std::vector<Zov::Data::Source::Packet::CouncilBattleLog> battle_logs;

  // The list the server answered (none after a failed call), rebuilt from the front.
  Engine::Ref<UiFrameCouncilRecord> SetContent(const std::vector<Zov::Data::Source::Packet::CouncilBattleLog>* logs);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> ScrollView();
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  bool _initialized = false;
};

// One past consul: the term's order, the name with its guild tag, the day of
// the appointment and the mark of the sitting consul.
class UiFrameCouncilHallOfFameItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiFrameCouncilHallOfFameItem";
  static constexpr int32_t kTextOrder = 100483;
  UiFrameCouncilHallOfFameItem() = default;
  UiFrameCouncilHallOfFameItem(const UiFrameCouncilHallOfFameItem&) = default;

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> IconProfile;
  Engine::Ref<Widgets::Label> LabelMaster, LabelUsernickname, LabelTime;
  Engine::Ref<Widgets::Sprite> spriteNow;
  Engine::Ref<Widgets::Label> LabelNow;

  Engine::Ref<UiFrameCouncilHallOfFameItem> Set(const Zov::Data::Source::Packet::CouncilConsul& consul, bool isFirst);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _serverId = -1;
};

class UiFrameCouncilHallOfFame : public Vantel::Framework::UI::UiFrame,
                                 public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiFrameCouncilHallOfFame";
  static constexpr int32_t kTextEmpty = 100541;
  UiFrameCouncilHallOfFame() = default;
  UiFrameCouncilHallOfFame(const UiFrameCouncilHallOfFame& other);

  Engine::Ref<UiFrameCouncilHallOfFameItem> HallOfFameItem;
  Engine::Ref<Widgets::Label> LabelEmptyNotice;

  // The consuls the store holds for the sector, rebuilt from the front.
  Engine::Ref<UiFrameCouncilHallOfFame> SetContent(int64_t sectorId);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  const std::vector<Zov::Data::Source::Packet::CouncilConsul>& ConsulList() const;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> ScrollView();
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  int64_t _sectorId = -1;
  bool _initialized = false;
};

class UiPopupCouncilInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupCouncilInfo";
  static constexpr int32_t kTextCouncil = 101596;
  static constexpr int32_t kTextTurret = 100680;
  static constexpr int32_t kTextNoState = 102252;
  static constexpr int32_t kTextBattle = 103051;
  static constexpr int32_t kTextProtect = 103050;
  static constexpr int32_t kTextChairman = 103049;
  static constexpr int32_t kTextOccupant = 100561;
  static constexpr int32_t kTextNoHolder = 100558;
  static constexpr int32_t kTextNoStateHolder = 100698;
  static constexpr int32_t kTextNoOccupant = 100577;
  static constexpr int32_t kTextRecord = 100479;
  static constexpr int32_t kTextHall = 100481;
  static constexpr int32_t kHelpList = 30070006;

  UiPopupCouncilInfo() = default;
  UiPopupCouncilInfo(const UiPopupCouncilInfo& other);
  ~UiPopupCouncilInfo() override;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnClose;
  Engine::Ref<Widgets::Label> LabelState;
  Engine::Ref<Widgets::Label> LabelTime;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnInfo;
  Engine::Ref<Widgets::Widget> widgetChairman;
  Engine::Ref<Widgets::Widget> ChirmanTitle;
  Engine::Ref<Widgets::Label> LabelChairman;
  Engine::Ref<Widgets::Grid> Grid;
  Engine::Ref<Widgets::Widget> Guild;
  Engine::Ref<Widgets::Sprite> IconGuild;
  Engine::Ref<Widgets::Label> LabelGuildname;
  Engine::Ref<Widgets::Widget> User;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> ChairmanProfile;
  Engine::Ref<Widgets::Label> LabelUsername;
  Engine::Ref<Widgets::Label> LabelEmpty;
  Engine::Ref<UiFrameCouncilRecord> Record;
  Engine::Ref<UiFrameCouncilHallOfFame> HallOfFame;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnRecord;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnHall;

  // `state` is the structure's flags (0x400 in battle, 0x800 protected);
  // `endTime` the end of its conquest (the minimum date for none).
  void SetContent(int32_t state, const Engine::DateTime& endTime, const std::string& guildMark,
                  const std::string& guildName, const std::string& userProfile, const std::string& userName,
                  Data::Source::Packet::MapEntity::Type objectType, const Zov::FieldPosition& position);
  void HideAllInfo();
  void OnClickRecord();
  void OnClickHall();
  Data::Source::Packet::MapEntity::Type ObjectType() const { return object_type; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  void ShowGuildAndHolder(const std::string& guildMark, const std::string& guildName, const std::string& userProfile);
  Data::Source::Packet::MapEntity::Type object_type{};
  Zov::FieldPosition _fieldPosition;
  Vantel::Utility::ITimerPtr _timer;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
