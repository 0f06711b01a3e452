// saddleplot-render's whole run, from the arguments to the exit status: what main() does, kept
// apart from it so that the fuzzer can run the command line as a user types it, again and again
// in one process. Renderer (QtGui, no widgets).
#pragma once

#include <QStringList>

#include <iosfwd>

namespace saddleplot {

// Runs the renderer on the arguments after the program name: prints to `out` what the command
// line asks (the help, JSON lines, a PNG for "-o -") and to `err` its one message, writes the
// picture file whole or not at all, and returns the exit status: 0 done, 1 the values or the
// file failed, 2 a usage error. It starts a QGuiApplication on the offscreen platform when it
// needs fonts or a painter and none is running yet.
int runRenderCommand(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace saddleplot
