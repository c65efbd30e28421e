// A program linked with the shared C++ runtime, as the toolchain links by
// default: the linkage check must tell it from a static one.
#include <iostream>

int main() {
    std::cout << "linked with the shared runtime\n";
}
