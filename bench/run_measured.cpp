// run_measured PROGRAM [ARG...]: runs PROGRAM with the caller's standard
// streams and prints "<wall seconds> <peak resident KiB>" on standard error.
// Starting it from this small process, not from the benchmark's interpreter,
// keeps the interpreter's own memory out of the child's peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_measured PROGRAM [ARG...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 2;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.6f %ld\n", elapsed.count(), static_cast<long>(usage.ru_maxrss));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
