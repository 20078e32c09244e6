#pragma once
// Two confirmations of the nuclear module: the use-all of a resource's items
// (with what they would give) and a purchase priced in moon stones, shown as
// gold, silver and bronze coins. Confirm answers Yes; the close and cancel
// buttons only close, which answers Closed.
#include <cstdint>
#include <string>

#include "core/data/module_type.h"
#include "platform/rx/observable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

class UiPopupNuclearResourceStore : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupNuclearResourceStore";
  UiPopupNuclearResourceStore() = default;
  UiPopupNuclearResourceStore(const UiPopupNuclearResourceStore& other);
  ~UiPopupNuclearResourceStore() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonUse;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelMoney, labelUse;
  Engine::Ref<Widgets::Sprite> spriteResource;

  Rx::Observable<Result> SetContents(Zov::Data::EResourceType type, int64_t amount);
  void SetContents(Zov::Data::EResourceType type, int64_t amount, ResultCallback callback);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Fill(Zov::Data::EResourceType type, int64_t amount);
};

class UiPopupNuclearBuy : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupNuclearBuy";
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextCancel = 101654;
  UiPopupNuclearBuy() = default;
  UiPopupNuclearBuy(const UiPopupNuclearBuy& other);
  ~UiPopupNuclearBuy() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancel, buttonConfirm;
  Engine::Ref<Widgets::Label> labelTitle, labelMessage, labelBronzePrice, labelSilverPrice, labelGoldPrice,
      labelCancelButton, labelConfirmButton;
  Engine::Ref<Widgets::Widget> widgetBronze, widgetSilver, widgetGold;

  // An empty confirm or cancel text stands for the default one.
  Rx::Observable<Result> SetContents(const std::string& title, const std::string& message, int64_t price,
                                     const std::string& confirm = {}, const std::string& cancel = {});
  void SetContents(const std::string& title, const std::string& message, int64_t price, ResultCallback callback,
                   const std::string& confirm = {}, const std::string& cancel = {});

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Fill(const std::string& title, const std::string& message, int64_t price, const std::string& confirm,
            const std::string& cancel);
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
