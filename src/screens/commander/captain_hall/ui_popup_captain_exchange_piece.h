/*
 * Declares a popup whose state is a captain's list key, two item keys, an item limit and two
 * exchange counts, all starting empty or zero. The caller passes the captain and the limit through
 * SetData and can ask for an amount through SetExchangeCount. Both counts are readable from
 * outside but written only within the class. The widget types are only forward declared, so code
 * that calls through these references must include their headers.
 */
#pragma once
// Common pieces exchanged one for one into a captain's own pieces, up to the
// count the caller needs (the next star or the next skill level).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainExchangePiece : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainExchangePiece";
  static constexpr int32_t kTextTitle = 105280;
  static constexpr int32_t kTextExchange = 102802;
  static constexpr int32_t kTextMissing = 105281;
  static constexpr int32_t kTextEnough = 105282;

  UiPopupCaptainExchangePiece() = default;
  // A memberwise copy takes the private state along with the widget references: a copy of a popup
  // holding a key and counts starts with the same key and counts.
  UiPopupCaptainExchangePiece(const UiPopupCaptainExchangePiece&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  // Icon and name are lists, unlike the single references around them, so code that fills them
  // must loop and accept an empty list.
  std::vector<Engine::Ref<Widgets::Sprite>> spritePieceIcon;
  std::vector<Engine::Ref<Widgets::Label>> labelPieceName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelPieceCount;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressPiece;
  Engine::Ref<Widgets::Sprite> spriteCommonIcon;
  Engine::Ref<Widgets::Label> labelCommonName;
  Engine::Ref<Widgets::Label> labelCommonCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMinus;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPlus;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMax;
  Engine::Ref<Widgets::Label> labelMax;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExchange;
  Engine::Ref<Widgets::Label> labelExchange;
  Engine::Ref<DevKit_::Input_::ElementInput> inputCount;
  Engine::Ref<Widgets::Button> buttonClose;

  void InitializePage() override;
  // Returns the popup itself, so calls can be chained on it.
  UiPopupCaptainExchangePiece& SetData(const std::string& heroListKey, int32_t maxItemCount);
  void Refresh();
  void SetExchangeCount(int32_t count);
  int32_t MaxExchangeCount() const { return _maxExchangeCount; }
  int32_t CurrentExchangeCount() const { return _currentExchangeCount; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickExchange();

  std::string _heroListKey;
  int32_t _pieceItemKey = 0;
  int32_t _commonPieceItemKey = 0;
  int32_t _maxItemCount = 0;
  int32_t _maxExchangeCount = 0;
  int32_t _currentExchangeCount = 0;
  std::string _notEnoughColorHTMLString;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
