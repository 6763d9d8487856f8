/** \file shapes.h Shapes. */
#include "util.h"
/** A shape. */
class Shape { public: /** Area. */ virtual double area() const; };
/** A circle. */
class Circle : public Shape { };
/** A square. */
class Square : protected Shape { };
/** A box of things. */
template<class T> class Box { public: /** The thing. */ T item; };
/** Holds shapes. */
class Holder {
public:
  /** The shape held. */
  Shape *shape;
  /** A box of numbers. */
  Box<int> numbers;
};
