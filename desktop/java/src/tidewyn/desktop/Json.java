package tidewyn.desktop;

import java.util.List;
import java.util.StringJoiner;

/** A JSON value, held as its text. */
public final class Json {
    private final String text;

    private Json(String text) {
        this.text = text;
    }

    /** Takes names and values in turn. A value is a text, a number, a boolean, a list or an object. */
    public static Json object(Object... members) {
        StringJoiner joined = new StringJoiner(",", "{", "}");
        for (int i = 0; i < members.length; i += 2) joined.add(write(members[i]) + ":" + write(members[i + 1]));
        return new Json(joined.toString());
    }

    /** The text of such an object. */
    public static String of(Object... members) {
        return object(members).text;
    }

    @Override
    public String toString() {
        return text;
    }

    private static String write(Object value) {
        if (value instanceof String string) return quote(string);
        if (!(value instanceof List<?> list)) return value.toString();
        StringJoiner joined = new StringJoiner(",", "[", "]");
        for (Object element : list) joined.add(write(element));
        return joined.toString();
    }

    private static String quote(String string) {
        StringBuilder quoted = new StringBuilder("\"");
        for (char unit : string.toCharArray()) {
            if (unit < ' ' || unit == '"' || unit == '\\') {
                quoted.append(String.format("\\u%04x", (int) unit));
            } else {
                quoted.append(unit);
            }
        }
        return quoted.append('"').toString();
    }
}
