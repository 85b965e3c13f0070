# Sourced by the sanitizer runs: the sanitizers' options and the suppression
# files in tests/sanitizers (each entry names a fault inside Qt or a system
# library and says why it is not ours). Needs ROOT set to the repository.
SUPP=$ROOT/tests/sanitizers
# new_delete_type_mismatch=0: Chromium inside Qt WebEngine frees some of its
# objects with a sized delete whose size differs from the allocation's (every
# frame of the report is in libQt6WebEngineCore); ASan can suppress this check
# only as a whole, so it is off for the web-view tests' sake.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_odr_violation=2:new_delete_type_mismatch=0${ASAN_EXTRA:+:$ASAN_EXTRA}"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$SUPP/ubsan.supp:print_suppressions=0"
# ignore_noninstrumented_modules=1: Qt and the system libraries are not built
# with ThreadSanitizer, and Qt hands work between threads (its thread pool,
# the painter's worker threads, its event queue) with futex-based locks the
# tool cannot see; without this, every allocation that Qt makes on one thread
# and frees on another is reported. Memory calls made by Qt itself are then
# left out; every access made by our code is still checked.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$SUPP/tsan.supp:print_suppressions=0"
