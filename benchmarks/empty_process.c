/* A process that does nothing: the floor of what starting any program costs on
 * this machine (fork, exec, the dynamic loader and the C library's start-up),
 * against which the benchmark of whole processes sets its other times. */
int main(void) { return 0; }
