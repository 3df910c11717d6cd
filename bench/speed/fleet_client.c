/* The least a send to many printers can do, as a baseline: THREADS threads take the printers
 * of TARGETS (one IPv4:PORT a line) in turn, and for each send one ICMP echo and take its reply
 * (a datagram ICMP socket, else a raw one, kept by the thread), connect, send the frame of
 * FRAME in 1024-byte pieces, wait until the printer's TCP has acknowledged every byte, half-close
 * and wait up to 2 s for the printer's close, and close. Exits 1 when a printer failed.
 *
 *   fleet_client THREADS TARGETS FRAME
 */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/icmp.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#define MAX_PRINTERS 4096

static struct sockaddr_in g_printers[MAX_PRINTERS];
static int g_count;
static char g_frame[65536];
static size_t g_frameLength;
static atomic_int g_next;
static atomic_int g_failed;
static atomic_ushort g_sequence;

static unsigned short checksum(const void *data, size_t length) {
    const unsigned char *bytes = data;
    unsigned long sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2) sum += (unsigned long)(bytes[i] << 8 | bytes[i + 1]);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return htons((unsigned short)~sum);
}

/* One echo and its reply within 500 ms. */
static int echo(int *icmp, int *raw, struct in_addr address) {
    if (*icmp < 0) {
        *raw = 0;
        *icmp = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, IPPROTO_ICMP);
        if (*icmp < 0) {
            *raw = 1;
            *icmp = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK, IPPROTO_ICMP);
        }
        if (*icmp < 0) return 0;
    }
    const unsigned short identifier = (unsigned short)(getpid() ^ (uintptr_t)pthread_self());
    const unsigned short sequence = ++g_sequence;
    struct icmphdr request = {.type = ICMP_ECHO};
    request.un.echo.id = htons(identifier);
    request.un.echo.sequence = htons(sequence);
    request.checksum = checksum(&request, sizeof request);
    struct sockaddr_in target = {.sin_family = AF_INET, .sin_addr = address};
    if (sendto(*icmp, &request, sizeof request, 0, (struct sockaddr *)&target, sizeof target) < 0) return 0;
    for (;;) {
        struct pollfd fd = {*icmp, POLLIN, 0};
        if (poll(&fd, 1, 500) <= 0) return 0;
        unsigned char packet[1500];
        const ssize_t got = recv(*icmp, packet, sizeof packet, 0);
        if (got < 0) continue;
        const size_t offset = *raw ? (size_t)(((const struct iphdr *)packet)->ihl * 4) : 0;
        if ((size_t)got < offset + sizeof(struct icmphdr)) continue;
        const struct icmphdr *reply = (const struct icmphdr *)(packet + offset);
        if (reply->type != ICMP_ECHOREPLY || ntohs(reply->un.echo.sequence) != sequence) continue;
        if (*raw && ntohs(reply->un.echo.id) != identifier) continue;
        return 1;
    }
}

static int send_frame(const struct sockaddr_in *printer) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    int ok = connect(fd, (const struct sockaddr *)printer, sizeof *printer) == 0;
    for (size_t sent = 0; ok && sent < g_frameLength;) {
        const size_t piece = g_frameLength - sent < 1024 ? g_frameLength - sent : 1024;
        const ssize_t n = send(fd, g_frame + sent, piece, MSG_NOSIGNAL);
        ok = n > 0;
        if (ok) sent += (size_t)n;
    }
    /* Acknowledged: nothing left in the send queue. */
    for (long pause = 25000; ok;) {
        int queued = 0;
        if (ioctl(fd, SIOCOUTQ, &queued) != 0) ok = 0;
        if (!ok || queued == 0) break;
        const struct timespec wait = {0, pause};
        nanosleep(&wait, NULL);
        if (pause < 2000000) pause *= 2;
    }
    if (ok && shutdown(fd, SHUT_WR) == 0) {
        struct pollfd end = {fd, POLLIN, 0};
        char byte;
        while (poll(&end, 1, 2000) > 0 && read(fd, &byte, 1) > 0) {
        }
    }
    close(fd);
    return ok;
}

static void *worker(void *unused) {
    (void)unused;
    int icmp = -1;
    int raw = 0;
    for (int i = g_next++; i < g_count; i = g_next++) {
        if (!echo(&icmp, &raw, g_printers[i].sin_addr) || !send_frame(&g_printers[i])) ++g_failed;
    }
    if (icmp >= 0) close(icmp);
    return NULL;
}

int main(int argc, char **argv) {
    if (argc != 4) return 2;
    const int threads = atoi(argv[1]);
    FILE *list = fopen(argv[2], "r");
    const int frame = open(argv[3], O_RDONLY);
    if (threads < 1 || !list || frame < 0) return 2;
    const ssize_t length = read(frame, g_frame, sizeof g_frame);
    if (length <= 0) return 2;
    g_frameLength = (size_t)length;
    char line[256];
    while (g_count < MAX_PRINTERS && fgets(line, sizeof line, list)) {
        char *colon = strrchr(line, ':');
        if (!colon) continue;
        *colon = '\0';
        struct sockaddr_in *printer = &g_printers[g_count];
        printer->sin_family = AF_INET;
        printer->sin_port = htons((unsigned short)atoi(colon + 1));
        if (inet_pton(AF_INET, line, &printer->sin_addr) == 1) ++g_count;
    }
    pthread_t started[64];
    const int count = threads < 64 ? threads : 64;
    for (int i = 0; i < count; ++i) pthread_create(&started[i], NULL, worker, NULL);
    for (int i = 0; i < count; ++i) pthread_join(started[i], NULL);
    return g_failed ? 1 : 0;
}
