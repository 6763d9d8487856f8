program main
  use geometry
  implicit none
end program main
