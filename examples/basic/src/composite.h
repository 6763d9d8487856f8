/** @file composite.h
 *  @brief A shape made of other shapes.
 */
#ifndef COMPOSITE_H
#define COMPOSITE_H

#include <vector>

#include "shape.h"

namespace geo
{

/** @brief A shape made of several shapes of one kind, side by side.
 *
 *  Its area and its perimeter are the sums of its parts': the parts do not overlap.
 *  See @ref usage for an example.
 *
 *  @tparam Part the kind of shape it is made of
 */
template <class Part>
class Composite : public Shape
{
public:
  /** @brief Adds a copy of @p part.
   *
   *  The composite keeps its own copy: changing @p part afterwards changes nothing here.
   */
  void add(const Part &part) { m_parts.push_back(part); }

  /** @brief Returns how many parts there are.
   *
   *  A composite starts empty, with an area and a perimeter of 0.
   */
  int count() const { return static_cast<int>(m_parts.size()); }

  /** @brief Returns the sum of the parts' areas.
   *
   *  Parts are assumed not to overlap: a shared region is counted once per part.
   */
  double area() const override
  {
    double sum = 0;
    for (const Part &p : m_parts)
      sum += p.area();
    return sum;
  }

  /** @brief Returns the sum of the parts' perimeters.
   *
   *  Each part is measured on its own, as if it stood alone.
   */
  double perimeter() const override
  {
    double sum = 0;
    for (const Part &p : m_parts)
      sum += p.perimeter();
    return sum;
  }

private:
  std::vector<Part> m_parts; //!< the parts, in the order they were added
};

} // namespace geo

#endif
