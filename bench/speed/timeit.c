/* Runs a command RUNS times and prints, one line a run, its wall time in milliseconds, its
 * peak resident memory in kilobytes, its exit status and its CPU time (user and system) in
 * milliseconds. Standard input comes from FILE with
 * --stdin FILE, else from /dev/null; its output goes to /dev/null.
 *
 *   timeit RUNS [--stdin FILE] -- COMMAND [ARGS...]
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: timeit RUNS [--stdin FILE] -- COMMAND [ARGS...]\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    const char *input = "/dev/null";
    int first = 2;
    if (strcmp(argv[first], "--stdin") == 0 && first + 1 < argc) {
        input = argv[first + 1];
        first += 2;
    }
    if (first >= argc || strcmp(argv[first], "--") != 0 || first + 1 >= argc) {
        fprintf(stderr, "timeit: the command follows --\n");
        return 2;
    }
    char **command = argv + first + 1;
    for (int run = 0; run < runs; ++run) {
        const double start = now_ms();
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            const int in = open(input, O_RDONLY);
            const int out = open("/dev/null", O_WRONLY);
            if (in < 0 || out < 0) _exit(126);
            dup2(in, 0);
            dup2(out, 1);
            dup2(out, 2);
            execvp(command[0], command);
            _exit(127);
        }
        int status = 0;
        struct rusage usage;
        if (wait4(child, &status, 0, &usage) < 0) return 1;
        const double elapsed = now_ms() - start;
        const double cpu = (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                           (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        printf("%.3f %ld %d %.3f\n", elapsed, usage.ru_maxrss,
               WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), cpu);
    }
    return 0;
}
