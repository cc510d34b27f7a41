// The graphics driver keeps memory in its globals. Once the driver is unloaded, the leak checker would take that
// memory for lost, so test programs never unload a library.
extern "C" int dlclose(void*) { return 0; }
