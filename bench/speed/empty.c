/* The smallest process: what starting any program on this machine costs. */
int main(void) { return 0; }
