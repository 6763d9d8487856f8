package p;

/** A generic holder.
 * @param <T> the held type */
public class G<T>
{
  /** The held value. */
  public T value;
  /** Gets it. @return the {@link #value} */
  public T get() { return value; }
}
