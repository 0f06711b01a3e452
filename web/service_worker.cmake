# Writes the service worker from its template, run by CMake as a script (cmake -P) once every
# file of the site is built: the files it keeps and the version that names their cache, the
# project's version and a digest of the files, so that any change to the site is a new version.
#   cmake -DTEMPLATE=… -DOUTPUT=… -DSITE=folder -DVERSION=x.y.z "-DFILES=a;b;…" -P …
set(digests)
set(entries)
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    list(APPEND entries "    \"${file}\",")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 digest)
set(SITE_VERSION "${VERSION}-${digest}")
# The folder itself too: the address the page is opened and installed by.
list(PREPEND entries "    \"./\",")
list(JOIN entries "\n" SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
