/* The least a receive can do over TCP: connect, send the request read from a file, read until
 * the answer ends with its end line (or the printer closes), close; prints the bytes received.
 *
 *   receive_client HOST PORT REQUEST_FILE
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc != 4) return 2;
    char request[4096];
    const int file = open(argv[3], O_RDONLY);
    const ssize_t length = file < 0 ? -1 : read(file, request, sizeof request);
    if (length <= 0) return 2;
    struct sockaddr_in printer = {.sin_family = AF_INET, .sin_port = htons((unsigned short)atoi(argv[2]))};
    if (inet_pton(AF_INET, argv[1], &printer.sin_addr) != 1) return 2;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, (struct sockaddr *)&printer, sizeof printer) != 0) return 1;
    if (write(fd, request, (size_t)length) != length) return 1;
    static char answer[65536];
    size_t got = 0;
    static const char END[] = "END\r\n";
    while (got < sizeof answer) {
        const ssize_t n = read(fd, answer + got, sizeof answer - got);
        if (n <= 0) break;
        got += (size_t)n;
        if (got >= 5 && memcmp(answer + got - 5, END, 5) == 0) break;
    }
    close(fd);
    printf("%zu\n", got);
    return got > 0 ? 0 : 1;
}
