# Run by CPack on the staged files before it packs them, for what only the package has: the
# compilers' .comment and .note sections stripped from the programs, as Debian's own tools
# strip them beyond CMake's strip (the build ID stays), and lintian's notes on this package.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_SADDLEPLOT_STRIP} --remove-section=.comment --remove-section=.note
                ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

configure_file(${CPACK_SADDLEPLOT_PACKAGE_DIR}/lintian-overrides
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/lintian/overrides/saddleplot COPYONLY)
