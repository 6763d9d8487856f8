/** @file shape.h
 *  @brief The abstract shape and two concrete shapes.
 */
#ifndef SHAPE_H
#define SHAPE_H

/** @brief Shapes of plane geometry and their measures. */
namespace geo
{

/** @brief A closed figure in the plane.
 *
 *  Every shape knows its area and its perimeter.
 */
class Shape
{
public:
  virtual ~Shape() = default;
  /** Returns the enclosed area. */
  virtual double area() const = 0;
  /** Returns the length of the boundary. */
  virtual double perimeter() const = 0;
};

/** @brief A circle given by its radius. */
class Circle : public Shape
{
public:
  /** Creates a circle.
   *  @param radius the radius, not negative
   */
  explicit Circle(double radius);
  double area() const override;
  double perimeter() const override;

private:
  double m_radius; //!< the radius
};

/** @brief An axis-parallel rectangle. */
class Rectangle : public Shape
{
public:
  /** Creates a rectangle of the given size. */
  Rectangle(double width, double height);
  double area() const override;
  double perimeter() const override;

private:
  double m_width;  //!< extent along x
  double m_height; //!< extent along y
};

} // namespace geo

#endif
