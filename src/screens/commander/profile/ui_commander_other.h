/*
 * Declares two pages and the two frames that the second page is built from. UiCommanderOther is
 * given an account id, and its content comes later through UpdateCommanderInfromationOther, so it
 * has to cope with a time before the answer. UiCommanderOtherDetailInfo has no setter for a
 * player: it holds a UiFrameOtherCommanderInfo and a UiFrameOtherBattleRecord, whose Refresh
 * methods take no data either. The other-commander information must therefore be in place before
 * they are refreshed. The battle frame is also the controller of its own scroll view and supplies
 * the rows on request.
 */
#pragma once
// Another player's commander: the profile page and its detail page, both
// read from the other-commander information that the profile call fills.
// Interactions that reach the player (a private message, blocking, the
// guild invitation) are offered only on the player's own sector.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
// These declarations are enough for the Ref members below. Code that calls into a widget has to
// include that widget's own header.
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class CommanderInfromationOther;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content {
class UIModelItemILust;
}

namespace Zov::Scene::Ui::Content::Commander {

// Both are held by Ref alone here. UiFrameBattleRecordItem is defined in
// ui_frame_commander_battle_record.h, which any code that fills a row must include.
class UiCommanderEquipment;
class UiFrameBattleRecordItem;

class UiCommanderOther : public UiPageForZov {
 public:
  // The class is known by this string wherever it is registered or looked up by name, so it is
  // data: renaming the C++ class must not change it.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";
  // The kText constants are ids of localised texts, not texts. They have to be resolved through
  // the localisation helpers before they reach a label.
  static constexpr int32_t kTextAttackPower = 101925;
  static constexpr int32_t kTextLevel = 103194;
  static constexpr int32_t kTextMail = 100765;
  static constexpr int32_t kTextDetailInfo = 103027;
  static constexpr int32_t kTextBlock = 103247;
  static constexpr int32_t kTextUnblock = 103248;
  static constexpr int32_t kTextEquipmentHidden = 103178;
  static constexpr int32_t kTextNicknameCopied = 103177;
  static constexpr int32_t kTextDetailTitle = 103193;

  UiCommanderOther();
  UiCommanderOther(const UiCommanderOther& other);
  ~UiCommanderOther() override;

  // A Ref field added to this list also has to be passed on in VisitReferences, or the visitor
  // does not learn of it. The same holds for the private _commanderIlustModel.
  Engine::Ref<Widgets::TextureWidget> textureCommanderIlust;
  Engine::Ref<Widgets::Label> labelAttackPowerTitle;
  Engine::Ref<Widgets::Label> labelAttackPowerValue;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetSloganOn;
  Engine::Ref<Widgets::Label> labelProfileText;
  Engine::Ref<Widgets::Sprite> spriteLocality;
  Engine::Ref<Widgets::Widget> widgetSloganOff;
  Engine::Ref<UiCommanderEquipment> uiframeCommanderEquipment;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMail;
  Engine::Ref<Widgets::Label> labelMailButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDetailInfo;
  Engine::Ref<Widgets::Label> labelDetailInfoButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInvitation;
  Engine::Ref<Widgets::Label> labelInvitationButton1;
  Engine::Ref<Widgets::Label> labelInvitationButton2;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBlock;
  Engine::Ref<Widgets::Label> labelBlock;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUnblock;
  Engine::Ref<Widgets::Label> labelUnblock;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleEquipView;
  // A plain number and not a reference, so it has no part in VisitReferences. It stays 1.0 until
  // something assigns another value.
  float _ilustOrthCameraOrthographicSize = 1.0f;

  // Asks for a player of the player's own sector; the page follows the answer.
  UiCommanderOther& SetAcountId(const std::string& accountId);
  // Public, so the information can also be handed in directly, without a request. The shared
  // pointer type allows null, and a change to the body has to keep that case in mind.
  void UpdateCommanderInfromationOther(const std::shared_ptr<Data::Target::CommanderInfromationOther>& info);
  void SetEquipView(bool on);
  void OnClickContentPageRightTopButton();
  // The model can be empty, as the Ref starts without one. Callers have to test it before use and
  // should ask again after a change of commander instead of keeping the old reference.
  Engine::Ref<UIModelItemILust> CommanderIlust() const { return _commanderIlustModel; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Takes the character as a string instead of reading a member, so the caller decides whose
  // portrait is meant.
  void RefreshCommanderIlust(const std::string& character);
  void ReleaseCommanderIlust();
  void OnClickBlock();
  void OnClickUnblock();
  // Separate from textureCommanderIlust, which is the widget on the page. This one is the model
  // behind CommanderIlust(), and it stays private so that outside code can read it but not replace
  // it.
  Engine::Ref<UIModelItemILust> _commanderIlustModel;
};

// The other player's name, level, power, kills, nation, sector, portrait and slogan.
class UiFrameOtherCommanderInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameOtherCommanderInfo";
  UiFrameOtherCommanderInfo();
  UiFrameOtherCommanderInfo(const UiFrameOtherCommanderInfo& other);
  ~UiFrameOtherCommanderInfo() override;

  Engine::Ref<Widgets::Label> labelUserName;
  Engine::Ref<Widgets::Label> labelLevelTitle;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelTotalPowerTitle;
  Engine::Ref<Widgets::Label> labelTotalPower;
  Engine::Ref<Widgets::Label> labelTotalKillTitle;
  Engine::Ref<Widgets::Label> labelTotalKill;
  Engine::Ref<Widgets::Label> labelNationTitle;
  Engine::Ref<Widgets::Label> labelNation;
  Engine::Ref<Widgets::Sprite> spriteNation;
  Engine::Ref<Widgets::Label> labelSectorTitle;
  Engine::Ref<Widgets::Label> labelSector;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDeclaration;
  Engine::Ref<Widgets::Label> labelDeclarationButton;
  Engine::Ref<Widgets::Label> labelSlogan;

  // Takes no argument, so a caller has to see to it that the store holds the right player first.
  // Calling it earlier would show whatever the store holds then.
  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// The other player's ten battle rows.
class UiFrameOtherBattleRecord : public Vantel::Framework::UI::UiFrame,
                                 public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameOtherBattleRecord";
  // A row holds finished text, both title and figure, so the list callbacks need no knowledge of
  // what a figure means. It has the same shape as the struct in UiFrameCommanderBattleRecord but
  // is a distinct type.
  struct BattleRecordData {
    std::string title;
    std::string value;
  };

  UiFrameOtherBattleRecord();
  UiFrameOtherBattleRecord(const UiFrameOtherBattleRecord& other);
  ~UiFrameOtherBattleRecord() override;

  Engine::Ref<UiFrameBattleRecordItem> scrollviewitemRecordItem;

  void Refresh();
  // The reference points into the frame itself. It must not outlive the frame, and its contents
  // change when the rows are filled again.
  const std::vector<BattleRecordData>& Rows() const { return _rows; }
  // Always a rate, 0 without battles, with no digit before the point below 1.
  static std::string WinRateText(int32_t win, int32_t lose);

  // The two scroll view callbacks work as a pair: this one says how many entries there are and
  // which template each uses, the next one fills the instance for a given index. Both have to
  // agree with _rows.
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Access the view through this method and not through _scrollView, which is empty until the
  // component has been looked up.
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView();
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  std::vector<BattleRecordData> _rows;
  // Kept apart from _scrollView because finding the component and initialising it are two separate
  // steps.
  bool _initialized = false;
};

// A page made of two independent frames. Each has its own Refresh, so new information has to be
// passed on to both, or the name block and the battle rows would show different players.
class UiCommanderOtherDetailInfo : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderOtherDetailInfo";
  static constexpr int32_t kTextTitle = 103238;

  UiCommanderOtherDetailInfo();
  UiCommanderOtherDetailInfo(const UiCommanderOtherDetailInfo& other);
  ~UiCommanderOtherDetailInfo() override;

  Engine::Ref<UiFrameOtherCommanderInfo> uiframeCommanderInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSendMail;
  Engine::Ref<Widgets::Label> labelSendMailButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFederation;
  Engine::Ref<Widgets::Label> labelFederationButton;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<UiFrameOtherBattleRecord> uiframeBattleRecord;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Commander
