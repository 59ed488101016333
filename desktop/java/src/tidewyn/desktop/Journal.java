package tidewyn.desktop;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/** The record of what a phone would have shown or done, by kind. */
public enum Journal {
    ALERT,
    LINK,
    /** Those that are scheduled now. */
    NOTIFICATION,
    CHARGE,
    SHARE,
    AD,
    /** Calls that have no effect here. */
    CALL;

    final List<String> entries = new ArrayList<>();

    public void add(String... words) {
        String entry = String.join(" ", words);
        entries.add(entry);
        // A desktop has no other place for what the player is meant to read.
        if (this == ALERT || this == LINK) Phone.log(label() + ": " + entry, false);
    }

    public void clear() {
        entries.clear();
    }

    static Journal named(String label) {
        for (Journal journal : values())
            if (journal.label().equals(label)) return journal;
        throw new IllegalArgumentException("there is no record named " + label);
    }

    private String label() {
        return name().toLowerCase(Locale.ROOT);
    }
}
