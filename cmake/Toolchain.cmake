# Compiler, linker and cache settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Debug builds are unoptimised unless a preset asks otherwise (the long soak and the fuzz and thread-sanitizer builds,
# whose sanitizers are slow enough without -O0 on top).
set(CLOUDSTAIR_DEBUG_OPTIMISATION "" CACHE STRING "Optimisation flags for Debug builds, such as -O1")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
if(CLOUDSTAIR_DEBUG_OPTIMISATION)
    string(APPEND CMAKE_CXX_FLAGS_DEBUG " ${CLOUDSTAIR_DEBUG_OPTIMISATION}")
endif()

# Fused multiply-add would make the outcome of a fight depend on the processor.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-missing-field-initializers)
add_link_options(-pthread)

set(CLOUDSTAIR_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(CLOUDSTAIR_SANITIZERS)
    add_compile_options(-fsanitize=${CLOUDSTAIR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CLOUDSTAIR_SANITIZERS})
    # Sanitized executables are big; without position independence they lose a third, their dynamic relocations.
    add_link_options(-no-pie)
    # Clang 14 cannot place the function-type check's data before the parts of a split coroutine ("cannot represent
    # a difference across sections"); the check is clang's own, and g++ has none.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CLOUDSTAIR_SANITIZERS MATCHES "undefined")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

# The fuzz preset's coverage instrumentation, for every target, so that libFuzzer sees into the game's code.
option(CLOUDSTAIR_FUZZ "Build the fuzz targets for libFuzzer (needs clang)" OFF)
if(CLOUDSTAIR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    # Each loadable segment starts on a page of its own. Packed together, this linker can start the range made
    # read-only after relocation, which follows a thread-local block without initialised bytes, on the page before the
    # writable segment, where nothing is mapped when the code before ends short of it: the loader then refuses to start
    # the program ("cannot apply additional memory protection after relocation").
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# The game is left running for hours, so in release every page it keeps mapped counts: each function and datum gets
# a section of its own and the linker drops those that nothing refers to. Identical code is not folded: the standard
# library tells types apart by the addresses of functions that can have the same code.
if(NOT CLOUDSTAIR_SANITIZERS)
    add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
    add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections>)
endif()

# Paths are hashed relative to the checkout, so that all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
