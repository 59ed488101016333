package com.brimloft.sdk;

import tidewyn.desktop.Call;
import tidewyn.desktop.Journal;

/** Stands in for two advertising networks and for the reports to the attribution services. */
public final class SDK {
    private static final int REWARD_CASH = 2;

    private SDK() {}

    private static native void AarkiOnReward(String currency, int amount);

    public static void AarkiInit(String clientKey, String postback) {
        Journal.CALL.add("AarkiInit", clientKey, postback);
    }

    public static void AarkiShowAds(String placement, String option) {
        Journal.AD.add("Aarki", placement);
        Fyber.play(Call.AARKI_AD, () -> AarkiOnReward("cash", REWARD_CASH));
    }

    public static void sendTracking() {
        Journal.CALL.add("sendTracking");
    }

    public static void sendTrackingWithEvent(String name, String value) {
        Journal.CALL.add("sendTrackingWithEvent", name, value);
    }

    public static void AdjustInit(String token, boolean debug) {
        Journal.CALL.add("AdjustInit", token, String.valueOf(debug));
    }

    public static void AdjustTrackEvent(String token, String parameters) {
        Journal.CALL.add("AdjustTrackEvent", token, parameters);
    }

    public static void AdjustTrackPurchase(double revenue, String product, String token, String parameters) {
        Journal.CALL.add("AdjustTrackPurchase " + revenue, product, token, parameters);
    }

    /** Full-screen advertisements, which pay nothing. */
    public static final class ChartboostImpl {
        private ChartboostImpl() {}

        public static void Init(String appId, String signature) {
            Journal.CALL.add("Chartboost.Init", appId, signature);
        }

        public static void ShowAds(String location, String option) {
            Journal.AD.add("Chartboost", location);
            Fyber.play(Call.CHARTBOOST_AD, () -> {});
        }

        public static void OnEvent(int event) {
            Journal.CALL.add("Chartboost.OnEvent " + event);
        }
    }
}
