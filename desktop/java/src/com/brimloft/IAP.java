package com.brimloft;

import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import tidewyn.desktop.Call;
import tidewyn.desktop.Call.Outcome;
import tidewyn.desktop.Journal;
import tidewyn.desktop.Json;
import tidewyn.desktop.Preferences;

/**
 * A sandbox store that sells anything. Like a real one it charges before the game hears of it, and owes the
 * product, also across runs, until the game has taken the answer.
 */
public final class IAP {
    private static final String OWED = "store.owed.";
    private static final String LAST_TRANSACTION = "store.lastTransaction";
    private static final String FAILED = Json.of("status", "Failed", "reason", "The store is not reachable.");

    private static final Map<Outcome, String> LIST_MISHAPS = Map.of(
        Outcome.FAIL, FAILED,
        Outcome.REFUSE, Json.of("status", "NotFound"));

    private static final Map<Outcome, String> BUY_MISHAPS = Map.of(
        Outcome.FAIL, FAILED,
        Outcome.CANCEL, Json.of("status", "Failed", "reason", "The purchase was cancelled."),
        Outcome.REFUSE, Json.of("status", "Forbidden"));

    private static boolean enabled = true;

    private IAP() {}

    private static native void callback(String json, int action);

    public static void setEnabled(boolean on) {
        enabled = on;
    }

    public static boolean IsEnabled() {
        return enabled;
    }

    public static void ListProducts(String ids, int action) {
        Call.LIST_PRODUCTS.answer(() -> list(ids), LIST_MISHAPS, json -> callback(json, action));
    }

    public static void Buy(String id, int action) {
        boolean sells = Call.BUY.outcome() == Outcome.NORMAL;
        Call.BUY.answer(() -> Json.of("status", "Done", "tranId", charge(id)), BUY_MISHAPS, json -> {
            callback(json, action);
            if (sells) Preferences.remove(OWED + id);
        });
    }

    private static String list(String ids) {
        List<Json> products = Stream.of(ids.split("\n")).map(IAP::product).toList();
        return Json.of("status", "Done", "invalidIds", "", "list", products);
    }

    /** A product that is still owed is listed as purchased, as a real store lists what it has not consumed. */
    private static Json product(String id) {
        int purchased = Preferences.get(OWED + id) == null ? 0 : 1;
        return Json.object("id", id, "title", id, "desc", "A sandbox product", "price", "$0.99",
                           "currency\t", "USD", "priceAmount", 0.99, "purchased", purchased);
    }

    /** Gives the transaction: a new one, unless the product is still owed. */
    private static String charge(String id) {
        if (Preferences.get(OWED + id) == null) {
            String last = Preferences.get(LAST_TRANSACTION);
            String number = String.valueOf(last == null ? 1 : Long.parseLong(last) + 1);
            Preferences.put(LAST_TRANSACTION, number);
            Preferences.put(OWED + id, "sandbox." + number);
            Journal.CHARGE.add(id);
        }
        return Preferences.get(OWED + id);
    }
}
