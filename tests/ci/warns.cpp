// Compiles, with one warning under -Wall: an unused variable.
int main() {
    int unused = 0;
    return 0;
}
