/* A shared library named libSDL2-2.0.so.0 that is not SDL2: the loading test
 * puts it first on the library path, to show what a broken SDL2 does to the
 * program. */
int qzNotSdl(void) { return 0; }
