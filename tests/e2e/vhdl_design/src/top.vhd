library ieee;
use ieee.std_logic_1164.all;

--! Constants and a helper shared by the design.
package pkg is
  constant WIDTH : natural := 8; --! the data width
  constant DEPTH : natural := 4; --! the pipeline depth
  --! Tells whether a is odd.
  function f(a : integer) return bit;
end package pkg;

--! The helper's implementation.
package body pkg is
  function f(a : integer) return bit is
  begin
    if a mod 2 = 1 then
      return '1';
    end if;
    return '0';
  end function f;
end package body pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.pkg.all;

--! The top level: three arithmetic units side by side.
entity top is
  port (
    clk : in std_logic --! the system clock
  );
end entity top;

--! Structure of top.
architecture struct of top is
  component alu is
    generic (W : natural := 8);
    port (
      clk : in    std_logic;
      a   : in    std_logic_vector(W - 1 downto 0);
      b   : in    std_logic_vector(W - 1 downto 0);
      y   : out   std_logic_vector(W - 1 downto 0);
      io  : inout std_logic
    );
  end component alu;
  for all : alu use entity work.alu(rtl);
  signal a, b, y1, y2, y3 : std_logic_vector(WIDTH - 1 downto 0);
  signal io1, io2, io3 : std_logic;
begin
  u1 : entity work.alu(rtl)
    generic map (W => WIDTH)
    port map (clk => clk, a => a, b => b, y => y1, io => io1);
  u2 : alu
    generic map (W => WIDTH)
    port map (clk => clk, a => a, b => b, y => y2, io => io2);
  u3 : alu
    generic map (W => WIDTH)
    port map (clk => clk, a => y1, b => y2, y => y3, io => io3);
end architecture struct;

--! The default binding of top.
configuration top_cfg of top is
  for struct
  end for;
end configuration top_cfg;
