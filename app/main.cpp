#include <cstdio>

int main() {
    std::puts("whisk " WHISK_VERSION);
    return 0;
}
