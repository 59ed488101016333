package com.brimloft;

import java.util.List;
import tidewyn.desktop.Dialog;
import tidewyn.desktop.Journal;
import tidewyn.desktop.Phone;

/** The device services. Links are recorded and logged, and never opened. */
public final class BrimloftHelper {
    private static final int OK_BUTTON = 0;

    private BrimloftHelper() {}

    private static native void AlertCallback(int button);

    private static native void exit();

    public static String getPackageValue(String key) {
        return switch (key) {
            case "id" -> "com.brimloft.tidewyn";
            case "version" -> Phone.packageVersion;
            case "com.facebook.sdk.ApplicationId" -> "sandbox-facebook-app";
            case "tango_sdk_app_id" -> "sandbox-tango-app";
            case "tango_sdk_scheme" -> "tidewyn";
            case "tango_install_page" -> "https://messenger.example/install";
            case "brimloft_track_host", "brimloft_xsell_host", "brimloft_notification_host" ->
                Phone.serverUrl.replace("http://", "");
            default -> "";
        };
    }

    public static String getSystemProperty(String key) {
        return switch (key) {
            case "mac_address" -> "02:00:00:00:00:01";
            case "uuid" -> "5eab0a7d-0000-4000-8000-000000000001";
            case "androidID" -> "de5c70b000000001";
            case "country" -> Phone.country;
            case "version" -> "4.4";
            case "model" -> "Desktop";
            case "name" -> "Sandbox phone";
            case "mix" -> "Desktop/Sandbox phone/4.4";
            default -> "";
        };
    }

    public static void setKeepScreenWake(boolean on) {
        Journal.CALL.add("setKeepScreenWake " + on);
    }

    public static void vibrate(long milliseconds) {
        Journal.CALL.add("vibrate " + milliseconds);
    }

    public static void openURL(String url) {
        Journal.LINK.add(url);
    }

    public static void OpenStoreWithPackageName(String own, String target) {
        openURL("market://details?id=" + (target.isEmpty() ? own : target));
    }

    public static void SendLocalNotification(String json) {
        Journal.NOTIFICATION.add(json);
    }

    public static void CancelAllLocalNotification(int highestId) {
        Journal.NOTIFICATION.clear();
    }

    public static String Alert(String title, String message, String buttons) {
        new Dialog(title, message, List.of(buttons.split("\n")), BrimloftHelper::AlertCallback).show();
        return null;
    }

    public static void exitConfirm(String title, String ok, String cancel) {
        confirm(title, "", ok, cancel, BrimloftHelper::exit);
    }

    public static void xsellPopUp(String name, String message, String url, String ok, String cancel) {
        confirm(name, message, ok, cancel, () -> openURL(url));
    }

    private static void confirm(String title, String message, String ok, String cancel, Runnable onOk) {
        new Dialog(title, message, List.of(ok, cancel), button -> {
            if (button == OK_BUTTON) onOk.run();
        }).show();
    }

    public static void Exit() {
        Phone.requestExit();
    }
}
