package tidewyn.desktop;

import com.brimloft.IAP;
import com.brimloft.sdk.Tango;
import java.util.List;
import tidewyn.desktop.Call.Outcome;

/** The lines by which a scenario steers and questions the Java side. See docs/java-side.md. */
final class Commands {
    private Commands() {}

    /** Throws IllegalArgumentException for a line that makes no sense and for an expectation that is not met. */
    static String run(String line) {
        String[] words = line.strip().split("\\s+", 3);
        if (words.length < 2) throw new IllegalArgumentException("a command has at least two words");
        String subject = words[1];
        String rest = words.length > 2 ? words[2] : "";

        return switch (words[0]) {
            case "count" -> String.valueOf(Journal.named(subject).entries.size());
            case "list" -> String.join("\n", Journal.named(subject).entries);
            default -> {
                obey(words[0], subject, rest);
                yield "";
            }
        };
    }

    private static void obey(String verb, String subject, String rest) {
        switch (verb) {
            case "fail" -> Call.named(subject).setOutcome(Outcome.FAIL);
            case "cancel" -> Call.named(subject).setOutcome(Outcome.CANCEL);
            case "refuse" -> Call.named(subject).setOutcome(Outcome.REFUSE);
            case "garble" -> Call.named(subject).setAnswer("{\"broken\": [");
            case "answer" -> Call.named(subject).setAnswer(rest);
            case "delay" -> Call.named(subject).setDelay(Double.parseDouble(rest));
            case "normal" -> Call.named(subject).reset();
            case "account" -> Network.chooseAccount(either(subject, "A", "B") ? 0 : 1);
            case "tango" -> Tango.setInstalled(either(subject, "on", "off"));
            case "store" -> IAP.setEnabled(either(subject, "on", "off"));
            case "press" -> Dialog.pressOnNewest(Integer.parseInt(subject));
            case "forget" -> Journal.named(subject).clear();
            case "expect" -> {
                List<String> entries = Journal.named(subject).entries;
                expect(entries.stream().anyMatch(entry -> entry.contains(rest)), entries);
            }
            case "expect-count" -> {
                List<String> entries = Journal.named(subject).entries;
                expect(entries.size() == Integer.parseInt(rest), entries);
            }
            default -> throw new IllegalArgumentException("there is no such command");
        }
    }

    /** Whether the word is the first of the two that it may be. */
    private static boolean either(String word, String first, String second) {
        if (word.equals(first) || word.equals(second)) return word.equals(first);
        throw new IllegalArgumentException("expected " + first + " or " + second);
    }

    private static void expect(boolean holds, List<String> entries) {
        if (!holds) throw new IllegalArgumentException("the record holds " + entries);
    }
}
