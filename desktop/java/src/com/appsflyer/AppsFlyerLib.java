package com.appsflyer;

import tidewyn.desktop.Journal;

/** Stands in for the attribution service: it only records what it is told. */
public final class AppsFlyerLib {
    private AppsFlyerLib() {}

    public static void setAppUserId(String id) {
        Journal.CALL.add("setAppUserId", id);
    }

    public static void setAppsFlyerKey(String key) {
        Journal.CALL.add("setAppsFlyerKey", key);
    }

    public static void setCurrencyCode(String code) {
        Journal.CALL.add("setCurrencyCode", code);
    }

    public static void setUseHTTPFalback(boolean use) {
        Journal.CALL.add("setUseHTTPFalback " + use);
    }

    public static void setDeviceTrackingDisabled(boolean disabled) {
        Journal.CALL.add("setDeviceTrackingDisabled " + disabled);
    }
}
