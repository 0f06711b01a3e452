// Built only by the test plot_cannot_include_qt, which passes when this fails to compile:
// the core has no Qt on its include path.
#include <QtGlobal>
