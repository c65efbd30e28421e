// Compiles without a diagnostic under -Wall -Wextra.
int main() {
    return 0;
}
