// Built only by the tests plot_<room>_cannot_include_<room above>, which pass when this fails
// to compile: a room of the core has no header of the rooms above it on its include path.
#include SADDLEPLOT_PROBE_HEADER
