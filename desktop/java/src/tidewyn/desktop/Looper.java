package tidewyn.desktop;

import java.util.PriorityQueue;

/** Work for later on the game's thread. Its time is the sum of the frames, so a run can be repeated. */
public final class Looper {
    private record Task(double due, long order, Runnable work) implements Comparable<Task> {
        @Override
        public int compareTo(Task other) {
            return due != other.due ? Double.compare(due, other.due) : Long.compare(order, other.order);
        }
    }

    private static final PriorityQueue<Task> tasks = new PriorityQueue<>();
    private static double now;
    private static long posted;

    private Looper() {}

    /** The work runs in a later frame, also with no delay. */
    public static void post(double delaySeconds, Runnable work) {
        tasks.add(new Task(now + delaySeconds, posted++, work));
    }

    static void advance(double seconds) {
        now += seconds;
        long firstOfThisFrame = posted;
        while (!tasks.isEmpty() && tasks.peek().due <= now && tasks.peek().order < firstOfThisFrame) {
            try {
                tasks.poll().work.run();
            } catch (RuntimeException | LinkageError error) {
                Phone.log(error.toString(), true);
            }
        }
    }
}
