!> Shapes and their areas.
module geometry
  implicit none
  type :: shape
    real :: x, y
  end type shape
  !> A circle.
  type, extends(shape) :: circle
    real :: r !< The radius.
  end type circle
  !> Area of anything.
  interface area
    module procedure circle_area
  end interface area
contains
  !> The area of a circle.
  real function circle_area(c)
    type(circle), intent(in) :: c !< The circle.
    circle_area = 3.14159 * c%r**2
  end function circle_area
  !> Scales values.
  subroutine scale(v, f, n)
    integer, intent(in) :: n !< How many.
    real, intent(out) :: v !< [in] The values.
    dimension v(n)
    real, intent(in) :: f !< The factor.
    v = v * f
  end subroutine scale
end module geometry
