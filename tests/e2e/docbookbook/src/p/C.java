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

  /** Loads what it holds.
   *
   * @see <a href="${docroot}/specs/loading.html##versions">Loading: Versions</a> */
  public void load() {}

  /** The size. */
  public int size;
}
