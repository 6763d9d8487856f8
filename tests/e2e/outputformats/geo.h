/** @file geo.h
 *  @brief Colours, a figure and a scaling function of plane geometry.
 */

/** @brief The larger of a radius and zero.
 *  @param x a radius
 */
#define MAXR(x) ((x) > 0 ? (x) : 0)

/** @brief Shapes of plane geometry. */
namespace geo
{

/** @brief The colours a figure can have. */
enum Color
{
  Red = 1, //!< the colour of fire
  Green    //!< the colour of grass
};

/** @brief A figure with a colour.
 *
 *  The corner café sells {braces} \ backslash and more.
 */
class Figure
{
public:
  /** @brief Returns the colour of the figure. */
  Color color() const;
  /** @brief Paints the figure.
   *  @param c the new colour
   */
  void paint(Color c);
};

} // namespace geo

/** @brief Scales a length by a factor.
 *
 *  The detailed description of the scaling.
 *
 *  @param length the length to scale
 *  @param factor how much longer it becomes
 *  @return the scaled length
 *  @see geo::Figure
 *  @note A negative factor mirrors the length.
 *
 *  - the steps:
 *    -# multiply
 *    -# return
 *  - nothing else
 *
 *  <table>
 *  <tr><th>length</th><th>result</th></tr>
 *  <tr><td>1</td><td>factor</td></tr>
 *  </table>
 *
 *  @code
 *  double y = scale(1.0, 2.0);
 *  @endcode
 *
 *  See https://example.org/scale for more, and the area \f$x^2\f$ of a square.
 *  \addindex scaling
 */
double scale(double length, double factor);
