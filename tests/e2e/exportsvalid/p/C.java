package p;

/** C. */
public abstract class C implements B {
  /** {@inheritDoc}
   *
   * @implSpec
   * This implementation returns {@code size() == 0}. */
  public boolean isEmpty() { return true; }
}
