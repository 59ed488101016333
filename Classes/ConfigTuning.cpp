/*
 * Turns two Lua tables of tuning numbers into plain C++ records. Each `from` starts with a fresh
 * record and overwrites its fields one by one: `READ` makes the key out of the field's name, and
 * the overload of `read` that fits the field's type fetches the number. Nothing is shared between
 * calls, so a new table simply gives a new record.
 */
#include "ConfigEffect.h"
#include "ConfigGrid.h"

#include "engine/lua/LuaVal.h"

namespace {

// The field's present value is the argument to `getInt`, so it must be initialised before the
// call. The field's declared type picks the overload; a `bool` or `double` field would bind to
// neither reference and not compile.
void read(const LuaVal& setting, int& field) {
    field = setting.getInt(field);
}

void read(const LuaVal& setting, float& field) {
    field = setting.getFloat(field);
}

} // namespace

// Spells each name once, so that a field and its key cannot drift apart.
#define READ(field) read(table[#field], record.field)

ConfigGrid ConfigGrid::from(const LuaVal& table) {
    ConfigGrid record;
    READ(TiledWidth);
    READ(TiledHeight);
    READ(RIM_W);
    READ(RIM_H);
    READ(SWAP_TIME);
    READ(PROMPT_GAP);
    READ(LAST_COLOR_TIME);
    // The field's spelling is the key, letter for letter, so renaming the field alone makes this
    // line look up another key.
    READ(CHECK_DROP_DEALY_TIME);
    READ(BOMB_TIME);
    READ(DROP_SPEED);
    READ(DROP_TILT_SPEED);
    READ(DROP_G_SPEED);
    READ(DROP_MAX_SPEED);
    READ(LAST_COLOR_COUNT);
    READ(itemGridOffsetX);
    READ(itemGridOffsetY);
    READ(PRE_GAME_ADD_STEP);
    READ(DEFAULT_DAMAGE);
    READ(SKILL_DAMAGE);
    READ(GRAND_FINAL_POWER_UP_DELAY_GAP);
    READ(GRAND_FINAL_FUSION_DELAY_GAP);
    READ(GRAND_FINAL_NEW_POWER_UP_DELAY_GAP);
    READ(GRAND_FINAL_TRANSMITTER_DELAY_TIME);
    READ(BOSS_ATTACK_EFFECT_DURATION);
    READ(GRID_ANIMATION_SPEED);
    READ(GRID_CLEAR_TO_BIG_TIME);
    READ(GRID_CLEAR_TO_BIG_SCALE);
    READ(GRID_CLEAR_TO_SMALL_TIME);
    READ(GRID_CLEAR_TO_SMALL_SCALE);
    // Derived, so a key of this name in the table is not read. Both parts must be in the record by
    // now: 2 and 3 give 5, while an earlier sum would use their initial values.
    record.GRID_CLEAR_TOTAL_TIME = record.GRID_CLEAR_TO_BIG_TIME + record.GRID_CLEAR_TO_SMALL_TIME;
    READ(GRAND_FINAL_FLY_GAP_TIME);
    READ(ONE_BY_ONE_CLEAR_DURATION);
    READ(GRAND_FINAL_CHECK_DROP_DURATION);
    READ(GRAND_FINAL_CLEAR_DELAY_OFFSET);
    READ(COLLECT_FLY_ONE_BY_ONE_DELAY);
    READ(GRID_START_DROP_DURATION);
    // These three keys are dotted paths that differ from the field names, so `READ` cannot form
    // them; key and field are matched by hand.
    read(table.childForKeyChain("nomatch.up.timePerGrid"), record.nomatchUpTimePerGrid);
    read(table.childForKeyChain("nomatch.up.scale"), record.nomatchUpScale);
    read(table.childForKeyChain("nomatch.back.timeMove"), record.nomatchBackTimeMove);
    READ(boosterScaleToBigDuration);
    READ(boosterScaleToBig);
    READ(boosterScaleToSmallDuration);
    READ(boosterScaleToSmall);
    READ(inGameClipDelayTime);
    READ(inGameNetsDelayTime);
    READ(inGameBrushDelayTime);
    READ(inGameMagicWandDelayTime);
    READ(inGameShearsDelayTime);
    READ(inGameSunDelayTime);
    READ(switchCombo);
    READ(switchComboLevle);
    READ(switchAutoFusion);
    READ(switchFusion);
    READ(switch4Fusion);
    READ(switchTorLFusion);
    READ(switch3CrossFusion);
    READ(switchAutoMatchEffect);
    return record;
}

// `READ` expands to the names `table` and `record`, so the parameter and the local must keep them.
// No field here depends on another, so the reads may come in another order.
ConfigEffect ConfigEffect::from(const LuaVal& table) {
    ConfigEffect record;
    READ(RocketOffset);
    READ(flyTime);
    READ(grandFinaleStarflyTime);
    READ(jumpOffsetX);
    READ(jumpOffsetY);
    READ(jumpDuration);
    READ(grandFinaleflyTime);
    READ(grandFinaleflyDelay);
    READ(grandFinaleflyCount);
    READ(grandFinaleflyInterval);
    READ(grandFinaleOriginalX);
    READ(grandFinaleOriginalY);
    READ(grandFinaleStarflyRate);
    READ(grandFinaleStarDefaultScale);
    READ(grandFinaleStarToBigDuration);
    READ(grandFinaleStarToBigScale);
    READ(grandFinaleStarWaitTime);
    READ(grandFinaleStarFlyOffsetX);
    READ(comboShowTime);
    READ(comboDurationTime);
    READ(comboUpTime);
    READ(collectFlyBeginToBigDuration);
    READ(collectFlyBeginToBigScale);
    READ(collectFlyOffsetX);
    READ(collectFlyBaseTime);
    READ(collectFlyUnitTime);
    READ(collectFlyRate);
    READ(collectFlyBigScale);
    READ(collectFlyBigDuration);
    READ(collectFlySmallScale);
    READ(collectFlySmallDuration);
    READ(matchTipsFadeInDuration);
    READ(matchTipsShowTime);
    READ(matchTipsMoveToTopDuration);
    READ(matchTipsMoveOffsetY);
    READ(matchTipsFadeOutDuration);
    READ(transformScaleToSmallDuration);
    READ(transformScaleToBigDuration);
    READ(clearEffectScale);
    READ(bomb13EffectScale);
    READ(bomb9EffectScale);
    READ(inGameClipSpeedScale);
    READ(inGameNetsSpeedScale);
    READ(inGameBrushSpeedScale);
    READ(inGameMagicWandSpeedScale);
    READ(inGameShearsSpeedScale);
    READ(inGameSunSpeedScale);
    return record;
}
