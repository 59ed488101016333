package com.brimloft.sdk;

import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.function.Supplier;
import tidewyn.desktop.Call;
import tidewyn.desktop.Call.Outcome;
import tidewyn.desktop.Journal;
import tidewyn.desktop.Json;
import tidewyn.desktop.Looper;
import tidewyn.desktop.Network;
import tidewyn.desktop.Network.Person;

/** Stands in for the Tango messenger with the sample accounts. It answers on a thread of its own. */
public final class Tango {
    private static final Network NETWORK = Network.TANGO;
    private static final String NETWORK_DOWN = Json.of("error_code", 12);
    private static final String INTERNAL_ERROR = Json.of("error_code", 10);
    private static final String AUTH_CANCELLED = Json.of("error_code", 32);
    private static final Map<Outcome, String> MISHAPS =
        Map.of(Outcome.FAIL, NETWORK_DOWN, Outcome.CANCEL, AUTH_CANCELLED, Outcome.REFUSE, INTERNAL_ERROR);

    private static final Executor answerThread = Executors.newSingleThreadExecutor();
    private static boolean installed = true;

    private Tango() {}

    private static native void NativeCallback(int action, String json);

    public static void setInstalled(boolean present) {
        installed = present;
    }

    public static boolean Init() {
        return true;
    }

    public static void Stop() {
        Journal.CALL.add("Tango.Stop");
    }

    public static boolean IsInstalled() {
        return installed;
    }

    public static boolean HasSDKSupport() {
        return installed;
    }

    public static boolean IsLogined() {
        return installed && NETWORK.me() != null;
    }

    public static int Login(int action) {
        String id = NETWORK.chosenId();
        String accepted = Json.of("AccountId", id);
        Call.TANGO_LOGIN.answer(() -> accepted, MISHAPS, json -> {
            if (json.equals(accepted)) NETWORK.signIn(id);
            deliver(action, json);
        });
        return action;
    }

    public static int Logout(int action) {
        NETWORK.signOut();
        Looper.post(0, () -> deliver(action, Json.of()));
        return action;
    }

    public static int GetAccessToken(int action) {
        return answer(Call.TANGO_TOKEN, action, () -> Json.of("Token", NETWORK.token()));
    }

    public static int GetMe(int action) {
        return answer(Call.TANGO_ME, action, () -> Json.of("Profile", List.of(profile(NETWORK.me()))));
    }

    public static int GetFriends(int action) {
        return answer(Call.TANGO_FRIENDS, action,
                      () -> Json.of("Friends", NETWORK.friends().stream().map(Tango::profile).toList()));
    }

    public static int Share(int action, String json) {
        Journal.SHARE.add(json);
        return answer(Call.TANGO_SHARE, action, Json::of);
    }

    private static int answer(Call call, int action, Supplier<String> content) {
        call.answer(IsLogined() ? content : () -> INTERNAL_ERROR, MISHAPS, json -> deliver(action, json));
        return action;
    }

    /** The game's thread waits for the other, so that the answer comes in the same frame in every run. */
    private static void deliver(int action, String json) {
        CompletableFuture.runAsync(() -> NativeCallback(action, json), answerThread).join();
    }

    private static Json profile(Person person) {
        return Json.object("AccountId", NETWORK.idOf(person), "FirstName", person.firstName(),
                           "LastName", person.lastName(), "ProfilePhotoUrl", person.photoUrl(),
                           "ProfilePhotoSource", "sandbox", "AppInstalled", person.plays());
    }
}
