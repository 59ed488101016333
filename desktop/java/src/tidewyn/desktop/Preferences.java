package tidewyn.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Properties;

/** What the phone remembers between runs: who is signed in, and what the store still owes. */
public final class Preferences {
    private static final Properties values = new Properties();
    private static Path file;

    private Preferences() {}

    static void open(Path path) {
        file = path.toAbsolutePath();
        if (!Files.exists(file)) return;
        try (InputStream in = Files.newInputStream(file)) {
            values.load(in);
        } catch (IOException | IllegalArgumentException error) {
            Phone.log("cannot read " + file + ": " + error, false);
        }
    }

    /** Null when there is none. */
    public static String get(String key) {
        return values.getProperty(key);
    }

    public static void put(String key, String value) {
        values.setProperty(key, value);
        save();
    }

    public static void remove(String key) {
        if (values.remove(key) != null) save();
    }

    private static void save() {
        Path draft = file.resolveSibling(file.getFileName() + ".new");
        try {
            Files.createDirectories(file.getParent());
            try (OutputStream out = Files.newOutputStream(draft)) {
                values.store(out, null);
            }
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException error) {
            Phone.log("cannot write " + file + ": " + error, false);
        }
    }
}
