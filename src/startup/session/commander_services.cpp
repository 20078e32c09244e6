#include "startup/session/commander_services.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/number/number.h"
#include "navigation/shortcut/nodes/crafting_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/shortcut_node.h"
#include "platform/engine/seam.h"
#include "screens/commander/commander_seams.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "screens/commander/captain_hall/ui_popup_captain_equipment.h"
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"
#include "screens/commander/equipment/ui_popup_commander_equipment.h"
#include "screens/commander/commander_frame_types.h"
#include "screens/commander/popups/extensions_ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/base/module/locker/locker_seams.h"
#include "screens/commander/commander_item_page_seams.h"
#include "screens/commander/locker/ui_popup_locker_equip_captain.h"
#include "screens/commander/locker/ui_popup_locker_equip_commander.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "screens/guild/membership/membership_seams.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/audio_clip.h"
#include "sound/sound_helper.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/events/planet_war/planet_war_seams.h"
#include "ui/widgets/payment.h"

namespace Zov::Startup {

void InstallCommanderServices() {
  // The frame template lists name the commander screens' classes.
  Scene::Ui::Content::Commander::LinkCommanderFrameTypes();
  // The facade's item use opens the commander's count popup for the
  // commander and VIP items; their configurations live with the popup.
  Engine::KeepOrInstall(Scene::Ui::FrameworkSeamsOf().SetUpItemUseSliderCount,
                        [](const Engine::Ref<Vantel::Framework::UI::UiFrame>& popup, int32_t itemId,
                           int32_t defaultCount) {
                          using Scene::Ui::Content::Commander::ExtensionsUiPopupItemSliderCount;
                          using Scene::Ui::Content::Commander::UiPopupItemSliderCount;
                          ExtensionsUiPopupItemSliderCount::SetUseItem(popup.As<UiPopupItemSliderCount>(), itemId,
                                                                       defaultCount);
                        });
  // The equipment choice's crafting entry runs the crafting page's node on
  // the tab of the equipment's code.
  Engine::KeepOrInstall(Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCommander, [](int32_t equipCode) {
    if (auto node = Shortcut::Shortcut::Get<Shortcut::Node::OpenUiCraftingCommander>()) {
      node->SetCategory(equipCode).Execute();
    }
  });
  // A captain's spoken line keeps its bubble for the clip's own length.
  Engine::KeepOrInstall(Scene::Ui::Content::Commander::CommanderSeamsOf().VoiceLineSeconds, [](int32_t stringKey) {
    const auto* row = Table::Manager::sound_voice.GetItem(stringKey);
    if (!row || row->BASE_KEY == 0) return 0.0;
    const auto clip = Sound::SoundHelper::GetAudioClip(row->BASE_KEY, false);
    return clip ? static_cast<double>(clip->length()) : 0.0;
  });
  // The captain equipment popup's last row runs the captain crafting node;
  // without the node nothing more happens.
  Engine::KeepOrInstall(Scene::Ui::Content::Commander::CommanderSeamsOf().OpenCraftingCaptain, [] {
    using Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainEquipmentMoveItem;
    if (auto node = Shortcut::Shortcut::GetByFullName(UiPopupCaptainEquipmentMoveItem::kCraftingNode)) node->Execute();
  });
  // An open equipment slot of a captain opens the captain equipment popup of
  // that slot; a captain the list no longer holds opens nothing.
  Engine::KeepOrInstall(Scene::Ui::Content::Module::MotherTower::MotherTowerSeamsOf().OpenCaptainEquipment,
                        [](const std::string& heroKey, int32_t equipCode) {
                          using Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainEquipment;
                          auto heroes = Data::Manager::Common::HeroList();
                          auto hero = heroes ? heroes->GetHeroByHeroBaseKey(heroKey) : nullptr;
                          if (!hero) return;
                          if (auto popup = UI_::OpenPopUp<UiPopupCaptainEquipment>()) popup->SetContent(*hero, equipCode);
                        });
  // Another player's profile writes to the player and shows the player's
  // guild through the mail and guild screens.
  Engine::KeepOrInstall(Scene::Ui::Content::Commander::CommanderSeamsOf().OpenSendMessenger,
                        [](const std::string& nickname, const std::string& accountId) {
                          using Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;
                          if (auto popup = UI_::OpenPopUp<UiPopupSendMessengerMessage>()) {
                            popup->SetData(nickname, accountId);
                          }
                        });
  // The guild's member popup, information page and invitation list write to
  // a player through the same popup.
  Engine::KeepOrInstall(Scene::Ui::Content::Guild::MembershipSeamsOf().OpenSendMessenger,
                        [](const std::string& nickname, const std::string& accountId) {
                          using Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;
                          if (auto popup = UI_::OpenPopUp<UiPopupSendMessengerMessage>()) {
                            popup->SetData(nickname, accountId);
                          }
                        });
  Engine::KeepOrInstall(Scene::Ui::Content::Commander::CommanderSeamsOf().OpenGuildInfo,
                        [](int64_t sectorId, const std::shared_ptr<Data::Target::Guild>& guild) {
                          using Scene::Ui::Content::Guild::UiGuildInfo;
                          if (auto page = UI_::OpenContent<UiGuildInfo>(Extension::ToLocalize(101300))) {
                            page->SetContent(sectorId, guild);
                          }
                        });
  // The commander's experience and action-point item page uses the count
  // popup and the message popup of these screens.
  Scene::Ui::Content::Commander::InstallCommanderItemPageSeams();
  // The locker's equipment rows open their popups here.
  Engine::KeepOrInstall(Scene::Ui::Content::Locker::LockerSeamsOf().OpenEquipCommander,
                        [](const std::string& equipId) {
                          using Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCommander;
                          if (auto popup = UI_::OpenPopUp<UiPopupLockerEquipCommander>()) popup->SetContent(equipId);
                        });
  Engine::KeepOrInstall(Scene::Ui::Content::Locker::LockerSeamsOf().OpenEquipCaptain, [](const std::string& equipId) {
    using Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCaptain;
    if (auto popup = UI_::OpenPopUp<UiPopupLockerEquipCaptain>()) popup->SetEquip(equipId);
  });
  // The war's point shop buys through the count popup, paid in shop points.
  Engine::KeepOrInstall(Scene::Ui::Content::Event::PlanetWarSeamsOf().OpenShopItemCount,
                        [](const Scene::Ui::Content::Event::PlanetWarShopPurchase& purchase) {
                          using Slider = Scene::Ui::Content::Commander::UiPopupItemSliderCount;
                          using Extension::ToLocalize;
                          using Packet = Slider::Packet;
                          auto e = std::make_shared<Slider::Entity>();
                          const std::string name = purchase.name;
                          const int64_t max = purchase.max;
                          const int64_t point = purchase.point;
                          e->_onTitle = [](const Packet&) { return ToLocalize(101813); };
                          e->_onName = [name](const Packet&) { return name; };
                          e->_onShowIconItemCount = [](const Packet&) { return false; };
                          e->_onDescriptionFirst = [](const Packet&) { return std::string(); };
                          e->_onDescriptionSecond = [](const Packet&) { return ToLocalize(105436); };
                          e->_onMin = [](const Packet&) { return int64_t{1}; };
                          e->_onMax = [max](const Packet&) { return max; };
                          e->_onVlaue = [](const Packet&) { return int64_t{1}; };
                          e->_onPriceViewPosition = [](const Packet&) { return Slider::PriceViewPosition::Right; };
                          e->_onPaymentItem = [](const Packet&) {
                            return std::optional<std::type_index>(typeid(Scene::Ui::PaymentEventOccupationPlanetWarPoint));
                          };
                          // The unit price is the server's: the product is held, not wrapped.
                          e->_onPrice = [point](const Packet& p) { return Zov::Number::Multiply(p._itemCount, point); };
                          e->_onPriceUnit = [](const Packet&) { return std::string("P"); };
                          e->_onViewButton = [](const Packet&) { return static_cast<int32_t>(Slider::Left | Slider::Right); };
                          e->_onLeftButtonText = [](const Packet&) { return ToLocalize(101654); };
                          e->_onRightButtonText = [](const Packet&) { return ToLocalize(101813); };
                          e->_onRightButtonClick = [onBuy = purchase.onBuy](const Packet& p) {
                            if (onBuy) onBuy(p._itemCount);
                          };
                          auto popup = UI_::OpenPopUp<Slider>();
                          if (!popup) return;
                          popup->SetEntity(Packet(purchase.itemId, 1), e).Refresh();
                          // Set only now, so that the first drawing does not run it.
                          Engine::Ref<Slider> target = popup;
                          e->_onSliderChange = [target](const Packet&) {
                            if (target) target->RefreshPrice();
                          };
                        });
}

}  // namespace Zov::Startup
