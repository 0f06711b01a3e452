# Release builds on Debian take the hardening flags Debian builds its own packages with, as
# dpkg-buildflags gives them: stack protector, fortified functions, format checks, a read-only
# relocation table bound at start (relro, now) and position-independent executables.
# Left out are the flags that decide the code itself: its -O and -g (Release keeps CMake's
# own) and anything that touches floating point, so that the pictures stay the same.
option(SADDLEPLOT_DEBIAN_FLAGS "Release builds take the hardening flags of dpkg-buildflags" ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT SADDLEPLOT_DEBIAN_FLAGS OR NOT DPKG_BUILDFLAGS OR CMAKE_CROSSCOMPILING
   OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    return()
endif()

# debian_build_flags(KIND OUT): the flags of one kind, as a list, without the excluded ones.
function(debian_build_flags kind out)
    # In the source folder, so its -ffile-prefix-map makes file names relative to the tree.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O|g)")
    list(FILTER flags EXCLUDE REGEX "^-Ofast|fast-math|^-ffp-contract")
    list(FILTER flags EXCLUDE REGEX "^-f(unsafe|finite|no-signed-zeros|reciprocal|associative)")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS cppflags)
debian_build_flags(CXXFLAGS cxxflags)
debian_build_flags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})

# PIE: Debian's compilers make it by default; asked for explicitly, it holds for any compiler.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(JOIN cppflags " " shown_cpp)
list(JOIN cxxflags " " shown_cxx)
list(JOIN ldflags " " shown_ld)
message(STATUS "Debian's hardening flags: ${shown_cpp} ${shown_cxx}; linking: ${shown_ld}")
