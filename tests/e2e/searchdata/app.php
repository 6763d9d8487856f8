<?php
/** @file app.php
 *  The application.
 */

/** The application's namespace. */
namespace App;

/** Updates everything. */
function update()
{
}

/** A model. */
class Model
{
  /** Updates the model. */
  public function update()
  {
  }
}
