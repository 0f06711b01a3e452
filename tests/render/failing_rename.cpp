// Stands in for rename(), linkat() and link() in the renderer's process (LD_PRELOAD): a rename
// onto the file that SADDLEPLOT_FAILING_RENAME names fails with EIO, as a rename can fail part
// way through a group of files, and so does a link of a temporary to that name where no file
// holds it; every other rename, putting back a kept file among them, goes through. With
// SADDLEPLOT_NO_HARD_LINKS, link() fails as on a file system without hard links.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

bool failsOnto(const char* to) {
    const char* failing = std::getenv("SADDLEPLOT_FAILING_RENAME");
    const char* slash = std::strrchr(to, '/');
    return failing != nullptr && std::strcmp(slash != nullptr ? slash + 1 : to, failing) == 0;
}

} // namespace

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (failsOnto(to) && std::strstr(from, ".kept-") == nullptr) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    using LinkAt = int (*)(int, const char*, int, const char*, int);
    static const auto real = reinterpret_cast<LinkAt>(dlsym(RTLD_NEXT, "linkat"));
    if (failsOnto(to)) {
        errno = EIO;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) {
    using Link = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Link>(dlsym(RTLD_NEXT, "link"));
    if (std::getenv("SADDLEPLOT_NO_HARD_LINKS") != nullptr) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}
