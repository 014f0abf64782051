# The fuzz targets, each with its seed corpus in fuzz/corpus/<target>.
FUZZ_TARGETS=(fuzz_number_format fuzz_document fuzz_help fuzz_ads fuzz_cli)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
