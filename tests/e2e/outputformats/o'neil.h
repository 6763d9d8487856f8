/** @file
 *  @brief Names and comments that the exporters must quote.
 */

/** @brief Counts the figures.

The lines below stay text of this comment, whatever they look like:
_EnD_oF_dEf_TeXt_;
#shell
level = 'x';

@param n how many
*/
int countFigures(int n);

/** @brief it's \ '; system("touch PWNED"); '
 *
 *  ${\ scalar(qx(touch PWNED2))}
 */
void crafted();

/** @brief Levels of detail. */
enum Level
{
  Low,     //!< little
  High = 3 //!< much
};

/** @brief A base of plain figures. */
class Plain
{
public:
  /** @brief Draws it. */
  virtual void draw();
};

/** @brief A figure with a friend. */
class Framed : public Plain
{
public:
  /** @brief Compares two frames. */
  friend bool same(const Framed &a, const Framed &b);
  /** @brief Draws the frame. */
  void draw() override;
};

/** @brief Only grouped members. */
class Grouped
{
public:
  /** @name Helpers */
  //@{
  /** @brief Helps. */
  void help();
  //@}
};
