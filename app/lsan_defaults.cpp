// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the sanitized program only. Its leak stacks run through system
// libraries built without frame pointers (libdbus), where the fast unwinder
// stops, so a suppression in tests/sanitizer/lsan.supp could not name the frame
// it means. The program allocates little, so whole stacks cost it next to
// nothing; the unit tests keep the fast unwinder (the soak tests would run
// eight times slower). LSAN_OPTIONS still overrides this.
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
