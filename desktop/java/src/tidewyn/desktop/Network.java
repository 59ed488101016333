package tidewyn.desktop;

import java.util.ArrayList;
import java.util.List;

/** A social network's sample people, and which of its two accounts is signed in. */
public enum Network {
    FACEBOOK("facebook", 5000),
    TANGO("tango", 7000);

    /** An id is the network's first id plus the number. */
    public record Person(int number, String firstName, String lastName, int photo, boolean plays) {
        public String photoUrl() {
            return Phone.serverUrl.isEmpty() ? "" : Phone.serverUrl + "/photos/" + photo + ".png";
        }
    }

    private static final List<Person> ACCOUNTS =
        List.of(new Person(1, "Robin", "Shore", 13, true), new Person(2, "Sam", "Harbour", 14, true));

    private static final List<Person> FRIENDS = List.of(
        new Person(101, "Mia", "Coral", 1, true),
        new Person(102, "Leo", "Marsh", 2, true),
        new Person(103, "Zoë", "🐬", 3, true),
        new Person(104, "Iñigo", "Ribera", 4, true),
        new Person(105, "ليلى", "البحري", 5, true),
        new Person(106, "Noah", "Finn", 6, true),
        new Person(107, "Priya", "Sagar", 7, true),
        new Person(108, "Kai", "Moana", 8, true),
        new Person(109, "Olive", "Brook", 9, false),
        new Person(110, "Tomás", "Playa", 10, false),
        new Person(111, "Hana", "Minato", 11, false),
        new Person(112, "Gus", "Pebble", 12, false));

    private static Person chosen = ACCOUNTS.get(0);

    private final String key;
    private final int firstId;

    Network(String name, int firstId) {
        key = name + ".account";
        this.firstId = firstId;
    }

    /** Who signs in next, with either network. */
    static void chooseAccount(int index) {
        chosen = ACCOUNTS.get(index);
    }

    public String idOf(Person person) {
        return String.valueOf(firstId + person.number);
    }

    /** The id of the account that signs in next. */
    public String chosenId() {
        return idOf(chosen);
    }

    public void signIn(String id) {
        Preferences.put(key, id);
    }

    public void signOut() {
        Preferences.remove(key);
    }

    /** Null while nobody is signed in. */
    public Person me() {
        for (Person account : ACCOUNTS)
            if (idOf(account).equals(Preferences.get(key))) return account;
        return null;
    }

    public String token() {
        return me() == null ? "" : "sandbox-token-" + idOf(me());
    }

    /** The two accounts are each other's friends too. */
    public List<Person> friends() {
        List<Person> people = new ArrayList<>(FRIENDS);
        people.addAll(ACCOUNTS);
        people.removeIf(person -> person == me());
        return people;
    }
}
