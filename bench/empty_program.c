/* The floor for a small test: a process that starts and ends, linked
   statically as the kit's programs are. */
int main(void) {
    return 0;
}
