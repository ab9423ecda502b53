// The values that the operator can change without a new build. FirebaseInit holds their defaults and reads them.
#pragma once

// Names the text keys under which values are looked up, both in the operator's answer and in the
// default table. The two sides are joined by the text alone: a key changed here but not at the
// operator's end quietly reads its default. Each new key needs a default in FirebaseInit.cpp,
// since looking up one that was neither fetched nor given a default throws.
struct FirebaseRemoteConfigKey {
    static constexpr const char* kMaxEnergy = "max_energy";
    static constexpr const char* kShowBodyExplosion = "show_body_explosion";
    static constexpr const char* kGoldMove = "gold_move";
    static constexpr const char* kGoldDropMultiplier = "gold_drop_multiplier";
    static constexpr const char* kGamePlayType = "gameplay_type";
    static constexpr const char* kDieByCrateBox = "can_die_by_crate";
    static constexpr const char* kHaveFireOnObstacle = "have_fire_on_obstacle";
    static constexpr const char* kAttackPowerMultiplider = "attack_power_multiplier";
    static constexpr const char* kAttackSpeedMultiplider = "attack_speed_multiplier";
    static constexpr const char* kBulletSpeedMultiplider = "bullet_speed_multiplier";
    static constexpr const char* kDiamondDropRate = "diamond_drop_rate";
    static constexpr const char* kDiamondMaxPerSession = "diamond_max_per_session";
    static constexpr const char* kMonsterScale = "monster_scale";
    static constexpr const char* kGamePlayRectPositionY = "gameplay_rect_position_y";
    static constexpr const char* kGamePlayRectSizeY = "gameplay_rect_size_y";
};
