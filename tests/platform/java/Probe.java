import com.brenmoor.host.Engine;
import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** The Java side of the JNI tests and of their benchmark. */
public class Probe {
  public static byte level;
  public static Object shared;
  public static int calls;
  public final int number;

  public Probe(int number) {
    this.number = number;
  }

  public int plus(int addend) {
    return number + addend;
  }

  public static String all(String text, int i, long l, float f, boolean b, Thread nothing) {
    return text + " " + i + " " + l + " " + f + " " + b + " " + nothing;
  }

  public static String overload(int value) { return "int"; }
  public static String overload(long value) { return "long"; }
  public static String overload(Object value) { return "Object"; }
  public static String overload(String value) { return "String"; }
  public static String overload(Probe value) { return "Probe"; }

  public static class Base {
    public static Object getInstance() { return "Base"; }
  }

  public static class Derived extends Base {
    public static String getInstance() { return "Derived"; }
  }

  public static class Heir extends Derived {}

  public static void giveVoid() { ++calls; }
  public static char giveChar() { return (char) ++calls; }
  public static short giveShort() { return (short) ++calls; }
  public static long giveLong() { return ++calls; }
  public static float giveFloat() { return ++calls; }
  public static double giveDouble() { return ++calls; }
  public static int[] giveArray() { return new int[++calls]; }

  public static Object echo(Object value) {
    return value;
  }

  public static String first(String a, String b, String c) {
    return a;
  }

  public static boolean isSample(String text) {
    return text.equals("勇者\0😀");
  }

  public static void fail(String message) {
    throw new IllegalStateException(message);
  }

  public static void postFromAnotherThread(String message) throws InterruptedException {
    Thread thread = new Thread(() -> Engine.postMessage("Listener", "Hear", message));
    thread.start();
    thread.join();
  }

  public static int threadCount() {
    return Thread.activeCount();
  }

  public static ClassLoader loaderOf(String jar) throws Exception {
    return new URLClassLoader(new URL[] {new File(jar).toURI().toURL()});
  }
}
