#pragma once
// System tables: the client's own machinery rather than game content (error
// reactions, popup order, forbidden words, named colours, flags, mine platform
// conditions, help pages, sounds, advertising rewards, interface conditions,
// the commander's detail lines and the broadcast centre's entries).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_columns.h"
#include "platform/engine/math.h"

namespace Zov::Table {

// The reaction to a response or error code (looked up by its absolute value).
ZOV_TABLE(error_codeTable, error_codeTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, MSG_TYPE)
  (int32_t, DESC_, "_DESC")
  (int32_t, INSERT_CODE_NUM)
  (int32_t, SHORTCUT_KEY))

ZOV_TABLE(popup_sortTable, popup_sortTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, SORT))

struct prohibit_wordTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(prohibit_wordTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, TYPE))
};
class prohibit_wordTable : public XJsonTable<std::string, prohibit_wordTableItem> {
 public:
  // A new list, on every call, of the words of type 1, in row order.
  std::vector<std::string> ChatFilters() const;
  // Whether the lowered `word` contains the (lower-case) KEY of a row whose
  // TYPE is one of `types`; false for an empty word or no types.
  bool HasProhibitWord(std::string_view word, std::span<const int32_t> types) const;
  bool HasProhibitWordGuild(std::string_view name) const;
  bool HasProhibitWordCommanderNickName(std::string_view nickname) const;
  bool HasProhibitWordCommanderTextProfile(std::string_view text) const;
 ZOV_TABLE_CLASS(prohibit_wordTable)
};

struct color_hexTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(color_hexTableItem, int32_t,
    (int32_t, KEY)
    (ColumnText, HEX_COLOR))
  // "#" + HEX_COLOR read as an HTML colour (RGB, RGBA, RRGGBB or RRGGBBAA);
  // opaque white when it does not read.
  Engine::Color Color() const;
};
class color_hexTable : public XJsonTable<int32_t, color_hexTableItem> {
 public:
  // The row's colour; fully transparent black without a row.
  Engine::Color GetColor(int32_t key) const;
 ZOV_TABLE_CLASS(color_hexTable)
};

ZOV_TABLE(countryTable, countryTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, CODE))

ZOV_TABLE(platformTable, platformTableItem, std::string,
  (ColumnText, KEY)
  (ColumnText, CONDITION_TYPE)
  (ColumnText, CONDITION_VALUE)
  (int32_t, CONDITION_LEVEL)
  (ColumnText, ENEMY_GROUP)
  (int32_t, QUEST))

ZOV_TABLE(help_listTable, help_listTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, URL)
  (int32_t, TITLE)
  (ColumnText, FILE_TYPE))

ZOV_TABLE(sound_baseTable, sound_baseTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, NAME)
  (ColumnText, PLAY_TYPE)
  (int32_t, VOLUME))

ZOV_TABLE(sound_groupTable, sound_groupTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, BASE_KEY)
  (int32_t, GROUP)
  (int32_t, LOOP_COUNT))

ZOV_TABLE(sound_voiceTable, sound_voiceTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, BASE_KEY))

struct ad_uiTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(ad_uiTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, USE)
    (int32_t, VALUE)
    (int32_t, DAILY_LIMIT)
    (int32_t, BTN_COOL_TIME))
};
class ad_uiTable : public XJsonTable<std::string, ad_uiTableItem> {
 public:
  std::string SHORTEN_TIME_AD = "SHORTEN_TIME_AD";
  std::string MANUFACTURE_AD = "MANUFACTURE_AD";
  std::string CAPTAIN_GACHA_FREE_AD = "CAPTAIN_GACHA_FREE_AD";
  std::string FLEET_BOOST_TIME_AD = "FLEET_BOOST_TIME_AD";
  std::string BROADCAST_CENTER_ON = "BROADCAST_CENTER_ON";

  // The row of each kind of reward; null (the reward is not offered) without one.
  ad_uiTableItem* GetShortenAD() const { return GetItem(SHORTEN_TIME_AD); }
  ad_uiTableItem* GetManufactureAD() const { return GetItem(MANUFACTURE_AD); }
  ad_uiTableItem* GetGachaAD() const { return GetItem(CAPTAIN_GACHA_FREE_AD); }
  ad_uiTableItem* GetFleetBoostAD() const { return GetItem(FLEET_BOOST_TIME_AD); }
  ad_uiTableItem* GetBroadcastCenterAD() const { return GetItem(BROADCAST_CENTER_ON); }
 ZOV_TABLE_CLASS(ad_uiTable)
};

ZOV_TABLE(ui_appearanceTable, ui_appearanceTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, PREFAB))

ZOV_TABLE(ui_openTable, ui_openTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, NAME_, "_NAME")
  (ColumnText, UI_TYPE)
  (ColumnText, PREFAB)
  (int32_t, CODE)
  (ColumnText, TARGET_STRING)
  (int32_t, TARGET_INT)
  (int32_t, DESC1_, "_DESC1")
  (int32_t, VALUE)
  (ColumnText, NOT_OPEN)
  (ColumnText, OPEN_EFX))

struct detail_infoTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(detail_infoTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (int32_t, NAME_, "_NAME")
    (int32_t, ABILITY_KEY)
    (int32_t, DESC2_, "_DESC2")
    (int32_t, SHOW))
  enum class Kind : int32_t { Life = 1, Battle = 2 };
};
class detail_infoTable : public XJsonTable<int32_t, detail_infoTableItem> {
  ZOV_TABLE_CLASS(detail_infoTable)
};

ZOV_TABLE(broad_listTable, broad_listTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, REWARD)
  (int32_t, BTN_COOL_TIME))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, ad_uiTableItem)
ZOV_TABLE_EXTERN(int32_t, broad_listTableItem)
ZOV_TABLE_EXTERN(int32_t, color_hexTableItem)
ZOV_TABLE_EXTERN(int32_t, countryTableItem)
ZOV_TABLE_EXTERN(int32_t, detail_infoTableItem)
ZOV_TABLE_EXTERN(int32_t, error_codeTableItem)
ZOV_TABLE_EXTERN(int32_t, help_listTableItem)
ZOV_TABLE_EXTERN(std::string, platformTableItem)
ZOV_TABLE_EXTERN(int32_t, popup_sortTableItem)
ZOV_TABLE_EXTERN(std::string, prohibit_wordTableItem)
ZOV_TABLE_EXTERN(int32_t, sound_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, sound_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, sound_voiceTableItem)
ZOV_TABLE_EXTERN(int32_t, ui_appearanceTableItem)
ZOV_TABLE_EXTERN(int32_t, ui_openTableItem)
