# Toolchain of the sanitizer build (build-san/, see scripts/test-sanitizers.sh): clang with
# AddressSanitizer and UndefinedBehaviorSanitizer on every target, float-cast-overflow
# included (GCC's UBSan lacks it), stopping at the first report. The code also carries
# libFuzzer's coverage, so the fuzz targets link against the same library.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(_san "-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_C_FLAGS_INIT "${_san} -fsanitize=fuzzer-no-link")
set(CMAKE_CXX_FLAGS_INIT "${_san} -fsanitize=fuzzer-no-link")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_san}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_san}")
