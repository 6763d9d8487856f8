package p;

/** B. */
public interface B {
  /** Returns {@code true} if empty.
   *
   * @return {@code true} if empty */
  boolean isEmpty();
}
