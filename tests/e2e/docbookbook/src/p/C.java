package p;

/**
 * C, used as
 * <pre>{@code
 * C c = new C();
 * }</pre>
 * <table>
 * <caption>Modes</caption>
 * </table>
 */
public abstract class C implements B
{
  /** {@inheritDoc}
   *
   * @implSpec
   * This implementation returns {@code size() == 0}. */
  public boolean isEmpty() { return true; }

  /** The size. */
  public int size;
}
