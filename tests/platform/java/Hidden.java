/** Stands for an app's class on a phone: only the app's own class loader finds it. */
public final class Hidden {
  public static String greet() {
    return "found";
  }
}
