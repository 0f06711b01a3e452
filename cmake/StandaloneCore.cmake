# The core and the form layer built on their own, outside the main tree: for the cross-compiled
# check and the WebAssembly step timing. The same language level and the same arithmetic as
# the program: no fused multiply-add, no fast-math. Set repo_dir before including this.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)

add_subdirectory(${repo_dir}/plot plot)
add_subdirectory(${repo_dir}/form form)
add_subdirectory(${repo_dir}/tests/support test_support)
