package com.brimloft.sdk;

import tidewyn.desktop.Call;
import tidewyn.desktop.Journal;
import tidewyn.desktop.Looper;

/** Stands in for the network whose videos pay coins, and reports the states of all three networks. */
public final class Fyber {
    private static final int REWARD_COINS = 100;

    private static final int CLOSED = 2;
    private static final int SHOWN = 5;
    private static final int NONE_AVAILABLE = 6;
    private static final int INTERRUPTED = 7;

    private Fyber() {}

    private static native void OnReward(int amount, String currency);

    private static native boolean isReadyForAd();

    private static native void OnChangeState(int state);

    public static void Init(String appId, String userId, String token) {
        Journal.CALL.add("Fyber.Init", appId, userId, token);
    }

    public static void ShowAd(String name, String option) {
        Journal.AD.add("Fyber");
        play(Call.FYBER_AD, () -> OnReward(REWARD_COINS, "coins"));
    }

    /** An advertisement with no picture: it ends after the call's delay, unless the game has cancelled it. */
    static void play(Call call, Runnable reward) {
        Call.Outcome outcome = call.outcome();
        Looper.post(call.delay(), () -> {
            if (!isReadyForAd()) return;
            switch (outcome) {
                case NORMAL -> {
                    OnChangeState(SHOWN);
                    reward.run();
                    OnChangeState(CLOSED);
                }
                case CANCEL -> OnChangeState(INTERRUPTED);
                default -> OnChangeState(NONE_AVAILABLE);
            }
        });
    }
}
