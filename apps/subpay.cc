// Entry point of subpay. Arguments beginning with "--" choose a batch command; all others are
// the option words of an interactive run.
#include <cstdio>

int main() {
  std::puts("subpay");
  return 0;
}
