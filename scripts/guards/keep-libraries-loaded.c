/* Preloaded into the test programs of the sanitizer stage: dlclose does nothing, so every
 * library stays loaded until the process ends. ImageMagick closes its coder modules at exit,
 * and with them the libraries they brought in (libheif with libde265, pango with pixman);
 * the memory those libraries set up once when loaded is then referenced only from their
 * unmapped globals, and the leak checker, which can no longer name them, reports it as
 * leaked from an "<unknown module>". Loaded, it stays reachable, and a leak of the
 * program's own is still reported with its whole stack. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
