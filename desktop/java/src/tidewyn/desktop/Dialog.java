package tidewyn.desktop;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;
import java.util.function.IntConsumer;

/** An alert of the system. It stays open until a scenario presses one of its buttons. */
public record Dialog(String title, String message, List<String> buttons, IntConsumer onPress) {
    private static final Deque<Dialog> open = new ArrayDeque<>();

    public void show() {
        open.push(this);
        Journal.ALERT.add(title, message, buttons.toString());
    }

    static void pressOnNewest(int button) {
        if (open.isEmpty() || button < 0 || button >= open.peek().buttons.size())
            throw new IllegalArgumentException("no such button is showing");
        Dialog dialog = open.pop();
        Looper.post(0, () -> dialog.onPress.accept(button));
    }
}
