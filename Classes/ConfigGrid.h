#pragma once

class LuaVal;

/// The board's tuning, known as `Config::GridCofig`. Each field is named after its key under `config.grid`
/// and starts at the value that a missing key gives. Times are in seconds, lengths in points.
struct ConfigGrid {
    static ConfigGrid from(const LuaVal& table);

    // Cells, and the frame around them.
    int TiledWidth = 96;
    int TiledHeight = 96;
    int RIM_W = 6;
    int RIM_H = 6;

    // The pace of a move.
    float SWAP_TIME = 0.2f;
    float PROMPT_GAP = 5;
    float LAST_COLOR_TIME = 1;
    float CHECK_DROP_DEALY_TIME = 0.35f;
    float BOMB_TIME = 0.45f;

    // Falling, in points per second; `DROP_G_SPEED` is the acceleration.
    int DROP_SPEED = 500;
    int DROP_TILT_SPEED = 500;
    int DROP_G_SPEED = 1400;
    int DROP_MAX_SPEED = 1500;

    // How many items the brush recolours.
    int LAST_COLOR_COUNT = 8;

    // An item's centre within its cell.
    float itemGridOffsetX = 48;
    float itemGridOffsetY = 48;

    // Moves that the pre-game booster adds.
    int PRE_GAME_ADD_STEP = 3;

    // What a boss loses to a match, and to a power-up or booster.
    int DEFAULT_DAMAGE = 10;
    int SKILL_DAMAGE = 20;

    // The end of a mission.
    float GRAND_FINAL_POWER_UP_DELAY_GAP = 0.5f;
    float GRAND_FINAL_FUSION_DELAY_GAP = 0.5f;
    float GRAND_FINAL_NEW_POWER_UP_DELAY_GAP = 2.5f;
    float GRAND_FINAL_TRANSMITTER_DELAY_TIME = 1.15f;

    // Animations.
    float BOSS_ATTACK_EFFECT_DURATION = 1.1f;
    float GRID_ANIMATION_SPEED = 1.5f;

    // A cleared item grows, then shrinks. The total is the sum of the two times and has no key.
    float GRID_CLEAR_TO_BIG_TIME = 0.2f;
    float GRID_CLEAR_TO_BIG_SCALE = 1.2f;
    float GRID_CLEAR_TO_SMALL_TIME = 0.3f;
    float GRID_CLEAR_TO_SMALL_SCALE = 0;
    float GRID_CLEAR_TOTAL_TIME = 0.5f;

    // Gaps within chains of effects.
    float GRAND_FINAL_FLY_GAP_TIME = 0.2f;
    float ONE_BY_ONE_CLEAR_DURATION = 0.042f;
    float GRAND_FINAL_CHECK_DROP_DURATION = 1.1f;
    float GRAND_FINAL_CLEAR_DELAY_OFFSET = 1.2f;
    float COLLECT_FLY_ONE_BY_ONE_DELAY = 0.08f;
    float GRID_START_DROP_DURATION = 1.2f;

    // The shuffle, from the nested table `nomatch`.
    float nomatchUpTimePerGrid = 0.33f;
    float nomatchUpScale = 1.1f;
    float nomatchBackTimeMove = 0.8f;

    // A power-up grows and shrinks before it goes off.
    float boosterScaleToBigDuration = 0.5f;
    float boosterScaleToBig = 1.3f;
    float boosterScaleToSmallDuration = 0.5f;
    float boosterScaleToSmall = 1.2f;

    // From a booster's animation to its effect.
    float inGameClipDelayTime = 1;
    float inGameNetsDelayTime = 1.2f;
    float inGameBrushDelayTime = 0.8f;
    float inGameMagicWandDelayTime = 0.8f;
    float inGameShearsDelayTime = 0.8f;
    float inGameSunDelayTime = 0.8f;

    // Rules: on or off, or the first mission that has them.
    int switchCombo = 1;
    int switchComboLevle = 7;
    int switchAutoFusion = 0;
    int switchFusion = 1;
    int switch4Fusion = 2;
    int switchTorLFusion = 3;
    int switch3CrossFusion = 4;
    int switchAutoMatchEffect = 1;
};
