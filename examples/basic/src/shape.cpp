/** @file shape.cpp
 *  @brief The measures of the concrete shapes.
 */
#include "shape.h"

namespace geo
{

static const double kPi = 3.14159265358979323846;

Circle::Circle(double radius) : m_radius(radius) {}
double Circle::area() const { return kPi * m_radius * m_radius; }
double Circle::perimeter() const { return 2 * kPi * m_radius; }

Rectangle::Rectangle(double width, double height) : m_width(width), m_height(height) {}
double Rectangle::area() const { return m_width * m_height; }
double Rectangle::perimeter() const { return 2 * (m_width + m_height); }

// With a count of 0 the array is not read and the sum is 0; otherwise every pointer up to count
// must be valid.
double totalArea(const Shape *const *shapes, int count)
{
  double sum = 0;
  for (int i = 0; i < count; i++)
    sum += shapes[i]->area();
  return sum;
}

double longestPerimeter(const Shape *const *shapes, int count)
{
  // Starting at 0 gives the result for no shapes and is also a floor: a negative perimeter is
  // never returned.
  double longest = 0;
  for (int i = 0; i < count; i++)
    if (shapes[i]->perimeter() > longest) longest = shapes[i]->perimeter();
  return longest;
}

} // namespace geo
