package tidewyn.desktop;

import java.nio.file.Path;

/**
 * What the launcher calls, and what it has said about the device. The library is loaded on the thread that starts the
 * JVM; everything else comes on the game's thread.
 */
public final class Phone {
    public static String country = "";
    public static String packageVersion = "";
    /** Empty when there are no servers. */
    public static String serverUrl = "";

    private static boolean exitRequested;
    private static String lastAnswer = "";

    private Phone() {}

    /** Writes to the game's log. A fault fails a scripted run. */
    public static native void log(String line, boolean fault);

    public static void requestExit() {
        exitRequested = true;
    }

    static void loadLibrary(String path) {
        System.load(path);
    }

    static void start(String dataDir, String locale, String version, String server) {
        String[] localeParts = locale.split("[_.@]");
        country = localeParts.length > 1 && locale.contains("_") ? localeParts[1] : "US";
        packageVersion = version;
        serverUrl = server;
        Preferences.open(Path.of(dataDir, "phone.properties"));
    }

    static void pump(double seconds) {
        Looper.advance(seconds);
    }

    static boolean exitRequested() {
        return exitRequested;
    }

    static boolean command(String line) {
        try {
            lastAnswer = Commands.run(line);
            return true;
        } catch (IllegalArgumentException refusal) {
            log(line + ": " + refusal.getMessage(), false);
            return false;
        }
    }

    static String lastAnswer() {
        return lastAnswer;
    }
}
