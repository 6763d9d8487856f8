// Builds a few shapes and prints their areas.
#include <cstdio>

#include "composite.h"
#include "shape.h"

int main()
{
  geo::Circle c(1.0);
  geo::Rectangle r(2.0, 3.0);
  geo::Composite<geo::Circle> dots;
  dots.add(c);
  dots.add(geo::Circle(0.5));
  // dots holds its own copy of c, so that circle counts twice: 3.14 + 6.00 + 3.93 gives 13.07.
  const geo::Shape *all[] = {&c, &r, &dots};
  std::printf("circle %.2f, rectangle %.2f, dots %.2f, together %.2f\n", c.area(), r.area(),
              dots.area(), geo::totalArea(all, 3));
  return 0;
}
