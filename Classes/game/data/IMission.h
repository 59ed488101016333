#pragma once

/// Hears of every change to the numbers of the running mission, right after it is stored.
class IMission {
public:
    virtual ~IMission() = default;

    virtual void onStepChanged() {}
    virtual void onCollectChaned() {}
    virtual void onBossHpChanged() {}
    virtual void onScoreChanged() {}
    virtual void onCombeAnimalChanged() {}
};
