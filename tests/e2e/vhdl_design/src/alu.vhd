library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

--! A small arithmetic unit.
--! It adds or subtracts its two operands on the rising clock edge.
entity alu is
  generic (
    W : natural := 8 --! operand width
  );
  port (
    clk : in    std_logic; --! the clock
    a   : in    std_logic_vector(W - 1 downto 0);
    b   : in    std_logic_vector(W - 1 downto 0);
    y   : out   std_logic_vector(W - 1 downto 0);
    io  : inout std_logic
  );
end entity alu;

--! The register-transfer description of alu.
architecture rtl of alu is
  signal s1, s2 : std_logic; --! shared brief
begin
  --! Computes y on each clock edge.
  --! \vhdlflow
  p_main : process (clk)
    variable n : integer;
  begin
    if rising_edge(clk) then
      n := 0;
      while n < W loop
        n := n + 1;
        next when a(0) = '1';
        --# count the bits
        s1 <= b(0);
      end loop;
      y <= std_logic_vector(unsigned(a) + unsigned(b));
    elsif falling_edge(clk) then
      s2 <= '0';
    else
      y <= (others => '0');
    end if;
  end process p_main;
  io <= 'Z';
end architecture rtl;
