#include <cstdio>

int main(int argc, char **argv)
{
  (void)argc;
  (void)argv;
  printf("quorvex %s\n", QUORVEX_VERSION);
  return 0;
}
