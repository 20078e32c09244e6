/*
 * Turns the JSON text of a field configuration into a FieldConfig: the text is parsed into a
 * FieldConfigAsset record, whose values are then copied one by one, with float lists becoming
 * vectors and colours.
 */
#include "startup/assetbundle/field_config_asset.h"

#include <string>

#include "core/x/x_json_parser.h"

namespace Zov::Assetbundle {

namespace {
// A list of any length but two, an empty one included, leaves the target at the value FieldConfig
// gave it.
void Pair(const std::vector<float>& values, Engine::Vector2& into) {
  if (values.size() == 2) into = Engine::Vector2(values[0], values[1]);
}
// The same rule for four values, passed on in order: 1, 0, 0, 1 becomes Color(1, 0, 0, 1).
void Colour(const std::vector<float>& values, Engine::Color& into) {
  if (values.size() == 4) into = Engine::Color(values[0], values[1], values[2], values[3]);
}
}  // namespace


// Builds a new object on each call and leaves the record unchanged. A field added to both types
// must be copied here too, or the config keeps its default.
std::shared_ptr<FieldConfig> FieldConfigAsset::ToConfig() const {
  auto config = std::make_shared<FieldConfig>();
  config->_sectorSize = _sectorSize;
  config->_zoneSize = _zoneSize;
  config->_sectorGap = _sectorGap;
  config->_gridSize = _gridSize;
  config->_refreshGridCount = _refreshGridCount;
  config->_maxLoadCountOnSameFrame = _maxLoadCountOnSameFrame;
  config->DefaultColorIndex = DefaultColorIndex;
  config->GuildColorStartIndex = GuildColorStartIndex;
  config->GuildColorEndIndex = GuildColorEndIndex;
  config->MinimumAngleBetweenFleet = MinimumAngleBetweenFleet;
  config->FleetPositiongDuration = FleetPositiongDuration;
  Pair(DamagePosition, config->DamagePosition);
  Pair(FleetDamagePositionRandomRange, config->FleetDamagePositionRandomRange);
  Pair(ObjectDamagePositionRandomRange, config->ObjectDamagePositionRandomRange);
  Pair(SkillValueTweenTarget, config->SkillValueTweenTarget);
  config->DamageFontSize = DamageFontSize;
  config->SkillFontSize = SkillFontSize;
  Colour(DamageFontColor, config->DamageFontColor);
  Colour(AttackSkillFontColor, config->AttackSkillFontColor);
  Colour(AttackDebuffSkillFontColor, config->AttackDebuffSkillFontColor);
  Colour(DefenceDebuffSkillFontColor, config->DefenceDebuffSkillFontColor);
  Colour(HealSkillFontColor, config->HealSkillFontColor);
  Colour(AttackBuffSkillFontColor, config->AttackBuffSkillFontColor);
  Colour(DefenceBuffSkillFontColor, config->DefenceBuffSkillFontColor);
  return config;
}

std::shared_ptr<FieldConfig> ReadFieldConfig(std::string_view text) {
  std::shared_ptr<FieldConfigAsset> asset;
  // Null means the text didn't parse, so callers must check before use.
  if (!Zov::X::XJsonParser::ToObject(asset, text)) return nullptr;
  return asset ? asset->ToConfig() : nullptr;
}

}  // namespace Zov::Assetbundle

// The record infos of field_config_asset.h.
ZOV_RECORD_DEFINE(Zov::Assetbundle::FieldConfigAsset)
