// Entry point of permpay. Arguments beginning with "--" choose a batch command; all others are
// the option words of an interactive run.
#include <cstdio>

int main() {
  std::puts("permpay");
  return 0;
}
