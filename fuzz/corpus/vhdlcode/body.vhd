
package body pkg is
function f (a : integer) return bit is
--! doc
begin
  if a then end if;
end function f;
end;
component c
 generic (n : integer := 4);
 port (a : in bit -1);
end component;
