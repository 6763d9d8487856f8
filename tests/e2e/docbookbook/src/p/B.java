package p;

import java.util.*;
import a.b.C.*;

/** B. */
public interface B
{
  /** Returns {@code true} if empty.
   *
   * @return {@code true} if empty */
  boolean isEmpty();
}
