#pragma once
// The field configuration as its data asset stores it ("FieldConfig" of the
// bundle kind "scene_config"), and the loader that start-up gives the field
// configuration. Every value the asset lacks, or holds in the wrong shape,
// keeps the configuration's default.
#include <memory>
#include <string_view>
#include <vector>

#include "core/field/field_config.h"
#include "core/x/record.h"

namespace Zov::Assetbundle {

struct FieldConfigAsset : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FieldConfigAsset, Zov::X::XObject, "Zov.FieldConfig")
  ZOV_FIELDS(
    (int32_t, _sectorSize, 1200)
    (int32_t, _zoneSize, 40)
    (int32_t, _sectorGap, 6)
    (int32_t, _gridSize, 10)
    (int32_t, _refreshGridCount, 20)
    (int32_t, _maxLoadCountOnSameFrame, 10)
    (int32_t, DefaultColorIndex, 64)
    (int32_t, GuildColorStartIndex, 16)
    (int32_t, GuildColorEndIndex, 63)
    (float, MinimumAngleBetweenFleet, 45.0f)
    (float, FleetPositiongDuration, 2.0f)
    // Pairs as [x, y]; colours as [r, g, b, a] on a 0 to 255 scale.
    (std::vector<float>, DamagePosition)
    (std::vector<float>, FleetDamagePositionRandomRange)
    (std::vector<float>, ObjectDamagePositionRandomRange)
    (std::vector<float>, SkillValueTweenTarget)
    (int32_t, DamageFontSize, 25)
    (int32_t, SkillFontSize, 35)
    (std::vector<float>, DamageFontColor)
    (std::vector<float>, AttackSkillFontColor)
    (std::vector<float>, AttackDebuffSkillFontColor)
    (std::vector<float>, DefenceDebuffSkillFontColor)
    (std::vector<float>, HealSkillFontColor)
    (std::vector<float>, AttackBuffSkillFontColor)
    (std::vector<float>, DefenceBuffSkillFontColor))

  // The configuration with this asset's values over the defaults.
  std::shared_ptr<FieldConfig> ToConfig() const;
};

// The configuration of the asset's JSON text: null when the text is no JSON
// object of the asset.
std::shared_ptr<FieldConfig> ReadFieldConfig(std::string_view text);

// Reads the asset from the resource manager: null when the bundle kind is not
// "scene_config"'s, the asset is missing or its text is no JSON object.
std::shared_ptr<FieldConfig> LoadFieldConfig(std::string_view bundleKind, std::string_view assetName);

}  // namespace Zov::Assetbundle
