#pragma once
// Changing the guild's emblem: every emblem of the emblem table as a grid of
// toggles, the selected one large, and a buy button with its gold price (or
// a note that the emblem is in use). Open it as content titled 101413, then
// Refresh. `UiPopupGuildMarkUse` confirms and sends the change.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

class XUILabel;
namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Table {
struct store_emblemTableItem;
}
namespace Zov::Net::Web::Protocol {
class GuildEditEmblem;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildMarkItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildMarkItem";
  UiGuildMarkItem() = default;
  UiGuildMarkItem(const UiGuildMarkItem& other);

  Engine::Ref<Widgets::Sprite> spriteEmblem;

  void Set(const Zov::Table::store_emblemTableItem& row);
  const Zov::Table::store_emblemTableItem* TableItem() const { return _row; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Table::RowRef<Zov::Table::store_emblemTableItem> _row;
};

class UiGuildMark : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildMark";
  static constexpr int32_t kTextTitle = 101413;
  UiGuildMark() = default;
  UiGuildMark(const UiGuildMark& other);

  Engine::Ref<Widgets::Sprite> spriteBig;
  Engine::Ref<Widgets::Label> labelBuff;
  Engine::Ref<UiGuildMarkItem> itemTemplate;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy;
  Engine::Ref<Widgets::Label> labelPrice, labelBuy, labelInUse;

  void SetContent();
  void Refresh();
  void Togglegroup_onToggleChangeToTrue(int index);
  void OnButtonChange();
  const std::vector<Engine::Ref<UiGuildMarkItem>>& Cells() const { return _guildMarkItemList; }
  int32_t EmblemNumber() const { return _emblemNumber; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiGuildMarkItem>> _guildMarkItemList;
  Zov::Table::RowRefList<Zov::Table::store_emblemTableItem> _emblemItem;
  int32_t _emblemNumber = 0;
  Engine::Ref<Widgets::Grid> _grid;
};

class UiPopupGuildMarkUse : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiPopupGuildMarkUse";
  UiPopupGuildMarkUse() = default;
  UiPopupGuildMarkUse(const UiPopupGuildMarkUse& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancel, buttonChange;
  Engine::Ref<Widgets::Label> labelTitle, labelNotice, labelChange, labelCancel, labelPrice;
  Engine::Ref<Widgets::Sprite> spriteEmblem;

  void SetContent(const Zov::Table::store_emblemTableItem& row);
  void OnButtonChange();
  void MarkChangeCallback(Zov::Net::Web::Protocol::GuildEditEmblem& call);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Table::RowRef<Zov::Table::store_emblemTableItem> _emblem;
};

// A second form of the confirmation that no screen opens: plain toolkit
// buttons, the X framework's labels and the emblem's sprite name as it stands.
class UiGuildMarkUsePopup : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildMarkUsePopup";
  UiGuildMarkUsePopup() = default;
  UiGuildMarkUsePopup(const UiGuildMarkUsePopup& other);

  Engine::Ref<Widgets::Button> buttonClose, buttonChange;
  Engine::Ref<Widgets::Sprite> spriteEmblem;
  Engine::Ref<XUILabel> labelPriceTitle, labelPrice;
  Engine::Ref<Widgets::Label> labelChange;

  void SetContent(const Zov::Table::store_emblemTableItem& row);
  void OnButtonChange();
  void MarkChangeCallback(Zov::Net::Web::Protocol::GuildEditEmblem& call);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Table::RowRef<Zov::Table::store_emblemTableItem> _emblem;
};

}  // namespace Zov::Scene::Ui::Content::Guild
