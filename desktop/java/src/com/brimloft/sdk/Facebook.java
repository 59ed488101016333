package com.brimloft.sdk;

import java.util.List;
import java.util.Map;
import java.util.function.Supplier;
import tidewyn.desktop.Call;
import tidewyn.desktop.Call.Outcome;
import tidewyn.desktop.Journal;
import tidewyn.desktop.Json;
import tidewyn.desktop.Looper;
import tidewyn.desktop.Network;
import tidewyn.desktop.Network.Person;

/** Stands in for Facebook with the sample accounts. It answers on the game's thread. */
public final class Facebook {
    private static final Network NETWORK = Network.FACEBOOK;
    private static final String OPENED = "opened";
    private static final String NETWORK_ERROR = Json.of("error", "error_network");
    private static final String AUTH_ERROR = Json.of("error", "error_auth");

    private static final Map<Outcome, String> LOGIN_MISHAPS =
        Map.of(Outcome.FAIL, "error_network", Outcome.CANCEL, "cancelled", Outcome.REFUSE, "error_auth");
    private static final Map<Outcome, String> GRAPH_MISHAPS =
        Map.of(Outcome.FAIL, NETWORK_ERROR, Outcome.REFUSE, AUTH_ERROR);
    private static final Map<Outcome, String> DIALOG_MISHAPS =
        Map.of(Outcome.FAIL, NETWORK_ERROR, Outcome.CANCEL, Json.of(), Outcome.REFUSE, AUTH_ERROR);

    private Facebook() {}

    private static native void NativeCallback(int action, String answer);

    public static void Init(String appId, String permissions) {
        Journal.CALL.add("Facebook.Init", appId, permissions);
    }

    public static boolean IsLogined() {
        return NETWORK.me() != null;
    }

    public static String GetAccessToken() {
        return NETWORK.token();
    }

    public static void Login(int action) {
        String id = NETWORK.chosenId();
        Call.FACEBOOK_LOGIN.answer(() -> OPENED, LOGIN_MISHAPS, answer -> {
            if (answer.equals(OPENED)) NETWORK.signIn(id);
            NativeCallback(action, answer);
        });
    }

    public static void Logout(int action) {
        NETWORK.signOut();
    }

    public static String Request(String path, String method, String parameters, int action) {
        Journal.CALL.add("Facebook.Request", path, method, parameters);
        switch (path) {
            case "me" -> answerGraph(Call.FACEBOOK_ME, action, () -> profile(NETWORK.me()).toString());
            case "me/friends" -> answerGraph(Call.FACEBOOK_FRIENDS, action, Facebook::friends);
            default -> Looper.post(0, () -> NativeCallback(action, Json.of("error", "unknown path")));
        }
        return "";
    }

    public static void ShowDialog(String json, int action) {
        Journal.SHARE.add(json);
        Call.FACEBOOK_DIALOG.answer(() -> Json.of("id", "sandbox-post"), DIALOG_MISHAPS,
                                    answer -> NativeCallback(action, answer));
    }

    private static void answerGraph(Call call, int action, Supplier<String> content) {
        call.answer(IsLogined() ? content : () -> AUTH_ERROR, GRAPH_MISHAPS,
                    answer -> NativeCallback(action, answer));
    }

    private static String friends() {
        List<Json> players = NETWORK.friends().stream().filter(Person::plays).map(Facebook::profile).toList();
        return Json.of("data", players);
    }

    private static Json profile(Person person) {
        return Json.object("id", NETWORK.idOf(person), "name", person.firstName() + " " + person.lastName(),
                           "picture", Json.object("data", Json.object("url", person.photoUrl())));
    }
}
