package tidewyn.desktop;

import java.util.Map;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** A call that is answered later, and how a scenario wants it to turn out. */
public enum Call {
    LIST_PRODUCTS("IAP.ListProducts", 0.1),
    BUY("IAP.Buy", 0.6),
    FACEBOOK_LOGIN("Facebook.Login", 0.3),
    FACEBOOK_ME("Facebook.GetMe", 0.1),
    FACEBOOK_FRIENDS("Facebook.GetFriends", 0.1),
    FACEBOOK_DIALOG("Facebook.ShowDialog", 0.3),
    TANGO_LOGIN("Tango.Login", 0.3),
    TANGO_TOKEN("Tango.GetAccessToken", 0.1),
    TANGO_ME("Tango.GetMe", 0.1),
    TANGO_FRIENDS("Tango.GetFriends", 0.1),
    TANGO_SHARE("Tango.Share", 0.3),
    AARKI_AD("Aarki.ShowAd", 1.5),
    CHARTBOOST_AD("Chartboost.ShowAd", 0.1),
    FYBER_AD("Fyber.ShowAd", 1.5);

    public enum Outcome { NORMAL, FAIL, CANCEL, REFUSE, VERBATIM }

    private final String label;
    private final double usualDelay;
    private double delay;
    private Outcome outcome = Outcome.NORMAL;
    private String verbatimAnswer;

    Call(String label, double usualDelay) {
        this.label = label;
        this.usualDelay = usualDelay;
        delay = usualDelay;
    }

    public Outcome outcome() {
        return outcome;
    }

    public double delay() {
        return delay;
    }

    /**
     * Makes the answer now and delivers it after the delay. A mishap that the service has no words for is
     * answered as a failure.
     */
    public void answer(Supplier<String> normal, Map<Outcome, String> mishaps, Consumer<String> deliver) {
        String text = switch (outcome) {
            case NORMAL -> normal.get();
            case VERBATIM -> verbatimAnswer;
            default -> mishaps.getOrDefault(outcome, mishaps.get(Outcome.FAIL));
        };
        Looper.post(delay, () -> deliver.accept(text));
    }

    static Call named(String label) {
        for (Call call : values())
            if (call.label.equals(label)) return call;
        throw new IllegalArgumentException("there is no call named " + label);
    }

    void setOutcome(Outcome wanted) {
        outcome = wanted;
    }

    void setAnswer(String text) {
        outcome = Outcome.VERBATIM;
        verbatimAnswer = text;
    }

    void setDelay(double seconds) {
        delay = seconds;
    }

    void reset() {
        outcome = Outcome.NORMAL;
        delay = usualDelay;
    }
}
