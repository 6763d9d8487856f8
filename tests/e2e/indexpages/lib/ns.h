/** \file
 *  Classes of the ns namespace. */

/** The library namespace. */
namespace ns {
/** A widget. */
class Widget {
public:
  /** A part inside the widget. */
  class Part {
  public:
    /** Runs it. */
    void run();
  };
  /** Draws it. */
  void draw();
};
/** A gadget. */
class Gadget {};
}

namespace {
/** Hidden helper. */
class Helper {};
}
