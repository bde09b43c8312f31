# Toolchain of the planner's WebAssembly module: Debian's clang-14 and
# wasm-ld-14 for wasm32-wasi over a sysroot of Debian's wasm32 packages
# (wasi-libc, libc++, libc++abi, compiler-rt's builtins).
#
# KELDRAN_WASM_CLANG      clang++ of LLVM 14
# KELDRAN_WASM_SYSROOT    the folder holding include/wasm32-wasi and lib/wasm32-wasi
# KELDRAN_WASM_RESOURCE   clang's resource folder with lib/wasi, when the
#                         builtins are not in clang's own (empty otherwise)
# cmake/Platform/WASI.cmake describes the platform, which CMake lacks.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER ${KELDRAN_WASM_CLANG})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT ${KELDRAN_WASM_SYSROOT})
if(KELDRAN_WASM_RESOURCE)
  set(CMAKE_CXX_FLAGS_INIT "-resource-dir=${KELDRAN_WASM_RESOURCE}")
endif()
# The compiler works for the target only once its libraries link: test it
# as a static library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
