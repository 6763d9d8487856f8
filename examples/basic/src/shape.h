/** @file shape.h
 *  @brief The abstract shape, two concrete shapes and what measures them.
 */
#ifndef SHAPE_H
#define SHAPE_H

/** @brief The version of the library, as one number: major times 100 plus minor. */
#define GEO_VERSION 100

/** @brief Shapes of plane geometry and their measures. */
namespace geo
{

/** @brief How a figure's outline is drawn. */
enum class LineStyle
{
  Solid,  //!< one unbroken line
  Dashed, //!< short strokes with gaps
  Dotted  //!< dots only
};

/** @brief A closed figure in the plane.
 *
 *  Every shape knows its area and its perimeter, and the style of its outline.
 */
class Shape
{
public:
  virtual ~Shape() = default;
  /** @brief Returns the enclosed area. */
  virtual double area() const = 0;
  /** @brief Returns the length of the boundary. */
  virtual double perimeter() const = 0;
  /** @brief Returns how the outline is drawn. */
  LineStyle style() const { return m_style; }
  /** @brief Sets how the outline is drawn. */
  void setStyle(LineStyle style) { m_style = style; }

private:
  LineStyle m_style = LineStyle::Solid; //!< the outline's style
};

/** @brief A circle given by its radius. */
class Circle : public Shape
{
public:
  /** @brief Creates a circle.
   *  @param radius the radius, not negative
   */
  explicit Circle(double radius);
  double area() const override;
  double perimeter() const override;

private:
  double m_radius; //!< the radius
};

/** @brief An axis-parallel rectangle.
 *
 *  @bug A rectangle of negative width reports a negative area.
 */
class Rectangle : public Shape
{
public:
  /** @brief Creates a rectangle of the given size. */
  Rectangle(double width, double height);
  double area() const override;
  double perimeter() const override;

private:
  double m_width;  //!< extent along x
  double m_height; //!< extent along y
};

/** @defgroup measures Measures
 *  @brief Functions that measure several shapes at once.
 *  @{
 */

/** @brief Returns the sum of the areas of @p count shapes.
 *  @param shapes the first of the shapes
 *  @param count how many there are
 *  @todo Take a range instead of a pointer and a count.
 */
double totalArea(const Shape *const *shapes, int count);

/** @brief Returns the longest perimeter of @p count shapes, 0 for none. */
double longestPerimeter(const Shape *const *shapes, int count);

/** @} */

} // namespace geo

#endif
