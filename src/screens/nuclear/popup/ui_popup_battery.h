/*
 * Declares three popups built on PopupContent that are used in the same way. A template fills the
 * public references, InitializePage wires them, and SetContents then supplies the texts and
 * connects the caller to the answer. The stream and callback forms of SetContents show the same
 * contents, so a caller picks one of them per showing.
 */
#pragma once
// The confirmations of the battery market (a purchase with its price, the
// reset of a grade's batteries) and the victory-token notice that leads to
// the nuclear resource store. Each answers Yes from its confirm button and
// Closed when it goes any other way.
#include <cstdint>
#include <string>

#include "platform/rx/observable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
// Forward declarations are enough for the Ref members below. A source that calls into these
// classes includes their full headers itself.
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear::ResourceStore {
class UiMoney;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

// The only one of the three with a price, which appears either as text in labelPrice or in the
// money frame.
class UiPopupBatteryBuy : public PopupContent {
 public:
  // The name under which the class is registered for templates.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupBatteryBuy";
  // Picks the price display: eNORMAL the text label, eMONEY the coin frame.
  enum class eType : int32_t { eNORMAL = 0, eMONEY = 1 };
  UiPopupBatteryBuy() = default;
  UiPopupBatteryBuy(const UiPopupBatteryBuy& other);
  ~UiPopupBatteryBuy() override;

  // The references are public because the registration in the source file takes pointers to these
  // members. Any of them may be null if the template leaves it out.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonOk;
  Engine::Ref<Widgets::Label> labelTitle, labelButtonOk, labelDesc, labelPrice;
  Engine::Ref<ResourceStore::UiMoney> money;

  Rx::Observable<Result> SetContents(eType type, const std::string& message, const std::string& confirm, int32_t price);
  void SetContents(eType type, const std::string& message, const std::string& confirm, int32_t price,
                   ResultCallback callback);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Writes the texts and the price for both overloads, without touching the result.
  void Fill(eType type, const std::string& message, const std::string& confirm, int32_t price);
};

// Asks before a reset and only reports the answer; it does not carry the reset out.
class UiPopupBatteryReset : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupBatteryReset";
  UiPopupBatteryReset() = default;
  UiPopupBatteryReset(const UiPopupBatteryReset& other);
  ~UiPopupBatteryReset() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonOk;
  Engine::Ref<Widgets::Label> labelTitle, labelButtonOk, labelDesc;

  Rx::Observable<Result> SetContents(const std::string& message, const std::string& confirm);
  void SetContents(const std::string& message, const std::string& confirm, ResultCallback callback);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A notice rather than a question: its confirm button closes it, and the shop button leads on to
// the resource store.
class UiPopupBatteryMove : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupBatteryMove";
  UiPopupBatteryMove() = default;
  UiPopupBatteryMove(const UiPopupBatteryMove& other);
  ~UiPopupBatteryMove() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonOk, buttonGuildmove, buttonShopmove;
  Engine::Ref<Widgets::Label> labelTitle, labelButtonOk, labelDesc, labelGuildmove, labelShopmove;

  Rx::Observable<Result> SetContents(const std::string& message, const std::string& confirm);
  void SetContents(const std::string& message, const std::string& confirm, ResultCallback callback);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
